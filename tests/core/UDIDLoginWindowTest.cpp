/*
 * Taps through the typed-id sign-in in a harness client and follows the id from the text field to
 * the kept file, to the login window's m_GoogleID and on to the "login" request. The fixture
 * brings the client to the visible login window, and each test then opens the UDID window with the
 * login page's button. The file holds the text as typed, and trimming shows only in what is read
 * back or signed in with.
 */
#include "core/UDIDLoginWindow.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/LoginWindow.h"
#include "core/Lobby.h"
#include "core/Main.h"
#include "core/PHPServerLayer.h"
#include "core/ElementShown.h"
#include "core/MainScene.h"
#include "platform/DeviceId.h"
#include "platform/PlatformSignIn.h"
#include "data/FileIO.h"
#include "harness/ClientHarness.h"
#include "widgets/Label.h"
#include "widgets/TextInput.h"

namespace game {
namespace {

using devserver::ServerRequest;

harness::ClientHarnessOptions SigningIn() {
    harness::ClientHarnessOptions options;
    options.deliverSignIns = true;
    return options;
}

class UDIDLoginWindowTest : public ::testing::Test {
protected:
    // Only EXPECT_ works here, since gtest's ASSERT_ macros cannot be used in a constructor. If
    // the wait runs out, the failure is recorded but the test body still runs.
    UDIDLoginWindowTest() : client(SigningIn()) {
        client.signIn().SetSettings({true, "acc-1", "Player One"});
        client.server().Handle("login", [](const devserver::ServerRequest&) { return devserver::Reply::Answer("0"); });
        // The sign-in window opens on its sign-in page and the game flow waits for the login click.
        EXPECT_TRUE(client.StepUntil([] { return Main::m_LoginWindow->m_isVisible && Main::m_Lobby->m_StateLoop; }, 30));
    }

    UDIDLoginWindow& window() { return *Main::m_UDIDLoginWindow; }
    LoginWindow& login() { return *Main::m_LoginWindow; }
    widgets::TextInput& input() { return *window().m_NameInput; }
    // nullopt means no file was written, which the refusal test relies on. The text comes back
    // untrimmed.
    std::optional<std::string> File() { return Main::m_FileIO->readStringFromFile(UDIDLoginWindow::kFileName); }

    harness::ClientHarness client;
};

TEST_F(UDIDLoginWindowTest, ATypedIdIsKeptAsTypedAndSignsInWithoutItsBlanks) {
    ASSERT_TRUE(client.Tap(LoginWindow::kUDIDLoginButtonId));
    ASSERT_TRUE(window().m_isVisible);
    EXPECT_EQ(input().value(), "");  // no file yet
    EXPECT_EQ(window().m_CurDeviceUDIDLabel->text(), "UDID : " + client.scene().deviceId().Get());

    input().Type(" dev-7  ");
    ASSERT_TRUE(client.Tap(UDIDLoginWindow::kOKButtonId));
    EXPECT_EQ(File(), " dev-7  ");
    EXPECT_FALSE(window().m_isVisible);
    EXPECT_TRUE(login().m_isVisible);
    EXPECT_TRUE(ElementShown(LoginWindow::kServerSelectRootId));
    EXPECT_EQ(login().m_GoogleID, "dev-7");

    // The next opening shows the kept id without its blanks.
    input().SetValue("something else");
    // The field was just overwritten, so finding "dev-7" after the tap proves that opening refills
    // it.
    login().OpenWindow(false);
    ASSERT_TRUE(client.Tap(LoginWindow::kUDIDLoginButtonId));
    EXPECT_EQ(input().value(), "dev-7");

    // "login" carries the trimmed id and the display name of the platform sign-in.
    ASSERT_TRUE(client.Tap(UDIDLoginWindow::kOKButtonId));
    ASSERT_TRUE(client.Tap(LoginWindow::kServer1ButtonId));
    ASSERT_TRUE(client.StepUntil([&] { return !client.server().RequestsFor("login").empty(); }, 300));
    const auto requests = client.server().RequestsFor("login");
    // The wait ends at the first request. This check rejects a duplicate and guards the
    // requests[0] reads below.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Value("GoogleID"), "dev-7");
    EXPECT_EQ(requests[0].Value("GoogleUserNickName"), "Player One");
}

TEST_F(UDIDLoginWindowTest, AnIdThatIsEmptyBlankOrSpansLinesIsRefusedAndNothingIsWritten) {
    const std::string refused[] = {"", "    ", "dev\n7", "dev\t7"};
    ASSERT_TRUE(client.Tap(LoginWindow::kUDIDLoginButtonId));
    for (const std::string& typed : refused) {
        // PrintToString quotes and escapes the text, so blanks, the newline and the tab stay
        // readable in a failure message.
        SCOPED_TRACE(testing::PrintToString(typed));
        input().SetValue(typed);
        ASSERT_TRUE(client.Tap(UDIDLoginWindow::kOKButtonId));
        EXPECT_FALSE(File().has_value());
        // A refusal keeps the window open, which lets one opening serve the whole loop.
        EXPECT_TRUE(window().m_isVisible);
        EXPECT_EQ(login().m_GoogleID, "");
    }
}

TEST_F(UDIDLoginWindowTest, CloseHidesTheWindowAndRefillRestoresTheKeptId) {
    // Must come before the tap, because the field is filled when the window opens.
    ASSERT_TRUE(Main::m_FileIO->writeStringToFile("kept-id", UDIDLoginWindow::kFileName));
    ASSERT_TRUE(client.Tap(LoginWindow::kUDIDLoginButtonId));
    EXPECT_EQ(input().value(), "kept-id");

    input().SetValue("edited");
    ASSERT_TRUE(client.Tap(UDIDLoginWindow::kRefillButtonId));
    EXPECT_EQ(input().value(), "kept-id");
    EXPECT_TRUE(window().m_isVisible);

    ASSERT_TRUE(client.Tap(UDIDLoginWindow::kCloseButtonId));
    EXPECT_FALSE(window().m_isVisible);
    EXPECT_FALSE(ElementShown(UDIDLoginWindow::kPanelId));
    // Closing signs nothing in, even though the field holds a valid id.
    EXPECT_EQ(login().m_GoogleID, "");
}

}  // namespace
}  // namespace game
