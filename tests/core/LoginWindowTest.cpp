/*
 * Drives the sign-in window inside a whole running client: tests tap buttons, step frames, then
 * read the window's ids, the visible page, the message queue and the requests a scripted server
 * received. A sign-in button picks an id, a server button then picks an address and raises a click
 * flag, and the game flow answers that flag by sending the login. The window is reached through
 * Main's static pointers while the fixture owns the client, so settings that shape the creation
 * sign-in must be in place before Begin runs the first frames.
 */
#include "core/LoginWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ElementShown.h"
#include "core/Lobby.h"
#include "core/Main.h"
#include "core/MainScene.h"
#include "core/PHPServerLayer.h"
#include "core/UDIDLoginWindow.h"
#include "harness/ClientHarness.h"
#include "platform/DeviceId.h"
#include "platform/PlatformSignIn.h"
#include "ui/MessageBoxManager.h"

namespace game {
namespace {

using devserver::Reply;
using devserver::ServerRequest;

struct SignInCase {
    platform::PlatformSignInSettings creation{true, "acc-1", "Player One"};
    bool typedIdSignIn = true;
};

// The main scene with the platform sign-ins completing in the frames.  Build
// makes a fresh one (tests of several cases build one per case); Begin runs
// the frames until the sign-in window is open and the game flow waits for
// the login click.
class LoginWindowTest : public ::testing::Test {
protected:
    LoginWindowTest() { Build(); }

    void Build(SignInCase setup = {}) {
        // The old client is destroyed before its successor is built. Assigning the new one
        // directly would construct it first, and two clients would overlap while sharing Main's
        // static pointers.
        client.reset();
        harness::ClientHarnessOptions options;
        options.deliverSignIns = true;
        options.typedIdSignIn = setup.typedIdSignIn;
        client = std::make_unique<harness::ClientHarness>(options);
        // Early enough although the client already exists: the creation sign-in completes in the
        // frames that Begin runs.
        client->signIn().SetSettings(setup.creation);
        for (std::string* address : {&layer().Server1, &layer().Server2, &layer().Server3})
            *address = client->server().url();
        // The answer 0 refuses the login, which brings the sign-in page back.
        client->server().Handle("login", [](const ServerRequest&) { return Reply::Answer("0"); });
    }
    void Begin() {
        // Visibility alone is not enough: the lobby must also be in its LOGIN state with the state
        // loop running. A failed ASSERT leaves Begin but not the calling test, which carries on
        // after the recorded failure.
        ASSERT_TRUE(client->StepUntil([] {
            return Main::m_LoginWindow->m_isVisible && Main::m_Lobby->GetState() == LOBBYSTATE::LOGIN &&
                   Main::m_Lobby->m_StateLoop;
        }, 30));
    }

    PHPServerLayer& layer() { return client->serverLayer(); }
    LoginWindow& window() { return *Main::m_LoginWindow; }
    // The message shown and those waiting, oldest first.
    std::vector<std::string> Queued() {
        const MessageBoxManager& box = client->messageBox();
        std::vector<std::string> texts;
        // The current message counts only while isShow is set, and it goes first because the
        // waiting ones come after it.
        if (box.isShow) texts.push_back(box.m_CurWindowInfo.exp);
        for (const auto& message : box.m_YesNoWindows) texts.push_back(message.exp);
        return texts;
    }
    bool LoginClicked() { return Main::m_Lobby->m_EventState.m_ClickLoginBtn; }

