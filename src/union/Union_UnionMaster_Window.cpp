/*
 * Sends the tab's join-request commands and applies their answers. Each REQ_ coroutine asks
 * m_Guard for an intent, lets SocialRequest fill the keys and send, and the RES_ method of the
 * same name takes the result code and text. For accepting and rejecting, code "1" changes the clan
 * list, while other codes at most show a box. The RES_ methods return the code to go on with,
 * which can differ from the one received.
 */
#include "union/Union_UnionMaster_Window.h"

#include "core/AnswerRecords.h"
#include "core/Main.h"
#include "core/RequestDictionary.h"
#include "core/WindowWidgets.h"
#include "data/UserData.h"
#include "engine/Runtime.h"
#include "social/ClanWindowSupport.h"
#include "social/SocialRequest.h"
#include "widgets/Button.h"

namespace game {

namespace {

// The join requests go by the clan's union link; the code is the union record's.
void AddUnionKeys(RequestDictionary& keys) {
    // Without user data the keys are still added, with -1 as the union index and 0 as the code.
    const UserData* user = Main::m_UserData;
    keys.Add("UnionIndex", user != nullptr ? user->m_MyClanData.m_UnionIndex : -1);
    keys.Add("UnionSecurityCode", user != nullptr ? user->m_MyUnionData.m_UnionSecurityCode : 0);
}

}  // namespace

void Union_UnionMaster_Window::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = BuildTab(windowObject, "UnionMasterPanel", kIds);
    WindowWidgets::Widget<widgets::Button>(*panel, "RemoveAllBtn", kRemoveAllButtonId);
}

void Union_UnionMaster_Window::OnInitGUI() {
    // The base setup runs first. The button is then bound by method name, so the string must match
    // the one registered in GC_MESSAGES; without an ID manager it stays unbound.
    UnionClanListTab::OnInitGUI();
    if (Vesk_IDManager* ids = Main::m_Vesk_IDManager)
        ids->SetButtonEvent(kRemoveAllButtonId, &gameObject(), "ClickRemoveAll");
}

void Union_UnionMaster_Window::OpenWindow() {
    ShowEmptied();
    StartTask(REQ_getunionwantjoinlist());
}

void Union_UnionMaster_Window::ClickRemoveAll() { StartTask(REQ_removewantunionmemberall()); }

engine::Task Union_UnionMaster_Window::REQ_getunionwantjoinlist() {
    // One fetch of the union's list on its way: the tab tapped again sends nothing.
    const int unionIndex = ClanWindowSupport::MyClanUnionIndex();
    // The index was read once, so the intent and the key sent name the same union even if the user
    // data changes in between.
    return m_Guard.Guard(SendGuard::Intent("getunionwantjoinlist", unionIndex),
                         SocialRequest::Send("getunionwantjoinlist", [unionIndex](RequestDictionary& keys) {
                             keys.Add("UnionIndex", unionIndex);
                         }));
}

engine::Task Union_UnionMaster_Window::REQ_addunionmember(int _AddMemberID) {
    // The hold is a local of the coroutine, so it lasts until the awaited send has finished. The
    // intent includes the clan's ID: accepting clan 7 twice is one intent, accepting 7 and 8 are
    // two.
    SendGuard::Hold hold = m_Guard.TryHold(SendGuard::Intent("addunionmember", _AddMemberID));
    if (!hold) co_return;
    engine::Task send = SocialRequest::Send("addunionmember", [_AddMemberID](RequestDictionary& keys) {
        AddUnionKeys(keys);
        keys.Add("AddMemberID", _AddMemberID);
    });
    co_await std::move(send);
}

engine::Task Union_UnionMaster_Window::REQ_removewantunionmember(std::string _RemoveWantMemberID) {
    // The intent must be built before the ID is moved into the key filler below, or it would be
    // made from a moved-from string. The parameter is taken by value because a coroutine can
    // outlive its caller's argument.
    SendGuard::Hold hold = m_Guard.TryHold(SendGuard::Intent("removewantunionmember", _RemoveWantMemberID));
    if (!hold) co_return;
    engine::Task send =
        SocialRequest::Send("removewantunionmember", [id = std::move(_RemoveWantMemberID)](RequestDictionary& keys) {
            AddUnionKeys(keys);
            keys.Add("RemoveWantMemberID", id);
        });
    co_await std::move(send);
}

engine::Task Union_UnionMaster_Window::REQ_removewantunionmemberall() {
    SendGuard::Hold hold = m_Guard.TryHold(SendGuard::Intent("removewantunionmemberall"));
    if (!hold) co_return;
    engine::Task send = SocialRequest::Send("removewantunionmemberall", &AddUnionKeys);
    co_await std::move(send);
}

std::string Union_UnionMaster_Window::RES_getunionwantjoinlist(const std::string& _Result, const std::string& _text) {
    return ApplyListAnswer("getunionwantjoinlist", _Result, _text);
}

std::string Union_UnionMaster_Window::RES_addunionmember(const std::string& _Result, const std::string& _text) {
    // Codes "0" and "12" show a box and, like unlisted codes, come back unchanged with the list as
    // it was. Only "1" hands the text to RemoveAnsweredClans and returns that method's result
    // instead.
    if (_Result == "0") {
        SocialRequest::PlainBox("");
    } else if (_Result == "12") {
        ClanWindowSupport::ShowNumbered(149);
    } else if (_Result == "1") {
        return RemoveAnsweredClans("addunionmember", _text, 151);
    }
    return _Result;
}

std::string Union_UnionMaster_Window::RES_removewantunionmember(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") {
        SocialRequest::PlainBox("");
    } else if (_Result == "1") {
        return RemoveAnsweredClans("removewantunionmember", _text, 0);
    }
    return _Result;
}

std::string Union_UnionMaster_Window::RES_removewantunionmemberall(const std::string& _Result,
                                                                   const std::string& _text) {
    if (_Result == "0") {
        SocialRequest::PlainBox("");
    } else if (_Result == "1") {
        AnswerRecords records = AnswerRecords::Parse(_text);
        for (AnswerRecord& record : records) record.Int(0);  // read, not used
        // This check stands before the list is touched: a failed record logs the first error,
        // shows the plain box and turns the received "1" into "0", with m_ClanList kept.
        if (records.anyFailed()) {
            runtime().log().Warning("removewantunionmemberall: " + records.firstError());
            SocialRequest::PlainBox("");
            return "0";
        }
        // Clearing depends on at least one record; an answer without records keeps the list and
        // shows no numbered box, but still updates the window.
        for (std::size_t i = 0; i < records.size(); ++i) {
            m_ClanList.clear();
            ClanWindowSupport::ShowNumbered(152);
        }
        UpdateWindow();
    }
    return _Result;
}

}  // namespace game
