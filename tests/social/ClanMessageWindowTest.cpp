// The mail popup: what the send button sends, what it refuses, and the answer.

#include "social/ClanMessageWindow.h"

#include <chrono>
#include <functional>

#include "SocialFixture.h"
#include "core/NumberedMessage.h"
#include "data/ValueController.h"
#include "union/UnionMessageWindow.h"
#include "widgets/Label.h"
#include "widgets/TextInput.h"

namespace game {
namespace {

// Opens the clan popup for one recipient before the test body, so tests start with a visible
// window. Mail is answered with "2" until a test sets another answer; "1" is the result that
// closes the popup and sets the jewels.
class ClanMessageWindowTest : public SocialFixture {
protected:
    ClanMessageWindowTest() {
        FriendData to;
        to.m_UserID = "pal";
        to.m_UserName = "Pal";
        window().OpenWindow(to);
        Answer("sendmail", "2");
    }
    ClanMessageWindow& window() { return *Main::m_ClanMessageWindow; }
    void Type(const std::string& message, const std::string& jewels) {
        window().m_MessageInput->SetValue(message);
        window().m_RubyCntInput->SetValue(jewels);
    }
    // Calls the click handler directly and waits until the client is idle, so the answer has been
    // handled when the caller checks its effects.
    void Send() {
        window().ClickSendBtn();
        ASSERT_TRUE(client.StepUntilIdle());
    }
};

TEST_F(ClanMessageWindowTest, SendsTheMessageUnchangedWithTheJewelCount) {
    // An empty jewel field counts as 0 and is not refused. The blanks around the message must
    // reach the server untrimmed.
    const struct {
        std::string jewels;
        std::string sent;
    } cases[] = {{"", "0"}, {"25", "25"}, {"0", "0"}};
    for (const auto& c : cases) {
        Type(" hello there ", c.jewels);
        Send();
        // Requests pile up over the loop, so the last one belongs to this case and the total at
        // the end is 3.
        const auto sent = Sent("sendmail");
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back().Value("FriendUserID"), "pal");
        EXPECT_EQ(sent.back().Value("Message"), " hello there ");
        EXPECT_EQ(sent.back().Value("PresentJewelCnt"), c.sent) << c.jewels;
    }
    EXPECT_EQ(Sent("sendmail").size(), 3u);
}

TEST_F(ClanMessageWindowTest, RefusedInputsSendNothing) {
    // An empty message is refused without a box, even with a valid jewel count. 99999999999
    // consists of digits but exceeds the 32-bit maximum of 2147483647. A & or backtick in the
    // message would split a record when the text comes back in an answer; the last case leaves the
    // jewels empty, which is valid, so the message alone causes that refusal.
    const struct {
        std::string message;
        std::string jewels;
        std::vector<std::string> boxes;
    } cases[] = {
        {"", "10", {}},
        {"hi", "-5", {"ruby error"}},
        {"hi", "lots", {"ruby error"}},
        {"hi", "99999999999", {"ruby error"}},
        {"Tom&Jerry", "10", {NumberedMessage::Text(129)}},  // answer separators
        {"a`b", "", {NumberedMessage::Text(129)}},
    };
    for (const auto& c : cases) {
        ClearQueued();
        Type(c.message, c.jewels);
        Send();
        EXPECT_TRUE(Sent("sendmail").empty()) << c.message << "/" << c.jewels;
        EXPECT_EQ(Queued(), c.boxes) << c.message << "/" << c.jewels;
    }
}

TEST_F(ClanMessageWindowTest, SuccessSetsTheJewelsClosesAndKeepsTheInputs) {
    user().m_JewelController->SetValue(100);
    // The second field of the record, 75, is the new jewel balance and not the amount spent.
    Answer("sendmail", "1", {{"x", "75"}});
    Type("hi", "25");
    Send();
    EXPECT_EQ(user().m_JewelController->GetValue(), 75);
    EXPECT_FALSE(window().m_isVisible);
    EXPECT_EQ(Queued(), (std::vector<std::string>{Message(148)}));
    FriendData other;
    other.m_UserName = "Other";
    // Opening for another player replaces the name shown but leaves the typed message in place.
    window().OpenWindow(other);
    EXPECT_EQ(window().m_MessageInput->value(), "hi");
    EXPECT_EQ(window().m_FriendNickNameLabel->text(), "Other");
}

// Both popups are ClanMessageWindow objects using the same command, so an answer has to find its
// way back to its sender. It closes that popup only if the recipient is still the one the mail
// went to: reopened for "other", the clan popup stays, while the union popup, still showing "pal",
// closes and leaves the clan popup alone.
TEST_F(ClanMessageWindowTest, ASuccessClosesThePopupThatSentTheMailWhileItStillShowsItsRecipient) {
    using namespace std::chrono_literals;
    client.server().Handle("sendmail", [](const devserver::ServerRequest&) {
        return devserver::Reply::Records("1", {{"x", "75"}}).With(devserver::Fault::Delay(300ms));
    });
    ClanMessageWindow& clan = window();
    ClanMessageWindow& alliance = *Main::m_UnionMessageWindow;
    FriendData other;
    other.m_UserID = "other";
    other.m_UserName = "Other";
    const struct {
        const char* name;
        ClanMessageWindow* sender;
        // Done while the mail is on its way.
        std::function<void()> meanwhile;
        bool clanOpen, unionOpen;
    } cases[] = {
        {"the clan popup reopened for another player", &clan, [&] { clan.OpenWindow(other); }, true, false},
        {"the union popup's mail, the clan popup open too", &alliance, [&] { clan.OpenWindow(other); }, true, false},
        {"the union popup's mail alone", &alliance, [] {}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FriendData to;
        to.m_UserID = "pal";
        to.m_UserName = "Pal";
        // The clan popup may be open from the fixture or the previous case; left open, it would
        // spoil the last case, which expects both closed.
        clan.CloseWindow();
        c.sender->OpenWindow(to);
        c.sender->m_MessageInput->SetValue(std::string("hi from ") + c.name);
        c.sender->ClickSendBtn();
        // Three steps send the mail but do not use up the 300 ms delay, so the change that follows
        // happens before the answer arrives.
        client.Step(3);
        c.meanwhile();
        ASSERT_TRUE(client.StepUntilIdle());
        EXPECT_EQ(clan.m_isVisible, c.clanOpen);
        EXPECT_EQ(alliance.m_isVisible, c.unionOpen);
        // The balance is 75 after every case: it is set from the answer, so repeated successes do
        // not add up.
        EXPECT_EQ(user().m_JewelController->GetValue(), 75);
    }
    EXPECT_EQ(Sent("sendmail").size(), 3u);
}

TEST_F(ClanMessageWindowTest, RefusedOrDamagedAnswersChangeNothing) {
    user().m_JewelController->SetValue(100);
    const struct {
        std::string result;
        std::string body;
        std::vector<std::string> boxes;
    } cases[] = {{"0", "x`5&", {""}}, {"3", "x`5&", {}}, {"1", "x`many&", {""}}, {"1", "x&", {""}}};
    for (const auto& c : cases) {
        ClearQueued();
        window().RES_sendmail(c.result, c.body);
        EXPECT_EQ(user().m_JewelController->GetValue(), 100) << c.result << c.body;
        EXPECT_TRUE(window().m_isVisible);
        EXPECT_EQ(Queued(), c.boxes) << c.result << c.body;
    }
}

}  // namespace
}  // namespace game
