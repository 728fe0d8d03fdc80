#pragma once
// The systems or pollers registered with the runtime: (id, function) entries
// run in the order they were added.  Each entry lives in a block of its own,
// so an entry may add another while it runs without moving the running one.
// An entry removed while the list runs keeps its place with id 0 until the
// run is over; only a run that saw such a removal sweeps the list afterwards.

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class Signature>
class RuntimeEntryList {
public:
    using Function = std::function<Signature>;

    int Add(int id, Function function) {
        m_entries.push_back(std::make_unique<Entry>(Entry{id, std::move(function)}));
        return id;
    }

    void Remove(int id) {
        if (id == 0) return;
        for (auto& e : m_entries)
            if (e->id == id) e->id = 0;
        if (m_running)
            m_removedWhileRunning = true;
        else
            SweepRemoved();
    }

    // Calls call(function) for every entry not removed, those added meanwhile included.
    template <class Call>
    void Run(Call&& call) {
        if (m_entries.empty()) return;
        m_running = true;
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            Entry& e = *m_entries[i];
            if (e.id != 0) call(e.function);
        }
        m_running = false;
        if (!m_removedWhileRunning) return;
        m_removedWhileRunning = false;
        SweepRemoved();
    }

private:
    struct Entry {
        int id;
        Function function;
    };

    void SweepRemoved() {
        std::erase_if(m_entries, [](const std::unique_ptr<Entry>& e) { return e->id == 0; });
    }

    std::vector<std::unique_ptr<Entry>> m_entries;
    bool m_running = false;
    bool m_removedWhileRunning = false;
};

}  // namespace engine
