#pragma once
// The incoming friend requests window (Main::m_OtherFriendListWindow): one
// friend card per request whose player is not yet a friend, with an accept
// button; a button drops every request, another fetches them again.

#include "engine/Task.h"
#include "ui/PooledRowList.h"
#include "ui/WindowBase.h"

namespace widgets {
class Label;
}

namespace game {

class OtherFriendListWindow : public WindowBase {
public:
    static constexpr int kPanelId = 2300;
    static constexpr int kScrollViewId = 2301;
    static constexpr int kGridId = 2302;
    static constexpr int kCloseButtonId = 2303;
    static constexpr int kCountLabelId = 2304;
    static constexpr int kDeleteAllButtonId = 2305;
    static constexpr int kRefreshButtonId = 2306;
    static constexpr int kRowTemplateId = 2399;
    static constexpr int kMaxRequests = 50;
    static constexpr double kRefreshInterval = 2.0;

    static void BuildWidgets(engine::SceneObject& windowObject);

    void OpenWindow() override;
    void UpdateWindow() override;
    void Update() override;
    engine::Task Req_Info();
    void ClickDeleteAllBtn();
    void ClickFriendListReflash();

    widgets::Label* m_CurCntLabel = nullptr;
    double fLastReflashTime = 0;
    PooledRowList m_List;

    GC_MESSAGES(WindowBase, engine::Method("ClickDeleteAllBtn", &OtherFriendListWindow::ClickDeleteAllBtn),
                engine::Method("ClickFriendListReflash", &OtherFriendListWindow::ClickFriendListReflash))

protected:
    void OnInitGUI() override;
};

}  // namespace game
