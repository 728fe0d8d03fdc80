/*
 * Feeds the score window hand-made server answers and reads back its parsed records, the texts of
 * its line slots and the depths of its tab sprites. Some tests call RES_Score directly with a body
 * from Body(), which exercises parsing without a request. The opening test goes through OpenWindow
 * and a scripted server, where m_SentScorePacket marks a request under way. Message boxes are
 * checked through the queue that the inherited fixture exposes.
 */
#include "activities/ScoreWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/RewardWindowFixture.h"
#include "activities/ScoreSlot.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {
namespace {

// Fields are parted by a backtick and every record ends in &. Body(2) gives
// "player0`0`30&player1`10`30&", so the second field differs from record to record while the third
// stays at 30.
std::string Body(int records) {
    std::string body;
    for (int i = 0; i < records; ++i) body += "player" + std::to_string(i) + "`" + std::to_string(i * 10) + "`" + "30&";
    return body;
}

class ScoreWindowTest : public RewardWindowFixture {
protected:
    ScoreWindow& window() { return *Main::m_ScoreWindow; }
    // Counts over the whole slot array, so a line left active from an earlier, longer answer would
    // show up in the total.
    int ShownLines() {
        int shown = 0;
        for (ScoreSlot* slot : window().m_ScoreSlots) shown += slot->gameObject().activeSelf() ? 1 : 0;
        return shown;
    }
};

TEST_F(ScoreWindowTest, LinesAreHiddenAtStartAndTheAllTabIsSelected) {
    EXPECT_EQ(ShownLines(), 0);
    EXPECT_EQ(window().m_TabBtnSprites[0]->depth(), 2);
    EXPECT_EQ(window().m_TabBtnSprites[1]->depth(), -1);
    EXPECT_TRUE(window().m_TabRootObjs[0]->activeSelf());
    EXPECT_FALSE(window().m_TabRootObjs[1]->activeSelf());
}

TEST_F(ScoreWindowTest, TheTabsSwapDepthsAndContents) {
    window().OpenWindow();
    client.Tap(ScoreWindow::kFaceBookTabButtonId);
    EXPECT_EQ(window().m_TabBtnSprites[0]->depth(), -1);
    EXPECT_EQ(window().m_TabBtnSprites[1]->depth(), 2);
    EXPECT_FALSE(window().m_TabRootObjs[0]->activeSelf());
    EXPECT_TRUE(window().m_TabRootObjs[1]->activeSelf());
    client.Tap(ScoreWindow::kAllTabButtonId);
    EXPECT_TRUE(window().m_TabRootObjs[0]->activeSelf());
}

TEST_F(ScoreWindowTest, AnAnswerShowsAtMostSixteenLines) {
    struct Case {
        int records;
        int shown;
    };
    // The order matters: 0 records after 20 proves that lines already shown are hidden again, and
    // 16 is the exact limit.
    for (const Case c : {Case{3, 3}, Case{20, 16}, Case{0, 0}, Case{16, 16}}) {
        SCOPED_TRACE(c.records);
        EXPECT_EQ(window().RES_Score("1", Body(c.records)), "1");
        // The limit applies to the lines alone: with 20 records all 20 stay in m_ScoreData while
        // 16 are shown.
        EXPECT_EQ(window().m_ScoreData.size(), static_cast<std::size_t>(c.records));
        EXPECT_EQ(ShownLines(), c.shown);
        for (int i = 0; i < c.shown; ++i) {
            EXPECT_EQ(window().m_ScoreSlots[i]->m_RankNumLabel->text(), std::to_string(i + 1));
            EXPECT_EQ(window().m_ScoreSlots[i]->m_UserIDLabel->text(), "player" + std::to_string(i));
        }
    }
    // Record 1 is "player1`10`30", which pins the second field to the floor and the third to the
    // play time.
    window().RES_Score("1", Body(2));
    EXPECT_EQ(window().m_ScoreData[1].m_FloorNum, 10);
    EXPECT_EQ(window().m_ScoreData[1].m_PlayTime, 30);
}

TEST_F(ScoreWindowTest, APlayerIdShowsItsBracketsAsTyped) {
    EXPECT_EQ(window().RES_Score("1", "[ff0000]red`1`2&"), "1");
    EXPECT_EQ(window().m_ScoreData[0].m_UserID, "[ff0000]red");
    // The stored id stays raw. For the label the opening bracket becomes "[[]", so the text is not
    // taken for a colour code.
    EXPECT_EQ(window().m_ScoreSlots[0]->m_UserIDLabel->text(), "[[]ff0000]red");
}

TEST_F(ScoreWindowTest, RefusedOrDamagedAnswersKeepTheLines) {
    window().RES_Score("1", Body(3));
    struct Case {
        std::string result, body;
        std::vector<std::string> queued;
    };
    // Result "0" queues a message and "2" stays silent. Under result "1", a record with two fields
    // or a non-numeric third field counts as a failure, and the three earlier records survive.
    const Case cases[] = {
        {"0", "", {"fail"}},
        {"2", "", {}},
        {"1", "a`1&b`2&", {"fail"}},
        {"1", "a`1`x&", {"fail"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        ClearQueued();
        window().RES_Score(c.result, c.body);
        EXPECT_EQ(Queued(), c.queued);
        EXPECT_EQ(window().m_ScoreData.size(), 3u);
        EXPECT_EQ(ShownLines(), 3);
    }
}

TEST_F(ScoreWindowTest, OpeningTwiceRefreshesOnceThenReloadsTheFriends) {
    client.server().Handle("score", [](const devserver::ServerRequest&) {
        return devserver::Reply::Answer("1", Body(2));
    });
    client.server().Handle("otheruserinfo", [](const devserver::ServerRequest&) { return devserver::Reply::Answer("1"); });
    window().OpenWindow();
    // The first request is still unanswered here, so this second opening must not send another;
    // the count of one "score" request below checks that.
    window().OpenWindow();
    EXPECT_TRUE(window().m_SentScorePacket);
    ASSERT_TRUE(client.StepUntil([&] { return !window().m_SentScorePacket; }));
    EXPECT_EQ(Sent("score").size(), 1u);
    EXPECT_EQ(Sent("otheruserinfo").size(), 1u);
    EXPECT_EQ(ShownLines(), 2);
    // Sent() filters by one command and cannot show how two commands interleave, so the order is
    // read from the full request list.
    const auto requests = client.Requests();
    std::vector<std::string> order;
    for (const auto& request : requests)
        if (request.command() == "score" || request.command() == "otheruserinfo") order.push_back(request.command());
    EXPECT_EQ(order, (std::vector<std::string>{"score", "otheruserinfo"}));
}

}  // namespace
}  // namespace game
