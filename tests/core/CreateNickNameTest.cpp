/*
 * Drives the nickname window in two ways: by calling its answer handler directly, and by typing
 * and tapping OK against a scripted server. Each test starts from the fixture's opened window and
 * an empty stored nickname. The checks then read the stored name, the window's flags, the queued
 * message boxes and the requests the server recorded. In the tests that go through the server, the
 * answer is scripted before the tap and the client is stepped before results are read.
 */
#include "core/CreateNickName.h"

#include <gtest/gtest.h>

#include <string>

#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "core/ElementShown.h"
#include "data/GameTableManager.h"
#include "data/UserData.h"
#include "harness/ClientHarness.h"
#include "ui/CommonFuctions.h"
#include "ui/MessageBoxManager.h"
#include "widgets/TextInput.h"

namespace game {
namespace {

class CreateNickNameTest : public ::testing::Test {
protected:
    CreateNickNameTest() {
        client.Step();
        // The refusal test looks up entries 131 and 132 of this list, so it is loaded before any
        // test body runs.
        Main::m_GameTableManager->Load_ErrorListFile("GameTable/ErrorList");
        window().OpenWindow();
        // With an empty starting name, a refusal that stored anything would be noticed.
        client.userData().m_UserInfo.m_NickName = "";
    }

    CreateNickName& window() { return *Main::m_CreateNickName; }
    // Copies the text of each queued box in order, so comparing with a one-element vector also
    // proves that no second box was queued.
    std::vector<std::string> Queued() {
        std::vector<std::string> texts;
        for (const auto& message : client.messageBox().m_YesNoWindows) texts.push_back(message.exp);
        return texts;
    }

    // Types into the inputs and presses OK as the player would.
    void TypeAndPressOK(const std::string& name, const std::string& code) {
        // The table test reuses one window, so the name left by the previous row is cleared first.
        // The new name goes through Type rather than SetValue, and the row with the overlong name
        // relies on that for its cut.
        window().m_NameInput->SetValue("");
        window().m_NameInput->Type(name);
        window().m_RecommandNameInput->SetValue(code);
        client.Tap(CreateNickName::kOKButtonId);
    }
    // Requests stay recorded until ClearRequests, so counts add up within a test: the double-tap
    // test sees 1 and later 2.
    std::vector<devserver::ServerRequest> Sent() { return client.server().RequestsFor("createnickname"); }

