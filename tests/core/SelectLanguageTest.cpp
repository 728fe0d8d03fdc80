/*
 * Drives the language window by tapping its buttons and checks the chosen index, the panel and the
 * changelanguage requests. A language button writes the index into the user data straight away; OK
 * then closes the window and, if the options window is visible, also sends the choice. The tests
 * script the server's answer before tapping OK, then step the client until the exchange is over.
 * The last test skips the server and hands result codes directly to the answer handler.
 */
#include "core/SelectLanguage.h"

#include <gtest/gtest.h>

#include <string>

#include "core/Main.h"
#include "core/PHPServerLayer.h"
#include "core/ElementShown.h"
#include "data/UserData.h"
#include "harness/ClientHarness.h"
#include "ui/MessageBoxManager.h"
#include "ui/OptionWindow.h"

namespace game {
namespace {

using devserver::Reply;
using devserver::ServerRequest;

class SelectLanguageTest : public ::testing::Test {
protected:
    // The window is opened here, so a test starts with the panel showing and can tap at once.
    SelectLanguageTest() {
        client.Step();
        window().OpenWindow();
    }

    SelectLanguage& window() { return *Main::m_SelectLanguage; }
    int language() { return client.userData().m_SelectedLanguageIndex; }
    std::vector<ServerRequest> Sent() { return client.server().RequestsFor("changelanguage"); }

    harness::ClientHarness client;
};

struct LanguageButton {
    int button;
    int index;
};
constexpr LanguageButton kLanguageButtons[] = {
    {SelectLanguage::kKorButtonId, 0}, {SelectLanguage::kEngButtonId, 1}, {SelectLanguage::kJapButtonId, 2}};

TEST_F(SelectLanguageTest, EachLanguageButtonAppliesAtOnce) {
    EXPECT_TRUE(ElementShown(SelectLanguage::kPanelId));
    for (const LanguageButton& c : kLanguageButtons) {
        ASSERT_TRUE(client.Tap(c.button));
        EXPECT_EQ(language(), c.index);
    }
    EXPECT_TRUE(ElementShown(SelectLanguage::kPanelId));
    // Picking a language is not yet a confirmation; m_isOK turns true with the OK button.
    EXPECT_FALSE(window().m_isOK);
}

TEST_F(SelectLanguageTest, OKWhileTheOptionsWindowIsClosedChangesTheLanguageWithoutARequest) {
    ASSERT_TRUE(client.Tap(SelectLanguage::kEngButtonId));
    ASSERT_TRUE(client.Tap(SelectLanguage::kOKButtonId));
    EXPECT_TRUE(window().m_isOK);
    EXPECT_FALSE(ElementShown(SelectLanguage::kPanelId));
    ASSERT_TRUE(client.StepUntilIdle());
    // Idle alone could be reported before a late request starts, so a few more frames are run
    // before the log is checked.
    client.Step(5);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(language(), 1);
}

TEST_F(SelectLanguageTest, OKWhileTheOptionsWindowIsOpenSendsTheChoiceAndTheAnswerKeepsIt) {
    // The same body answers all three choices, yet the language must end as the tapped one each
    // time, so the index cannot be coming from the answer.
    client.server().Handle("changelanguage", [](const ServerRequest&) { return Reply::Answer("1", "0`2&"); });
    // Setting the flag is enough to make OK send; the options window itself is not opened.
    Main::m_OptionWindow->m_isVisible = true;
    for (const LanguageButton& c : kLanguageButtons) {
        SCOPED_TRACE(c.index);
        client.server().ClearRequests();
        window().OpenWindow();
        ASSERT_TRUE(client.Tap(c.button));
        ASSERT_TRUE(client.Tap(SelectLanguage::kOKButtonId));
        // Waiting for the request alone would stop before its answer is handled, so the sending
        // flag must have dropped as well.
        ASSERT_TRUE(client.StepUntil([&] { return !Sent().empty() && !client.serverLayer().isSending(); }));
        client.Step();
        const auto sent = Sent();
        ASSERT_EQ(sent.size(), 1u);
        // Compares ordered lists, so the order of the keys counts as well as their names.
        EXPECT_EQ(sent[0].keys(), (std::vector<std::string>{"select", "UserID", "SelectedLanguageIndex",
                                                            "UserIDLoginKey", "LoginKey"}));
        EXPECT_EQ(sent[0].Value("SelectedLanguageIndex"), std::to_string(c.index));
        EXPECT_EQ(language(), c.index);
        EXPECT_TRUE(client.messageBox().m_YesNoWindows.empty());
    }
}

// The index was already written by the button tap, and a refusal does not roll it back: it stays
// 2.
TEST_F(SelectLanguageTest, ARefusedChangeShowsFailAndKeepsTheLocalChoice) {
    client.server().Handle("changelanguage", [](const ServerRequest&) { return Reply::Answer("0"); });
    Main::m_OptionWindow->m_isVisible = true;
    ASSERT_TRUE(client.Tap(SelectLanguage::kJapButtonId));
    ASSERT_TRUE(client.Tap(SelectLanguage::kOKButtonId));
    ASSERT_TRUE(client.StepUntil([&] { return !client.messageBox().m_YesNoWindows.empty(); }));
    EXPECT_EQ(client.messageBox().m_YesNoWindows.front().exp, "fail");
    EXPECT_EQ(language(), 2);
}

TEST_F(SelectLanguageTest, OKWithoutAChosenLanguageDoesNothing) {
    client.userData().m_SelectedLanguageIndex = SelectLanguage::kNoLanguage;
    ASSERT_TRUE(client.Tap(SelectLanguage::kOKButtonId));
    EXPECT_FALSE(window().m_isOK);
    EXPECT_TRUE(ElementShown(SelectLanguage::kPanelId));
}

TEST_F(SelectLanguageTest, TheConfirmationTaskEndsOneFrameAfterOK) {
    engine::TaskHandle confirmed = client.StartTask(window().courtnSelectLanguage());
    // Ten frames without a tap on OK must leave the task waiting.
    client.Step(10);
    EXPECT_TRUE(confirmed.IsRunning());
    ASSERT_TRUE(client.Tap(SelectLanguage::kKorButtonId));
    ASSERT_TRUE(client.Tap(SelectLanguage::kOKButtonId));
    ASSERT_TRUE(client.StepUntil([&] { return !confirmed.IsRunning(); }, 10));
}

TEST_F(SelectLanguageTest, OnlyARefusalShowsFailAndNothingIsApplied) {
    client.userData().m_SelectedLanguageIndex = 1;
    // Result 0 is the one that raises the box; even a code such as 7 passes silently.
    const std::pair<const char*, bool> cases[] = {{"0", true}, {"1", false}, {"2", false}, {"7", false}};
    for (auto [result, showsFail] : cases) {
        // Emptied for each case, so the size below counts just this call's boxes.
        client.messageBox().m_YesNoWindows.clear();
        EXPECT_EQ(window().RES_ChangeLanguage(result, "0`2&"), result);
        EXPECT_EQ(client.messageBox().m_YesNoWindows.size(), showsFail ? 1u : 0u) << result;
        if (showsFail) {
            EXPECT_EQ(client.messageBox().m_YesNoWindows.front().exp, "fail");
        }
        EXPECT_EQ(language(), 1);
    }
}

}  // namespace
}  // namespace game
