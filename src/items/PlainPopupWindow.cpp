/*
 * Opens a popup by binding, refreshing and only then activating its panel, and tracks visibility
 * even when no panel is bound.
 */
#include "items/PlainPopupWindow.h"

#include "engine/SceneObject.h"

namespace game {

void PlainPopupWindow::OpenWindow() {
    InitGUI();
    UpdateWindow();
    ShowPopup();
}

void PlainPopupWindow::CloseWindow() {
    m_isVisible = false;
    if (m_MainPanelObj) m_MainPanelObj->SetActive(false);
}

void PlainPopupWindow::ShowPopup() {
    m_isVisible = true;
    if (m_MainPanelObj) m_MainPanelObj->SetActive(true);
}

}  // namespace game
