/*
 * Fetches the member clans and expels one of them, with the rows themselves kept by the shared
 * clan list tab. Both requests pass m_Guard under an intent made of command and index, and the
 * RES_ methods turn the answer codes into rows or boxes.
 */
#include "union/Union_Member_Window.h"

#include "core/Main.h"
#include "core/RequestDictionary.h"
#include "data/UserData.h"
#include "social/ClanWindowSupport.h"
#include "social/SocialRequest.h"

namespace game {

namespace {

const UnionData* MyUnion() { return Main::m_UserData != nullptr ? &Main::m_UserData->m_MyUnionData : nullptr; }

}  // namespace

void Union_Member_Window::BuildWidgets(engine::SceneObject& windowObject) {
    BuildTab(windowObject, "UnionMemberPanel", kIds);
}

// The rows are emptied before the request goes out, so clans of an earlier visit do not stand
// there while the answer is awaited.
void Union_Member_Window::OpenWindow() {
    ShowEmptied();
    StartTask(REQ_getunionmemberlist());
}

engine::Task Union_Member_Window::REQ_getunionmemberlist() {
    // One fetch of the union's list on its way: the tab tapped again sends nothing.
    const int unionIndex = ClanWindowSupport::MyUnionIndex();
    return m_Guard.Guard(SendGuard::Intent("getunionmemberlist", unionIndex),
                         SocialRequest::Send("getunionmemberlist", [unionIndex](RequestDictionary& keys) {
                             keys.Add("UnionIndex", unionIndex);
                         }));
}

// The number is a clan's index and is sent as RemoveClanIndex. The hold is a local of the
// coroutine and lasts until the send is over: a second tap on clan 7 meanwhile sends nothing,
// while clan 8 has an intent of its own.
engine::Task Union_Member_Window::REQ_removeunionmember(int _RemoveMemberID) {
    SendGuard::Hold hold = m_Guard.TryHold(SendGuard::Intent("removeunionmember", _RemoveMemberID));
    if (!hold) co_return;
    engine::Task send = SocialRequest::Send("removeunionmember", [_RemoveMemberID](RequestDictionary& keys) {
        const UnionData* mine = MyUnion();
        keys.Add("UnionIndex", mine != nullptr ? mine->m_UnionIndex : -1);
        keys.Add("UnionSecurityCode", mine != nullptr ? mine->m_UnionSecurityCode : 0);
        keys.Add("RemoveClanIndex", _RemoveMemberID);
    });
    co_await std::move(send);
}

std::string Union_Member_Window::RES_getunionmemberlist(const std::string& _Result, const std::string& _text) {
    return ApplyListAnswer("getunionmemberlist", _Result, _text);
}

// On "1" the caller gets the result of RemoveAnsweredClans, not the code itself. Codes without a
// branch are handed back with no box.
std::string Union_Member_Window::RES_removeunionmember(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") {
        SocialRequest::PlainBox("");
    } else if (_Result == "7") {
        SocialRequest::PlainBox(kAlreadyLeftText);
    } else if (_Result == "1") {
        return RemoveAnsweredClans("removeunionmember", _text, 155);
    }
    return _Result;
}

}  // namespace game
