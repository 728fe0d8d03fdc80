/*
 * Fills one result list from two requests, recommendations and a search by name, and draws it as
 * pooled cards. OpenWindow asks for the recommendations and the search button sends the typed
 * name; both answers end in ApplyResults, which filters the records into m_SearchedFriendList and
 * calls UpdateWindow to redraw. Since the list is shared, the answer handled last decides what is
 * shown.
 */
#include "social/SearchFriendListWindow.h"

#include <algorithm>

#include "core/Main.h"
#include "core/RequestDictionary.h"
#include "core/NumberedMessage.h"
#include "core/SendGuard.h"
#include "core/TypedText.h"
#include "core/WindowWidgets.h"
#include "data/UserData.h"
#include "engine/Runtime.h"
#include "social/FriendListSlot.h"
#include "social/FriendManager.h"
#include "social/FriendRecordReader.h"
#include "social/SocialRequest.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/TextInput.h"
#include "social/FriendListById.h"

namespace game {

namespace {

// Without a friend manager nobody counts as a friend, so the filters below let everyone through.
bool IsFriend(const std::string& userId) {
    return Main::m_FriendManager != nullptr && Main::m_FriendManager->isFriend(userId);
}

}  // namespace

void SearchFriendListWindow::BuildWidgets(engine::SceneObject& windowObject) {
    FriendListSlot::RegisterPrefabs(windowObject.runtime().resources());
    engine::SceneObject& panel = *WindowWidgets::AnimatedPanel(windowObject, "SearchFriendPanel", kPanelId);
    WindowWidgets::Widget<widgets::TextInput>(panel, "NameInput", kNameInputId);
    WindowWidgets::Widget<widgets::Button>(panel, "CloseBtn", kCloseButtonId);
    WindowWidgets::Widget<widgets::Button>(panel, "SearchBtn", kSearchButtonId);
    PooledRowList::BuildWidgets(panel, kScrollViewId, kGridId, kRowTemplateId, FriendListSlot::kSearchRowPrefab);
}

void SearchFriendListWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    m_SearchFriendNameInput = ids->FindInID<widgets::TextInput>(kNameInputId);
    m_List.Bind(*ids, kScrollViewId, kGridId, kRowTemplateId);
    // The handlers are bound by method name, so renaming one means changing its string here and
    // its entry in GC_MESSAGES.
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
    ids->SetButtonEvent(kSearchButtonId, &gameObject(), "ClickSearchFriendBtn");
}

void SearchFriendListWindow::OpenWindow() {
    InitGUI();
    // The earlier results are not cleared on opening; they stay in the list until an answer
    // replaces or empties it.
    StartTask(REQ_getrecommandfriendlist());
    if (m_MainPanel != nullptr) m_MainPanel->BringIn();
    m_isVisible = true;
}

// An empty input is ignored silently, while a text that cannot be sent is refused with a message.
void SearchFriendListWindow::ClickSearchFriendBtn() {
    if (m_SearchFriendNameInput == nullptr || m_SearchFriendNameInput->value().empty()) return;
    if (!TypedText::IsSendable(m_SearchFriendNameInput->value())) {
        SocialRequest::PlainBox(NumberedMessage::Text(kUnsendableTextNumber));
        return;
    }
    StartTask(REQ_SearchFriend(m_SearchFriendNameInput->value()));
}

// Changes only the stored results; the cards on screen follow at the next UpdateWindow.
void SearchFriendListWindow::RemoveList(const std::string& _UserID) {
    FriendListById::Remove(m_SearchedFriendList, _UserID);
}

void SearchFriendListWindow::UpdateWindow() {
    InitGUI();
    // Cards are taken only between Begin and End, which frame one redraw of the pooled rows.
    m_List.Begin();
    for (const FriendData& f : m_SearchedFriendList) {
        // Friendship is tested again here, although ApplyResults already filters on it, because a
        // player may have become a friend since the answer came. A record without m_HasChar4Infos
        // stays in the list but gets no card.
        if (!f.m_HasChar4Infos || IsFriend(f.m_UserID)) continue;
        if (FriendListSlot* card = m_List.Take<FriendListSlot>()) card->SetData(f);
    }
    m_List.End();
}

void SearchFriendListWindow::Update() { m_List.Tick(runtime().time().deltaTime); }

engine::Task SearchFriendListWindow::REQ_SearchFriend(std::string _FriendName) {
    // The text is part of the intent: a search corrected while the first is
    // on its way is sent after it.
    std::string intent = SendGuard::Intent("searchfriend", _FriendName);
    // The name is captured by value because the returned task outlives this call and its
    // parameter.
    return m_SendGuard.Guard(std::move(intent), SocialRequest::Send("searchfriend", [_FriendName](RequestDictionary& keys) {
                                 keys.Add("FriendName", _FriendName);
                             }));
}

engine::Task SearchFriendListWindow::REQ_getrecommandfriendlist() {
    // This intent carries no text, so repeated openings of the window all use the same one.
    return m_SendGuard.Guard(SendGuard::Intent("getrecommandfriendlist"), SocialRequest::Send("getrecommandfriendlist"));
}

std::string SearchFriendListWindow::RES_getrecommandfriendlist(const std::string& _Result, const std::string& _text) {
    return ApplyResults("getrecommandfriendlist", _Result, _text);
}

std::string SearchFriendListWindow::RES_SearchFriend(const std::string& _Result, const std::string& _text) {
    return ApplyResults("searchfriend", _Result, _text);
}

std::string SearchFriendListWindow::ApplyResults(const char* command, const std::string& _Result,
                                                 const std::string& _text) {
    if (_Result == "0") {
        SocialRequest::PlainBox("");
    } else if (_Result == "-2") {
        // Unlike "0", which leaves the old results standing, this code empties the list and
        // redraws.
        m_SearchedFriendList.clear();
        UpdateWindow();
    } else if (_Result == "1") {
        // Records are read into a local list first, so a damaged answer leaves the shown results
        // as they were.
        std::vector<FriendData> found;
        if (!FriendRecordReader::ReadAll(_text, found)) {
            runtime().log().Warning(std::string("answer ") + command + " refused: a friend record is damaged");
            SocialRequest::PlainBox("");
            return "0";
        }
        const std::string myId = Main::m_UserData != nullptr ? Main::m_UserData->m_UserInfo.m_ID : std::string();
        m_SearchedFriendList.clear();
        // Drops the player and existing friends: from A, B and the player, with B already a
        // friend, only A is kept.
        for (FriendData& f : found)
            if (f.m_UserID != myId && !IsFriend(f.m_UserID)) m_SearchedFriendList.push_back(std::move(f));
        UpdateWindow();
    }
    return _Result;
}

}  // namespace game
