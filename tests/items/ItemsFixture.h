#pragma once
// The client scene for the item windows' tests: the reward-window fixture
// with the sample game tables loaded and helpers for the item counts.

#include <string>

#include "activities/RewardWindowFixture.h"
#include "data/ActivityRows.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "data/UserData.h"
#include "data/ValueController.h"

namespace game {

class ItemsFixture : public RewardWindowFixture {
protected:
    ItemsFixture() {
        tables().LoadGameTable(0);
        user().m_GoldController->SetValue(0);
        user().m_JewelController->SetValue(0);
    }

    MaterialItemTable& Material(int index) { return *tables().Find_MIT_Table(index); }
    MaterialMixTable& Recipe(int index) { return *tables().Find_MIX_Table(index); }
    RuneTable& Rune(int index) { return *tables().Find_RNT_Table(index); }
    void SetGold(std::int64_t gold) { user().m_GoldController->SetValue(gold); }
    void SetJewels(std::int64_t jewels) { user().m_JewelController->SetValue(jewels); }
    std::int64_t Gold() { return user().m_GoldController->GetValue(); }
    std::int64_t Jewels() { return user().m_JewelController->GetValue(); }
    // The local counter of an achievement type (the sample table has every type the item windows raise).
    int Achievement(int type) {
        const AchievementTable* row = tables().Find_ACV_Table(type);
        EXPECT_NE(row, nullptr) << type;
        return row ? row->m_CurCnt : 0;
    }
    // Every material count 0.
    void ClearMaterials() {
        for (auto& row : tables().m_MIT)
            if (row) row->m_CurCnt = 0;
    }
    // The one request of a command, with its keys in order.
    std::vector<std::string> KeysOf(const devserver::ServerRequest& request) { return request.keys(); }
};

}  // namespace game