    std::unique_ptr<harness::ClientHarness> client;
};

TEST_F(LoginWindowTest, TheCreationSignInOpensTheSignInPageWithTheSignOutButton) {
    EXPECT_FALSE(window().m_isVisible);
    Begin();
    EXPECT_TRUE(ElementShown(LoginWindow::kLoginSelectRootId));
    EXPECT_FALSE(ElementShown(LoginWindow::kServerSelectRootId));
    EXPECT_TRUE(ElementShown(LoginWindow::kLogoutButtonId));
    EXPECT_EQ(window().m_SaveGoogleID, "acc-1");
    EXPECT_EQ(window().m_GoogleUserNickName, "Player One");
    // The creation sign-in fills the saved id and leaves this one empty. It is set once a sign-in
    // button is pressed, and a server button raises no login without it.
    EXPECT_EQ(window().m_GoogleID, "");
    EXPECT_TRUE(client->signIn().activated());
}

TEST_F(LoginWindowTest, ASilentCreationFailureSendsDeviceLoginAndHidesSignOut) {
    client->signIn().SetSettings({false, "acc-1", "Player One"});
    Begin();
    EXPECT_TRUE(ElementShown(LoginWindow::kLoginSelectRootId));
    EXPECT_FALSE(ElementShown(LoginWindow::kLogoutButtonId));
    EXPECT_EQ(window().m_GoogleUserNickName, LoginWindow::kDeviceLoginName);
    EXPECT_TRUE(Queued().empty());
}

// Each sign-in path leaves its ids for the "login" that the game flow sends
// after a server button; the scripted server reads them in order.
TEST_F(LoginWindowTest, EachSignInPathSendsItsIdsInTheLoginRequest) {
    struct Case {
        const char* name;
        bool creationSucceeds;
        int button;
        std::string googleId;  // empty: the device identifier
        std::string displayName;
    };
    // The id follows the button and the name follows the creation attempt. In the second row
    // creation fails, the button signs in acc-2 under the name Second, and the request still
    // carries acc-2 with the device login name.
    const Case cases[] = {
        {"platform, signed in at creation", true, LoginWindow::kGoogleLoginButtonId, "acc-1", "Player One"},
        {"platform, signed in by the button", false, LoginWindow::kGoogleLoginButtonId, "acc-2",
         LoginWindow::kDeviceLoginName},
        {"guest after a platform sign-in", true, LoginWindow::kGuestLoginButtonId, "", "Player One"},
        {"guest after a failed sign-in", false, LoginWindow::kGuestLoginButtonId, "", LoginWindow::kDeviceLoginName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build({{c.creationSucceeds, "acc-1", "Player One"}, true});
        Begin();
        // From here a new sign-in would yield acc-2, so the first row's acc-1 shows that the
        // button reused the account from creation.
        client->signIn().SetSettings({true, "acc-2", "Second"});

        ASSERT_TRUE(client->Tap(c.button));
        client->Step();  // a platform sign-in completes in the frame
        EXPECT_TRUE(ElementShown(LoginWindow::kServerSelectRootId));
        EXPECT_FALSE(ElementShown(LoginWindow::kLoginSelectRootId));

        ASSERT_TRUE(client->Tap(LoginWindow::kServer1ButtonId));
        EXPECT_FALSE(window().m_isVisible);
        ASSERT_TRUE(client->StepUntil([&] { return client->server().RequestsFor("login").size() == 1; }, 300));
        const ServerRequest login = client->server().RequestsFor("login")[0];
        ASSERT_TRUE(login.ok()) << login.problem();
        EXPECT_EQ(login.keys(), (std::vector<std::string>{"select", "GoogleID", "GoogleUserNickName", "UserNickName",
                                                          "UserIDLoginKey", "LoginKey"}));
        const std::string expectedId = c.googleId.empty() ? client->scene().deviceId().Get() : c.googleId;
        EXPECT_EQ(login.Value("GoogleID"), expectedId);
        EXPECT_EQ(login.Value("GoogleUserNickName"), c.displayName);
        EXPECT_EQ(login.Value("UserNickName", "absent"), "");

        // The refused login reopens the sign-in page; the ids stay for the next attempt.
        ASSERT_TRUE(client->StepUntil([&] { return window().m_isVisible; }, 300));
        EXPECT_TRUE(ElementShown(LoginWindow::kLoginSelectRootId));
        EXPECT_EQ(window().m_GoogleID, expectedId);
    }
}

TEST_F(LoginWindowTest, AFailedButtonSignInShowsTheFailMessageAndStaysOnTheSignInPage) {
    // Both attempts fail under these settings, the one at creation and the one from the button.
    // The creation failure is silent, so the single message expected below belongs to the button.
    client->signIn().SetSettings({false, "acc-1", "Player One"});
    Begin();
    ASSERT_TRUE(client->Tap(LoginWindow::kGoogleLoginButtonId));
    client->Step();
    EXPECT_EQ(Queued(), std::vector<std::string>{LoginWindow::kSignInFailText});
    EXPECT_TRUE(ElementShown(LoginWindow::kLoginSelectRootId));
    EXPECT_FALSE(ElementShown(LoginWindow::kServerSelectRootId));
    EXPECT_EQ(window().m_GoogleID, "");
}

TEST_F(LoginWindowTest, PressingSignInAgainAfterAButtonSignInKeepsThatAccount) {
    client->signIn().SetSettings({false, "acc-1", "Player One"});
    Begin();
    client->signIn().SetSettings({true, "acc-2", "Second"});
    ASSERT_TRUE(client->Tap(LoginWindow::kGoogleLoginButtonId));
    client->Step();
    window().OpenWindow(false);  // as after a refused login
    ASSERT_TRUE(client->Tap(LoginWindow::kGoogleLoginButtonId));
    // No frame is stepped after the second tap: the account is already signed in, so the server
    // page opens within the tap itself.
    EXPECT_EQ(window().m_GoogleID, "acc-2");
    EXPECT_TRUE(ElementShown(LoginWindow::kServerSelectRootId));
}

TEST_F(LoginWindowTest, SignOutActsOnlyOnASignedInAccount) {
    client->signIn().SetSettings({false, "acc-1", "Player One"});
    Begin();
    EXPECT_FALSE(client->Tap(LoginWindow::kLogoutButtonId));  // hidden without a platform account
    // Called directly because a hidden button takes no tap; the handler itself must do nothing
    // without a signed-in account.
    window().ClickLogout();
    EXPECT_TRUE(Queued().empty());

    client->signIn().SetSettings({true, "acc-1", "Player One"});
    client->signIn().SignIn({});
    client->Step();
    ASSERT_TRUE(client->signIn().IsSignedIn());
    window().ClickLogout();
    EXPECT_FALSE(client->signIn().IsSignedIn());
    EXPECT_EQ(Queued(), std::vector<std::string>{LoginWindow::kLogoutText});
}

TEST_F(LoginWindowTest, EachServerButtonChoosesItsAddressAndRaisesTheLoginClick) {
    PHPServerLayer& server = layer();
    server.Server1 = "http://127.0.0.1:1/one";
    server.Server2 = "http://127.0.0.1:1/two";
    server.Server3 = "http://127.0.0.1:1/three";
    const std::pair<int, std::string> cases[] = {{LoginWindow::kServer1ButtonId, server.Server1},
                                                 {LoginWindow::kServer2ButtonId, server.Server2},
                                                 {LoginWindow::kServer3ButtonId, server.Server3}};
    Begin();
    // One client serves all three rounds, so each must end as it began, with the page open and the
    // click flag lowered. Without the wait for the flag, the next round could pass on the previous
    // round's click.
    for (const auto& [button, address] : cases) {
        ASSERT_TRUE(client->Tap(LoginWindow::kGuestLoginButtonId));
        ASSERT_TRUE(client->Tap(button));
        EXPECT_EQ(server.url, address);
        EXPECT_FALSE(window().m_isVisible);
        EXPECT_TRUE(LoginClicked()) << button;
        // The login to the unreachable address fails and the sign-in page reopens.
        ASSERT_TRUE(client->StepUntil([&] { return window().m_isVisible && !LoginClicked(); }, 600)) << button;
    }
}

TEST_F(LoginWindowTest, AnAccountWithoutAUsableIdIsNeverSignedInWith) {
    // Empty, blank and containing a line break. The service is set to succeed with each, yet the
    // window must treat the result as a failed sign-in.
    const std::string unusable[] = {"", "   ", "acc\n1"};
    for (const std::string& accountId : unusable) {
        SCOPED_TRACE(testing::PrintToString(accountId));
        Build({{true, accountId, "Player One"}, true});
        Begin();
        EXPECT_EQ(window().m_GoogleUserNickName, LoginWindow::kDeviceLoginName);
        EXPECT_FALSE(ElementShown(LoginWindow::kLogoutButtonId));

        ASSERT_TRUE(client->Tap(LoginWindow::kGoogleLoginButtonId));
        client->Step();
        EXPECT_EQ(window().m_GoogleID, "");
        EXPECT_TRUE(ElementShown(LoginWindow::kLoginSelectRootId));
        EXPECT_EQ(Queued(), std::vector<std::string>{LoginWindow::kSignInFailText});

        // A server button without a chosen id reopens the sign-in page and raises nothing.
        const std::string before = layer().url;
        window().ClickLogin2();
        EXPECT_EQ(layer().url, before);
        EXPECT_FALSE(LoginClicked());
        EXPECT_TRUE(window().m_isVisible);
        EXPECT_TRUE(ElementShown(LoginWindow::kLoginSelectRootId));
    }
    // The last round's client is the one still alive. A few more frames give a wrongly raised
    // click time to send its login.
    client->Step(5);
    EXPECT_TRUE(client->server().RequestsFor("login").empty());
}

TEST_F(LoginWindowTest, TheTypedIdSignInIsOfferedOnlyWhenConfigured) {
    for (bool offered : {false, true}) {
        SCOPED_TRACE(offered);
        Build({{true, "acc-1", "Player One"}, offered});
        Begin();
        EXPECT_EQ(client->Tap(LoginWindow::kUDIDLoginButtonId), offered);
        // The tap above fails when the button is hidden; this direct call checks that the handler
        // obeys the setting as well.
        window().ClickUDIDLogin();
        EXPECT_EQ(Main::m_UDIDLoginWindow->m_isVisible, offered);
    }
}

TEST_F(LoginWindowTest, OpeningTheWindowClosesTheTypedIdWindow) {
    Begin();
    ASSERT_TRUE(client->Tap(LoginWindow::kUDIDLoginButtonId));
    ASSERT_TRUE(Main::m_UDIDLoginWindow->m_isVisible);
    // The argument picks the page: true opens the server page, false the sign-in page.
    window().OpenWindow(true);
    EXPECT_FALSE(Main::m_UDIDLoginWindow->m_isVisible);
    EXPECT_TRUE(ElementShown(LoginWindow::kServerSelectRootId));
}

}  // namespace
}  // namespace game
