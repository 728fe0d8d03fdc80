/*
 * Drives the chat ticker on simulated time and checks when it polls, which line it shows and for
 * how long. A 20-second countdown leads to each turn, and a clan member's turns alternate between
 * the channel and the clan command. ShowStart sets the ticker going and fixes the time from which
 * messages are asked for, so the tests call it before they expect a poll. Timing tests count the
 * requests the server received, while tests of the shown line mostly hand a raw body straight to
 * the RES_ handlers.
 */
#include "social/RealtimeChatting_Window.h"

#include <gtest/gtest.h>

#include "core/ElementShown.h"
#include "core/PHPServerLayer.h"
#include "social/ChatTestScene.h"
#include "social/ChatWindow.h"
#include "social/ClanChatLine.h"
#include "social/NormalChatting_Window.h"
#include "ui/OptionLine.h"
#include "ui/OptionWindow.h"
#include "widgets/Label.h"

namespace game {
namespace {

class RealtimeChatting_WindowTest : public ChatTestScene {
protected:
    RealtimeChatting_WindowTest() {
        // The last two commands are not the ticker's. They get an answer too, but Polls() leaves
        // them out, so a board's own traffic is not counted as a ticker poll.
        for (const char* command : {"getnormalchat2", "getclanchat2", "getnormalchat", "getclanchat"}) AnswerEmpty(command);
        SetOption(true);
    }
    RealtimeChatting_Window& ticker() { return *Main::m_RealtimeChatting_Window; }
    void SetOption(bool on) { Main::m_OptionWindow->m_OptionLines[7]->SetIntValue(on ? 1 : 0); }
    // The commands of the ticker's polls, in order.
    std::vector<std::string> Polls() {
        std::vector<std::string> polls;
        for (const auto& request : client.Requests())
            if (request.command() == "getnormalchat2" || request.command() == "getclanchat2") polls.push_back(request.command());
        return polls;
    }
    // Waiting for idle after the steps lets a poll sent near the end get its answer before the
    // test looks at the results.
    void RunSeconds(double seconds) {
        client.StepSeconds(seconds);
        ASSERT_TRUE(client.StepUntilIdle());
    }
    std::string Shown() { return ticker().m_CurChatLine->m_MessageLabel->text(); }
};

TEST_F(RealtimeChatting_WindowTest, StartsOnceAtTheServerTime) {
    // This is longer than one 20-second countdown, so a ticker that was already running would have
    // polled.
    RunSeconds(25);
    EXPECT_TRUE(Polls().empty());  // idle before the lobby
    // The fraction is cut off and not rounded, so 1000000.9 gives 1000000.
    Main::m_ServerTime = 1000000.9;
    ticker().ShowStart();
    EXPECT_TRUE(ticker().m_bUpdateEnable);
    EXPECT_EQ(ticker().m_LastNorMessageTime, 1000000);
    EXPECT_EQ(ticker().m_LastClanMessageTime, 1000000);
    // A second start is ignored. Taking the new time would skip the messages sent between the two.
    Main::m_ServerTime = 2000000.7;
    ticker().ShowStart();
    EXPECT_EQ(ticker().m_LastNorMessageTime, 1000000);
}

TEST_F(RealtimeChatting_WindowTest, AClanMemberAlternatesChannelAndClanPolls) {
    client.userData().m_MyClanData.m_ClanIndex = 42;
    Main::m_NormalChatting_Window->m_Channel = 3;
    ticker().ShowStart();
    // The countdown is crossed step by step: nothing at 19.5 seconds, the first poll by 20.1, the
    // second by 40.1 and the third by 60.1.
    RunSeconds(19.5);
    EXPECT_TRUE(Polls().empty());
    RunSeconds(0.6);
    RunSeconds(20);
    RunSeconds(20);
    EXPECT_EQ(Polls(), (std::vector<std::string>{"getnormalchat2", "getclanchat2", "getnormalchat2"}));
    const auto channel = Sent("getnormalchat2");
    EXPECT_EQ(channel[0].Value("Channel"), "3");
    // The poll asks from the time that ShowStart took over, since no message has arrived to move
    // it on.
    EXPECT_EQ(channel[0].Value("LastMessageTime"), "1000000");
    EXPECT_EQ(Sent("getclanchat2")[0].Value("ClanIndex"), "42");
}

TEST_F(RealtimeChatting_WindowTest, TurnsOfAShownBoardAreSkipped) {
    ticker().ShowStart();
    Main::m_ChatWindow->OpenWindow();  // the channel board polls by itself
    // This covers three turns, at about 20, 40 and 60 seconds, and all of them are skipped.
    RunSeconds(60.5);
    EXPECT_TRUE(Polls().empty());  // no clan: every turn is a channel turn

    client.userData().m_MyClanData.m_ClanIndex = 42;
    client.server().ClearRequests();
    // Two more turns pass, one for the channel and one for the clan. The channel turn is still
    // used up when it is skipped, so one clan poll is sent and not two.
    RunSeconds(40);
    EXPECT_EQ(Polls(), std::vector<std::string>{"getclanchat2"});
}

TEST_F(RealtimeChatting_WindowTest, TheOptionOffFreezesTheTicker) {
    ticker().ShowStart();
    SetOption(false);
    // A countdown that kept running would pass 20 seconds here and end again 10 seconds after the
    // option returns, inside the 19.5 seconds checked below.
    RunSeconds(30);
    EXPECT_TRUE(Polls().empty());
    SetOption(true);
    RunSeconds(19.5);
    EXPECT_TRUE(Polls().empty());  // the countdown starts where it stood
    RunSeconds(0.6);
    EXPECT_EQ(Polls().size(), 1u);
}

TEST_F(RealtimeChatting_WindowTest, TheLineHandledLastStaysShownForThreeSeconds) {
    ticker().ShowStart();
    // The first record stays shown here and the largest time is kept. In the clan answer below the
    // last record stays shown, although X is newer than Y, and the kept time is still X's 1000009.
    EXPECT_EQ(ticker().RES_getnormalchat2("1", "a`1000005`A&b`1000003`B&c`1000004`C&"), "1");
    EXPECT_EQ(Shown(), "A");
    EXPECT_EQ(ticker().m_LastNorMessageTime, 1000005);
    EXPECT_TRUE(ElementShown(RealtimeChatting_Window::kPanelId));
    EXPECT_FLOAT_EQ(ticker().m_ChatUpdateLeftTime, 20.f);

    // A value other than 20 makes it visible that the clan answer leaves the countdown alone.
    ticker().m_ChatUpdateLeftTime = 7;
    EXPECT_EQ(ticker().RES_getclanchat2("1", "42`1000009`X&42`1000008`Y&"), "1");
    EXPECT_EQ(Shown(), "Y");
    EXPECT_EQ(ticker().m_LastClanMessageTime, 1000009);
    EXPECT_FLOAT_EQ(ticker().m_ChatUpdateLeftTime, 7.f);

    // No time passed between the two answers, so 2.8 seconds is still inside the three seconds of
    // showing and 3.1 is past them.
    client.StepSeconds(2.8);
    EXPECT_TRUE(ticker().m_isVisible);
    client.StepSeconds(0.3);
    EXPECT_FALSE(ticker().m_isVisible);
    EXPECT_FALSE(ElementShown(RealtimeChatting_Window::kPanelId));
}

TEST_F(RealtimeChatting_WindowTest, FailedAndDamagedAnswersShowNothing) {
    ticker().ShowStart();
    struct Case {
        std::string result, body, returned;
        bool box;
    };
    // Only the result "1" has its body read: "3" brings a readable line and still shows nothing. A
    // time that is no number, or a record short of a field, turns a "1" into the returned "0" with
    // a box.
    const Case cases[] = {
        {"0", "", "0", true},
        {"3", "a`1000005`A&", "3", false},
        {"1", "a`soon`A&", "0", true},
        {"1", "a`1000005&", "0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        client.messageBox().m_YesNoWindows.clear();
        EXPECT_EQ(ticker().RES_getnormalchat2(c.result, c.body), c.returned);
        EXPECT_EQ(ticker().RES_getclanchat2(c.result, c.body), c.returned);
        EXPECT_FALSE(ticker().m_isVisible);
        // The times must not move on a failed answer, or the next poll would ask from too late and
        // miss lines.
        EXPECT_EQ(ticker().m_LastNorMessageTime, 1000000);
        EXPECT_EQ(ticker().m_LastClanMessageTime, 1000000);
        // Both handlers ran for this case, so a case with a box leaves two of them.
        EXPECT_EQ(Queued().size(), c.box ? 2u : 0u);
    }
}

TEST_F(RealtimeChatting_WindowTest, PollsNeverShowTheLoadingPanel) {
    bool panelSeen = false;
    // Replaces the empty answer from the constructor with one line, whose appearance ends the loop
    // below.
    client.server().Handle("getnormalchat2", [](const devserver::ServerRequest&) {
        return devserver::Reply::Records("1", {{"a", "1000001", "line"}});
    });
    ticker().ShowStart();
    // Shortens the first countdown, so the poll goes out within a few frames.
    ticker().m_ChatUpdateLeftTime = 0.05f;
    bool gateClosed = false;
    for (int frame = 0; frame < 300 && !ticker().m_isVisible; ++frame) {
        client.Step();
        // Looked at after each frame, because the request may be under way for only a few of them.
        // Seeing the layer busy proves that the panel was watched while a poll was running.
        gateClosed = gateClosed || client.serverLayer().isSending();
        panelSeen = panelSeen || ElementShown(PHPServerLayer::kLoadingPanelId);
    }
    EXPECT_TRUE(ticker().m_isVisible);
    EXPECT_TRUE(gateClosed);
    EXPECT_FALSE(panelSeen);
    EXPECT_EQ(Shown(), "line");
}

}  // namespace
}  // namespace game
