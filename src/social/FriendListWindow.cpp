/*
 * Shows the player's own card followed by the friends held in FriendManager, with the friend count
 * and buttons for search, requests, invite and refresh. BuildWidgets creates the widgets under
 * fixed ids, and OnInitGUI finds them by those ids and wires the buttons. Req_Info asks the
 * manager for fresh data but draws nothing itself; the cards change only when UpdateWindow runs,
 * which reads m_FriendList and leaves it unchanged.
 */
#include "social/FriendListWindow.h"

#include <algorithm>
#include <cmath>

#include "core/Main.h"
#include "core/WindowWidgets.h"
#include "data/CharacterManager.h"
#include "data/UserData.h"
#include "engine/Runtime.h"
#include "platform/Analytics.h"
#include "social/FriendListSlot.h"
#include "social/FriendManager.h"
#include "social/OtherFriendListWindow.h"
#include "social/SearchFriendListWindow.h"
#include "text/Format.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace game {

void FriendListWindow::BuildWidgets(engine::SceneObject& windowObject) {
    // The row list at the end is built from the prefab name kFriendRowPrefab, so the prefabs are
    // registered first.
    FriendListSlot::RegisterPrefabs(windowObject.runtime().resources());
    engine::SceneObject& panel = *WindowWidgets::AnimatedPanel(windowObject, "FriendListPanel", kPanelId);
    WindowWidgets::Widget<widgets::Button>(panel, "SearchBtn", kSearchButtonId);
    WindowWidgets::Widget<widgets::Button>(panel, "RequestsBtn", kRequestsButtonId);
    WindowWidgets::Widget<widgets::Button>(panel, "CloseBtn", kCloseButtonId);
    WindowWidgets::Widget<widgets::Button>(panel, "InviteBtn", kInviteButtonId);
    WindowWidgets::Widget<widgets::Button>(panel, "RefreshBtn", kRefreshButtonId);
    WindowWidgets::Widget<widgets::Label>(panel, "CountLabel", kCountLabelId);
    PooledRowList::BuildWidgets(panel, kScrollViewId, kGridId, kRowTemplateId, FriendListSlot::kFriendRowPrefab);
}

void FriendListWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    // Without the id manager the panel and count label stay null, so later code checks them before
    // use.
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    m_List.Bind(*ids, kScrollViewId, kGridId, kRowTemplateId);
    m_MaxFriendCntLabel = ids->FindInID<widgets::Label>(kCountLabelId);
    // The texts are the message names sent to this window's object; renaming a handler means
    // changing its text here too.
    ids->SetButtonEvent(kSearchButtonId, &gameObject(), "ClickSearchFriendBtn");
    ids->SetButtonEvent(kRequestsButtonId, &gameObject(), "ClickOtherFriendBtn");
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
    ids->SetButtonEvent(kInviteButtonId, &gameObject(), "ClickSendInviteBtn");
    ids->SetButtonEvent(kRefreshButtonId, &gameObject(), "ClickFriendListReflash");
}

void FriendListWindow::OpenWindow() {
    InitGUI();
    // The request is started, not waited for, so UpdateWindow draws the friends held at this
    // moment.
    StartTask(Req_Info());
    UpdateWindow();
    if (Main::m_Analytics != nullptr) Main::m_Analytics->LogScreen("Friend");
    if (m_MainPanel != nullptr) m_MainPanel->BringIn();
    m_isVisible = true;
}

engine::Task FriendListWindow::Req_Info() {
    if (Main::m_FriendManager == nullptr) co_return;
    co_await Main::m_FriendManager->GetFriendServerInfo();
}