    harness::ClientHarness client;
};

TEST_F(CreateNickNameTest, AnAcceptedNameIsStoredAndTheWindowCloses) {
    // A backquote separates fields and an ampersand ends a record, so this body is one record with
    // the fields "0" and the name. The second field is what gets stored.
    EXPECT_EQ(window().RES_CreateName("1", "0`용사&"), "1");
    EXPECT_EQ(client.userData().m_UserInfo.m_NickName, "용사");
    EXPECT_FALSE(window().m_isVisible);
    EXPECT_TRUE(window().m_CreateNameComplete);
    EXPECT_TRUE(Queued().empty());
}

TEST_F(CreateNickNameTest, AnAcceptedAnswerWithoutRecordsCompletesWithoutANewName) {
    // A non-empty old name shows that an answer without records leaves the stored name alone
    // instead of clearing it.
    client.userData().m_UserInfo.m_NickName = "old";
    EXPECT_EQ(window().RES_CreateName("1", ""), "1");
    EXPECT_EQ(client.userData().m_UserInfo.m_NickName, "old");
    EXPECT_TRUE(window().m_CreateNameComplete);
}

TEST_F(CreateNickNameTest, RefusalsShowTheirMessagesAndKeepTheWindowOpen) {
    struct Case {
        std::string result;
        std::string body;
        std::string returned;
        std::string message;  // empty: no box
    };
    const std::string& refused = Main::m_GameTableManager->m_ErrorList.GetErrorText(131);
    const std::string& taken = Main::m_GameTableManager->m_ErrorList.GetErrorText(132);
    // The handler returns the result it was given, except in the last row, where "1" comes back as
    // "0". Result "9" is neither accepted nor refused, so it passes through with no box.
    const Case cases[] = {
        {"0", "", "0", "fail"},
        {"2", "", "2", refused},
        {"6", "", "6", taken},
        {"9", "", "9", ""},
        {"1", "0&", "0", "fail"},  // a record without the name: refused, nothing applied
    };
    for (const Case& c : cases) {
        // All rows share one window and queue; without this, row "2" would find the earlier "fail"
        // ahead of its own text.
        client.messageBox().m_YesNoWindows.clear();
        EXPECT_EQ(window().RES_CreateName(c.result, c.body), c.returned) << c.result;
        EXPECT_TRUE(window().m_isVisible) << c.result;
        EXPECT_FALSE(window().m_CreateNameComplete) << c.result;
        EXPECT_EQ(client.userData().m_UserInfo.m_NickName, "");
        if (c.message.empty()) {
            EXPECT_TRUE(Queued().empty()) << c.result;
        } else {
            EXPECT_EQ(Queued(), std::vector<std::string>{c.message}) << c.result;
        }
    }
}

TEST_F(CreateNickNameTest, OKSendsOnlyANonEmptyNameWithoutBadWords) {
    // The server neither accepts nor refuses, so the window stays as it is.
    client.server().Handle("createnickname", [](const devserver::ServerRequest&) { return devserver::Reply::Answer("9"); });
    // Calling front() on an empty list is undefined, so the test stops here if no bad words are
    // loaded.
    ASSERT_FALSE(CommonFuctions::BadmentList().empty());
    const std::string badWord = CommonFuctions::BadmentList().front();
    struct Case {
        std::string name;
        std::string code;
        bool sent;
        std::string sentName;
        std::string message;  // empty: no box
    };
    // The bad word sits between other letters, so it must be found inside a longer name. In the
    // last row 20 letters are typed and the first 12 are sent.
    const Case cases[] = {
        {"", "77", false, "", ""},
        {"ab" + badWord + "cd", "", false, "", NumberedMessage::Text(CreateNickName::kBadWordNumber)},
        {"용사", "777", true, "용사", ""},
        {"  ", "", true, "  ", ""},  // blanks are the server's to judge
        {"abcdefghijklmnopqrst", "", true, "abcdefghijkl", ""},  // the input keeps its character limit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        client.server().ClearRequests();
        client.messageBox().m_YesNoWindows.clear();
        TypeAndPressOK(c.name, c.code);
        ASSERT_TRUE(client.StepUntilIdle());
        const auto sent = Sent();
        // This has to be an ASSERT, because sent[0] is read next and must exist.
        ASSERT_EQ(sent.size(), c.sent ? 1u : 0u);
        if (c.sent) {
            EXPECT_EQ(sent[0].Value("NickName"), c.sentName);
            // The fallback "absent" matches no row's code, so a request that left the key out
            // would fail even where the code is empty.
            EXPECT_EQ(sent[0].Value("RecomCode", "absent"), c.code);
        }
        if (c.message.empty()) {
            EXPECT_TRUE(Queued().empty());
        } else {
            EXPECT_EQ(Queued(), std::vector<std::string>{c.message});
        }
        EXPECT_TRUE(window().m_isVisible);
        // The guard must be free after sent and unsent taps alike, or the next row's tap would be
        // ignored.
        EXPECT_FALSE(window().m_SendGuard.busy());
    }
}

TEST_F(CreateNickNameTest, ASecondOKWhileTheFirstIsOnItsWayIsIgnoredAndARefusalAllowsAnother) {
    client.server().Handle("createnickname", [](const devserver::ServerRequest&) { return devserver::Reply::Answer("0"); });
    TypeAndPressOK("용사", "");
    // The guard is already held when the first tap returns, before the test steps the client, so
    // the second tap meets it.
    EXPECT_TRUE(window().m_SendGuard.busy());
    client.Tap(CreateNickName::kOKButtonId);
    ASSERT_TRUE(client.StepUntilIdle());
    EXPECT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Queued(), std::vector<std::string>{"fail"});
    EXPECT_TRUE(window().m_isVisible);

    // The name is still in the input after the refusal, so a bare tap is enough to send again.
    client.Tap(CreateNickName::kOKButtonId);
    ASSERT_TRUE(client.StepUntilIdle());
    EXPECT_EQ(Sent().size(), 2u);
}

TEST_F(CreateNickNameTest, AnAcceptedNameOverHttpCompletesTheWindowHalfASecondLater) {
    client.server().Handle("createnickname", [](const devserver::ServerRequest& request) {
        return devserver::Reply::Records("1", {{"0", request.Value("NickName")}});
    });
    // The task is started before any name is typed, so it has to wait for the completion flag.
    engine::TaskHandle completion = client.StartTask(window().courtnCreateNickName());
    // Ten frames are about 0.33 s, several polls long, which shows that time alone does not end
    // the task.
    client.Step(10);
    EXPECT_TRUE(completion.IsRunning());

    TypeAndPressOK("용사", "");
    // Stepping stops as soon as the flag is set, so the frames counted below start from that
    // moment.
    ASSERT_TRUE(client.StepUntil([&] { return window().m_CreateNameComplete; }));
    EXPECT_EQ(client.userData().m_UserInfo.m_NickName, "용사");
    EXPECT_FALSE(window().m_isVisible);
    EXPECT_FALSE(ElementShown(CreateNickName::kPanelId));
    EXPECT_FALSE(window().m_SendGuard.busy());

    // It sees the flag within its 0.1 s poll, then waits 0.5 s and one frame.
    client.Step(15);  // 0.5 s
    EXPECT_TRUE(completion.IsRunning());
    // The limit of 5 covers the poll delay of up to 3 frames (0.1 s at 30 per second) and the one
    // extra frame.
    EXPECT_TRUE(client.StepUntil([&] { return !completion.IsRunning(); }, 5));
}

}  // namespace
}  // namespace game
