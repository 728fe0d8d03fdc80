#pragma once
// The sign-in window.  Its sign-in page (1040) offers the platform game
// account (1041), a guest sign-in with the device identifier (1042), a typed
// account id (1043, through UDIDLoginWindow) and a sign-out of the platform
// account (1020, shown once the platform sign-in at creation succeeded); its
// server page (1004) offers three server buttons (1021 to 1023).  A server
// button stores the chosen address in the server client, closes the window
// and raises the login click the game flow waits for; the game flow then
// sends "login" with the ids this window holds.
//
// Account ids come from outside (the platform service, the device, the
// player's typing): an id that is blank or holds control characters is never
// taken, so no "login" goes out without a usable id.  The typed-id sign-in
// picks any account by its id alone, so it is offered only where the
// configuration allows it (developer builds).

#include <functional>
#include <string>
#include <string_view>

#include "ui/WindowBase.h"
#include "widgets/ObjectRef.h"

namespace platform {
class DeviceId;
class PlatformSignIn;
}  // namespace platform

namespace game {

class LoginWindow : public WindowBase {
public:
    static constexpr int kPanelId = 1000;
    static constexpr int kServerSelectRootId = 1004;
    static constexpr int kLogoutButtonId = 1020;
    static constexpr int kServer1ButtonId = 1021;
    static constexpr int kServer2ButtonId = 1022;
    static constexpr int kServer3ButtonId = 1023;
    static constexpr int kLoginSelectRootId = 1040;
    static constexpr int kGoogleLoginButtonId = 1041;
    static constexpr int kGuestLoginButtonId = 1042;
    static constexpr int kUDIDLoginButtonId = 1043;

    // The display name sent after a failed platform sign-in at creation.
    static constexpr char kDeviceLoginName[] = "DeviceLogin";
    static constexpr char kSignInFailText[] = "GooglePlayService Fail";
    static constexpr char kLogoutText[] = "GooglePlayService Logout. Please Restart";
    static constexpr char kServerButtonSound[] = "menu_open";

    // Platform services and settings, set with the scene.
    platform::PlatformSignIn* m_PlatformSignIn = nullptr;
    platform::DeviceId* m_DeviceId = nullptr;
    bool m_TypedIdSignIn = false;  // offer the typed-id sign-in (1043)

    std::string m_SaveGoogleID;        // the platform account id of the sign-in at creation
    std::string m_GoogleID;            // sent as "GoogleID" by the next "login"
    std::string m_GoogleUserNickName;  // sent as "GoogleUserNickName"
    std::string m_NickName;            // sent as "UserNickName"; stays empty
    widgets::ObjectRef m_LoginSelectRoot;
    widgets::ObjectRef m_ServerSelectRoot;

    // Activates the platform game service and starts the sign-in at creation;
    // its completion opens the window on the sign-in page.
    void Start() override;

    // Closes the typed-id window and opens this one on the server page (true)
    // or the sign-in page (false).
    void OpenWindow(bool _isServerSelect);
    void OpenWindow() override { OpenWindow(false); }

    void ClickGoogleLogin();
    void ClickGuestLogin();
    void ClickUDIDLogin();
    void ClickLogout();
    void ClickLogin1();
    void ClickLogin2();
    void ClickLogin3();

    // The device identifier (the guest sign-in id); empty without the service.
    std::string DeviceIdentifier() const;
    // An id fit to sign in with: not blank, no control characters.
    static bool IsUsableSignInId(std::string_view id);

    // Builds the window's widgets under its object: the panel (1000, hidden)
    // with the sign-in page (1040: 1041 to 1043 and the hidden sign-out 1020)
    // and the server page (1004: 1021 to 1023).
    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    GC_MESSAGES(WindowBase,
                engine::Method("ClickLogout", &LoginWindow::ClickLogout),
                engine::Method("ClickGoogleLogin", &LoginWindow::ClickGoogleLogin),
                engine::Method("ClickGuestLogin", &LoginWindow::ClickGuestLogin),
                engine::Method("ClickUDIDLogin", &LoginWindow::ClickUDIDLogin),
                engine::Method("ClickLogin1", &LoginWindow::ClickLogin1),
                engine::Method("ClickLogin2", &LoginWindow::ClickLogin2),
                engine::Method("ClickLogin3", &LoginWindow::ClickLogin3))

protected:
    void OnInitGUI() override;

private:
    void OnCreationSignIn(bool success);
    void OnButtonSignIn(bool success);
    // The server button: the chosen address, then the login click.
    void ChooseServer(const std::string& address);
    // A platform sign-in completion that does nothing once this window is gone.
    std::function<void(bool)> WhileAlive(void (LoginWindow::*completion)(bool));
    void SetShown(int id, bool shown);
    static void QueueMessage(std::string text);
};

}  // namespace game
