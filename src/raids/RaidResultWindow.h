#pragma once
// The raid result page: the success or failure view after "endraid", and the
// lobby button back to the raid boss window.

#include "ui/WindowBase.h"

namespace game {

struct DefenseTowerBossData;

class RaidResultWindow : public WindowBase {
public:
    static constexpr int kMainPanelId = 3100;
    static constexpr int kSuccessRootId = 3101;
    static constexpr int kFailRootId = 3102;
    static constexpr int kLobbyButtonId = 3109;

    engine::SceneObject* m_SuccessRoot = nullptr;
    engine::SceneObject* m_FailRoot = nullptr;

    using WindowBase::OpenWindow;
    void OpenWindow(const DefenseTowerBossData& _Data);
    void ClickLobbyBtn();

    static void BuildWidgets(engine::SceneObject& windowObject);

    GC_MESSAGES(WindowBase, engine::Method("ClickLobbyBtn", &RaidResultWindow::ClickLobbyBtn))

protected:
    void OnInitGUI() override;
};

}  // namespace game
