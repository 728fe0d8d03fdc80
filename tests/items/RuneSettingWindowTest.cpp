/*
 * Checks the rune slots of a hero, from the usable count through setting a rune to the paid
 * unlock, and the rune list, extraction and making windows around them. OpenWindow works out from
 * the hero's option values how many of the five slots are usable; that count decides the lock
 * overlays and goes out with a setting request. The answer brings the full slot list, which is
 * written back to the same hero object the test holds. Requests are answered by handlers
 * registered before the client steps, and some tests call the RES_ methods directly to reach
 * damaged or extreme values.
 */
#include "items/RuneSettingWindow.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "data/CharInvenData.h"
#include "items/ExtractRuneWindow.h"
#include "items/ItemsFixture.h"
#include "items/MaterialItemManager.h"
#include "items/RuneListWindow.h"
#include "items/RuneMakeWindow.h"
#include "widgets/Label.h"

namespace game {
namespace {

// The hero is shared with the window, so a test reads the result of an answer from its own
// pointer. Replies name that hero by the unique index 4242.
class RuneSettingWindowTest : public ItemsFixture {
protected:
    // All rune counts start at zero, so a test owns just the runes it grants itself, and exact
    // list comparisons hold.
    RuneSettingWindowTest() {
        for (auto& row : tables().m_RNT)
            if (row) row->m_CurCnt = 0;
        hero = std::make_shared<CharInvenData>();
        hero->m_UniqueIndex = 4242;
    }
    RuneSettingWindow& setting() { return *Main::m_RuneSettingWindow; }
    // Gives the first rune in use of that grade, or null if the table has none, so callers assert
    // on the result before using it.
    RuneTable* RuneOfGrade(int grade) {
        for (auto& row : tables().m_RNT)
            if (row && row->isUse != 0 && row->RuneGrade == grade) return &*row;
        return nullptr;
    }
    std::shared_ptr<CharInvenData> hero;
};

// The second argument of SortedRunes is the order: 0 puts the highest grade first, 1 the lowest.
TEST_F(RuneSettingWindowTest, TheOwnedRuneListFiltersAndOrdersByGrade) {
    RuneTable* low = RuneOfGrade(1);
    RuneTable* middle = RuneOfGrade(2);
    RuneTable* high = RuneOfGrade(3);
    ASSERT_TRUE(low && middle && high);
    low->m_CurCnt = 3;
    high->m_CurCnt = 1;
    const auto indexes = [](const std::vector<RuneTable*>& runes) {
        std::vector<int> out;
        for (const RuneTable* rune : runes) out.push_back(rune->m_iIndex);
        return out;
    };
    EXPECT_EQ(indexes(RuneListWindow::SortedRunes(RuneFilterType::All, 0)), (std::vector<int>{high->m_iIndex, low->m_iIndex}));
    EXPECT_EQ(indexes(RuneListWindow::SortedRunes(RuneFilterType::All, 1)), (std::vector<int>{low->m_iIndex, high->m_iIndex}));
    // The middle rune exists in the table but its count is zero, so its filter gives an empty
    // list: only owned runes are listed.
    EXPECT_TRUE(RuneListWindow::SortedRunes(RuneFilterType::Middle, 0).empty());
    EXPECT_EQ(indexes(RuneListWindow::SortedRunes(RuneFilterType::High, 0)), (std::vector<int>{high->m_iIndex}));
    EXPECT_EQ(indexes(RuneListWindow::SortedRunes(RuneFilterType::Low, 0)), (std::vector<int>{low->m_iIndex}));
    RuneMakeWindow& making = *Main::m_RuneMakeWindow;
    making.OpenWindow();
    // The button applies the Low filter inside the making window, and m_SortingSource then holds
    // what the static call returned above.
    making.ClickSortLow();
    EXPECT_EQ(indexes(making.m_SortingSource), (std::vector<int>{low->m_iIndex}));
}

TEST_F(RuneSettingWindowTest, UsableSlotsAndLocksFollowTheOptionGradeWhateverTheListHolds) {
    RuneTable* rune = RuneOfGrade(1);
    ASSERT_NE(rune, nullptr);
    // Four of the cases below send a request, so five copies last even if each of them takes one.
    rune->m_CurCnt = 5;
    struct Case {
        int optionValue;  // the same option value on all four slots
        std::array<int, 5> slots;
        int usable;
        bool sent;  // a "settingrune" Yes sends, or gives message 206
    };
    const int r = rune->m_iIndex;
    // In these rows each 50 of option value is one grade (150 is grade 4), and the usable slots
    // are the grade minus two, never below zero: grade 4 gives 2, grade 7 gives 5. In a slot list
    // -1 is a free slot and a rune index a taken one.
    const Case cases[] = {
        {50, {-1, -1, -1, -1, -1}, 0, false},    // grade 2: no usable slot
        {100, {-1, -1, -1, -1, -1}, 1, true},    // grade 3: slot 0
        {150, {12, -1, -1, -1, -1}, 2, true},    // grade 4: slots 0 and 1
        {150, {12, r, -1, -1, -1}, 2, false},    // grade 4, both usable slots full
        {150, {-2, -1, -1, -1, -1}, 2, true},    // a -2 below the grade shows no lock; slot 1 takes the rune
        {150, {-2, 12, -1, -1, -1}, 2, false},   // ... and is not offered itself
        {300, {-1, -1, -1, -1, -1}, 5, true},    // grade 7: all five
        {0, {-1, -1, -1, -1, -1}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.optionValue << " " << c.slots[0] << "," << c.slots[1]);
        hero->m_BuffValue = {c.optionValue, c.optionValue, c.optionValue, c.optionValue};
        hero->m_RuneIndexes = c.slots;
        // The same hero is changed and opened again while the window is still open, so OpenWindow
        // has to work out the slots anew each time.
        setting().OpenWindow(hero);
        EXPECT_EQ(setting().m_CurOpenRuneSlotCnt, c.usable);
        // The lock depends on the slot's position alone. The value stored in the slot plays no
        // part, which is why a -2 in slot 0 shows no lock at two usable slots.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(setting().m_CurSettingRuneSlot[i]->m_UnLockObj->activeSelf(), i >= c.usable) << i;
        // Sent requests pile up over the cases, so each case compares with the number before its
        // own click.
        const std::size_t before = Sent("settingrune").size();
        ClearQueued();
        setting().ClickRuneSettingBtn(rune);
        ASSERT_TRUE(client.StepUntilIdle());
        const auto sent = Sent("settingrune");
        // A click does one of two things: it sends one request, or it sends none and queues
        // message 206.
        ASSERT_EQ(sent.size(), before + (c.sent ? 1u : 0u));
        if (c.sent) EXPECT_EQ(sent.back().Value("CurOpenRuneSlotCnt"), std::to_string(c.usable));
        else EXPECT_EQ(Queued(), std::vector<std::string>{Message(206)});
    }
}

TEST_F(RuneSettingWindowTest, SettingARuneSendsTheUsableCountAndAppliesTheSlots) {
    RuneTable* rune = RuneOfGrade(1);
    ASSERT_NE(rune, nullptr);
    rune->m_CurCnt = 2;
    hero->m_BuffValue = {100, 100, 100, 100};  // option grade 3: slot 0 open, the others locked
    hero->m_RuneIndexes = {-1, -1, -1, -1, -1};
    setting().OpenWindow(hero);
    EXPECT_EQ(setting().m_CurOpenRuneSlotCnt, 1);
    EXPECT_FALSE(setting().m_CurSettingRuneSlot[0]->m_UnLockObj->activeSelf());
    EXPECT_TRUE(setting().m_CurSettingRuneSlot[1]->m_UnLockObj->activeSelf());
    // The answer carries all five slots, not just the changed one, since the list replaces the
    // hero's own.
    const std::string slots = std::to_string(rune->m_iIndex) + ",-1,-1,-1,-1";
    client.server().Handle("settingrune", [slots](const devserver::ServerRequest&) {
        return devserver::Reply::Records("1", {{"0", "4242", slots}});
    });
    setting().ClickRuneSettingBtn(rune);
    // Two copies are owned, so running out is not what stops this click; the request still under
    // way is.
    setting().ClickRuneSettingBtn(rune);  // in flight: nothing more
    ASSERT_TRUE(client.StepUntilIdle());
    const auto sent = Sent("settingrune");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(KeysOf(sent[0]), (std::vector<std::string>{"select", "UserID", "TargetCharUniqueIndex", "SelectedRuneIndex",
                                                         "CurOpenRuneSlotCnt", "UserIDLoginKey", "LoginKey"}));
    EXPECT_EQ(sent[0].Value("TargetCharUniqueIndex"), "4242");
    EXPECT_EQ(sent[0].Value("CurOpenRuneSlotCnt"), "1");
    EXPECT_EQ(hero->m_RuneIndexes[0], rune->m_iIndex);
    // The record holds no rune count. The window itself takes one copy off when the answer
    // succeeds: 2 - 1 = 1.
    EXPECT_EQ(rune->m_CurCnt, 1);

    // No free usable slot: message 206, nothing sent.
    ClearQueued();
    // One copy is left, but slot 0 is taken and the others are locked. The refusal comes at the
    // click, without a step of the client.
    setting().ClickRuneSettingBtn(rune);
    EXPECT_EQ(Queued(), std::vector<std::string>{Message(206)});
    EXPECT_EQ(Sent("settingrune").size(), 1u);

    // A damaged slot list changes nothing.
    EXPECT_EQ(setting().RES_SettingRune("1", "0`4242`1,2&"), "0");
    // Here the slot list is good and would empty slot 0, but a later field cannot be read. The
    // rune still in slot 0 afterwards shows that nothing is applied until the whole record has
    // been read.
    EXPECT_EQ(setting().RES_RemoveRune("1", "0`4242`-1,-1,-1,-1,-1`lots`3&"), "0");
    EXPECT_EQ(hero->m_RuneIndexes[0], rune->m_iIndex);
}

TEST_F(RuneSettingWindowTest, APaidUnlockOpensTheSlotForRunes) {
    RuneTable* rune = RuneOfGrade(1);
    ASSERT_NE(rune, nullptr);
    rune->m_CurCnt = 1;
    hero->m_BuffValue = {100, 100, 100, 100};  // option grade 3: slot 0 only
    // Slot 0 is already taken, so a rune can go in only once slot 1 is opened.
    hero->m_RuneIndexes = {12, -1, -1, -1, -1};
    SetGold(300000000);
    setting().OpenWindow(hero);
    EXPECT_EQ(setting().m_CurOpenRuneSlotCnt, 1);
    RuneExplainSlot& locked = *setting().m_CurSettingRuneSlot[1];
    ASSERT_TRUE(locked.m_UnLockObj->activeSelf());
    // The lock overlay's button asks; the Yes unlocks.
    locked.ClickUnLockBtn();
    EXPECT_EQ(Queued().back(), "200000000골드로 슬롯을 확장합니까?");
    EXPECT_EQ(Main::m_MessageBoxManager->m_RuneSlotUnlockIndex, 1);
    // A refused unlock opens nothing.
    EXPECT_EQ(setting().RES_RuneSlotUnLock("0", ""), "0");
    EXPECT_EQ(setting().m_CurOpenRuneSlotCnt, 1);
    client.server().Handle("runeslotunlock", [](const devserver::ServerRequest&) {
        // The slot list is the same as before the unlock, so the opened slot shows in the usable
        // count and the lock overlay, not in the list. The gold total is 300000000 less the price
        // of 200000000.
        return devserver::Reply::Records("1", {{"0", "4242", "12,-1,-1,-1,-1", "100000000"}});
    });
    setting().ClickRuneSlotUnLockBtn(1);
    ASSERT_TRUE(client.StepUntilIdle());
    EXPECT_EQ(Sent("runeslotunlock")[0].Value("UnlockSlotIndex"), "1");
    EXPECT_EQ(Gold(), 100000000);
    // The option grade is still 3, which alone gives one slot; the paid slot adds the second.
    EXPECT_EQ(setting().m_CurOpenRuneSlotCnt, 2);
    EXPECT_FALSE(locked.m_UnLockObj->activeSelf());
    EXPECT_TRUE(setting().m_CurSettingRuneSlot[2]->m_UnLockObj->activeSelf());
    // The paid slot now takes a rune.
    client.server().Handle("settingrune", [](const devserver::ServerRequest&) {
        return devserver::Reply::Records("1", {{"0", "4242", "12,3,-1,-1,-1"}});
    });
    setting().ClickRuneSettingBtn(rune);
    ASSERT_TRUE(client.StepUntilIdle());
    ASSERT_EQ(Sent("settingrune").size(), 1u);
    // The count sent includes the paid slot, so it is 2 and not the 1 that the grade gives.
    EXPECT_EQ(Sent("settingrune")[0].Value("CurOpenRuneSlotCnt"), "2");
    // Another hero of the same grade keeps its lock.
    auto other = std::make_shared<CharInvenData>();
    other->m_UniqueIndex = 4343;
    other->m_BuffValue = {100, 100, 100, 100};
    setting().OpenWindow(other);
    EXPECT_EQ(setting().m_CurOpenRuneSlotCnt, 1);
}

TEST_F(RuneSettingWindowTest, TheUnlockAndRemovalBoxesNameTheirPrices) {
    // Index 4 is the last slot, whose price is five times the one asked for slot 1.
    RuneExplainSlot& line = *setting().m_CurSettingRuneSlot[4];
    setting().OpenWindow(hero);
    EXPECT_EQ(line.m_iUpgradePrice, 1000000000);
    SetGold(1000000000);
    line.ClickUnLockBtn();
    EXPECT_EQ(Queued().back(), "1000000000골드로 슬롯을 확장합니까?");
    // One gold short gives message 125 in place of the question, while exactly the price was
    // enough above.
    SetGold(999999999);
    line.ClickUnLockBtn();
    EXPECT_EQ(Queued().back(), Message(125));
    RuneTable* middle = RuneOfGrade(2);
    ASSERT_NE(middle, nullptr);
    // With a rune in it, the line's common button asks about removal; for this grade 2 rune the
    // price is 500 rubies. Only the price part of the text is compared.
    line.SetData(middle->m_iIndex);
    line.ClickCommonBtn();
    EXPECT_NE(Queued().back().find("루비 500개"), std::string::npos);
}

TEST_F(RuneSettingWindowTest, ExtractionCostAndYieldByGrade) {
    struct Case {
        int count, grade;
        long long gold, pieces;
    };
    // Gold is 10000 times the grade squared, and pieces are the grade to the fourth power, each
    // times the count. Three runes of grade 2 cost 3 x 40000 = 120000 and yield 3 x 16 = 48; a
    // count of zero gives zero for both.
    const Case cases[] = {{3, 2, 120000, 48}, {1, 2, 40000, 16}, {1, 1, 10000, 1}, {1, 3, 90000, 81}, {0, 3, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(ExtractRuneWindow::ExtractGold(c.count, c.grade), c.gold) << c.count << "/" << c.grade;
        EXPECT_EQ(ExtractRuneWindow::ExtractPieces(c.count, c.grade), c.pieces) << c.count << "/" << c.grade;
    }
    ExtractRuneWindow& extract = *Main::m_ExtractRuneWindow;
    RuneTable* high = RuneOfGrade(3);
    ASSERT_NE(high, nullptr);
    high->m_CurCnt = 1;
    extract.OpenWindow(high);
    // One gold below the 90000 that a single grade 3 rune costs, so the click is refused.
    SetGold(89999);
    extract.ClickBtn();
    EXPECT_EQ(Queued().back(), Message(125));
    SetGold(90000);
    client.server().Handle("extractrune", [high](const devserver::ServerRequest&) {
        return devserver::Reply::Records("1", {{"0", std::to_string(high->m_iIndex), "0", "0", "81", "86"}});
    });
    extract.ClickBtn();
    ASSERT_TRUE(client.StepUntilIdle());
    const auto sent = Sent("extractrune");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(KeysOf(sent[0]), (std::vector<std::string>{"select", "UserID", "RuneIndex", "extractcnt", "runegrade",
                                                         "UserIDLoginKey", "LoginKey"}));
    EXPECT_EQ(high->m_CurCnt, 0);
    // The piece count is taken from the record's last field, 86, and not from the 81 before it.
    EXPECT_EQ(Material(MaterialItemManager::kRunePieceIndex).m_CurCnt, 86);
    EXPECT_FALSE(extract.m_isVisible);
    // A finished extraction leads on to the making window, which this test never opened itself.
    EXPECT_TRUE(Main::m_RuneMakeWindow->m_isVisible);
}

TEST_F(RuneSettingWindowTest, MakingARuneNeedsFivePiecesAndTakesThemOnTheAnswer) {
    RuneMakeWindow& making = *Main::m_RuneMakeWindow;
    making.OpenWindow();
    // One piece short of the five that a rune takes.
    Material(MaterialItemManager::kRunePieceIndex).m_CurCnt = 4;
    making.ClickRuneMakeBtn();
    EXPECT_EQ(Queued().back(), Message(205));
    EXPECT_TRUE(Sent("makerune").empty());
    Material(MaterialItemManager::kRunePieceIndex).m_CurCnt = 12;
    RuneTable* low = RuneOfGrade(1);
    ASSERT_NE(low, nullptr);
    client.server().Handle("makerune", [low](const devserver::ServerRequest&) {
        return devserver::Reply::Records("1", {{"0", std::to_string(low->m_iIndex), "777"}});
    });
    making.ClickRuneMakeBtn();
    making.ClickRuneMakeBtn();
    ASSERT_TRUE(client.StepUntilIdle());
    EXPECT_EQ(Sent("makerune").size(), 1u);
    // The record carries no piece count, so the five are taken locally, once, when the answer
    // comes: 12 - 5 = 7. The gold, by contrast, is the total in the record.
    EXPECT_EQ(Material(MaterialItemManager::kRunePieceIndex).m_CurCnt, 7);
    EXPECT_EQ(low->m_CurCnt, 1);
    EXPECT_EQ(Gold(), 777);
    // The premium rune asks 300 rubies.
    SetJewels(299);
    making.ClickPremiumRuneMakeBtn();
    EXPECT_EQ(Queued().back(), Message(123));
    // An unreadable rune index fails the answer, and the rubies stay as they were.
    EXPECT_EQ(making.RES_MakePremiumRune("1", "0`x&"), "0");
    EXPECT_EQ(Jewels(), 299);
}

// Adding to the largest int or taking from the smallest would overflow, which is undefined for
// signed numbers in C++. The counts must hold at the ends of the range while the answer itself
// still succeeds with "1".
TEST_F(RuneSettingWindowTest, RuneAndPieceCountsAtTheEndsOfTheirRangeStayThere) {
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    RuneTable* low = RuneOfGrade(1);
    ASSERT_NE(low, nullptr);
    const std::string index = std::to_string(low->m_iIndex);
    // Making: the rune count at the top, the pieces at the bottom of the range.
    low->m_CurCnt = kMost;
    Material(MaterialItemManager::kRunePieceIndex).m_CurCnt = kLeast;
    // Called without a request, so one call tries both ends: a copy added at the top and five
    // pieces taken at the bottom.
    EXPECT_EQ(Main::m_RuneMakeWindow->RES_MakeRune("1", "0`" + index + "`777&"), "1");
    EXPECT_EQ(low->m_CurCnt, kMost);
    EXPECT_EQ(Material(MaterialItemManager::kRunePieceIndex).m_CurCnt, kLeast);
    // Taking the rune off gives a copy back to a full count; putting one on takes from an empty range end.
    setting().OpenWindow(hero);
    setting().m_SentHero = hero;  // the hero of the request these answers belong to
    EXPECT_EQ(setting().RES_RemoveRune("1", "0`4242`-1,-1,-1,-1,-1`50`" + index + "&"), "1");
    EXPECT_EQ(low->m_CurCnt, kMost);
    low->m_CurCnt = kLeast;
    // No click came before these answers, so the row that gives up a copy has to be set by hand,
    // just like the hero above.
    setting().m_SentRuneTable = low;
    EXPECT_EQ(setting().RES_SettingRune("1", "0`4242`" + index + ",-1,-1,-1,-1&"), "1");
    EXPECT_EQ(low->m_CurCnt, kLeast);
}

}  // namespace
}  // namespace game
