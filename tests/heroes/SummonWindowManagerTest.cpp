// The summon stone window against the scripted server: the auto repeat of
// instant summons (a repeat step while an instant summon is in flight waits
// for it and is sent, and no more than one waits behind it) and the hero room
// a summon needs.

#include "heroes/SummonWindowManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>

#include "HeroClient.h"
#include "server/Fault.h"
#include "widgets/Toggle.h"

namespace game {
namespace {

using namespace herotest;
using namespace std::chrono_literals;

TEST(SummonWindowManagerTest, TheAutoRepeatWaitsForTheInstantSummonInFlightAndSendsOneMore) {
    HeroClient client;
    client.Answer("instantsummon", "2");  // taken, nothing to apply
    SummonWindowManager& window = *Main::m_SummonWindowManager;
    window.OpenWindow();
    window.m_AutoSummonToggle->SetValue(true);
    // The first summon's answer is late: three repeat steps come while it is out.
    client.h.server().InjectFault(devserver::Fault::Delay(3000ms));
    client.TapId(SummonWindowManager::kInstantButtonId);
    client.h.StepSeconds(3.5);
    EXPECT_EQ(client.RequestsFor("instantsummon").size(), 1u);
    window.ClickAutoSummonToggle();  // the repeat stops; the waiting summon stays
    // The waiting summon is sent once the first has its answer, and it was
    // the only one waiting.
    ASSERT_TRUE(client.h.StepUntil([&client] { return client.RequestsFor("instantsummon").size() >= 2; }));
    ASSERT_TRUE(client.h.StepUntilIdle());
    client.h.StepSeconds(2);
    ASSERT_TRUE(client.h.StepUntilIdle());
    const auto sent = client.RequestsFor("instantsummon");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].Value("SummonGrade"), "0");
}

// A summon needs an owned count below 100 + the extra inn slots; the largest
// slot count still leaves room, the sum taken without overflow.
TEST(SummonWindowManagerTest, HeroRoomIsAnOwnedCountBelowTheHeroCapacity) {
    HeroClient client;
    for (int i = 0; i < 91; ++i) HeroClient::Own(1000 + i, 2, 1, 0);  // 100 heroes with the nine sample ones
    ASSERT_EQ(Main::m_CharacterManager->m_CharInven.size(), 100u);
    const struct {
        int addInnSlot;
        bool room;
    } cases[] = {{0, false}, {1, true}, {INT_MAX, true}};
    for (const auto& c : cases) {
        Main::m_UserData->m_AddInnSlot = c.addInnSlot;
        EXPECT_EQ(SummonWindowManager::HasHeroRoom(), c.room) << c.addInnSlot;
    }
}

}  // namespace
}  // namespace game
