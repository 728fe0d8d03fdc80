/*
 * Tests the nickname popup from the typed name to the applied answer, against a scripted server.
 * Two tests tap the OK button and look at what is sent, and one hands results and bodies straight
 * to the answer handler. Name, jewels, queued boxes and the popup's visibility together show
 * whether an answer took effect.
 */
#include "social/ChangeNickName.h"

#include <gtest/gtest.h>

#include "core/NumberedMessage.h"
#include "data/ValueController.h"
#include "social/ChatTestScene.h"
#include "ui/CommonFuctions.h"
#include "widgets/TextInput.h"

namespace game {
namespace {

class ChangeNickNameTest : public ChatTestScene {
protected:
    ChangeNickNameTest() {
        // 300 is the least balance that lets a change through; the cases below show 299 refused.
        client.userData().m_JewelController->SetValue(300);
        // EXPECT is used since GoogleTest's fatal ASSERT macros cannot stand in a constructor.
        EXPECT_TRUE(client.Tap(ChangeNickName::kOpenButtonId));
    }
    ChangeNickName& popup() { return *Main::m_ChangeNickName; }
    // Types a name, taps OK and waits until any request has been answered. A failed ASSERT leaves
    // only this helper, not the test that called it.
    void TypeAndOK(const std::string& name) {
        popup().m_NameInput->SetValue(name);
        ASSERT_TRUE(client.Tap(ChangeNickName::kOKButtonId));
        ASSERT_TRUE(client.StepUntilIdle());
    }
};

TEST_F(ChangeNickNameTest, OKRefusesBeforeSending) {
    // The answer "9" queues no box, so a box found below comes from the popup's own checks before
    // sending.
    client.server().Handle("changenickname", [](const devserver::ServerRequest&) { return devserver::Reply::Answer("9"); });
    ASSERT_FALSE(CommonFuctions::BadmentList().empty());
    // The letter in front makes sure a bad word is found inside a name, not only when it is the
    // whole name.
    const std::string bad = "a" + CommonFuctions::BadmentList().front();
    struct Case {
        std::string name;
        std::int64_t jewels;
        bool sent;
        std::string box;  // empty: none
    };
    const Case cases[] = {
        {"", 1000, false, ""},
        {"새이름", 299, false, NumberedMessage::Text(ChangeNickName::kTooFewJewelsNumber)},
        {bad, 299, false, NumberedMessage::Text(ChangeNickName::kTooFewJewelsNumber)},  // jewels are tested first
        {bad, 300, false, NumberedMessage::Text(ChangeNickName::kBadWordNumber)},
        {"Tom&Jerry", 300, false, NumberedMessage::Text(ChangeNickName::kBadWordNumber)},  // answer separators
        {"Tom`Jerry", 300, false, NumberedMessage::Text(ChangeNickName::kBadWordNumber)},
        {"새이름", 300, true, ""},
        {"   ", 300, true, ""},  // sent as typed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " " + std::to_string(c.jewels));
        // The cases share one popup and server, so requests and boxes left by the case before must
        // go first.
        client.server().ClearRequests();
        client.messageBox().m_YesNoWindows.clear();
        client.userData().m_JewelController->SetValue(c.jewels);
        TypeAndOK(c.name);
        const auto sent = Sent("changenickname");
        ASSERT_EQ(sent.size(), c.sent ? 1u : 0u);
        if (c.sent) {
            EXPECT_EQ(sent[0].Value("NickName"), c.name);
        }
        EXPECT_EQ(Queued(), c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box});
        EXPECT_TRUE(popup().m_isVisible);
        // A guard still held here would make the next case's tap do nothing.
        EXPECT_FALSE(popup().m_SendGuard.busy());
    }
}

TEST_F(ChangeNickNameTest, ASecondClickWhileSendingDoesNothing) {
    client.server().Handle("changenickname", [](const devserver::ServerRequest&) { return devserver::Reply::Answer("9"); });
    popup().m_NameInput->SetValue("one");
    ASSERT_TRUE(client.Tap(ChangeNickName::kOKButtonId));
    EXPECT_TRUE(popup().m_SendGuard.busy());
    // No step runs between the two taps, so the first request is still under way and the second
    // tap is dropped.
    ASSERT_TRUE(client.Tap(ChangeNickName::kOKButtonId));
    ASSERT_TRUE(client.StepUntilIdle());
    EXPECT_EQ(Sent("changenickname").size(), 1u);
    EXPECT_FALSE(popup().m_SendGuard.busy());
}

TEST_F(ChangeNickNameTest, AnswersApplyOnlyWhole) {
    const std::string changed = NumberedMessage::Text(ChangeNickName::kChangedNumber);
    struct Case {
        std::string result, body, returned;
        std::string nickName;
        std::int64_t jewels;
        std::vector<std::string> boxes;
        bool open;
    };
    // With two records the last one wins. An empty body with "1" still counts as success: the
    // popup closes and the name and jewels stay. In "0`a`lots&" the name is readable but the
    // jewels are not, so neither is applied and the handler returns "0" instead of "1". Result "8"
    // ignores its body.
    const Case cases[] = {
        {"1", "0`새이름`700&", "1", "새이름", 700, {changed}, false},
        {"1", "0`a`500&0`b`400&", "1", "b", 400, {changed}, false},
        {"1", "", "1", "용사", 300, {changed}, false},
        {"1", "0`a`lots&", "0", "용사", 300, {"fail"}, true},
        {"1", "0`a&", "0", "용사", 300, {"fail"}, true},
        {"0", "", "0", "용사", 300, {"fail"}, true},
        {"2", "", "2", "용사", 300, {NumberedMessage::Text(ChangeNickName::kTakenNumber)}, true},
        {"8", "0`a`1&", "8", "용사", 300, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result + " " + c.body);
        client.userData().m_UserInfo.m_NickName = "용사";
        client.userData().m_JewelController->SetValue(300);
        client.messageBox().m_YesNoWindows.clear();
        // A successful case closes the popup, so each case opens it again before looking at its
        // visibility.
        popup().OpenWindow();
        EXPECT_EQ(popup().RES_ChangeNickName(c.result, c.body), c.returned);
        EXPECT_EQ(client.userData().m_UserInfo.m_NickName, c.nickName);
        EXPECT_EQ(client.userData().m_JewelController->GetValue(), c.jewels);
        EXPECT_EQ(Queued(), c.boxes);
        EXPECT_EQ(popup().m_isVisible, c.open);
    }
}

}  // namespace
}  // namespace game
