// The special summon: the gauges' typed counts, the client checks before a
// summon, and a refused summon that leaves the button working.

#include "heroes/SpecialSummonWindow.h"

#include <gtest/gtest.h>

#include "HeroClient.h"
#include "data/ItemRows.h"
#include "heroes/SummonOptionStoneGauge.h"
#include "widgets/Slider.h"
#include "widgets/TextInput.h"

namespace game {
namespace {

using namespace herotest;

class SpecialSummonWindowTest : public ::testing::Test {
protected:
    // The client member is built before this body runs, so the window that Main points to already
    // exists when it is opened.
    SpecialSummonWindowTest() { window().OpenWindow(); }
    static SpecialSummonWindow& window() { return *Main::m_SpecialSummonWindow; }
    static SummonOptionStoneGauge& gauge(int k) { return *window().m_SummonOptionStoneGaugeSlot[static_cast<std::size_t>(k)]; }
    // Idle covers requests still in flight. The five extra frames let their answers and any queued
    // message box take effect before a test looks.
    void Settle() {
        client.h.StepUntilIdle();
        client.h.Step(5);
    }
    HeroClient client;
};

TEST_F(SpecialSummonWindowTest, TypedCountsAreClampedAndTextsThatAreNotNumbersChangeNothing) {
    struct Case {
        const char* typed;
        int count;
    };
    // The cases share one gauge and run in this order. "abc" and the empty text expect 40 because
    // the case before them left 40 there, so moving a case changes what is right for the next
    // ones.
    for (const Case& c : {Case{"250", 100}, Case{"-5", 0}, Case{"40", 40}, Case{"abc", 40}, Case{"", 40}, Case{"100", 100}}) {
        gauge(2).m_CurUseCntInput->SetValue(c.typed);
        EXPECT_EQ(gauge(2).m_CurUseCnt, c.count) << c.typed;
    }
    // The slider drives the same count as the text field, so pulling it to zero undoes the last
    // typed 100 and all seven slots read 0 in the joined string.
    gauge(2).m_Gauge->SetValue(0.0f);
    EXPECT_EQ(gauge(2).m_CurUseCnt, 0);
    EXPECT_EQ(window().GetUseSummonOptionStoneString(), "0,0,0,0,0,0,0");
    // Slots 4, 5 and 6 all use material 104, each within the stock on its own.
    EXPECT_EQ(SpecialSummonWindow::MaterialOf(4), 104);
    EXPECT_EQ(SpecialSummonWindow::MaterialOf(6), 104);
    EXPECT_EQ(SpecialSummonWindow::MaterialOf(0), 98);
}

TEST_F(SpecialSummonWindowTest, TooFewStonesRefuseBeforeAnyRequest) {
    // Three stones in stock against a typed 5. The typed count is accepted, so the refusal has to
    // come from the check made at the click.
    Main::m_GameTableManager->Find_MIT_Table(100)->m_CurCnt = 3;
    gauge(2).m_CurUseCntInput->SetValue("5");
    window().ClickSummon();
    Settle();
    EXPECT_TRUE(client.RequestsFor("instantsummon").empty());
    ASSERT_FALSE(client.Messages().empty());
    EXPECT_EQ(client.Messages().front(), SpecialSummonWindow::kNotEnoughStonesText);
    EXPECT_FALSE(window().m_SummonStart);
}

TEST_F(SpecialSummonWindowTest, ARefusedSummonDoesNotLockTheButton) {
    client.Answer("instantsummon", "0");
    window().ClickSummon();
    // The flag goes up inside the click, before any frame runs. It must come down again when the
    // server answers "0", or the second click below would send nothing.
    EXPECT_TRUE(window().m_SummonStart);
    ASSERT_TRUE(client.h.StepUntil([&] { return !client.RequestsFor("instantsummon").empty(); }));
    Settle();
    // Settling first gives a stray second request time to appear, and the assert guards the index
    // on the next line.
    ASSERT_EQ(client.RequestsFor("instantsummon").size(), 1u);
    EXPECT_EQ(client.RequestsFor("instantsummon")[0].Value("SummonGrade"), "5");
    EXPECT_FALSE(window().m_SummonStart);
    window().ClickSummon();  // works again
    ASSERT_TRUE(client.h.StepUntil([&] { return client.RequestsFor("instantsummon").size() == 2; }));
    EXPECT_EQ(client.RequestsFor("instantsummon").size(), 2u);
}

}  // namespace
}  // namespace game
