#include "union/UnionWindow.h"

#include "core/Main.h"
#include "core/WindowWidgets.h"
#include "data/UserData.h"
#include "social/ClanWindowSupport.h"
#include "ui/CommonFuctions.h"
#include "ui/OptionWindow.h"
#include "ui/TutorialType.h"
#include "ui/Vesk_MyPanelManager.h"
#include "union/Union_Member_Window.h"
#include "union/Union_MyUnionInfo_Window.h"
#include "union/Union_UnionList_Window.h"
#include "union/Union_UnionMaster_Window.h"
#include "widgets/Button.h"
#include "widgets/Toggle.h"

namespace game {

namespace {

constexpr const char* kTabNames[UnionWindow::kTabCount] = {"MyUnionInfoTab", "UnionMemberTab", "UnionListTab",
                                                           "UnionMasterTab"};
constexpr const char* kTabHandlers[UnionWindow::kTabCount] = {"ClickMyUnionInfo", "ClickUnionMember",
                                                              "ClickUnionList", "ClickUnionMaster"};

}  // namespace

void UnionWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::AnimatedPanel(windowObject, "UnionWindowPanel", kMainPanelId);
    WindowWidgets::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
    for (int tab = 0; tab < kTabCount; ++tab) {
        engine::SceneObject* object = WindowWidgets::Element(*panel, kTabNames[tab], kFirstTabId + tab);
        object->AddComponent<widgets::Toggle>();
        object->AddComponent<widgets::Button>();
    }
}

void UnionWindow::OnInitGUI() {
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

void UnionWindow::CloseTabWindows() {
    if (Main::m_Union_UnionList_Window != nullptr) Main::m_Union_UnionList_Window->CloseWindow();
    if (Main::m_Union_UnionMaster_Window != nullptr) Main::m_Union_UnionMaster_Window->CloseWindow();
    if (Main::m_Union_Member_Window != nullptr) Main::m_Union_Member_Window->CloseWindow();
    if (Main::m_Union_MyUnionInfo_Window != nullptr) Main::m_Union_MyUnionInfo_Window->CloseWindow();
}

void UnionWindow::ClickMyUnionInfo() {
    CloseTabWindows();
    if (Main::m_Union_MyUnionInfo_Window != nullptr) Main::m_Union_MyUnionInfo_Window->OpenWindow();
}

void UnionWindow::ClickUnionMember() {
    CloseTabWindows();
    if (Main::m_Union_Member_Window != nullptr) Main::m_Union_Member_Window->OpenWindow();
}

void UnionWindow::ClickUnionList() {
    CloseTabWindows();
    if (Main::m_Union_UnionList_Window != nullptr) Main::m_Union_UnionList_Window->OpenWindow();
}

void UnionWindow::ClickUnionMaster() {
    CloseTabWindows();
    if (Main::m_Union_UnionMaster_Window != nullptr) Main::m_Union_UnionMaster_Window->OpenWindow();
}

void UnionWindow::SetTabEnabled(int tab, bool enabled) {
    if (widgets::Button* button = m_TabBtns[static_cast<std::size_t>(tab)]) button->SetIsEnabled(enabled);
}

void UnionWindow::SetTabShown(int tab, bool shown) {
    if (widgets::Button* button = m_TabBtns[static_cast<std::size_t>(tab)]) button->gameObject().SetActive(shown);
}

void UnionWindow::UpdateTab() {
    SetTabEnabled(kMyUnionTab, true);
    const ClanData* clan = ClanWindowSupport::MyClan();
    if (clan == nullptr || clan->m_UnionIndex == -1) {
        // The join-request tab keeps its shown state.
        SetTabEnabled(kMemberTab, false);
        SetTabEnabled(kUnionListTab, true);
        SetTabEnabled(kMasterTab, false);
    } else {
        // The union list keeps its state.
        SetTabEnabled(kMemberTab, true);
        const bool master = Main::m_UserData != nullptr &&
                            Main::m_UserData->m_MyUnionData.isMaster(ClanWindowSupport::MyUserID());
        SetTabEnabled(kMasterTab, master);
        SetTabShown(kMasterTab, master);
    }
    for (widgets::Button* button : m_TabBtns) CommonFuctions::ActiveSubBtnState(button);
}

void UnionWindow::OpenWindow() {
    InitGUI();
    ClickMyUnionInfo();
    UpdateTab();
    if (m_MainPanel != nullptr) m_MainPanel->BringIn();
    m_isVisible = true;
    if (Main::m_OptionWindow != nullptr) Main::m_OptionWindow->ShowTutorialTalk(TutorialType::GUILD, false);
}

void UnionWindow::CloseWindow() {
    if (m_MainPanel != nullptr) m_MainPanel->Dismiss();
    m_isVisible = false;
}

}  // namespace game
