/*
 * Shows one rune as a frame, an icon and a count. Build adds the component and its three child
 * widgets to an object, and SetData then fills them from a table row or puts them in the empty
 * state.
 */
#include "items/RuneSlot.h"

#include "data/ItemRows.h"
#include "engine/SceneObject.h"
#include "text/Format.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {

RuneSlot* RuneSlot::Build(engine::SceneObject& slotObject) {
    RuneSlot* slot = slotObject.AddComponent<RuneSlot>();
    slot->m_ItemImageSprite = slotObject.CreateChild("Icon")->AddComponent<widgets::Sprite>();
    slot->m_GradeBG = slotObject.CreateChild("Frame")->AddComponent<widgets::Sprite>();
    slot->m_ItemCntLabel = slotObject.CreateChild("Cnt")->AddComponent<widgets::Label>();
    return slot;
}

void RuneSlot::SetData(RuneTable* _pRNT) {
    m_pRNT = _pRNT;
    if (_pRNT == nullptr) {
        if (m_GradeBG) m_GradeBG->SetSpriteName("rune_frame1");
        if (m_ItemImageSprite) m_ItemImageSprite->gameObject().SetActive(false);
        if (m_ItemCntLabel) m_ItemCntLabel->SetText("");
        return;
    }
    if (m_GradeBG) m_GradeBG->SetSpriteName(text::Format("rune_frame{0}", _pRNT->RuneGrade));
    if (m_ItemImageSprite) {
        m_ItemImageSprite->SetSpriteName(text::Format("rune{0}", _pRNT->RuneEffects + 1));
        // The null branch switches the icon object off, so a slot that goes from empty to filled
        // would stay without its icon if this did not switch it on again.
        m_ItemImageSprite->gameObject().SetActive(true);
    }
    if (m_ItemCntLabel) m_ItemCntLabel->SetText(text::Format("{0}", _pRNT->m_CurCnt));
}

}  // namespace game
