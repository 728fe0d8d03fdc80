#include "social/ClanWindow.h"

#include "core/Main.h"
#include "core/WindowWidgets.h"
#include "social/ClanData.h"
#include "social/ClanWindowSupport.h"
#include "social/Clan_ClanList_Window.h"
#include "social/Clan_ClanMaster_Window.h"
#include "social/Clan_Member_Window.h"
#include "social/Clan_MyClanInfo_Window.h"
#include "ui/CommonFuctions.h"
#include "ui/OptionWindow.h"
#include "ui/TutorialType.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/Toggle.h"

namespace game {

namespace {

constexpr const char* kTabNames[ClanWindow::kTabCount] = {"MyClanInfoTab", "ClanMemberTab", "ClanListTab",
                                                          "ClanMasterTab"};
constexpr const char* kTabHandlers[ClanWindow::kTabCount] = {"ClickMyClanInfo", "ClickClanMember", "ClickClanList",
                                                             "ClickClanMaster"};

}  // namespace

void ClanWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::AnimatedPanel(windowObject, "ClanWindowPanel", kMainPanelId);
    WindowWidgets::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
    for (int tab = 0; tab < kTabCount; ++tab) {
        engine::SceneObject* object = WindowWidgets::Element(*panel, kTabNames[tab], kFirstTabId + tab);
        object->AddComponent<widgets::Toggle>();
        object->AddComponent<widgets::Button>();
    }
}

void ClanWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kMainPanelId);
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
    for (int tab = 0; tab < kTabCount; ++tab) {
        m_TabToggles[static_cast<std::size_t>(tab)] = ids->FindInID<widgets::Toggle>(kFirstTabId + tab);
        m_TabBtns[static_cast<std::size_t>(tab)] = ids->FindInID<widgets::Button>(kFirstTabId + tab);
        ids->SetButtonEvent(kFirstTabId + tab, &gameObject(), kTabHandlers[tab]);
    }
}

void ClanWindow::CloseTabWindows() {
    if (Main::m_Clan_ClanList_Window != nullptr) Main::m_Clan_ClanList_Window->CloseWindow();
    if (Main::m_Clan_ClanMaster_Window != nullptr) Main::m_Clan_ClanMaster_Window->CloseWindow();
    if (Main::m_Clan_Member_Window != nullptr) Main::m_Clan_Member_Window->CloseWindow();
    if (Main::m_Clan_MyClanInfo_Window != nullptr) Main::m_Clan_MyClanInfo_Window->CloseWindow();
}

void ClanWindow::ClickMyClanInfo() {
    CloseTabWindows();
    if (Main::m_Clan_MyClanInfo_Window != nullptr) Main::m_Clan_MyClanInfo_Window->OpenWindow();
}

void ClanWindow::ClickClanMember() {
    CloseTabWindows();
    if (Main::m_Clan_Member_Window != nullptr) Main::m_Clan_Member_Window->OpenWindow();
}

void ClanWindow::ClickClanList() {
    CloseTabWindows();
    if (Main::m_Clan_ClanList_Window != nullptr) Main::m_Clan_ClanList_Window->OpenWindow();
}

void ClanWindow::ClickClanMaster() {
    CloseTabWindows();
    if (Main::m_Clan_ClanMaster_Window != nullptr) Main::m_Clan_ClanMaster_Window->OpenWindow();
}

void ClanWindow::SetTabEnabled(int tab, bool enabled) {
    if (widgets::Button* button = m_TabBtns[static_cast<std::size_t>(tab)]) button->SetIsEnabled(enabled);
}

void ClanWindow::SetTabShown(int tab, bool shown) {
    if (widgets::Button* button = m_TabBtns[static_cast<std::size_t>(tab)]) button->gameObject().SetActive(shown);
}

void ClanWindow::OpenWindow() {
    InitGUI();
    ClickMyClanInfo();
    for (int tab = 0; tab < kTabCount; ++tab)
        if (widgets::Toggle* toggle = m_TabToggles[static_cast<std::size_t>(tab)]) toggle->SetValue(tab == kMyClanTab);
    SetTabEnabled(kMyClanTab, true);
    if (ClanWindowSupport::MyClanIndex() == -1) {
        SetTabEnabled(kMemberTab, false);
        SetTabEnabled(kClanListTab, true);
        SetTabEnabled(kMasterTab, false);
    } else {
        SetTabEnabled(kMemberTab, true);
        SetTabEnabled(kMasterTab, true);
        const bool master = ClanWindowSupport::IsMyClanMaster();
        SetTabEnabled(kMasterTab, master);
        SetTabShown(kMasterTab, master);
    }
    for (widgets::Button* button : m_TabBtns) CommonFuctions::ActiveSubBtnState(button);
    if (m_MainPanel != nullptr) m_MainPanel->BringIn();
    m_isVisible = true;
    if (Main::m_OptionWindow != nullptr) Main::m_OptionWindow->ShowTutorialTalk(TutorialType::GUILD, false);
}

void ClanWindow::CloseWindow() {
    if (m_MainPanel != nullptr) m_MainPanel->Dismiss();
    m_isVisible = false;
}

}  // namespace game
