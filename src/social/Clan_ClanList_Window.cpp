/*
 * Shows clans in pooled rows, finds them by name and asks to join one. Opening the tab or tapping
 * the search button starts a guarded request; its answer goes through
 * ClanWindowSupport::ApplyClanList, which changes m_ClanList and redraws by UpdateWindow. The
 * widgets are bound in OnInitGUI, so OpenWindow calls InitGUI before it touches them.
 */
#include "social/Clan_ClanList_Window.h"

#include <cmath>

#include "core/AnswerRecords.h"
#include "core/Main.h"
#include "core/RequestDictionary.h"
#include "core/SendGuard.h"
#include "core/TypedText.h"
#include "core/WindowWidgets.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "social/ClanListSlot.h"
#include "social/ClanWindowSupport.h"
#include "social/SocialRequest.h"
#include "text/Format.h"
#include "widgets/Button.h"
#include "widgets/TextInput.h"

namespace game {

void Clan_ClanList_Window::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::PlainPanel(windowObject, "ClanListPanel", kMainPanelId);
    WindowWidgets::Widget<widgets::TextInput>(*panel, "SearchClanNameInput", kSearchInputId);
    WindowWidgets::Widget<widgets::Button>(*panel, "SearchClanBtn", kSearchButtonId);
    // The row list built next refers to this prefab by its name, so the two strings must stay
    // equal.
    panel->runtime().resources().RegisterPrefab("ClanListRow", &ClanListSlot::BuildRow);
    PooledRowList::BuildWidgets(*panel, kScrollViewId, kGridId, kRowTemplateId, "ClanListRow");
}

void Clan_ClanList_Window::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    // Without the id manager the pointers stay null, which is why opening, closing and searching
    // test them first.
    if (ids == nullptr) return;
    m_MainPanelObject = ids->FindObjectInID(kMainPanelId);
    m_SearchClanNameInput = ids->FindInID<widgets::TextInput>(kSearchInputId);
    ids->SetButtonEvent(kSearchButtonId, &gameObject(), "ClickSearchClanBtn");
    m_Rows.Bind(*ids, kScrollViewId, kGridId, kRowTemplateId);
}

void Clan_ClanList_Window::OpenWindow() {
    InitGUI();
    // Started by name through the GC_MESSAGES entry, so a rename has to change both. The list is
    // not emptied here: the rows of the last opening stay until the answer comes.
    StartTask("REQ_getclanlist");
    if (m_MainPanelObject != nullptr) m_MainPanelObject->SetActive(true);
    m_isVisible = true;
}

void Clan_ClanList_Window::CloseWindow() {
    if (m_MainPanelObject != nullptr) m_MainPanelObject->SetActive(false);
    m_isVisible = false;
}

void Clan_ClanList_Window::Update() { m_Rows.Tick(runtime().time().deltaTime); }

void Clan_ClanList_Window::ClickSearchClanBtn() {
    if (m_SearchClanNameInput == nullptr || m_SearchClanNameInput->value().empty()) return;
    if (!TypedText::IsSendable(m_SearchClanNameInput->value())) {
        ClanWindowSupport::ShowNumbered(kUnsendableTextNumber);
        return;
    }
    StartTask(REQ_searchclanlist(m_SearchClanNameInput->value()));
}

engine::Task Clan_ClanList_Window::REQ_getclanlist() {
    return m_SendGuard.Guard(SendGuard::Intent("getclanlist"), SocialRequest::Send("getclanlist", {}));
}

engine::Task Clan_ClanList_Window::REQ_searchclanlist(std::string _ClanName) {
    // Built in its own statement because the next one moves _ClanName away; as arguments of one
    // call the two could be evaluated in either order.
    std::string intent = SendGuard::Intent("searchclanlist", _ClanName);
    return m_SendGuard.Guard(std::move(intent), SocialRequest::Send("searchclanlist", [name = std::move(_ClanName)](
                                                                                     RequestDictionary& keys) {
                                 keys.Add("ClanName", name);
                             }));
}

engine::Task Clan_ClanList_Window::REQ_addwantclanmember(int _ClanIndex) {
    // The clan index is part of the intent: asking clan 7 and then clan 9 makes two intents,
    // asking clan 7 twice makes the same one again.
    return m_SendGuard.Guard(SendGuard::Intent("addwantclanmember", _ClanIndex),
                             SocialRequest::Send("addwantclanmember", [_ClanIndex](RequestDictionary& keys) {
                                 keys.Add("WantClanIndex", _ClanIndex);
                             }));
}

void Clan_ClanList_Window::UpdateWindow() {
    m_Rows.Begin();
    // The index counts list positions, not rows taken, so a null from Take does not shift the rank
    // of the clans after it.
    for (std::size_t i = 0; i < m_ClanList.size(); ++i)
        if (ClanListSlot* row = m_Rows.Take<ClanListSlot>())
            row->SetData(m_ClanList[i], static_cast<int>(i), ClanListSlot::kClanListOwner);
    m_Rows.End();
}

// The offered clans and a search result share m_ClanList, so the answer that arrives last decides
// what is shown.
std::string Clan_ClanList_Window::RES_getclanlist(const std::string& _Result, const std::string& _text) {
    return ClanWindowSupport::ApplyClanList(*this, "getclanlist", _Result, _text, &ClanData::FromClanListRecord, m_ClanList);
}

std::string Clan_ClanList_Window::RES_searchclanlist(const std::string& _Result, const std::string& _text) {
    return ClanWindowSupport::ApplyClanList(*this, "searchclanlist", _Result, _text, &ClanData::FromClanListRecord,
                                            m_ClanList);
}

// Codes without a branch here change nothing and show no box; the code goes back to the caller as
// it came.
std::string Clan_ClanList_Window::RES_addwantclanmember(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") {
        SocialRequest::PlainBox("");
    } else if (_Result == "12") {
        ClanWindowSupport::ShowNumbered(149);
    } else if (_Result == "13") {
        ClanWindowSupport::ShowNumbered(150);
    } else if (_Result == "1") {
        AnswerRecords records = AnswerRecords::Parse(_text);
        for (AnswerRecord& record : records) {
            // The clan's name was typed by a player: shown as typed.
            if (record.Require(1))
                SocialRequest::PlainBox(text::Format("{0} 길드에 가입을 요청하였습니다.", TypedText::EscapeMarkup(record.Text(0))));
        }
        UpdateWindow();
    }
    return _Result;
}

}  // namespace game
