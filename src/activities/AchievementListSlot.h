#pragma once
// One pooled row of the achievement list: the achievement's title, its
// progress gauge and text, the total count, the gold paid per reward and the
// reward button.  The row's widgets are created and bound by its prefab
// builder, so every clone of the template row carries its own.

#include <cstdint>

#include "engine/Component.h"
#include "engine/Message.h"

namespace engine {
class SceneObject;
}
namespace widgets {
class Button;
class Label;
class Slider;
}  // namespace widgets

namespace game {

struct AchievementTable;

class AchievementListSlot : public engine::Component {
public:
    static constexpr const char* kPrefabName = "AchievementListSlot";

    // The prefab builder of a row: the widgets under the object and the row
    // component bound to them; the reward button calls ClickRewardBtn.
    static void BuildRow(engine::SceneObject& row);

    // Sort key of a row (ascending order lists the row first): more claimable
    // rewards first, then more progress, then the higher index.
    static std::int64_t SortKey(int claimableCnt, float progress, int index);

    void SetData(AchievementTable* _pACV);
    // Draws the row; a claimable reward adds its count to the window's badge count.
    void UpdateWindow();
    void ClickRewardBtn();

    bool m_isUse = false;
    AchievementTable* m_pACV = nullptr;
    widgets::Label* m_AchievementNameLabel = nullptr;
    widgets::Slider* m_CurProgressGauge = nullptr;
    widgets::Label* m_ProgressTextLabel = nullptr;
    widgets::Label* m_AchievementExpLabel = nullptr;
    widgets::Label* m_RewardRubyCntLabel = nullptr;
    widgets::Button* m_RewardBtn = nullptr;
    widgets::Label* m_RewardBtnLabel = nullptr;

    GC_MESSAGES(engine::Component, engine::Method("ClickRewardBtn", &AchievementListSlot::ClickRewardBtn))
};

}  // namespace game
