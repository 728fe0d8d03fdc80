/*
 * Opens and closes a window by driving its main panel, if it has one, and keeping m_isVisible in
 * step.
 */
#include "ui/WindowBase.h"

#include "core/Main.h"
#include "ui/Vesk_MyPanelManager.h"

namespace game {

// Registers the flag by reference, so later changes to it need no further call.
WindowBase::WindowBase() { Main::m_WindowEvents.Add(*this, m_isVisible); }

WindowBase::~WindowBase() { Main::m_WindowEvents.Remove(*this); }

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
