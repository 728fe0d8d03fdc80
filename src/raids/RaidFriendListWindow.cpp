/*
 * Lets the player pick friends for a raid. Opening the window clears the choice, fetches the
 * friends if that was not done yet, and draws a row for each one that can be lent. Ticking a row
 * comes back through ClickCheckbtn, which keeps m_SelectedFriendList in step with the boxes. That
 * list outlives closing, so it can still be read as text for the raid request, while
 * m_RaidUsedFriendList decides who is left out of the rows.
 */
#include "raids/RaidFriendListWindow.h"

#include <algorithm>

#include "core/Main.h"
#include "core/WindowWidgets.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "platform/Analytics.h"
#include "raids/DefenseTownWindow.h"
#include "raids/RaidFriendListSlot.h"
#include "social/ClanWindowSupport.h"
#include "social/FriendManager.h"
#include "text/Split.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/Toggle.h"

namespace game {

void RaidFriendListWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::AnimatedPanel(windowObject, "RaidFriendListPanel", kMainPanelId);
    WindowWidgets::Widget<widgets::Button>(*panel, "StartRaidBtn", kStartButtonId);
    WindowWidgets::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
    // The row prefab is registered under the name the pooled list is given on the next line, so
    // both texts must be the same.
    panel->runtime().resources().RegisterPrefab("RaidFriendRow", &RaidFriendListSlot::BuildRow);
    PooledRowList::BuildWidgets(*panel, kScrollViewId, kGridId, kRowTemplateId, "RaidFriendRow");
}

void RaidFriendListWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kMainPanelId);
    ids->SetButtonEvent(kStartButtonId, &gameObject(), "ClickStartRaidBtn");
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
    m_Rows.Bind(*ids, kScrollViewId, kGridId, kRowTemplateId);
}

void RaidFriendListWindow::OpenWindow() {
    InitGUI();
    // Cleared before UpdateWindow, which checks the box of each friend still in this list;
    // otherwise the last choice would come back ticked.
    m_SelectedFriendList.clear();
    GetFriendList();
    // The fetch above is not awaited, so this draws the friends known at this moment, possibly
    // none on the first opening.
    UpdateWindow();
    if (Main::m_Analytics != nullptr) Main::m_Analytics->LogScreen("Friend");
    if (m_MainPanel != nullptr) m_MainPanel->BringIn();
    m_isVisible = true;
}

void RaidFriendListWindow::CloseWindow() {
    if (m_MainPanel != nullptr) m_MainPanel->Dismiss();
    m_isVisible = false;
}

void RaidFriendListWindow::Update() { m_Rows.Tick(runtime().time().deltaTime); }

void RaidFriendListWindow::GetFriendList() {
    if (!m_CallOnce) return;
    // Cleared before the fetch starts, so opening the window again while it runs sends no second
    // one.
    m_CallOnce = false;
    StartTask(Req_Info());
}

engine::Task RaidFriendListWindow::Req_Info() {
    FriendManager* friends = Main::m_FriendManager;
    if (friends == nullptr) co_return;
    engine::Task fetch = friends->GetFriendServerInfo();
    co_await std::move(fetch);
}

void RaidFriendListWindow::UpdateWindow() {
    m_Rows.Begin();
    if (FriendManager* friends = Main::m_FriendManager)
        for (const FriendData& entry : friends->m_FriendList) {
            // A friend without a hero summary has no party to lend; an empty summary is a party of none.
            if (entry.m_UserID.empty() || !entry.m_HasChar4Infos || isUsedFriendID(entry.m_UserID)) continue;
            if (RaidFriendListSlot* row = m_Rows.Take<RaidFriendListSlot>())
                row->SetData(entry, isSelectedFriend(entry.m_UserID));
        }
    m_Rows.End();
}

void RaidFriendListWindow::ClickCheckbtn(RaidFriendListSlot* _Slot) {
    if (_Slot == nullptr || _Slot->m_CheckBox == nullptr) return;
    const FriendData& chosen = _Slot->m_pFriendData;
    if (_Slot->m_CheckBox->value()) {
        // A friend already chosen is not added again, so an id takes up one of the three places at
        // most.
        if (isSelectedFriend(chosen.m_UserID)) return;
        if (m_SelectedFriendList.size() < kMaxSelectedFriends) {
            // Stores a copy, since the row may be given to another friend at the next redraw.
            m_SelectedFriendList.push_back(chosen);
        } else {
            ClanWindowSupport::ShowNumbered(192);
            // With three chosen, a fourth tick is refused and the box is set back. SetChecked does
            // not call this method again, so the refusal is not taken for a removal.
            _Slot->SetChecked(false);
        }
    } else {
        auto found = std::find_if(m_SelectedFriendList.begin(), m_SelectedFriendList.end(),
                                  [&](const FriendData& f) { return f.m_UserID == chosen.m_UserID; });
        // Erasing keeps the order of the rest: after choosing A, B, C and dropping B, the list is
        // A, C.
        if (found != m_SelectedFriendList.end()) m_SelectedFriendList.erase(found);
    }
}

void RaidFriendListWindow::ClickStartRaidBtn() {
    // The raid window is called while the choice is intact; CloseWindow leaves the list alone as
    // well.
    if (Main::m_DefenseTownWindow != nullptr) Main::m_DefenseTownWindow->ClickEnterBattle();
    CloseWindow();
}

std::string RaidFriendListWindow::GetCurUsedFriendListString() const {
    std::string text;
    // Ids A7 and B2 give the text A7,B2, with a comma at the end as well.
    for (const FriendData& chosen : m_SelectedFriendList) text += chosen.m_UserID + ",";
    return text;
}

void RaidFriendListWindow::UpdateRaidUsedFriendList(const std::string& _List) {
    m_RaidUsedFriendList.clear();
    for (std::string& item : text::Split(_List, ','))
        if (item.size() > 1) m_RaidUsedFriendList.push_back(std::move(item));
}

bool RaidFriendListWindow::isUsedFriendID(const std::string& _UserID) const {
    return std::find(m_RaidUsedFriendList.begin(), m_RaidUsedFriendList.end(), _UserID) != m_RaidUsedFriendList.end();
}

bool RaidFriendListWindow::isSelectedFriend(const std::string& _UserID) const {
    return std::any_of(m_SelectedFriendList.begin(), m_SelectedFriendList.end(),
                       [&](const FriendData& f) { return f.m_UserID == _UserID; });
}

}  // namespace game
