#pragma once
// A small album slot: a hero row's picture and its stars at the row's default
// grade.  The collection window shows its heroes on the shared hero list slot;
// this one stands ready for a lighter album layout and is not placed by any
// window.

#include "engine/Component.h"

namespace engine {
class SceneObject;
}
namespace widgets {
class Sprite;
}

namespace game {

class CharStarController;
struct CharTable;

class CharListSlot : public engine::Component {
public:
    bool m_isUse = false;
    const CharTable* m_pCHT = nullptr;  // not owned
    widgets::Sprite* m_CharSprite = nullptr;
    CharStarController* m_CharStarController = nullptr;
    engine::SceneObject* m_ShowRoot = nullptr;
    engine::SceneObject* m_HideRoot = nullptr;

    // Keeps the row; with a row, draws its picture "chr_{index}" and its
    // default grade in stars.  Then UpdateWindow.
    void SetData(const CharTable* _pCHT);
    // Hides the slot's object when it has no row.
    void UpdateWindow();
    // A tap on the slot does nothing.
    void ClickChar() {}

    // Builds a tappable slot with its picture, star row and show/hide roots.
    static CharListSlot* Build(engine::SceneObject& object);

    GC_MESSAGES(engine::Component,
                engine::Method("ClickChar", &CharListSlot::ClickChar),
                engine::Method("UpdateWindow", &CharListSlot::UpdateWindow))
};

}  // namespace game
