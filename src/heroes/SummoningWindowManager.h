#pragma once
// The small timer window shown with the summon stone window: the running
// summon's stone, its countdown (rewritten once a second), and the skip
// button with its gold price.

#include "ui/WindowBase.h"

namespace engine {
class SceneObject;
}
namespace widgets {
class Button;
class Label;
class Sprite;
}  // namespace widgets

namespace game {

class SummoningWindowManager : public WindowBase {
public:
    static constexpr int kRootId = 9700;
    static constexpr int kCloseButtonId = 9702;
    static constexpr int kStoneSpriteId = 9703;
    static constexpr int kLeftTimeLabelId = 9705;
    static constexpr int kSkipButtonId = 9706;
    static constexpr int kSkipPriceLabelId = 9707;
    static constexpr int kStoneNameLabelId = 9709;

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    engine::SceneObject* m_Root = nullptr;
    widgets::Label* m_SummonStoneNameLabel = nullptr;
    widgets::Sprite* m_SummonStoneSprite = nullptr;
    widgets::Label* m_LeftTimelabel = nullptr;
    widgets::Label* m_NeedGoldCntLabel = nullptr;
    widgets::Button* m_SkipSummonBtn = nullptr;
    float m_UpdateLeftTime = 1;

    void OpenWindow() override;
    void CloseWindow() override;
    void Update() override;
    void UpdateLeftTimeLabel();
    void UpdateNeedJewelCntLabel();
    // Both labels now, and the next refresh a second later.
    void RefreshNow();
    void ShowCountdown(bool shown);
    void ClickSkipSummon();

    GC_MESSAGES(WindowBase, engine::Method("ClickSkipSummon", &SummoningWindowManager::ClickSkipSummon))

protected:
    void OnInitGUI() override;
};

}  // namespace game
