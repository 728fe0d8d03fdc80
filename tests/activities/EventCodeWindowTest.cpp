/*
 * Tests the window in which a player types an event code for jewels. A wrong text is refused on
 * the client, while the right one is sent as "geteventruby" and its answer decides what happens to
 * the jewels, the event state and the window. A send guard blocks a second request while one is
 * open and must be free again after each outcome. Closing the window also depends on the event
 * state, which the fixture sets to 0 before opening it.
 */
#include "activities/EventCodeWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/RewardWindowFixture.h"
#include "data/ValueController.h"
#include "widgets/TextInput.h"

namespace game {
namespace {

class EventCodeWindowTest : public RewardWindowFixture {
protected:
    EventCodeWindowTest() {
        user().m_FaceBookRubyEventState = 0;
        client.Tap(EventCodeWindow::kOpenerButtonId);
    }
    EventCodeWindow& window() { return *Main::m_EventCodeWindow; }
    void TypeAndPressOK(const std::string& code) {
        window().m_NameInput->SetValue(code);
        client.Tap(EventCodeWindow::kOKButtonId);
    }
    void AnswerWith(devserver::Reply reply) {
        // The reply is captured by value, since the handler runs long after this helper has
        // returned.
        client.server().Handle("geteventruby", [reply](const devserver::ServerRequest&) { return reply; });
    }
};

TEST_F(EventCodeWindowTest, TheOpenerButtonOpensTheWindow) { EXPECT_TRUE(window().m_isVisible); }

// The comparison is exact: case, a space on either side, a missing letter and an empty text all
// count as wrong.
TEST_F(EventCodeWindowTest, AnyOtherTextThanTheCodeIsRefusedWithoutARequest) {
    for (const std::string typed : {"Quillmoth", " quillmoth", "quillmoth ", "quillmot", "", "QUILLMOTH"}) {
        SCOPED_TRACE(typed);
        ClearQueued();
        TypeAndPressOK(typed);
        EXPECT_EQ(Queued(), (std::vector<std::string>{Message(EventCodeWindow::kWrongCodeNumber)}));
        EXPECT_FALSE(window().m_SendGuard.busy());
    }
    // Gives a request that was sent by mistake time to reach the server before the count is
    // checked.
    client.StepUntilIdle();
    EXPECT_TRUE(Sent("geteventruby").empty());
}

TEST_F(EventCodeWindowTest, TheRightCodePaysOnceClosesTheWindowAndEndsTheEvent) {
    // The record's second field is the jewel value: 750 ends up in the controller.
    AnswerWith(devserver::Reply::Records("1", {{"0", "750"}}));
    TypeAndPressOK("quillmoth");
    client.Tap(EventCodeWindow::kOKButtonId);  // a second tap while sending is ignored
    ASSERT_TRUE(client.StepUntilIdle());

    const auto sent = Sent("geteventruby");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Value("Code"), "quillmoth");
    EXPECT_EQ(user().m_JewelController->GetValue(), 750);
    EXPECT_EQ(user().m_FaceBookRubyEventState, 1);
    EXPECT_FALSE(window().m_isVisible);
    EXPECT_FALSE(window().m_SendGuard.busy());
    // Closing after the event is done queues no invitation.
    EXPECT_EQ(Queued(), (std::vector<std::string>{Message(EventCodeWindow::kRewardedNumber)}));
}

// With the event state still 0, closing queues the invitation, under its own message kind.
TEST_F(EventCodeWindowTest, ClosingBeforeTheEventIsDoneInvitesToTheSocialPage) {
    client.Tap(EventCodeWindow::kCloseButtonId);
    EXPECT_FALSE(window().m_isVisible);
    EXPECT_EQ(Queued(), (std::vector<std::string>{EventCodeWindow::kInvitationText}));
    EXPECT_EQ(QueuedKinds(), (std::vector<GameMessageType>{GameMessageType::GoFaceBook}));
}

TEST_F(EventCodeWindowTest, RefusalsKeepTheWindowOpenAndTheCodeCanBeSentAgain) {
    struct Case {
        devserver::Reply reply;
        std::vector<std::string> queued;
    };
    // Code 0 and both damaged records end in "fail", 4 has its own message and 9 stays silent. The
    // records lack the jewel value or give 99999999999, far above the 32-bit limit of 2147483647.
    const Case cases[] = {
        {devserver::Reply::Answer("0"), {"fail"}},
        {devserver::Reply::Answer("4"), {Message(EventCodeWindow::kAlreadyDoneNumber)}},
        {devserver::Reply::Answer("9"), {}},
        {devserver::Reply::Records("1", {{"0"}}), {"fail"}},
        {devserver::Reply::Records("1", {{"0", "99999999999"}}), {"fail"}},
    };
    std::size_t expectedRequests = 0;
    for (const Case& c : cases) {
        user().m_JewelController->SetValue(5);
        ClearQueued();
        AnswerWith(c.reply);
        TypeAndPressOK("quillmoth");
        ASSERT_TRUE(client.StepUntilIdle());
        // The sent list grows over the cases, so the expected count rises by one each time. A
        // guard left busy by the previous refusal would stop it here.
        EXPECT_EQ(Sent("geteventruby").size(), ++expectedRequests);
        EXPECT_EQ(Queued(), c.queued);
        EXPECT_TRUE(window().m_isVisible);
        EXPECT_FALSE(window().m_SendGuard.busy());
        EXPECT_EQ(user().m_JewelController->GetValue(), 5);
        EXPECT_EQ(user().m_FaceBookRubyEventState, 0);
    }
}

}  // namespace
}  // namespace game
