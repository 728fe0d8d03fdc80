#pragma once
// One story chapter: its title, story and reward counts; once its stage is
// cleared its reward can be collected ("getstoryquestreward"), in table order.

#include <array>
#include <string>

#include "core/SendGuard.h"
#include "engine/Task.h"
#include "ui/WindowBase.h"

namespace widgets {
class Label;
}

namespace game {

struct StoryQuestTable;

class StoryQuestWindow : public WindowBase {
public:
    static constexpr int kPanelId = 7800;
    static constexpr int kTitleLabelId = 7802;
    static constexpr int kStoryLabelId = 7803;
    static constexpr int kFirstRewardLabelId = 7810;
    static constexpr int kRewardButtonId = 7820;
    static constexpr int kCloseButtonId = 7821;
    static constexpr int kRewardedMessage = 201;

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    using WindowBase::OpenWindow;
    void OpenWindow(StoryQuestTable* _pSQT);
    void SetRewardCntString(const std::string& _Rewards);
    void GetRewardBtn();
    engine::Task REQ_getstoryquestreward();
    std::string RES_getstoryquestreward(const std::string& _Result, const std::string& _text);

    widgets::Label* m_TitleLabel = nullptr;
    widgets::Label* m_SimpleStoryLabel = nullptr;
    std::array<widgets::Label*, 4> m_RewardCntLabels{};
    engine::SceneObject* m_GetRewardBtnObj = nullptr;
    engine::SceneObject* m_CloseBtnObj = nullptr;
    StoryQuestTable* m_pCurSQT = nullptr;

    GC_MESSAGES(WindowBase, engine::Method("GetRewardBtn", &StoryQuestWindow::GetRewardBtn))

protected:
    void OnInitGUI() override;

private:
    // The chapter of the last reward request sent.
    int m_PostedSQTIndex = -1;
    SendGuard m_Guard;
};

}  // namespace game
