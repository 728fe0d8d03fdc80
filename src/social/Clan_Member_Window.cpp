/*
 * Shows the members of the player's clan and handles the expulsion of one. Opening empties
 * m_MemberList and starts the fetch; AddMemberInfo fills the list record by record, and
 * UpdateWindow turns it into rows. A successful "removeclanmember" answer takes the member out of
 * the same list and redraws.
 */
#include "social/Clan_Member_Window.h"

#include <algorithm>

#include "core/AnswerRecords.h"
#include "core/Main.h"
#include "core/RequestDictionary.h"
#include "core/SendGuard.h"
#include "core/WindowWidgets.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "social/ClanData.h"
#include "social/ClanMemberListSlot.h"
#include "social/ClanWindowSupport.h"
#include "social/SocialRequest.h"
#include "social/FriendListById.h"

namespace game {

void Clan_Member_Window::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::PlainPanel(windowObject, "ClanMemberPanel", kMainPanelId);
    // Registered under the name that the row list on the next line is given for its rows.
    panel->runtime().resources().RegisterPrefab("ClanMemberRow", &ClanMemberListSlot::BuildRow);
    PooledRowList::BuildWidgets(*panel, kScrollViewId, kGridId, kRowTemplateId, "ClanMemberRow");
}

void Clan_Member_Window::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanelObject = ids->FindObjectInID(kMainPanelId);
    m_Rows.Bind(*ids, kScrollViewId, kGridId, kRowTemplateId);
}

void Clan_Member_Window::OpenWindow() {
    InitGUI();
    m_MemberList.clear();
    // A reopening while the list is on its way asks nothing more: that
    // answer refills the list just emptied.
    StartTask(m_ListFetch.Run(m_SendGuard));
    if (m_MainPanelObject != nullptr) m_MainPanelObject->SetActive(true);
    m_isVisible = true;
}

void Clan_Member_Window::CloseWindow() {
    if (m_MainPanelObject != nullptr) m_MainPanelObject->SetActive(false);
    m_isVisible = false;
}

void Clan_Member_Window::Update() { m_Rows.Tick(runtime().time().deltaTime); }

void Clan_Member_Window::AddMemberInfo(FriendData _Data) {
    FriendListById::Replace(m_MemberList, std::move(_Data));
}

// Members behind the removed one move up a place: with positions 0, 1 and 2, removing 1 gives the
// last member position 1 at the next redraw.
void Clan_Member_Window::RemoveMemberList(const std::string& _UserID) {
    FriendListById::Remove(m_MemberList, _UserID);
}

// Only starts a new pass over the pooled rows; m_MemberList is untouched. Rows are then taken with
// GetEmptySlot, and m_Rows.End must close the pass.
void Clan_Member_Window::ClearList() { m_Rows.Begin(); }

// May return null, in which case the caller leaves that member without a row.
ClanMemberListSlot* Clan_Member_Window::GetEmptySlot() { return m_Rows.Take<ClanMemberListSlot>(); }

void Clan_Member_Window::UpdateWindow() {
    ClearList();
    // A member whose record carried a hero summary (an empty one included)
    // gets a row; the rank is the member's list position, so a skipped member
    // leaves a gap in the numbering.
    for (std::size_t i = 0; i < m_MemberList.size(); ++i) {
        // With three members of whom the second has no summary, the rows receive positions 0 and
        // 2.
        if (!m_MemberList[i].m_HasChar4Infos) continue;
        if (ClanMemberListSlot* row = GetEmptySlot()) row->SetData(m_MemberList[i], static_cast<int>(i));
    }
    m_Rows.End();
}

engine::Task Clan_Member_Window::REQ_removeclanmember(std::string _MemberID) {
    // Has to be built while _MemberID still holds its text, since the next statement moves it into
    // the lambda.
    std::string intent = SendGuard::Intent("removeclanmember", _MemberID);
    return m_SendGuard.Guard(std::move(intent), SocialRequest::Send("removeclanmember", [id = std::move(_MemberID)](
                                                                                       RequestDictionary& keys) {
                                 // Looked up as the keys are written, so index and security code
                                 // come from the same record at the same moment. Without a record
                                 // -1 and 0 are sent.
                                 const ClanData* clan = ClanWindowSupport::MyClan();
                                 keys.Add("ClanIndex", clan != nullptr ? clan->m_ClanIndex : -1);
                                 keys.Add("ClanSecurityCode", clan != nullptr ? clan->m_ClanSecurityCode : 0);
                                 keys.Add("RemoveMemberID", id);
                             }));
}

// The list changes only on "1"; "0" and "7" show a box and leave the rows alone.
std::string Clan_Member_Window::RES_removeclanmember(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") {
        SocialRequest::PlainBox("");
    } else if (_Result == "7") {
        SocialRequest::PlainBox("이미 탈퇴되었습니다.");
    } else if (_Result == "1") {
        AnswerRecords records = AnswerRecords::Parse(_text);
        for (AnswerRecord& record : records) {
            if (!record.Require(1)) continue;
            RemoveMemberList(record.Text(0));
            ClanWindowSupport::ShowNumbered(155);
        }
        // Drawn once after all records, since each removal can change the positions of the members
        // that remain.
        UpdateWindow();
    }
    return _Result;
}

}  // namespace game
