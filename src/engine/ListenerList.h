#pragma once
// The listeners of one kind of event, each kept under the id it was added
// with so it can be removed.  A listener may add another while it is told;
// the one added is told of that event too.

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class ListenerList {
public:
    using Listener = std::function<void(Args...)>;

    // The returned id removes the listener.
    int Add(Listener listener) {
        m_entries.push_back(Entry{m_nextId, std::move(listener)});
        return m_nextId++;
    }
    void Remove(int id) {
        std::erase_if(m_entries, [id](const Entry& entry) { return entry.id == id; });
    }

    // Tells every listener, in the order added.
    void Tell(Args... args) const {
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            // A copy: a listener that adds another may move the list.
            const Listener listener = m_entries[i].listener;
            listener(args...);
        }
    }

private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> m_entries;
    int m_nextId = 1;
};

}  // namespace engine
