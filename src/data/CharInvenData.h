#pragma once
// One hero record: an owned hero of the player, or another player's hero built
// from a hero summary string.  The option, stat-point and rune arrays have the
// fixed lengths the server sends; shorter lists from outside are padded with
// the defaults below, so every positional read stays in range.

#include <array>

namespace game {

struct CharTable;

class CharInvenData {
public:
    static constexpr int kOptionSlots = 4;
    static constexpr int kRuneSlots = 5;

    int m_CharIndex = 0;                            // hero table index (CHT key)
    int m_UniqueIndex = 0;                          // server id of this hero; -1 for display-only records
    int m_CurExp = 0;                               // total experience
    int m_CurGrade = 0;                             // star grade
    std::array<int, kOptionSlots> m_BuffIndex{-1, -1, -1, -1};  // option kind per slot, -1 none
    std::array<int, kOptionSlots> m_BuffValue{};    // option value per slot
    std::array<int, kOptionSlots> m_EquipState{};   // stat points per slot
    std::array<int, kRuneSlots> m_RuneIndexes{-1, -1, -1, -1, -1};  // rune table index per slot, -1 empty
    int m_SkillIndexi = 0;                          // chosen entry of the hero row's m_SkillArray
    int m_isLock = 0;                               // 1 = locked by the player
    CharTable* pCHT = nullptr;                      // the hero row of m_CharIndex (not owned)
    int m_CurBP = 0;                                // cached battle point (current stats)
    int m_CurBuffGrade = 0;                         // cached option grade
};

}  // namespace game
