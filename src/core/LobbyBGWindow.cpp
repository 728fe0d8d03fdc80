/*
 * Shows and hides the sign-in background by switching its root object, which carries a title and a
 * status label. Initialising finds root and label by id and then places the title, in that order
 * because the title needs the root as its parent. Without a root, opening and closing only change
 * the visible flag.
 */
#include "core/LobbyBGWindow.h"

#include "core/Main.h"
#include "core/WindowWidgets.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "widgets/Label.h"

namespace game {

void LobbyBGWindow::OnInitGUI() {
    if (Vesk_IDManager* ids = Main::m_Vesk_IDManager) {
        m_MainPanelObj = ids->FindObjectInID(kRootId);
        m_LoginStateLabel = ids->FindInID<widgets::Label>(kLoginStateLabelId);
    }
    LoadTitle();
}

void LobbyBGWindow::LoadTitle() {
    // Without the root the title would stay behind at the scene root.
    if (m_MainPanelObj == nullptr) return;
    engine::SceneObject* title = runtime().resources().Instantiate(kTitleResourceName, m_MainPanelObj);
    if (title == nullptr) return;
    m_pTitleObj = title;
    engine::Transform& pose = title->transform();
    // Replaces whatever pose the resource brings along.
    pose.localPosition = engine::Vector3::Zero();
    pose.localEulerAngles = engine::Vector3::Zero();
    pose.localScale = engine::Vector3(kTitleScale, kTitleScale, 1);
}

void LobbyBGWindow::SetLoadingText(const std::string& text) {
    if (m_LoginStateLabel != nullptr) m_LoginStateLabel->SetText(text);
}

void LobbyBGWindow::OpenWindow() {
    if (m_MainPanelObj != nullptr) m_MainPanelObj->SetActive(true);
    m_isVisible = true;
}

void LobbyBGWindow::CloseWindow() {
    m_isVisible = false;
    if (m_MainPanelObj == nullptr) return;
    m_MainPanelObj->SetActive(false);
    if (engine::SceneObject* title = m_pTitleObj.get()) title->Destroy();
    // Cleared along with the object, so a later close finds no title and has nothing to destroy.
    m_pTitleObj = nullptr;
}

engine::SceneObject* LobbyBGWindow::BuildWidgets(engine::SceneObject& windowObject) {
    // The ids here are the ones OnInitGUI searches for.
    engine::SceneObject* root = WindowWidgets::PlainPanel(windowObject, "LobbyBG", kRootId);
    WindowWidgets::Widget<widgets::Label>(*root, "LoginStateLabel", kLoginStateLabelId);
    return root;
}

}  // namespace game
