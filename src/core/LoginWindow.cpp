/*
 * Takes the player from choosing an identity to choosing a server, then starts the lobby login.
 * BuildWidgets makes one panel with two pages, OnInitGUI finds them by id and binds the buttons,
 * and Start tries a platform sign-in before the first page opens. The platform and guest buttons
 * store an id in m_GoogleID and turn to the server page, where ChooseServer checks it again, sets
 * the address and hands over to the lobby. OnInitGUI has to run before Start, or the page handles
 * are still empty when the window opens.
 */
#include "core/LoginWindow.h"

#include <memory>
#include <utility>

#include "core/Lobby.h"
#include "core/Main.h"
#include "core/PHPServerLayer.h"
#include "core/TypedText.h"
#include "core/UDIDLoginWindow.h"
#include "core/WindowWidgets.h"
#include "engine/Runtime.h"
#include "platform/DeviceId.h"
#include "platform/PlatformSignIn.h"
#include "text/Split.h"
#include "ui/MessageBoxManager.h"
#include "ui/SFXManager.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/ObjectLifetime.h"

namespace game {

engine::SceneObject* LoginWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::AnimatedPanel(windowObject, "LoginPanel", kPanelId);

    engine::SceneObject* signInPage = WindowWidgets::Element(*panel, "LoginSelect", kLoginSelectRootId);
    WindowWidgets::Widget<widgets::Button>(*signInPage, "GoogleLoginBtn", kGoogleLoginButtonId);
    WindowWidgets::Widget<widgets::Button>(*signInPage, "GuestLoginBtn", kGuestLoginButtonId);
    WindowWidgets::Widget<widgets::Button>(*signInPage, "UDIDLoginBtn", kUDIDLoginButtonId);
    WindowWidgets::Widget<widgets::Button>(*signInPage, "LogoutBtn", kLogoutButtonId)->gameObject().SetActive(false);

    engine::SceneObject* serverPage = WindowWidgets::Element(*panel, "ServerSelect", kServerSelectRootId);
    WindowWidgets::Widget<widgets::Button>(*serverPage, "Server1Btn", kServer1ButtonId);
    WindowWidgets::Widget<widgets::Button>(*serverPage, "Server2Btn", kServer2ButtonId);
    WindowWidgets::Widget<widgets::Button>(*serverPage, "Server3Btn", kServer3ButtonId);
    return panel;
}

void LoginWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    m_LoginSelectRoot = ids->FindObjectInID(kLoginSelectRootId);
    m_ServerSelectRoot = ids->FindObjectInID(kServerSelectRootId);
    const struct {
        int id;
        const char* method;
    } bindings[] = {
        {kLogoutButtonId, "ClickLogout"},     {kGoogleLoginButtonId, "ClickGoogleLogin"},
        {kGuestLoginButtonId, "ClickGuestLogin"}, {kUDIDLoginButtonId, "ClickUDIDLogin"},
        {kServer1ButtonId, "ClickLogin1"},    {kServer2ButtonId, "ClickLogin2"},
        {kServer3ButtonId, "ClickLogin3"},
    };
    // Handlers are bound by method name as text, so renaming a Click method means changing its
    // string here too; the compiler will not notice a mismatch.
    for (const auto& binding : bindings) ids->SetButtonEvent(binding.id, &gameObject(), binding.method);
    SetShown(kUDIDLoginButtonId, m_TypedIdSignIn);
}

void LoginWindow::Start() {
    if (m_PlatformSignIn == nullptr) {
        runtime().log().Warning("sign-in window: no platform game service");
        // Passing false keeps OnCreationSignIn away from the null service and still opens the
        // sign-in page, so guest login stays within reach.
        OnCreationSignIn(false);
        return;
    }
    m_PlatformSignIn->Activate();
    m_PlatformSignIn->SignIn(WhileAlive(&LoginWindow::OnCreationSignIn));
}

// The platform's answer may come after this window is gone. The callback holds a weak token of the
// game object and drops the answer once that has expired, so the raw this is not used afterwards;
// a strong reference would keep the token alive and defeat the test.
std::function<void(bool)> LoginWindow::WhileAlive(void (LoginWindow::*completion)(bool)) {
    std::weak_ptr<void> alive = widgets::ObjectLifetime::Of(gameObject()).token();
    return [this, alive = std::move(alive), completion](bool success) {
        if (!alive.expired()) (this->*completion)(success);
    };
}

// Handles the sign-in tried at start. A usable account is saved for ClickGoogleLogin but not yet
// put in m_GoogleID, so the player still has to press a button. Failure queues no message, and the
// sign-in page opens either way.
void LoginWindow::OnCreationSignIn(bool success) {
    const std::string accountId = success ? m_PlatformSignIn->AccountId() : std::string();
    if (success && IsUsableSignInId(accountId)) {
        m_SaveGoogleID = accountId;
        m_GoogleUserNickName = m_PlatformSignIn->DisplayName();
        SetShown(kLogoutButtonId, true);
    } else {
        if (success) runtime().log().Warning("platform sign-in gave no usable account id");
        m_GoogleUserNickName = kDeviceLoginName;
    }
    OpenWindow(false);
}

