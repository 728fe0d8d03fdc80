/*
 * Lists the players who asked to join and lets the master accept one, refuse one or refuse all.
 * Opening empties m_WantJoinUserList and starts the fetch; requesters come in through
 * AddWantJoinUserInfo and become rows at the next UpdateWindow. Each request carries the clan's
 * index and security code from MasterKeys, and its answer handler takes the players concerned out
 * of the list before redrawing.
 */
#include "social/Clan_ClanMaster_Window.h"

#include <algorithm>

#include "core/AnswerRecords.h"
#include "core/FriendType.h"
#include "core/Main.h"
#include "core/PHPServerLayer.h"
#include "core/RequestDictionary.h"
#include "core/SendGuard.h"
#include "core/WindowWidgets.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "social/ClanData.h"
#include "social/ClanWantMemberListSlot.h"
#include "social/ClanWindowSupport.h"
#include "social/SocialRequest.h"
#include "widgets/Button.h"
#include "social/FriendListById.h"

namespace game {

namespace {

// "ClanIndex" and "ClanSecurityCode" of the player's clan, then the request's own key.
std::function<void(RequestDictionary&)> MasterKeys(const char* key = nullptr, std::string userId = {}) {
    // The clan is looked up when the keys are written, not when MasterKeys is called, so index and
    // code are those held at that moment. The user id is owned by the lambda, but the key name is
    // a bare pointer and must outlive it, as a string literal does.
    return [key, id = std::move(userId)](RequestDictionary& keys) {
        const ClanData* clan = ClanWindowSupport::MyClan();
        // Without a clan record the request still carries both keys, with -1 and 0.
        keys.Add("ClanIndex", clan != nullptr ? clan->m_ClanIndex : -1);
        keys.Add("ClanSecurityCode", clan != nullptr ? clan->m_ClanSecurityCode : 0);
        // Refusing everyone passes no key, so its request ends with the two clan keys.
        if (key != nullptr) keys.Add(key, id);
    };
}

}  // namespace

void Clan_ClanMaster_Window::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::PlainPanel(windowObject, "ClanMasterPanel", kMainPanelId);
    WindowWidgets::Widget<widgets::Button>(*panel, "RemoveAllBtn", kRemoveAllButtonId);
    panel->runtime().resources().RegisterPrefab("ClanWantMemberRow", &ClanWantMemberListSlot::BuildRow);
    PooledRowList::BuildWidgets(*panel, kScrollViewId, kGridId, kRowTemplateId, "ClanWantMemberRow");
}

void Clan_ClanMaster_Window::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanelObject = ids->FindObjectInID(kMainPanelId);
    // The string must match the name in GC_MESSAGES, by which the click finds its method.
    ids->SetButtonEvent(kRemoveAllButtonId, &gameObject(), "ClickRemoveAll");
    m_Rows.Bind(*ids, kScrollViewId, kGridId, kRowTemplateId);
}

void Clan_ClanMaster_Window::OpenWindow() {
    // Has to come first: the UpdateWindow below already draws through m_Rows, which is bound in
    // OnInitGUI.
    InitGUI();
    m_WantJoinUserList.clear();
    // The rows of the last opening go at once: until the answer lists the
    // requesters again, an old row must not accept or refuse anyone.
    UpdateWindow();
    // A reopening while the list is on its way asks nothing more: that
    // answer refills the list just emptied.
    StartTask(m_ListFetch.Run(m_SendGuard));
    if (m_MainPanelObject != nullptr) m_MainPanelObject->SetActive(true);
    m_isVisible = true;
}

void Clan_ClanMaster_Window::CloseWindow() {
    if (m_MainPanelObject != nullptr) m_MainPanelObject->SetActive(false);
    m_isVisible = false;
}

void Clan_ClanMaster_Window::Update() { m_Rows.Tick(runtime().time().deltaTime); }

// A player whose record arrives twice still has one entry. The rows do not change until
// UpdateWindow runs.
void Clan_ClanMaster_Window::AddWantJoinUserInfo(FriendData _Data) {
    FriendListById::Replace(m_WantJoinUserList, std::move(_Data));
}

