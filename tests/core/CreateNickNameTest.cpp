#include "core/CreateNickName.h"

#include <gtest/gtest.h>

#include <string>

#include "core/Main.h"
#include "data/GameTableManager.h"
#include "data/UserData.h"
#include "harness/ClientHarness.h"
#include "ui/MessageBoxManager.h"

namespace game {
namespace {

class CreateNickNameTest : public ::testing::Test {
protected:
    CreateNickNameTest() {
        client.Step();
        Main::m_GameTableManager->Load_ErrorListFile("GameTable/ErrorList");
        window().m_isVisible = true;
        client.userData().m_UserInfo.m_NickName = "";
    }

    CreateNickName& window() { return *Main::m_CreateNickName; }
    std::vector<std::string> Queued() {
        std::vector<std::string> texts;
        for (const auto& message : client.messageBox().m_YesNoWindows) texts.push_back(message.exp);
        return texts;
    }

    harness::ClientHarness client;
};

TEST_F(CreateNickNameTest, AnAcceptedNameIsStoredAndTheWindowCloses) {
    EXPECT_EQ(window().RES_CreateName("1", "0`용사&"), "1");
    EXPECT_EQ(client.userData().m_UserInfo.m_NickName, "용사");
    EXPECT_FALSE(window().m_isVisible);
    EXPECT_TRUE(window().m_CreateNameComplete);
    EXPECT_TRUE(Queued().empty());
}

TEST_F(CreateNickNameTest, AnAcceptedAnswerWithoutRecordsCompletesWithoutANewName) {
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
    const Case cases[] = {
        {"0", "", "0", "fail"},
        {"2", "", "2", refused},
        {"6", "", "6", taken},
        {"9", "", "9", ""},
        {"1", "0&", "0", "fail"},  // a record without the name: refused, nothing applied
    };
    for (const Case& c : cases) {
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

}  // namespace
}  // namespace game
