#pragma once
// One recipe of the crafting room's list (and the head of its popup): icon,
// grade frame, name and how far the owned materials go.

#include "engine/Component.h"

namespace engine {
class SceneObject;
}
namespace widgets {
class Label;
class Slider;
class Sprite;
}  // namespace widgets

namespace game {

struct MaterialMixTable;

class MakingItemSlot : public engine::Component {
public:
    static void BuildRow(engine::SceneObject& row);

    void SetData(MaterialMixTable* _pMIX);
    // The share of needed materials fully at hand (whole-number terms).
    float GetMakingGauge() const;
    void ClickBtn();

    bool m_isUse = false;
    MaterialMixTable* m_pMIX = nullptr;  // not owned
    widgets::Sprite* m_ItemImageSprite = nullptr;
    widgets::Sprite* m_DressImageSprite = nullptr;
    widgets::Label* m_ItemNameLabel = nullptr;
    widgets::Slider* m_MaterialProgressBar = nullptr;
    widgets::Sprite* m_GradeBG = nullptr;

    GC_MESSAGES(engine::Component, engine::Method("ClickBtn", &MakingItemSlot::ClickBtn))
};

}  // namespace game
