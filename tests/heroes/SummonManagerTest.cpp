// The timed summon's state machine and the lobby's summon elements, in the
// real scene on the manual clock.

#include "heroes/SummonManager.h"

#include <gtest/gtest.h>

#include "core/LobbyWindowManager.h"
#include "core/Main.h"
#include "data/GameTableManager.h"
#include "engine/ParticleSystem.h"
#include "harness/ClientHarness.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Label.h"

namespace game {
namespace {

class SummonManagerTest : public ::testing::Test {
protected:
    // The first step lets the client come up. The tables are loaded before the lobby opens, so its
    // elements find their rows.
    SummonManagerTest() {
        client.Step();
        Main::m_GameTableManager->LoadGameTable(0);
        Main::m_LobbyWindowManager->OpenWindow();  // the summon elements sit on the lobby screen
    }
    static bool Shown(int id) {
        // An id with no object counts as not shown. A false result therefore does not prove that
        // the element exists, while a true one does, and also that every parent is active.
        engine::SceneObject* object = Main::m_Vesk_IDManager->FindObjectInID(id);
        return object != nullptr && object->activeInHierarchy();
    }
    static bool Playing(int id) {
        auto* effect = Main::m_Vesk_IDManager->FindInID<engine::ParticleSystem>(id);
        return effect != nullptr && effect->isPlaying();
    }
    SummonManager& summon() { return *Main::m_SummonManager; }
    harness::ClientHarness client;
};

TEST_F(SummonManagerTest, NoSummonElementShowsBeforeASummonRuns) {
    // Two frames pass before the check, so anything the manager switches on in its first update
    // would already be visible.
    client.Step(2);
    for (int id : {SummonManager::kArriveButtonId, SummonManager::kArriveMarkerId, SummonManager::kStoneSpriteId,
                   SummonManager::kLeftTimeLabelId})
        EXPECT_FALSE(Shown(id)) << id;
    EXPECT_FALSE(Playing(SummonManager::kSummoningEffectId));
    EXPECT_FALSE(Playing(SummonManager::kTimeUpEffectId));
    // Grade -1 stands for no stone, and SummonEnd leaves the same value behind. The start time of
    // 0 must not be taken for a summon that ran out long ago, which would show the arrive button.
    summon().InitServerData(-1, 0);  // the sign-in data says none runs
    client.Step(2);
    EXPECT_EQ(summon().m_SummonState, SummonState::None);
    EXPECT_FALSE(Shown(SummonManager::kArriveButtonId));
}

TEST_F(SummonManagerTest, ASummonCountsDownOnTheServerClockAndArrivesAtZero) {
    // A 600 s stone started 595 s ago on the server clock.
    summon().InitServerData(0, Main::m_ServerTime - 595);
    // One frame is enough to enter the state and draw it: 600 - 595 leaves 5 s, which the label
    // prints as "00 : 00 : 05".
    client.Step();
    EXPECT_EQ(summon().m_SummonState, SummonState::Summoning);
    EXPECT_TRUE(Shown(SummonManager::kLeftTimeLabelId));
    EXPECT_TRUE(Shown(SummonManager::kStoneSpriteId));
    EXPECT_FALSE(Shown(SummonManager::kArriveButtonId));
    EXPECT_TRUE(Playing(SummonManager::kSummoningEffectId));
    EXPECT_EQ(Main::m_Vesk_IDManager->FindInID<widgets::Label>(SummonManager::kLeftTimeLabelId)->text(), "00 : 00 : 05");
    // Half a second more than the 5 s left, so zero is passed and the arrival elements have frames
    // in which to appear. The time left is held at 0 and does not go negative.
    client.StepSeconds(5.5);
    EXPECT_EQ(summon().m_SummonState, SummonState::SummonLeftTimeEnd);
    EXPECT_EQ(summon().m_LeftSummonTime, 0);
    EXPECT_TRUE(Shown(SummonManager::kArriveButtonId));
    EXPECT_TRUE(Shown(SummonManager::kArriveMarkerId));
    EXPECT_FALSE(Shown(SummonManager::kLeftTimeLabelId));
    EXPECT_TRUE(Playing(SummonManager::kTimeUpEffectId));
}

TEST_F(SummonManagerTest, AStoredSummonThatRanOutWhileAwayArrivesOnTheSecondFrame) {
    // The start lies 100000 s back, longer than this stone runs, so the time left is already used
    // up when the data arrives.
    summon().InitServerData(2, Main::m_ServerTime - 100000);
    client.Step();
    EXPECT_EQ(summon().m_SummonState, SummonState::SummonLeftTimeEnd);  // counted 0 in the entry frame
    EXPECT_FALSE(Shown(SummonManager::kArriveButtonId));
    // The first frame only changes the state. The button is switched on by the update that finds
    // the state already set, hence one more step.
    client.Step();
    EXPECT_TRUE(Shown(SummonManager::kArriveButtonId));
    // Ending the summon clears the grade, and the frame after it hides the button and stops the
    // effect.
    summon().SummonEnd();
    client.Step();
    EXPECT_EQ(summon().m_CurSummonStoneGrade, -1);
    EXPECT_FALSE(Shown(SummonManager::kArriveButtonId));
    EXPECT_FALSE(Playing(SummonManager::kSummoningEffectId));
}

}  // namespace
}  // namespace game