// Puts the player's own data into the same record type as a friend's, so one card class draws
// both. The copied m_UserID is what makes SetData treat the card as the player's own.
// m_HasChar4Infos stays false, which does no harm because UpdateWindow tests it only for friends.
FriendData FriendListWindow::MakeMyFriendData() {
    FriendData mine;
    if (const UserData* user = Main::m_UserData) {
        const UserInfo& info = user->m_UserInfo;
        mine.m_UserID = info.m_ID;
        mine.m_UserName = info.m_NickName;
        mine.m_ClanName = user->m_MyClanData.m_ClanName;
        mine.m_CurBattleRating = info.m_BattleRating;
        mine.m_MaxBattleRating = info.m_MaxBattleRating;
        mine.m_CurSelectedChar = user->m_CurSelectedCharServerData;
        mine.m_FriendMessage = info.m_FriendMessage;
        mine.m_Exp = info.m_Exp;
        mine.m_ExpCharTableIndex = info.m_CurExpCharTableIndex;
        mine.m_ExpCharCurGrade = info.m_CurExpCharCurGrade;
    }
    if (const CharacterManager* heroes = Main::m_CharacterManager) mine.m_strChar4Infos = heroes->GetChar4Infos();
    // Converting a double outside the int32 range is undefined, so the time is cut to whole
    // seconds and clamped first: 1700000000.9 becomes 1700000000, and 3000000000 becomes
    // 2147483647.
    mine.m_iLastConnectTime = static_cast<std::int32_t>(std::clamp(std::trunc(Main::m_ServerTime), -2147483648.0, 2147483647.0));
    return mine;
}

void FriendListWindow::UpdateWindow() {
    InitGUI();
    m_List.Begin();
    // Taken before the loop, so the player's card comes ahead of the friends'.
    if (FriendListSlot* mine = m_List.Take<FriendListSlot>()) mine->SetData(MakeMyFriendData());
    FriendManager* friends = Main::m_FriendManager;
    std::size_t count = 0;
    if (friends != nullptr) {
        // Counted from the whole list, not from the cards. With 12 friends of whom 10 sent a
        // summary, 11 cards are asked for, the player's included, and the label starts with 12.
        count = friends->m_FriendList.size();
        // A friend whose record carried a hero summary gets a card, an empty
        // summary (no hero in the party) included; every friend is counted.
        for (const FriendData& f : friends->m_FriendList) {
            if (!f.m_HasChar4Infos) continue;
            // SetData takes the record by value, so a card keeps what it was given until the next
            // UpdateWindow, even if m_FriendList changes.
            if (FriendListSlot* card = m_List.Take<FriendListSlot>()) card->SetData(f);
        }
    }
    m_List.End();
    if (m_MaxFriendCntLabel != nullptr)
        m_MaxFriendCntLabel->SetText(text::Format("{0} / {1}", count, friends != nullptr ? friends->m_ServerFriendMaxCnt : 0));
}

void FriendListWindow::Update() { m_List.Tick(runtime().time().deltaTime); }

void FriendListWindow::ClickSearchFriendBtn() {
    if (Main::m_SearchFriendListWindow != nullptr) Main::m_SearchFriendListWindow->OpenWindow();
}

void FriendListWindow::ClickOtherFriendBtn() {
    if (Main::m_OtherFriendListWindow != nullptr) Main::m_OtherFriendListWindow->OpenWindow();
}

std::string FriendListWindow::InviteText() const {
    // Without user data the code falls back to 0. A code of 1234 ends the text with "친구코드 = 1234".
    const int code = Main::m_UserData != nullptr ? Main::m_UserData->m_UserInfo.m_RecomCode : 0;
    return "루멘베일던전 " + m_InviteLink + " " + text::Format("친구코드 = {0}", code);
}

void FriendListWindow::ClickSendInviteBtn() { m_ShareSheet.Share(InviteText()); }

void FriendListWindow::ClickFriendListReflash() {
    const double now = runtime().time().time;
    // A press exactly kRefreshInterval after the last accepted one is still ignored. An ignored
    // press leaves the stored time alone, so repeated pressing does not push the next refresh
    // back. The request made by OpenWindow does not count here.
    if (now - fLastReflashTime <= kRefreshInterval) return;
    fLastReflashTime = now;
    StartTask(Req_Info());
}

}  // namespace game
