#pragma once
// The result of an endless-dungeon run: the new rank and points.  Its lobby
// button returns to the lobby and reopens the dungeon window.

#include "ui/WindowBase.h"

namespace widgets {
class Label;
}

namespace game {

class InfinityDungeonBossData;

class InfinityDungeonResultWindow : public WindowBase {
public:
    static constexpr int kPanelId = 7550;
    static constexpr int kLobbyButtonId = 7551;
    static constexpr int kRankingLabelId = 7552;
    static constexpr int kPointLabelId = 7553;

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    using WindowBase::OpenWindow;
    void OpenWindow(const InfinityDungeonBossData& _Data);
    void ClickLobbyBtn();

    widgets::Label* m_RankingLabel = nullptr;
    widgets::Label* m_PointLabel = nullptr;

    GC_MESSAGES(WindowBase, engine::Method("ClickLobbyBtn", &InfinityDungeonResultWindow::ClickLobbyBtn))

protected:
    void OnInitGUI() override;
};

}  // namespace game
