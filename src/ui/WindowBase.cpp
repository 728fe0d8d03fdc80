#include "ui/WindowBase.h"

#include "ui/Vesk_MyPanelManager.h"

namespace game {

void WindowBase::InitGUI() {
    if (m_InitGUI) return;
    m_InitGUI = true;
    OnInitGUI();
}

void WindowBase::OpenWindow() {
    UpdateWindow();
    if (m_MainPanel != nullptr) m_MainPanel->BringIn();
    m_isVisible = true;
}

void WindowBase::CloseWindow() {
    if (m_MainPanel != nullptr) m_MainPanel->Dismiss();
    m_isVisible = false;
}

}  // namespace game
