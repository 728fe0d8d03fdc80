#pragma once
// One summon stone slot: the stone's frame and picture, its owned count and,
// where the layout has them, its name and explanation.  Also used by the
// battle screen and the result windows.

#include "engine/Component.h"

namespace engine {
class SceneObject;
}
namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

namespace game {

struct SummonStoneTable;

class SummonStoneSlot : public engine::Component {
public:
    widgets::Sprite* m_SummonStonSprite = nullptr;
    widgets::Label* m_SummonStoneCntLabel = nullptr;  // optional
    SummonStoneTable* m_pSUT = nullptr;
    widgets::Sprite* m_GradeBG = nullptr;
    widgets::Label* m_NameLabel = nullptr;     // optional
    widgets::Label* m_ExplainLabel = nullptr;  // optional

    // A count of -1 shows the row's owned count.
    void SetData(SummonStoneTable* row, int count);
    void ClickBtn();
    void ClickSellBtn();

    static SummonStoneSlot* Build(engine::SceneObject& object);

    GC_MESSAGES(engine::Component,
                engine::Method("ClickBtn", &SummonStoneSlot::ClickBtn),
                engine::Method("ClickSellBtn", &SummonStoneSlot::ClickSellBtn))
};

}  // namespace game
