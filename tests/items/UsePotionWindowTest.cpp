/*
 * Follows the potion buffs from the server's list of end times to the lines on screen.
 * SetServerBuffTimeData stores the end times by position, and CheckBuffs compares them with
 * Main::m_ServerTime and fills the lines from the top with the buffs still running. The tests set
 * the server time by hand and call CheckBuffs again after each change. The periodic state request
 * and the use of a potion, which changes a single end time, are checked through server replies.
 */
#include "items/UsePotionWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/ItemsFixture.h"
#include "items/StageBuffSlot.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {
namespace {

class UsePotionWindowTest : public ItemsFixture {
protected:
    UsePotionWindow& potions() { return *Main::m_UsePotionWindow; }
    StageBuffSlot& line(int i) { return *potions().m_StageBuffSlot[static_cast<std::size_t>(i)]; }
    bool LineShown(int i) { return line(i).m_Root->activeSelf(); }
    // Writes the list as the server sends it: whole numbers, parted by commas, where the place in
    // the list is the buff's record position. Fractions are cut off.
    static std::string EndTimes(std::vector<double> times) {
        std::string text;
        for (std::size_t i = 0; i < times.size(); ++i) text += (i ? "," : "") + std::to_string(static_cast<long long>(times[i]));
        return text;
    }
};

TEST_F(UsePotionWindowTest, TimeLeftTexts) {
    struct Case {
        double left;
        const char* text;
    };
    // Seconds are dropped: 3725 is 1 hour, 2 minutes and 5 seconds. A huge time is held at the
    // largest int, 2147483647 seconds, which is 596523 hours and 14 minutes.
    const Case cases[] = {{3725, "01 : 02"}, {360000, "100 : 00"}, {59, "00 : 00"}, {0, "00 : 00"}, {1e300, "596523 : 14"}};
    for (const Case& c : cases) EXPECT_EQ(StageBuffSlot::LeftTimeText(1000 + c.left, 1000), c.text) << c.left;
}

TEST_F(UsePotionWindowTest, RunningBuffsFillTheFirstLinesInRecordOrder) {
    Main::m_ServerTime = 5000;
    // Position 5 belongs to potion 121 and position 8 to potion 124. At 5000 the second has 8725 -
    // 5000 = 3725 seconds left.
    potions().SetServerBuffTimeData(EndTimes({0, 0, 0, 0, 0, 5000, 0, 0, 8725, 0}));
    potions().CheckBuffs();
    EXPECT_TRUE(potions().GetPotionState(121));  // an end time equal to the server time still runs
    EXPECT_TRUE(potions().GetPotionState(UsePotionWindow::kSpeedBuffIndex));
    EXPECT_FALSE(potions().GetPotionState(105));
    // An index that no buff has is simply not running.
    EXPECT_FALSE(potions().GetPotionState(999));
    EXPECT_TRUE(LineShown(0));
    EXPECT_TRUE(LineShown(1));
    EXPECT_FALSE(LineShown(2));
    EXPECT_EQ(line(1).m_LeftTimeLabel->text(), "01 : 02");
    // Whether a percentage is shown depends on the buff: potion 124 leaves the label blank.
    EXPECT_EQ(line(0).m_BuffPercent->text(), "0%");
    EXPECT_EQ(line(1).m_BuffPercent->text(), "");
    EXPECT_EQ(line(1).m_BuffImageSprite->spriteName(), Material(124).m_ItemImageFileName);

    Main::m_ServerTime = 5001;  // 121 ends: 124 moves up to line 0
    potions().CheckBuffs();
    EXPECT_FALSE(potions().GetPotionState(121));
    EXPECT_TRUE(LineShown(0));
    EXPECT_FALSE(LineShown(1));

    // A shorter or damaged list keeps the end times it does not reach.
    potions().SetServerBuffTimeData("1,x");
    // Numbers before the damaged one are still taken, so position 0 becomes 1.
    EXPECT_EQ(potions().m_BuffList[0].m_BuffEndTime, 1);
    EXPECT_EQ(potions().m_BuffList[8].m_BuffEndTime, 8725);
}

// A line's time label is written again only when the whole minutes left
// change: each new minute shows on its check, and so does another buff's time
// once it moves up to the line.
TEST_F(UsePotionWindowTest, ALinesTimeLeftShowsEachNewMinuteAndTheBuffMovedUpToIt) {
    Main::m_ServerTime = 5000;
    potions().SetServerBuffTimeData(EndTimes({0, 0, 0, 0, 0, 5000, 0, 0, 8725, 0}));
    potions().CheckBuffs();
    EXPECT_EQ(line(0).m_LeftTimeLabel->text(), "00 : 00");
    EXPECT_EQ(line(1).m_LeftTimeLabel->text(), "01 : 02");
    // The time left is 8725 minus the time of the check. At 5001 it is 3724 seconds, 62 whole
    // minutes; at 5006 it is 3719, just under 62 minutes; at 5126 it is 3599, just under the hour.
    const struct {
        double now;
        const char* line0;
    } checks[] = {
        {5001, "01 : 02"},    // 121 ended: 124 moved up to line 0
        {5006, "01 : 01"},
        {5030.5, "01 : 01"},  // the same minute
        {5066, "01 : 00"},
        {5126, "00 : 59"},
    };
    for (const auto& check : checks) {
        Main::m_ServerTime = check.now;
        potions().CheckBuffs();
        EXPECT_EQ(line(0).m_LeftTimeLabel->text(), check.line0) << check.now;
    }
}

TEST_F(UsePotionWindowTest, TheStateIsFetchedOneSecondAfterTheLobbyAndThenEveryMinuteOfRealTime) {
    client.server().Handle("getpotionstate", [](const devserver::ServerRequest&) {
        return devserver::Reply::Records("1", {{"0", "0,0,0,0,0,0,0,0,0,0", "10", "20", "30"}});
    });
    potions().OpenBuffWindow();
    // Half a second is too early. After 0.7 more, 1.2 in all, the first request has gone out.
    client.StepSeconds(0.5);
    EXPECT_TRUE(Sent("getpotionstate").empty());
    client.StepSeconds(0.7);
    client.StepUntilIdle();
    ASSERT_EQ(Sent("getpotionstate").size(), 1u);
    EXPECT_EQ(KeysOf(Sent("getpotionstate")[0]),
              (std::vector<std::string>{"select", "UserID", "ClanIndex", "UnionIndex", "UserIDLoginKey", "LoginKey"}));
    EXPECT_EQ(potions().m_iAzitBuffValue, 10);
    EXPECT_EQ(potions().m_iUnionRaidBuffValue, 30);
    // This makes about 59 seconds since the opening, short of the second request at about 61. The
    // 3 seconds that follow pass it.
    client.StepSeconds(58);
    client.StepUntilIdle();
    EXPECT_EQ(Sent("getpotionstate").size(), 1u);
    client.StepSeconds(3);
    client.StepUntilIdle();
    EXPECT_EQ(Sent("getpotionstate").size(), 2u);
}

TEST_F(UsePotionWindowTest, UsingAPotionSetsItsCountAndOneEndTime) {
    Material(124).m_CurCnt = 2;
    potions().OpenWindow(&Material(124));
    client.server().Handle("usepotion", [](const devserver::ServerRequest&) {
        // After the leading 0 come the count left (1), the record position (8) and the new end
        // time.
        return devserver::Reply::Records("1", {{"0", "1", "8", "99999"}});
    });
    potions().ClicBtn();
    potions().ClicBtn();
    ASSERT_TRUE(client.StepUntilIdle());
    ASSERT_EQ(Sent("usepotion").size(), 1u);
    EXPECT_EQ(Sent("usepotion")[0].Value("MITIndex"), "124");
    EXPECT_EQ(Material(124).m_CurCnt, 1);
    EXPECT_EQ(potions().m_BuffList[8].m_BuffEndTime, 99999);
    EXPECT_FALSE(potions().m_isVisible);
}

TEST_F(UsePotionWindowTest, ARecordPositionOutsideTheTenRecordsChangesNothing) {
    Material(124).m_CurCnt = 2;
    potions().OpenWindow(&Material(124));
    // The ten positions run from 0 to 9, so 10 and -1 lie just outside. The other two bodies lack
    // the end time or have an unreadable one. Each starts with a valid count of 1, so the 2
    // checked below shows that the count is not set before the rest is accepted.
    const char* bodies[] = {"0`1`10`99999&", "0`1`-1`99999&", "0`1`8&", "0`1`8`soon&"};
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        EXPECT_EQ(potions().RES_UsePotion("1", body), "0");
        EXPECT_EQ(Material(124).m_CurCnt, 2);
        for (const PotionBuffState& buff : potions().m_BuffList) EXPECT_EQ(buff.m_BuffEndTime, 0);
    }
    // A failed answer leaves the popup open, whereas a successful use closes it.
    EXPECT_TRUE(potions().m_isVisible);
}

}  // namespace
}  // namespace game
