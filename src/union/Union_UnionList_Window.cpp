/*
 * Shows unions to join, either the general list or the result of a name search, and sends the
 * application for one of them. Both lists come in through ApplyUnionListAnswer and replace the
 * same m_UnionList, from which UpdateWindow fills the pooled rows. The three requests share
 * m_SendGuard, with an intent for each command and its argument. OnInitGUI has to bind the widgets
 * before rows can be drawn.
 */
#include "union/Union_UnionList_Window.h"

#include "core/AnswerRecords.h"
#include "core/Main.h"
#include "core/RequestDictionary.h"
#include "core/TypedText.h"
#include "core/WindowWidgets.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "social/ClanData.h"
#include "social/ClanRowParts.h"
#include "social/ClanWindowSupport.h"
#include "social/SocialRequest.h"
#include "text/Format.h"
#include "core/NumberedMessage.h"
#include "union/UnionListSlot.h"
#include "widgets/Button.h"
#include "widgets/TextInput.h"

namespace game {

void Union_UnionList_Window::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::PlainPanel(windowObject, "UnionListPanel", kMainPanelId);
    WindowWidgets::Widget<widgets::TextInput>(*panel, "SearchUnionNameInput", kSearchInputId);
    WindowWidgets::Widget<widgets::Button>(*panel, "SearchUnionBtn", kSearchButtonId);
    // The row builder is registered under the very name that the row list is given on the next
    // line; the two strings must stay equal.
    panel->runtime().resources().RegisterPrefab("UnionListRow", &UnionListSlot::BuildRow);
    PooledRowList::BuildWidgets(*panel, kScrollViewId, kGridId, kRowTemplateId, "UnionListRow");
}

// Without the id manager nothing is bound. The search field then stays as it was, and
// ClickSearchUnionBtn tests it for null.
void Union_UnionList_Window::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanelObject = ids->FindObjectInID(kMainPanelId);
    m_SearchUnionNameInput = ids->FindInID<widgets::TextInput>(kSearchInputId);
    // The button reaches the window by the message name, so renaming the method means changing
    // this string as well.
    ids->SetButtonEvent(kSearchButtonId, &gameObject(), "ClickSearchUnionBtn");
    m_Rows.Bind(*ids, kScrollViewId, kGridId, kRowTemplateId);
}

// m_UnionList is not emptied here, so the unions of the last answer are kept until a new one
// replaces them.
void Union_UnionList_Window::OpenWindow() {
    InitGUI();
    StartTask(REQ_getunionlist());
    ClanRowParts::SetShown(m_MainPanelObject, true);
    m_isVisible = true;
}

void Union_UnionList_Window::CloseWindow() {
    ClanRowParts::SetShown(m_MainPanelObject, false);
    m_isVisible = false;
}

void Union_UnionList_Window::Update() { m_Rows.Tick(runtime().time().deltaTime); }

// An empty field is passed over silently, while text that cannot be sent brings a numbered
// message. Neither sends a request.
void Union_UnionList_Window::ClickSearchUnionBtn() {
    if (m_SearchUnionNameInput == nullptr || m_SearchUnionNameInput->value().empty()) return;
    if (!TypedText::IsSendable(m_SearchUnionNameInput->value())) {
        ClanWindowSupport::ShowNumbered(kUnsendableTextNumber);
        return;
    }
    StartTask(REQ_searchunionlist(m_SearchUnionNameInput->value()));
}

// Begin opens a round of filling, GetEmptySlot takes one row for each union, and End closes the
// round. UpdateWindow keeps to this order.
void Union_UnionList_Window::ClearList() { m_Rows.Begin(); }

UnionListSlot* Union_UnionList_Window::GetEmptySlot() { return m_Rows.Take<UnionListSlot>(); }

void Union_UnionList_Window::UpdateWindow() {
    ClearList();
    // A union for which no row is to be had is skipped. The row is given its position in
    // m_UnionList, so a row's number stays true only while the list is unchanged.
    for (std::size_t i = 0; i < m_UnionList.size(); ++i)
        if (UnionListSlot* row = GetEmptySlot()) row->SetData(m_UnionList[i], static_cast<int>(i));
    m_Rows.End();
}

