// The battle screen's obtained-item slot follows the kills that drop the
// stage's first material.

#include <gtest/gtest.h>

#include "stage/BattleScreenFixture.h"
#include "stage/ServerStageStartInfo.h"
#include "ui/ItemSlot.h"

namespace game::stagetest {
namespace {

class BattleDropScreenTest : public BattleScreenFixture {};

TEST_F(BattleDropScreenTest, TheObtainedItemSlotShowsOnlyAKillWithTheFirstKindLeftToDrop) {
    StageStateTable* row = tables().Find_SST_Table(1);
    ASSERT_NE(row, nullptr);
    stage().m_CurStageTable = row;
    MaterialItemTable* material = tables().Find_MIT_Table(row->m_DropItemIndex[0]);
    ASSERT_NE(material, nullptr);
    Play();
    ItemSlot& slot = *screen().m_ResultObtainItemSlots;

    // Counts line up with the stage's drop kinds, so only the first entry matters to this slot:
    // {0, 5, 0, 0} still has five of the second kind but shows nothing. A negative count such as
    // -3 behaves like none left.
    struct Case {
        std::vector<std::int32_t> granted;
        bool shown;
    };
    for (const Case& c : {Case{{0, 5, 0, 0}, false}, Case{{1, 0, 0, 0}, true}, Case{{-3, 0, 0, 0}, false}}) {
        auto grant = std::make_shared<ServerStageStartInfo>();
        grant->m_ItemDropCnt = c.granted;
        battle().SetServerStageStartInfo(grant);
        // Emptied before every kill; otherwise the material shown by the second case would still
        // be there when the third expects null.
        slot.SetData(nullptr, ItemSlotOpenType::StageResult, 0);
        Heron* monster = AddUnit(kMonster, false, 0, 0, 3);
        ASSERT_NE(monster, nullptr);
        battle().DropItem(*monster);
        EXPECT_EQ(slot.m_pMIT, c.shown ? material : nullptr) << c.granted[0];
    }
}

}  // namespace
}  // namespace game::stagetest
