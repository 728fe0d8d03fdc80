#pragma once
// A collection slot: widget references set with the scene; no behaviour.

#include <vector>

#include "engine/Component.h"

namespace engine {
class SceneObject;
}
namespace widgets {
class Sprite;
}

namespace game {

class CollectionSlot : public engine::Component {
public:
    std::vector<widgets::Sprite*> m_ItemIcons;
    std::vector<engine::SceneObject*> m_ItemGetCheckObj;
    engine::SceneObject* m_GetMarkObj = nullptr;
};

}  // namespace game
