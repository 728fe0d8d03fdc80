// The controls that enter a battle, tapped twice in one frame: the room asks
// the server to start once, and the battle it starts is the only one.

#include <gtest/gtest.h>

#include "StageRoomFixture.h"
#include "data/ValueController.h"
#include "stage/DayDungeonEnterBtn.h"
#include "stage/DayDungeonWindow.h"
#include "stage/StageListSlot.h"
#include "stage/StageListWindow.h"
#include "widgets/Button.h"

namespace game {
namespace {

class StageEntry_DoubleTapTest : public stagetest::StageRoomFixture {
protected:
    // Taps the entry twice in one frame and plays until the party stands on the field.
    void TapTwiceAndPlayToTheField(engine::SceneObject& entry) {
        ASSERT_TRUE(widgets::Button::Tap(entry));
        widgets::Button::Tap(entry);
        ASSERT_TRUE(client.StepUntil(
            [this] {
                PassTalk();
                return stage().m_SpawnedAlly;
            },
            6000));
        client.StepSeconds(2);
    }
};

TEST_F(StageEntry_DoubleTapTest, TheStageListsEntryStartsOneStage) {
    SignIn(38);  // floor 39 of the third area is the next to play
    Main::m_StageListWindow->OpenWindow(Main::m_GameTableManager->Find_WMT_Table(3));
    client.StepSeconds(1);
    StageListSlot* next = nullptr;
    for (StageListSlot* slot : Main::m_StageListWindow->m_SlotList)
        if (next == nullptr && slot != nullptr && slot->m_isEnterable) next = slot;
    ASSERT_NE(next, nullptr);
    TapTwiceAndPlayToTheField(next->gameObject());
    EXPECT_EQ(RequestsFor("startstage").size(), 1u);
}

TEST_F(StageEntry_DoubleTapTest, TheDayDungeonsEntryStartsOneRun) {
    SignIn();
    client.userData().m_RaidTicketController->SetValue(10);
    Main::m_DayDungeonWindow->OpenWindow();
    client.Step();
    DayDungeonEnterBtn* entry = Main::m_DayDungeonWindow->m_DayDungeonEnterBtn[0];
    ASSERT_NE(entry, nullptr);
    TapTwiceAndPlayToTheField(entry->gameObject());
    EXPECT_EQ(RequestsFor("startdaydungeon").size(), 1u);
}

}  // namespace
}  // namespace game
