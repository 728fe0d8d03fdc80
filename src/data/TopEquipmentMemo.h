#pragma once
// Keeps the answers of GameTableManager::Find_PartMaxMIX_Table (the owned top
// equipment step of one slot) while a hero list rebuild asks the same few
// questions for every row: each ask walks the whole crafting table.  Nothing
// can change the ownership inside one synchronous rebuild, so the answers stay
// true for as long as a Scope lives; outside every scope nothing is kept, and
// each scope starts empty.

#include <cstddef>
#include <optional>
#include <vector>

namespace game {

class GameTableManager;
struct MaterialMixTable;

class TopEquipmentMemo {
public:
    // Keeps answers from its construction to its end (scopes may nest; the
    // outermost one decides).  A null table manager makes it do nothing.
    class Scope {
    public:
        explicit Scope(GameTableManager* tables);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        TopEquipmentMemo* m_memo;
    };

    // The kept answer for the key (null is an answer: no owned step), or
    // nothing while no scope lives or the key was not asked yet.
    std::optional<MaterialMixTable*> Find(std::size_t key) const;
    void Keep(std::size_t key, MaterialMixTable* row);

private:
    struct Entry {
        unsigned epoch = 0;
        MaterialMixTable* row = nullptr;
    };

    int m_depth = 0;
    unsigned m_epoch = 0;
    std::vector<Entry> m_entries;
};

}  // namespace game
