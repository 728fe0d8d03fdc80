// The union screen's mail popup: the clan popup on the union's id block.

#include "union/UnionMessageWindow.h"

#include "../social/SocialFixture.h"
#include "core/TypedText.h"
#include "widgets/Label.h"
#include "widgets/TextInput.h"

namespace game {
namespace {

class UnionMessageWindowTest : public SocialFixture {};

TEST_F(UnionMessageWindowTest, ItsOwnWidgetsSendTheMailAndItsCloseButtonHidesIt) {
    Answer("sendmail", "2");
    UnionMessageWindow& popup = *Main::m_UnionMessageWindow;
    FriendData to;
    to.m_UserID = "pal";
    // The nickname carries a colour tag, so the label check below tells escaped text from markup
    // that was acted on.
    to.m_UserName = "[ff0000]Pal";
    popup.OpenWindow(to);
    ASSERT_NE(popup.m_MessageInput, nullptr);
    // Both popups exist side by side; were the input shared, text typed here would also appear in
    // the clan popup.
    EXPECT_NE(popup.m_MessageInput, Main::m_ClanMessageWindow->m_MessageInput);
    EXPECT_EQ(popup.m_FriendNickNameLabel->text(), TypedText::EscapeMarkup("[ff0000]Pal"));
    popup.m_MessageInput->SetValue("hello");
    ASSERT_TRUE(client.Tap(UnionMessageWindow::kSendButtonId));
    ASSERT_TRUE(client.StepUntilIdle());
    // The request names the receiver by user id, not by the nickname shown. Exactly one mail must
    // leave for the single tap.
    const auto sent = Sent("sendmail");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Value("FriendUserID"), "pal");
    EXPECT_EQ(sent[0].Value("Message"), "hello");
    EXPECT_FALSE(Main::m_ClanMessageWindow->m_isVisible);  // the clan popup stays as it was

    ASSERT_TRUE(client.Tap(UnionMessageWindow::kCloseButtonId));
    EXPECT_FALSE(popup.m_isVisible);
}

}  // namespace
}  // namespace game
