/*
 * Drives the chat board through its polls, its answers and its buttons and inputs. A poll sends
 * the newest time the board knows, and the answer brings records of name, time and text, which are
 * added from the last record to the first. The newest time is also passed to the realtime chat
 * window, whose own value may be ahead and must not go back. Sending a line does not draw it: a
 * "1" answer starts a poll that brings it back. Tests that count requests or boxes first open the
 * board and let its two opening polls finish.
 */
#include "social/NormalChatting_Window.h"

#include <gtest/gtest.h>

#include "core/NumberedMessage.h"
#include "social/ChatTestScene.h"
#include "social/ChatWindow.h"
#include "social/RealtimeChatting_Window.h"
#include "ui/CommonFuctions.h"
#include "ui/OptionLine.h"
#include "widgets/Panel.h"
#include "widgets/ScrollBar.h"
#include "widgets/ScrollView.h"
#include "text/Format.h"
#include "widgets/TextInput.h"

namespace game {
namespace {

class NormalChatting_WindowTest : public ChatTestScene {
protected:
    // Polls bring no lines unless a test sets its own handler, so the lines found in the grid are
    // those the test put there.
    NormalChatting_WindowTest() { AnswerEmpty("getnormalchat"); }
    NormalChatting_Window& board() { return *Main::m_NormalChatting_Window; }
    // Opens the board and lets its two opening polls finish.
    void OpenAndSettle() {
        // A failed ASSERT in this helper leaves the helper only, not the calling test, so later
        // failures may stem from here.
        Main::m_ChatWindow->OpenWindow();
        ASSERT_TRUE(Settle());
        // The second opening poll starts on a later frame, so one step is needed between the two
        // waits. The requests are cleared last, so the tests count only their own.
        client.Step();
        ASSERT_TRUE(Settle());
        client.server().ClearRequests();
    }
    void Send(const std::string& typed) {
        board().m_ChatInput->SetValue(typed);
        // The text goes out through the tapped send button, which checks the button's wiring along
        // with the sending.
        ASSERT_TRUE(client.Tap(NormalChatting_Window::kBlockId + 12));
        ASSERT_TRUE(client.StepUntilIdle());
    }
};

TEST_F(NormalChatting_WindowTest, TheFirstOpenAsksForTheLastDayThenFromTheNewestLine) {
    // Lines are returned only for the start time one day back (913600 is 1000000 minus 86400). A
    // second poll that repeated that time would show both lines twice.
    client.server().Handle("getnormalchat", [](const devserver::ServerRequest& request) {
        if (request.Value("LastMessageTime") == "913600")
            return devserver::Reply::Records("1", {{"a", "913700", "old"}, {"b", "913900", "new"}});
        return devserver::Reply::Answer("1");
    });
    Main::m_ChatWindow->OpenWindow();
    ASSERT_TRUE(Settle());
    client.Step();
    ASSERT_TRUE(Settle());
    const auto polls = Sent("getnormalchat");
    ASSERT_EQ(polls.size(), 2u);
    EXPECT_EQ(polls[0].Value("UserID"), "me");
    EXPECT_EQ(polls[0].Value("LastMessageTime"), "913600");
    EXPECT_EQ(polls[0].Value("Channel"), "0");
    // The newer of the two times, 913900, becomes the start of the next poll, so lines already
    // shown are not asked for again.
    EXPECT_EQ(polls[1].Value("LastMessageTime"), "913900");
    EXPECT_EQ(Lines(board().m_Grid), (std::vector<std::string>{"new", "old"}));
}

// The records are added as c, b, a, and the time ends at 300, the highest of the three, although
// it stands in the first record. The ticker rises from 150 to the same 300.
TEST_F(NormalChatting_WindowTest, AnswersAppendFromTheLastRecordAndKeepTheNewestTime) {
    board().m_LastMessageTime = 100;
    Main::m_RealtimeChatting_Window->m_LastNorMessageTime = 150;
    EXPECT_EQ(board().RES_getnormalchat("1", "a`300`first&b`120`middle&c`200`last&"), "1");
    EXPECT_EQ(Lines(board().m_Grid), (std::vector<std::string>{"last", "middle", "first"}));
    EXPECT_EQ(board().m_LastMessageTime, 300);
    EXPECT_EQ(Main::m_RealtimeChatting_Window->m_LastNorMessageTime, 300);
    EXPECT_EQ(board().m_ChatList.size(), 3u);
    EXPECT_EQ(board().m_ChatList[0]->m_UserID, "c");

    // The ticker's newer time is never moved back by the board.
    Main::m_RealtimeChatting_Window->m_LastNorMessageTime = 900;
    board().RES_getnormalchat("1", "d`400`later&");
    EXPECT_EQ(board().m_LastMessageTime, 400);
    EXPECT_EQ(Main::m_RealtimeChatting_Window->m_LastNorMessageTime, 900);
}

// A success code with nothing readable in it is returned as "0" with one empty-text box. Code "5"
// is returned as it came and shows nothing, and its readable record is not applied. The last time
// is too large even for 64 bits.
TEST_F(NormalChatting_WindowTest, FailedAndDamagedAnswersApplyNothing) {
    struct Case {
        std::string result, body, returned;
        std::vector<std::string> boxes;
    };
    const Case cases[] = {
        {"0", "", "0", {""}},
        {"5", "a`1`x&", "5", {}},
        {"1", "a`12x`x&", "0", {""}},         // a time that is not a number
        {"1", "b`2&", "0", {""}},             // a short record
        {"1", "a`99999999999999999999`x&", "0", {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        client.messageBox().m_YesNoWindows.clear();
        // A known time is set for each case, so a damaged answer that moved it would be noticed; a
        // moved time would make the next poll skip lines.
        board().m_LastMessageTime = 10;
        EXPECT_EQ(board().RES_getnormalchat(c.result, c.body), c.returned);
        EXPECT_TRUE(Lines(board().m_Grid).empty());
        EXPECT_EQ(board().m_LastMessageTime, 10);
        EXPECT_EQ(Queued(), c.boxes);
    }
}

// Channel 0 has no number in its label, whether it comes from the button or from a typed "0";
// other channels add theirs, even a negative one. The request carries the finished display text,
// so the receiving board has nothing left to build.
TEST_F(NormalChatting_WindowTest, SendingBuildsTheDisplayTextOfTheChannel) {
    client.server().Handle("addnormalchat", [](const devserver::ServerRequest&) { return devserver::Reply::Answer("1"); });
    OpenAndSettle();
    struct Case {
        std::string channelInput;  // empty: the all-channel button
        std::string typed, message, channel;
    };
    const Case cases[] = {
        {"", "안녕", "[00BFF3][일반][-] [용사] 안녕", "0"},
        {"7", "hi", "[00BFF3][일반7][-] [용사] hi", "7"},
        {"0", "zero", "[00BFF3][일반][-] [용사] zero", "0"},
        {"-3", "neg", "[00BFF3][일반-3][-] [용사] neg", "-3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Requests are cleared per case so that one send and one poll can be counted for each
        // line.
        client.server().ClearRequests();
        if (c.channelInput.empty()) {
            ASSERT_TRUE(client.Tap(NormalChatting_Window::kAllChannelButtonId));
        } else {
            board().m_ChannelInput->SetValue(c.channelInput);
            board().m_ChannelInput->Submit();
        }
        Send(c.typed);
        const auto sent = Sent("addnormalchat");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Value("Message"), c.message);
        EXPECT_EQ(sent[0].Value("Channel"), c.channel);
        EXPECT_EQ(board().m_ChatInput->value(), "");
        // "1" polls at once so the line comes back.
        EXPECT_EQ(Sent("getnormalchat").size(), 1u);
    }
}

TEST_F(NormalChatting_WindowTest, EmptyAndBadTextsAreNotSent) {
    OpenAndSettle();
    ASSERT_FALSE(CommonFuctions::BadmentList().empty());
    // The word sits behind an "x", so it must be found inside a longer text and not only when it
    // is the whole message.
    const std::string bad = "x" + CommonFuctions::BadmentList().front();
    Send("");
    EXPECT_TRUE(Queued().empty());
    Send(bad);
    EXPECT_EQ(Queued(), std::vector<std::string>{NumberedMessage::Text(ChatBoard::kBadWordNumber)});
    // A refused text stays in the input so the player can change it; only a sent one is emptied.
    // An empty text is dropped without a box.
    EXPECT_EQ(board().m_ChatInput->value(), bad);
    board().m_ChatInput->SetValue(bad);
    board().m_ChatInput->Submit();
    ASSERT_TRUE(client.StepUntilIdle());
    EXPECT_TRUE(Sent("addnormalchat").empty());
}

// In the answers ` parts the fields and & ends a record, so a line holding either would break up
// when it is read back. It is refused with the same message as a bad word, even when the separator
// is all that was typed.
TEST_F(NormalChatting_WindowTest, TextsWithAnAnswerSeparatorAreNotSent) {
    OpenAndSettle();
    for (const std::string typed : {"Tom&Jerry", "a`b", "&", "`"}) {
        SCOPED_TRACE(typed);
        client.messageBox().m_YesNoWindows.clear();
        Send(typed);
        EXPECT_EQ(Queued(), std::vector<std::string>{NumberedMessage::Text(ChatBoard::kBadWordNumber)});
    }
    ASSERT_TRUE(client.StepUntilIdle());
    EXPECT_TRUE(Sent("addnormalchat").empty());
}

TEST_F(NormalChatting_WindowTest, ALineCutByASeparatorCostsThatLineOnly) {
    // An older client sent "Tom&Jerry" and "a`b": the first cuts its record
    // in two, the second gives its record a fourth field.
    board().m_LastMessageTime = 100;
    // Split at &, the body gives four records: "Jerry" has one field and is dropped, and the b
    // record loses its extra fourth field, leaving the text "a". The other lines and the newest
    // time are applied, and no box is shown.
    EXPECT_EQ(board().RES_getnormalchat("1", "c`300`Tom&Jerry&b`200`a`b&a`150`fine&"), "1");
    EXPECT_EQ(Lines(board().m_Grid), (std::vector<std::string>{"fine", "a", "Tom"}));
    EXPECT_EQ(board().m_LastMessageTime, 300);
    EXPECT_TRUE(Queued().empty());
    EXPECT_TRUE(client.log().Contains("1 of 4 records dropped"));
}

// The name and the text are put in unescaped, so brackets in them reach the line exactly as typed,
// unclosed ones included.
TEST_F(NormalChatting_WindowTest, TypedMarkupGoesInAsTyped) {
    EXPECT_EQ(NormalChatting_Window::MakeDisplayText(0, "[ff0000]Red", "[-]hi"), "[00BFF3][일반][-] [[ff0000]Red] [-]hi");
    EXPECT_EQ(NormalChatting_Window::MakeDisplayText(5, "Tom", "[[x"), "[00BFF3][일반5][-] [Tom] [[x");
}

TEST_F(NormalChatting_WindowTest, ChannelNoticesJoinTheBoardOnly) {
    OpenAndSettle();
    ASSERT_TRUE(client.Tap(NormalChatting_Window::kAllChannelButtonId));
    // "abc" and the empty input are not channel numbers: they add no notice, which is why four
    // inputs and one button tap leave only three lines.
    for (const char* input : {"12", "abc", "", "0"}) {
        board().m_ChannelInput->SetValue(input);
        board().m_ChannelInput->Submit();
    }
    EXPECT_EQ(Lines(board().m_Grid), (std::vector<std::string>{"[알림] 전체 채널에 입장하셨습니다.",
                                                               "[알림] 채널 12에 입장하셨습니다.",
                                                               "[알림] 채널 0에 입장하셨습니다."}));
    EXPECT_EQ(board().m_Channel, 0);
    // Notices are drawn in the grid but not stored as chat lines, so code that walks m_ChatList
    // does not see them.
    EXPECT_TRUE(board().m_ChatList.empty());
    ASSERT_TRUE(client.Tap(NormalChatting_Window::kBanChatButtonId));  // bound to nothing
    EXPECT_EQ(Lines(board().m_Grid).size(), 3u);
}

TEST_F(NormalChatting_WindowTest, ClearingEmptiesTheListAndKeepsTheNewestTime) {
    OpenAndSettle();
    board().RES_getnormalchat("1", "a`950000`x&");
    Main::m_ChatWindow->m_AutoScrollToggle->SetIntValue(0);
    ASSERT_TRUE(client.Tap(NormalChatting_Window::kBlockId + 13));
    EXPECT_TRUE(Lines(board().m_Grid).empty());
    // If clearing reset this time, the next poll would bring the cleared lines straight back.
    EXPECT_EQ(board().m_LastMessageTime, 950000);
    EXPECT_FLOAT_EQ(board().m_UpdateInvenLefeTime, 1.f);
    EXPECT_FLOAT_EQ(board().m_UIScrollViewPanel->clipOffset().x, -117.f);
    EXPECT_FLOAT_EQ(board().m_UIScrollViewPanel->clipOffset().y, 82.f);
}

// An answer, even one without lines, starts a countdown of one second. After 0.9 seconds the bar
// has not moved; at 1.1 it jumps to the end and the countdown is switched off. With auto scroll
// off, an answer starts no countdown.
TEST_F(NormalChatting_WindowTest, AutoScrollReachesTheLastLineOneSecondAfterAnAnswer) {
    OpenAndSettle();
    widgets::ScrollBar* bar = board().m_UIScrollView->verticalScrollBar();
    ASSERT_NE(bar, nullptr);
    bar->SetValue(0);
    board().RES_getnormalchat("1", "");
    EXPECT_FLOAT_EQ(board().m_UpdateInvenLefeTime, 1.f);
    client.StepSeconds(0.9);
    EXPECT_FLOAT_EQ(bar->value(), 0.f);
    client.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(bar->value(), 1.f);
    EXPECT_FLOAT_EQ(board().m_UpdateInvenLefeTime, ChatBoard::kNoCountdown);

    Main::m_ChatWindow->m_AutoScrollToggle->SetIntValue(0);
    board().RES_getnormalchat("1", "");
    EXPECT_FLOAT_EQ(board().m_UpdateInvenLefeTime, ChatBoard::kNoCountdown);
}

// The count is not reset between the three parts, so staying at 1 means that neither the paused 25
// seconds nor the 25 seconds after closing sent a poll. Either span would be long enough for two.
TEST_F(NormalChatting_WindowTest, PollsEveryTenSecondsOfGameTimeOnlyWhileShown) {
    OpenAndSettle();
    client.StepSeconds(10.1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Sent("getnormalchat").size(), 1u);

    client.runtime().SetTimeScale(0);  // a paused battle
    client.StepSeconds(25);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Sent("getnormalchat").size(), 1u);
    client.runtime().SetTimeScale(1);

    board().CloseWindow();
    client.StepSeconds(25);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Sent("getnormalchat").size(), 1u);
}

}  // namespace
}  // namespace game
