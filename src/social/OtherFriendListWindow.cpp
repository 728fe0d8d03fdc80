/*
 * Lists the incoming friend requests held by OtherFriendManager and offers to fetch them again or
 * delete them all. The window keeps no request data of its own: UpdateWindow rebuilds the cards
 * from the manager's list each time, so whoever changes that list has to call it for the change to
 * show. Fetching and deleting are tasks of the manager, started from here.
 */
#include "social/OtherFriendListWindow.h"

#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "core/WindowWidgets.h"
#include "engine/Runtime.h"
#include "social/FriendListSlot.h"
#include "social/FriendManager.h"
#include "social/OtherFriendManager.h"
#include "social/SocialRequest.h"
#include "text/Format.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace game {

void OtherFriendListWindow::BuildWidgets(engine::SceneObject& windowObject) {
    // The prefabs are registered first because the row list built below uses the request row
    // prefab by name.
    FriendListSlot::RegisterPrefabs(windowObject.runtime().resources());
    engine::SceneObject& panel = *WindowWidgets::AnimatedPanel(windowObject, "OtherFriendPanel", kPanelId);
    WindowWidgets::Widget<widgets::Button>(panel, "CloseBtn", kCloseButtonId);
    WindowWidgets::Widget<widgets::Button>(panel, "DeleteAllBtn", kDeleteAllButtonId);
    WindowWidgets::Widget<widgets::Button>(panel, "RefreshBtn", kRefreshButtonId);
    WindowWidgets::Widget<widgets::Label>(panel, "CountLabel", kCountLabelId);
    PooledRowList::BuildWidgets(panel, kScrollViewId, kGridId, kRowTemplateId, FriendListSlot::kRequestRowPrefab);
}

void OtherFriendListWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    m_CurCntLabel = ids->FindInID<widgets::Label>(kCountLabelId);
    m_List.Bind(*ids, kScrollViewId, kGridId, kRowTemplateId);
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
    ids->SetButtonEvent(kDeleteAllButtonId, &gameObject(), "ClickDeleteAllBtn");
    ids->SetButtonEvent(kRefreshButtonId, &gameObject(), "ClickFriendListReflash");
}

void OtherFriendListWindow::OpenWindow() {
    InitGUI();
    StartTask(Req_Info());
    // The window does not wait for the fetch: it draws what the manager's list holds at this
    // point.
    UpdateWindow();
    if (m_MainPanel != nullptr) m_MainPanel->BringIn();
    m_isVisible = true;
}

engine::Task OtherFriendListWindow::Req_Info() {
    if (Main::m_OtherFriendManager == nullptr) co_return;
    co_await Main::m_OtherFriendManager->GetOtherFriendServerInfo();
}

// Rebuilds the rows between Begin and End, taking one card per request that passes both filters.
// The counter shows cards, not list entries: five requests, one without m_HasChar4Infos and one
// from a player who is already a friend, give "3 / 50". The 50 is for display and does not stop
// the loop. Without a manager the list is empty and the label reads "0 / 50".
void OtherFriendListWindow::UpdateWindow() {
    InitGUI();
    m_List.Begin();
    int shown = 0;
    if (const OtherFriendManager* requests = Main::m_OtherFriendManager) {
        for (const FriendData& f : requests->m_OtherFriendList) {
            if (!f.m_HasChar4Infos) continue;
            // Without a friend manager this filter is skipped and existing friends are listed too.
            if (Main::m_FriendManager != nullptr && Main::m_FriendManager->isFriend(f.m_UserID)) continue;
            if (FriendListSlot* card = m_List.Take<FriendListSlot>()) {
                card->SetData(f);
                ++shown;
            }
        }
    }
    if (m_CurCntLabel != nullptr) m_CurCntLabel->SetText(text::Format("{0} / {1}", shown, kMaxRequests));
    m_List.End();
}

void OtherFriendListWindow::Update() { m_List.Tick(runtime().time().deltaTime); }

void OtherFriendListWindow::ClickDeleteAllBtn() {
    OtherFriendManager* requests = Main::m_OtherFriendManager;
    if (requests == nullptr) return;
    // This tests the manager's whole list, not the cards, so requests hidden by the filters can
    // still be deleted.
    if (requests->m_OtherFriendList.empty()) {
        SocialRequest::PlainBox(NumberedMessage::Text(187));
        return;
    }
    // The manager owns the task: it outlives this window's redraws.
    requests->StartTask(requests->REQ_removeallfriendrequest());
}

void OtherFriendListWindow::ClickFriendListReflash() {
    const double now = runtime().time().time;
    // Clicks within two seconds of the last accepted one are dropped and do not extend the wait:
    // after a fetch at 10.0, a click at 12.0 is ignored and one at 12.1 fetches. The fetch made by
    // OpenWindow does not count.
    if (now - fLastReflashTime <= kRefreshInterval) return;
    fLastReflashTime = now;
    StartTask(Req_Info());
}

}  // namespace game
