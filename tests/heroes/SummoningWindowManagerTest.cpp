// The summon stone window and its timer window with no summon running, then
// with one: what shows, what a tap can send, the bobbing stones and the
// focus marker's move, and the stone counts that every count answer redraws.

#include "heroes/SummoningWindowManager.h"

#include <gtest/gtest.h>

#include "HeroClient.h"
#include "core/LobbyWindowManager.h"
#include "heroes/SummonStoneManager.h"
#include "heroes/SummonStoneSlot.h"
#include "heroes/SummonWindowManager.h"
#include "platform/Analytics.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/Tweens.h"

namespace game {
namespace {

using namespace herotest;

class SummoningWindowManagerTest : public ::testing::Test {
protected:
    // The portal tapped in the tests sits on the lobby screen, so the lobby must be open first.
    SummoningWindowManagerTest() { Main::m_LobbyWindowManager->OpenWindow(); }
    bool Shown(int id) {
        // A missing object counts as hidden, as in a scene where the element was never built.
        engine::SceneObject* object = client.Object(id);
        return object != nullptr && object->activeInHierarchy();
    }
    HeroClient client;
};

TEST_F(SummoningWindowManagerTest, WithNoSummonTheTimerShowsNothingToSkipAndSendsNothing) {
    client.TapId(6101);  // the lobby's portal
    client.h.Step(3);
    ASSERT_TRUE(Main::m_SummoningWindowManager->m_isVisible);
    EXPECT_TRUE(Shown(SummoningWindowManager::kRootId));
    for (int id : {SummoningWindowManager::kStoneSpriteId, SummoningWindowManager::kLeftTimeLabelId,
                   SummoningWindowManager::kSkipButtonId})
        EXPECT_FALSE(Shown(id)) << id;
    // Tap reports whether the button took the touch. A hidden skip button must refuse it, and the
    // 1.5 s that follow give a wrongly sent request time to show up.
    EXPECT_FALSE(client.h.Tap(SummoningWindowManager::kSkipButtonId));
    client.h.StepSeconds(1.5);
    EXPECT_TRUE(client.RequestsFor("skipsummon").empty());

    // The stones bob: the timer window's by 10, the lobby's by 5, a second each way.
    engine::SceneObject& stone = *client.Object(SummoningWindowManager::kStoneSpriteId);
    engine::SceneObject& lobbyStone = *client.Object(SummonManager::kStoneSpriteId);
    // The count must be exactly one for each stone, since a second tween on the same object would
    // compete for its position. The distances themselves are not measured here.
    EXPECT_EQ(widgets::Tweens::Count(stone), 1);
    EXPECT_EQ(widgets::Tweens::Count(lobbyStone), 1);

    // A running summon shows the stone, its countdown and the skip button.
    client.Answer("startsummon", "1", {{"0", std::to_string(static_cast<long long>(Main::m_ServerTime)), "0", "1,0,0,0,0"}});
    // The answer must be in place before this tap. Its record gives the current server time as the
    // start, so the countdown is nearly full and cannot read 00:00:00 further down.
    client.TapId(SummonWindowManager::kStartButtonId);
    ASSERT_TRUE(client.h.StepUntil([] { return Main::m_SummonManager->m_SummonState == SummonState::Summoning; }));
    client.h.Step(2);
    for (int id : {SummoningWindowManager::kStoneSpriteId, SummoningWindowManager::kLeftTimeLabelId,
                   SummoningWindowManager::kSkipButtonId})
        EXPECT_TRUE(Shown(id)) << id;
    EXPECT_NE(client.Find<widgets::Label>(SummoningWindowManager::kLeftTimeLabelId)->text(), "00:00:00");
}

TEST_F(SummoningWindowManagerTest, ASkipIsLoggedWithTheRunningStoneAndSent) {
    client.TapId(6101);
    // A running summon of the third stone (index 2), started a moment ago.
    Main::m_SummonManager->InitServerData(2, Main::m_ServerTime);
    // The wait lets the timer window pick up the running summon and enable its skip button, which
    // the tap below depends on.
    client.h.StepSeconds(1.5);
    ASSERT_TRUE(client.Find<widgets::Button>(SummoningWindowManager::kSkipButtonId)->isEnabled());
    client.Answer("skipsummon", "2");
    client.TapId(SummoningWindowManager::kSkipButtonId);
    ASSERT_TRUE(client.h.StepUntil([&] { return !client.RequestsFor("skipsummon").empty(); }));
    const auto events = client.h.analytics().EventsOf("소환");
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().action, "소환시간단축한 소환석레벨");
    // The log counts stones from one, so index 2 is reported as "3".
    EXPECT_EQ(events.back().label, "3");
}

TEST_F(SummoningWindowManagerTest, ChoosingAStoneMovesTheFocusMarkerOverAQuarterSecond) {
    client.TapId(6101);
    SummonWindowManager& window = *Main::m_SummonWindowManager;
    SummonStoneSlot* third = window.m_SummonStoneSlot[2];
    ASSERT_NE(third, nullptr);
    // Both heights are set by hand, so the move is a known 240 units whatever the layout gave the
    // slots.
    third->gameObject().transform().localPosition.y = -240;
    engine::SceneObject& focus = *window.m_SummonStoneFocusObj;
    focus.transform().localPosition.y = 0;
    // The choice takes effect at once, as the next check shows, and only the marker lags behind
    // it.
    window.ClickSummonStone(third);
    EXPECT_EQ(window.m_pCurSUT, third->m_pSUT);
    // At 0.1 s of a 0.25 s move the marker must lie strictly between start and end, which rules
    // out a jump. After 0.4 s in all the move is over and it must rest exactly on the slot.
    client.h.StepSeconds(0.1);
    const float partWay = focus.transform().localPosition.y;
    EXPECT_LT(partWay, 0);
    EXPECT_GT(partWay, -240);
    client.h.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(focus.transform().localPosition.y, -240);
}

TEST_F(SummoningWindowManagerTest, NewStoneCountsRedrawTheSummonWindowsSlots) {
    client.TapId(6101);
    SummonWindowManager& window = *Main::m_SummonWindowManager;
    // Loading the counts has to redraw the open window by itself, as nothing here asks it to
    // update. Slot i then shows 7 - i: slot 0 reads 7 and slot 4 reads 3.
    ASSERT_TRUE(Main::m_UserData->m_SummonStoneManager->LoadStatString("7,6,5,4,3"));
    for (int i = 0; i < 5; ++i) {
        SummonStoneSlot* slot = window.m_SummonStoneSlot[static_cast<std::size_t>(i)];
        ASSERT_NE(slot, nullptr);
        ASSERT_NE(slot->m_SummonStoneCntLabel, nullptr);
        EXPECT_EQ(slot->m_SummonStoneCntLabel->text(), std::to_string(7 - i)) << i;
    }
}

}  // namespace
}  // namespace game
