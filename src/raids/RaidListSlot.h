#pragma once
// One boss row of the raid window: name in the player's language, picture,
// jewel reward, level, the cleared mark and the attack button.

#include "engine/Component.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

namespace game {

struct RaidBossTable;

class RaidListSlot : public engine::Component {
public:
    bool m_isUse = false;
    RaidBossTable* m_pRBT = nullptr;  // a row of the table (not owned)
    widgets::Label* m_RaidBossNameLabel = nullptr;
    widgets::Sprite* m_BossImage = nullptr;
    widgets::Label* m_GetRewardGoldLabel = nullptr;
    widgets::Label* m_LevelLabel = nullptr;
    engine::SceneObject* m_XmarkObj = nullptr;

    void SetData(RaidBossTable* _RBT);
    void UpdateWindow();
    // A cleared boss: ErrorList 115; otherwise the entry confirmation (ErrorList 116).
    void ClickAttackBtn();

    static void BuildRow(engine::SceneObject& row);

    GC_MESSAGES(engine::Component, engine::Method("ClickAttackBtn", &RaidListSlot::ClickAttackBtn))
};

}  // namespace game