void Clan_ClanMaster_Window::RemoveWantJoinUserList(const std::string& _UserID) {
    FriendListById::Remove(m_WantJoinUserList, _UserID);
}

void Clan_ClanMaster_Window::UpdateWindow() {
    m_Rows.Begin();
    // A requester whose record carried no hero summary stays listed without a row.
    for (const FriendData& requester : m_WantJoinUserList) {
        if (!requester.m_HasChar4Infos) continue;
        if (ClanWantMemberListSlot* row = m_Rows.Take<ClanWantMemberListSlot>()) row->SetData(requester);
    }
    m_Rows.End();
}

void Clan_ClanMaster_Window::ClickRemoveAll() { StartTask(REQ_removewantclanmemberall()); }

engine::Task Clan_ClanMaster_Window::REQ_addclanmember(std::string _UserID) {
    // Taken from _UserID before the next statement moves it into the keys.
    std::string intent = SendGuard::Intent("addclanmember", _UserID);
    return m_SendGuard.Guard(std::move(intent),
                             SocialRequest::Send("addclanmember", MasterKeys("AddMemberID", std::move(_UserID))));
}

engine::Task Clan_ClanMaster_Window::REQ_removewantclanmember(std::string _UserID) {
    // The command is part of the intent, so refusing a player and accepting the same player count
    // as two different intents.
    std::string intent = SendGuard::Intent("removewantclanmember", _UserID);
    return m_SendGuard.Guard(std::move(intent), SocialRequest::Send("removewantclanmember",
                                                                    MasterKeys("RemoveWantMemberID", std::move(_UserID))));
}

engine::Task Clan_ClanMaster_Window::REQ_removewantclanmemberall() {
    return m_SendGuard.Guard(SendGuard::Intent("removewantclanmemberall"),
                             SocialRequest::Send("removewantclanmemberall", MasterKeys()));
}

// Only "1" changes the list. After "0" or "12" the requester keeps the row, so the master can try
// again.
std::string Clan_ClanMaster_Window::RES_addclanmember(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") {
        SocialRequest::PlainBox("");
    } else if (_Result == "12") {
        ClanWindowSupport::ShowNumbered(149);
    } else if (_Result == "1") {
        AnswerRecords records = AnswerRecords::Parse(_text);
        for (AnswerRecord& record : records) {
            // A record without its first field is passed over alone; the others in the answer
            // still apply.
            if (!record.Require(1)) continue;
            const std::string userId = record.Text(0);
            RemoveWantJoinUserList(userId);
            // The new member's record joins the member list through its answer.
            if (PHPServerLayer* server = Main::m_PHPServerLayer)
                StartTask(server->REQ_OtherUserInfo(userId, FriendType::ClanMember));
            // Queued inside the loop: an answer with two usable records shows message 151 twice.
            ClanWindowSupport::ShowNumbered(151);
        }
        // One redraw after the loop covers all removals.
        UpdateWindow();
    }
    return _Result;
}

std::string Clan_ClanMaster_Window::RES_removewantclanmember(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") {
        SocialRequest::PlainBox("");
    } else if (_Result == "1") {
        AnswerRecords records = AnswerRecords::Parse(_text);
        // A single refusal queues no box; the row's disappearance is the only sign of success
        // here.
        for (AnswerRecord& record : records)
            if (record.Require(1)) RemoveWantJoinUserList(record.Text(0));
        UpdateWindow();
    }
    return _Result;
}

std::string Clan_ClanMaster_Window::RES_removewantclanmemberall(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") {
        SocialRequest::PlainBox("");
    } else if (_Result == "1") {
        AnswerRecords records = AnswerRecords::Parse(_text);
        // The fields of the records are not read, only their presence counts: with no record the
        // list stays as it is and message 152 is not queued.
        for (std::size_t i = 0; i < records.size(); ++i) {
            m_WantJoinUserList.clear();
            ClanWindowSupport::ShowNumbered(152);
        }
        UpdateWindow();
    }
    return _Result;
}

}  // namespace game
