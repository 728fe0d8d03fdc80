#pragma once
// An inventory of 160 heroes on the sample tables, for the hero benchmarks:
// the tables loaded from the asset folder, the player's group owning every
// equipment row, and hero records of every non-monster row in turn with
// varied experience, grades, options, stat points and runes.

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "core/Main.h"
#include "data/CharInvenData.h"
#include "data/GameTableManager.h"
#include "stage/Stage.h"

namespace herobench {

constexpr int kInventorySize = 160;

inline std::optional<std::string> ReadAsset(const std::string& path) {
    std::ifstream file(std::string(GC_ASSET_DIR) + "/" + path + ".txt", std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class HeroInventory {
public:
    HeroInventory() {
        game::Main::ResetRegistry();
        tables.SetTextLoader(ReadAsset);
        tables.SetRandom([](int minInclusive, int) { return minInclusive; });
        tables.LoadStartTables();
        tables.LoadGameTable(0);
        game::Main::m_GameTableManager = &tables;
        game::Main::m_BattleManager = &battle;
        game::Main::m_Stage = &stage;
        // The player's group owns every equipment row once, with a rebirth on every third.
        for (std::size_t k = 0; k < tables.m_MIX.size(); ++k)
            if (tables.m_MIX[k]) tables.m_MIX[k]->m_isHave[0] = k % 3 == 0 ? 2 : 1;
        for (auto& state : battle.m_CharBuffState) {
            state.m_fMultiple.assign(40, 3.0f);
            state.m_fEquipMultiple.assign(40, 25.0f);
        }

        std::vector<game::CharTable*> heroRows;
        for (auto& row : tables.m_CHT)
            if (row && row->m_isMonster == 0) heroRows.push_back(&*row);
        for (int i = 0; i < kInventorySize && !heroRows.empty(); ++i) {
            auto hero = std::make_shared<game::CharInvenData>();
            game::CharTable* row = heroRows[i % heroRows.size()];
            hero->m_CharIndex = row->m_Index;
            hero->m_UniqueIndex = 1000 + i;
            hero->m_CurExp = (i * 7919) % 400000;
            hero->m_CurGrade = 1 + i % 6;
            hero->m_BuffIndex = {i % 5, -1, (i + 2) % 7, -1};
            hero->m_BuffValue = {(i * 13) % 320, 0, (i * 29) % 280, (i * 3) % 60};
            hero->m_EquipState = {i % 4, (i + 1) % 4, 0, 2};
            hero->m_RuneIndexes = {i % 30, -1, (i + 7) % 30, -1, -1};
            hero->m_SkillIndexi = i % 10;
            hero->pCHT = row;
            heroes.push_back(hero);
        }
    }
    ~HeroInventory() { game::Main::ResetRegistry(); }

    game::GameTableManager tables;
    game::BattleManager battle;
    game::Stage stage;
    std::vector<std::shared_ptr<game::CharInvenData>> heroes;
};

}  // namespace herobench
