#pragma once
// Lifts the sprite renderers below its object above the UI by a sorting
// offset.  Each UpdateWindow adds the offset again, so it is called once after
// new sprites (a speaker's face, an NPC picture, a portrait) were placed below.

#include "engine/Component.h"

namespace game {

class NPCTalkSortOrderController : public engine::Component {
public:
    NPCTalkSortOrderController() = default;
    NPCTalkSortOrderController(int sortOrder, bool awakeUpdate)
        : m_CurSortOrder(sortOrder), m_AwakeUpdate(awakeUpdate) {}

    int m_CurSortOrder = 0;
    // Apply once when the component is created.
    bool m_AwakeUpdate = false;

    void Awake() override;
    // Adds the offset to the sorting order of every sprite renderer on the
    // object and all its descendants, inactive ones included.
    void UpdateWindow();

    GC_MESSAGES(engine::Component, engine::Method("UpdateWindow", &NPCTalkSortOrderController::UpdateWindow))
};

}  // namespace game
