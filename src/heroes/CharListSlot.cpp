/*
 * Shows a single hero row as a picture with stars, or hides its own object when the row is null.
 * Build puts the button and its message sender on the slot's object, so a tap comes back to
 * ClickChar by name.
 */
#include "heroes/CharListSlot.h"

#include "data/HeroRows.h"
#include "engine/SceneObject.h"
#include "heroes/CharStarController.h"
#include "widgets/Button.h"
#include "widgets/ClickMessageSender.h"
#include "widgets/Sprite.h"

namespace game {

void CharListSlot::SetData(const CharTable* _pCHT) {
    m_pCHT = _pCHT;
    // A null row leaves the old picture and stars as they were, since UpdateWindow hides the whole
    // object.
    if (m_pCHT != nullptr) {
        if (m_CharSprite) m_CharSprite->SetFormattedSpriteName("chr_{0}", m_pCHT->m_Index);
        if (m_CharStarController) m_CharStarController->SetStar(m_pCHT->m_DefaultGrade);
    }
    UpdateWindow();
}

void CharListSlot::UpdateWindow() {
    if (m_pCHT == nullptr) gameObject().SetActive(false);
}

CharListSlot* CharListSlot::Build(engine::SceneObject& object) {
    auto* slot = object.AddComponent<CharListSlot>();
    object.AddComponent<widgets::Button>();
    object.AddComponent<widgets::ClickMessageSender>(&object, "ClickChar");
    slot->m_ShowRoot = object.CreateChild("ShowRoot");
    slot->m_HideRoot = object.CreateChild("HideRoot");
    slot->m_CharSprite = slot->m_ShowRoot->CreateChild("CharSprite")->AddComponent<widgets::Sprite>();
    slot->m_CharStarController = CharStarController::Build(*slot->m_ShowRoot->CreateChild("Stars"));
    return slot;
}

}  // namespace game
