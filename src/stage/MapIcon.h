#pragma once
// One area icon of the world map: the area's name and level, its first drop
// once the player has come that far, and the ruby mark of an unpaid clear
// reward.  A click opens the stage list on the area.

#include "engine/Component.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

namespace game {

struct WorldMapTable;

class MapIcon : public engine::Component {
public:
    static MapIcon* BuildWidgets(engine::SceneObject& iconObject);

    void SetData(WorldMapTable* _pWMT);
    void UpdateWindow();
    void ClickBtn();

    WorldMapTable* m_pWMT = nullptr;
    widgets::Label* m_NameLabel = nullptr;
    engine::SceneObject* m_LockObj2 = nullptr;
    widgets::Sprite* m_MainDropItemImage = nullptr;
    engine::SceneObject* m_RubyImageObj = nullptr;

    GC_MESSAGES(engine::Component, engine::Method("ClickBtn", &MapIcon::ClickBtn))
};

}  // namespace game