// The intent has no argument, so a second call while the first is being sent ends without sending.
engine::Task Union_UnionList_Window::REQ_getunionlist() {
    SendGuard::Hold hold = m_SendGuard.TryHold(SendGuard::Intent("getunionlist"));
    if (!hold) co_return;
    engine::Task send = SocialRequest::Send("getunionlist", {});
    co_await std::move(send);
}

// The name is taken by value, so the coroutine owns it whatever is typed meanwhile. It is part of
// the intent: the same search twice is held back, one for another name goes out. The intent has to
// be made before the name is moved into the key builder.
engine::Task Union_UnionList_Window::REQ_searchunionlist(std::string _UnionName) {
    SendGuard::Hold hold = m_SendGuard.TryHold(SendGuard::Intent("searchunionlist", _UnionName));
    if (!hold) co_return;
    engine::Task send = SocialRequest::Send("searchunionlist", [name = std::move(_UnionName)](RequestDictionary& keys) {
        keys.Add("UnionName", name);
    });
    co_await std::move(send);
}

engine::Task Union_UnionList_Window::REQ_addwantunionmember(int _WantUnionIndex) {
    SendGuard::Hold hold = m_SendGuard.TryHold(SendGuard::Intent("addwantunionmember", _WantUnionIndex));
    if (!hold) co_return;
    engine::Task send = SocialRequest::Send("addwantunionmember", [_WantUnionIndex](RequestDictionary& keys) {
        keys.Add("WantUnionIndex", _WantUnionIndex);
        // The clan is read when the keys are built, whereas the wanted union is fixed by the call.
        keys.Add("ClanIndex", ClanWindowSupport::MyClanIndex());
    });
    co_await std::move(send);
}

// The command is used only for the log line. "-2" empties the list, "0" shows a box and keeps it,
// and other codes without a branch change nothing.
std::string Union_UnionList_Window::ApplyUnionListAnswer(const char* command, const std::string& _Result,
                                                         const std::string& _text) {
    if (_Result == "0") {
        SocialRequest::PlainBox("");
    } else if (_Result == "-2") {
        m_UnionList.clear();
        UpdateWindow();
    } else if (_Result == "1") {
        AnswerRecords records = AnswerRecords::Parse(_text);
        std::vector<UnionData> unions;
        for (AnswerRecord& record : records) {
            UnionData row = UnionData::FromUnionListRecord(record);
            // Unions that fail the SeenWithinADay test are left out, so the list can be shorter
            // than the answer: of three records with one too old, two are shown. All three are
            // still parsed, and damage in the dropped one counts too.
            if (ClanWindowSupport::SeenWithinADay(row.m_iLastConnectTime)) unions.push_back(std::move(row));
        }
        if (records.anyFailed()) {
            // A damaged list keeps the rows shown before.
            runtime().log().Warning(std::string(command) + ": " + records.firstError());
            SocialRequest::PlainBox("");
            // The caller is told "0" in place of the "1" received, so a damaged list passes for a
            // failed request.
            return "0";
        }
        // The list is replaced, not added to, so a search result takes the place of the general
        // list and the other way round.
        m_UnionList = std::move(unions);
        UpdateWindow();
    }
    return _Result;
}

std::string Union_UnionList_Window::RES_getunionlist(const std::string& _Result, const std::string& _text) {
    return ApplyUnionListAnswer("getunionlist", _Result, _text);
}

std::string Union_UnionList_Window::RES_searchunionlist(const std::string& _Result, const std::string& _text) {
    return ApplyUnionListAnswer("searchunionlist", _Result, _text);
}

// Applying changes no union in the list. The codes 12 and 13 have numbered messages of their own,
// and on "1" the rows are redrawn from the same data.
std::string Union_UnionList_Window::RES_addwantunionmember(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") {
        SocialRequest::PlainBox("");
    } else if (_Result == "12") {
        ClanWindowSupport::ShowNumbered(208);
    } else if (_Result == "13") {
        ClanWindowSupport::ShowNumbered(150);
    } else if (_Result == "1") {
        AnswerRecords records = AnswerRecords::Parse(_text);
        // Require(1) guards the reading of field 0, so a record without it shows no box. The text
        // is escaped so that markup characters in it are shown as typed.
        for (AnswerRecord& record : records)
            if (record.Require(1)) SocialRequest::PlainBox(text::Format(NumberedMessage::Text(209), TypedText::EscapeMarkup(record.Text(0))));
        UpdateWindow();
    }
    return _Result;
}

}  // namespace game
