/*
 * Runs a panel with four tabs, each standing for a separate window, with everything that differs
 * between screens read from a Config. Build creates the widgets under the configured ids, and
 * OnInitGUI later finds them by the same ids and ties the buttons to messages. A tab press arrives
 * as one of those messages and ends in ClickTab, which closes all four tab windows before opening
 * one. UpdateTab decides separately which tabs can be pressed.
 */
#include "social/GroupBoardWindow.h"

#include "core/Main.h"
#include "core/WindowWidgets.h"
#include "ui/CommonFuctions.h"
#include "ui/OptionWindow.h"
#include "ui/TutorialType.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/Toggle.h"

namespace game {

// The config is kept by reference, so it must outlive the window. The handler names given to the
// message table are the ones OnInitGUI attaches to the tab buttons; the base window's table is
// chained behind them and brings "CloseWindow".
GroupBoardWindow::GroupBoardWindow(const Config& config)
    : m_Config(config),
      m_Messages({engine::Method(config.tabHandlers[0], &GroupBoardWindow::ClickTab0),
                  engine::Method(config.tabHandlers[1], &GroupBoardWindow::ClickTab1),
                  engine::Method(config.tabHandlers[2], &GroupBoardWindow::ClickTab2),
                  engine::Method(config.tabHandlers[3], &GroupBoardWindow::ClickTab3)},
                 &WindowBase::StaticMessages()) {}

void GroupBoardWindow::Build(engine::SceneObject& windowObject, const Config& config) {
    engine::SceneObject* panel = WindowWidgets::AnimatedPanel(windowObject, config.panelName, config.mainPanelId);
    WindowWidgets::Widget<widgets::Button>(*panel, "CloseBtn", config.closeButtonId);
    for (int tab = 0; tab < kTabCount; ++tab) {
        engine::SceneObject* object =
            WindowWidgets::Element(*panel, config.tabNames[static_cast<std::size_t>(tab)], config.firstTabId + tab);
        // Toggle and button sit on the same object, so one id finds either of them.
        object->AddComponent<widgets::Toggle>();
        object->AddComponent<widgets::Button>();
    }
}

void GroupBoardWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    // Without the id manager the widget pointers stay null, which the methods below check for
    // before they use a panel, toggle or button.
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(m_Config.mainPanelId);
    ids->SetButtonEvent(m_Config.closeButtonId, &gameObject(), "CloseWindow");
    for (int tab = 0; tab < kTabCount; ++tab) {
        const auto index = static_cast<std::size_t>(tab);
        m_TabToggles[index] = ids->FindInID<widgets::Toggle>(m_Config.firstTabId + tab);
        m_TabBtns[index] = ids->FindInID<widgets::Button>(m_Config.firstTabId + tab);
        ids->SetButtonEvent(m_Config.firstTabId + tab, &gameObject(), m_Config.tabHandlers[index]);
    }
}

void GroupBoardWindow::CloseTabWindows() const {
    const std::array<WindowBase*, kTabCount> windows = m_Config.tabWindows();
    for (int tab : {kListTab, kMasterTab, kMemberTab, kMyGroupTab})
        if (WindowBase* window = windows[static_cast<std::size_t>(tab)]) window->CloseWindow();
}

// The pressed tab's own window is closed too, so pressing an open tab opens it afresh. The window
// pointers are asked for on each press and not stored.
void GroupBoardWindow::ClickTab(int tab) {
    CloseTabWindows();
    if (WindowBase* window = m_Config.tabWindows()[static_cast<std::size_t>(tab)]) window->OpenWindow();
}

void GroupBoardWindow::SetTabEnabled(int tab, bool enabled) {
    if (widgets::Button* button = m_TabBtns[static_cast<std::size_t>(tab)]) button->SetIsEnabled(enabled);
}

void GroupBoardWindow::SetTabShown(int tab, bool shown) {
    if (widgets::Button* button = m_TabBtns[static_cast<std::size_t>(tab)]) button->gameObject().SetActive(shown);
}

// Without a group, tabs 0 and 2 can be pressed and 1 and 3 cannot. In a group, tabs 0 and 1 can,
// and tab 3 is enabled and shown for the master, disabled and hidden for other members. Call it
// again whenever the group or the master changes.
void GroupBoardWindow::UpdateTab() {
    SetTabEnabled(kMyGroupTab, true);
    if (!m_Config.inGroup()) {
        // The join-request tab keeps its shown state.
        SetTabEnabled(kMemberTab, false);
        SetTabEnabled(kListTab, true);
        SetTabEnabled(kMasterTab, false);
    } else {
        // The group list keeps its state.
        SetTabEnabled(kMemberTab, true);
        const bool master = m_Config.isGroupMaster();
        SetTabEnabled(kMasterTab, master);
        SetTabShown(kMasterTab, master);
    }
    // Comes last, when the enabled states above are settled.
    for (widgets::Button* button : m_TabBtns) CommonFuctions::ActiveSubBtnState(button);
}

void GroupBoardWindow::OpenWindow() {
    // Must run first: it is what leads to OnInitGUI, which fills the toggles, buttons and panel
    // used below.
    InitGUI();
    ClickTab(kMyGroupTab);
    if (m_Config.resetTogglesOnOpen)
        for (int tab = 0; tab < kTabCount; ++tab)
            if (widgets::Toggle* toggle = m_TabToggles[static_cast<std::size_t>(tab)])
                toggle->SetValue(tab == kMyGroupTab);
    UpdateTab();
    if (m_MainPanel != nullptr) m_MainPanel->BringIn();
    m_isVisible = true;
    if (Main::m_OptionWindow != nullptr) Main::m_OptionWindow->ShowTutorialTalk(TutorialType::GUILD, false);
}

// Only the frame is dismissed here; the tab windows are closed by ClickTab at the next opening.
void GroupBoardWindow::CloseWindow() {
    if (m_MainPanel != nullptr) m_MainPanel->Dismiss();
    m_isVisible = false;
}

}  // namespace game