// Shows one of the two pages and hides the other; the handlers also call it to turn the page while
// the window is already open.
void LoginWindow::OpenWindow(bool _isServerSelect) {
    if (Main::m_UDIDLoginWindow) Main::m_UDIDLoginWindow->CloseWindow();
    if (engine::SceneObject* page = m_ServerSelectRoot.get()) page->SetActive(_isServerSelect);
    if (engine::SceneObject* page = m_LoginSelectRoot.get()) page->SetActive(!_isServerSelect);
    WindowBase::OpenWindow();
}

void LoginWindow::ClickGoogleLogin() {
    if (m_PlatformSignIn == nullptr) {
        QueueMessage(kSignInFailText);
        return;
    }
    if (m_PlatformSignIn->IsSignedIn()) {
        // The account signed in by this button is not the one saved at creation.
        std::string accountId = IsUsableSignInId(m_SaveGoogleID) ? m_SaveGoogleID : m_PlatformSignIn->AccountId();
        if (!IsUsableSignInId(accountId)) {
            QueueMessage(kSignInFailText);
            return;
        }
        m_GoogleID = std::move(accountId);
        OpenWindow(true);
        return;
    }
    m_PlatformSignIn->SignIn(WhileAlive(&LoginWindow::OnButtonSignIn));
}

// A failed sign-in leaves accountId empty, which IsUsableSignInId refuses, so one test covers both
// failure and a bad id. m_GoogleID keeps its old value in that case.
void LoginWindow::OnButtonSignIn(bool success) {
    const std::string accountId = success ? m_PlatformSignIn->AccountId() : std::string();
    if (!IsUsableSignInId(accountId)) {
        QueueMessage(kSignInFailText);
        return;
    }
    m_GoogleID = accountId;
    OpenWindow(true);
}

void LoginWindow::ClickGuestLogin() {
    std::string deviceId = DeviceIdentifier();
    if (!IsUsableSignInId(deviceId)) {
        runtime().log().Warning("guest sign-in: no device identifier");
        return;
    }
    m_GoogleID = std::move(deviceId);
    OpenWindow(true);
}

void LoginWindow::ClickUDIDLogin() {
    if (!m_TypedIdSignIn) return;
    if (Main::m_UDIDLoginWindow) Main::m_UDIDLoginWindow->OpenWindow();
}

void LoginWindow::ClickLogout() {
    if (m_PlatformSignIn == nullptr || !m_PlatformSignIn->IsSignedIn()) return;
    m_PlatformSignIn->SignOut();
    QueueMessage(kLogoutText);
}

void LoginWindow::ClickLogin1() { ChooseServer(Main::m_PHPServerLayer ? Main::m_PHPServerLayer->Server1 : ""); }
void LoginWindow::ClickLogin2() { ChooseServer(Main::m_PHPServerLayer ? Main::m_PHPServerLayer->Server2 : ""); }
void LoginWindow::ClickLogin3() { ChooseServer(Main::m_PHPServerLayer ? Main::m_PHPServerLayer->Server3 : ""); }

void LoginWindow::ChooseServer(const std::string& address) {
    // The server page is reached only with a chosen id; without one nothing is sent.
    if (!IsUsableSignInId(m_GoogleID)) {
        OpenWindow(false);
        return;
    }
    if (Main::m_SFXManager) Main::m_SFXManager->PlaySound(kServerButtonSound, true, 1);
    CloseWindow();
    runtime().log().Debug("ClickLogin");
    // The address must be in place before the lobby's ClickLogin runs. With no server layer the
    // handlers pass an empty address, and this same null test keeps it from being stored.
    if (Main::m_PHPServerLayer) Main::m_PHPServerLayer->url = address;
    if (Main::m_Lobby) Main::m_Lobby->ClickLogin();
}

std::string LoginWindow::DeviceIdentifier() const { return m_DeviceId ? m_DeviceId->Get() : std::string(); }

// Refuses control characters, ids that TypedText finds unsendable, and blank ids such as three
// spaces. The id is tested but not trimmed, so spaces around it stay in the stored value.
bool LoginWindow::IsUsableSignInId(std::string_view id) {
    // The cast matters where char is signed: byte 0xC3 would read as -61, fall below 0x20 and be
    // refused as a control character.
    for (char c : id)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    // The id comes back in the login answer, which its separators would cut.
    return TypedText::IsSendable(id) && !text::Trim(id).empty();
}

void LoginWindow::SetShown(int id, bool shown) {
    if (Main::m_Vesk_IDManager == nullptr) return;
    if (engine::SceneObject* object = Main::m_Vesk_IDManager->FindObjectInID(id)) object->SetActive(shown);
}

void LoginWindow::QueueMessage(std::string text) { MessageBoxManager::QueuePlain(std::move(text)); }

}  // namespace game
