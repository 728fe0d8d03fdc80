#pragma once
// The ten stages of one world-map area as rows, how many of them are
// cleared, and the area's ruby reward once all ten are ("getstageclearruby").
// A tap on an open row enters the stage through ClickEnterStage.

#include <array>
#include <string>

#include "core/SendGuard.h"
#include "engine/Task.h"
#include "ui/WindowBase.h"

namespace widgets {
class Label;
}

namespace game {

class StageListSlot;
struct StageStateTable;
struct WorldMapTable;

class StageListWindow : public WindowBase {
public:
    static constexpr int kPanelId = 9300;
    static constexpr int kCloseButtonId = 9303;
    static constexpr int kAreaNameLabelId = 9304;
    static constexpr int kDifficultyLabelId = 9305;
    static constexpr int kGetRewardButtonId = 9306;
    static constexpr int kStageClearStateLabelId = 9308;
    static constexpr int kGetRewardBtnObjId = 9309;
    static constexpr int kFirstSlotId = 9310;
    static constexpr int kClearRubyLabelId = 9390;
    static constexpr int kSlotCount = 10;
    static constexpr const char* kNotAllClearedText = "10개의 스테이지를 모두 클리어 하셔야 됩니다.";

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    // Opens on the area (none: the area shown last; nothing when none was ever shown).
    void OpenWindow(WorldMapTable* _pWMT);
    void OpenWindow() override { OpenWindow(nullptr); }
    void CloseWindow() override;
    void UpdateList();
    void ClickEnterStage(StageStateTable* _SST);
    void ClickGetClearReward();
    engine::Task REQ_getstageclearruby(int _WMTIndex);
    std::string RES_getstageclearruby(const std::string& _Result, const std::string& _text);

    std::array<StageListSlot*, kSlotCount> m_SlotList{};
    WorldMapTable* m_pCurWMT = nullptr;
    widgets::Label* m_AreaNameLabel = nullptr;
    widgets::Label* m_DifficultyLabel = nullptr;
    widgets::Label* m_StageClearState = nullptr;
    engine::SceneObject* m_GetRewardBtnObj = nullptr;
    widgets::Label* m_StageClearGetRubyLabel = nullptr;
    bool m_RewardGetAble = false;

    GC_MESSAGES(WindowBase, engine::Method("ClickGetClearReward", &StageListWindow::ClickGetClearReward))

protected:
    void OnInitGUI() override;

private:
    SendGuard m_Guard;
};

}  // namespace game
