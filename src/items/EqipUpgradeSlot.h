#pragma once
// One side of the before-and-after view of an upgrade step: the row's view,
// name and effect lines, the effects counted at (rebirth + 300) percent.

#include <array>

#include "engine/Component.h"

namespace engine {
class SceneObject;
}
namespace widgets {
class Label;
}

namespace game {

class EquipSlot;
struct MaterialMixTable;

class EqipUpgradeSlot : public engine::Component {
public:
    static EqipUpgradeSlot* Build(engine::SceneObject& viewObject, bool isAfter);

    void SetData(MaterialMixTable* _pMIX);

    MaterialMixTable* m_pMIX = nullptr;  // not owned
    EquipSlot* m_EquipSlot = nullptr;
    widgets::Label* m_ItemNameLabel = nullptr;
    std::array<widgets::Label*, 5> m_EffectsLabel{};
};

}  // namespace game
