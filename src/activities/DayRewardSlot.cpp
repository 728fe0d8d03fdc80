/*
 * Fills one reward slot and marks it as collected by comparing two indices. Build creates the
 * picture, the name and a hidden stamp and keeps pointers to them. SetData writes the reward into
 * the first two, then shows the stamp at once, plays its landing or leaves it alone.
 */
#include "activities/DayRewardSlot.h"

#include "core/Main.h"
#include "data/ActivityRows.h"
#include "engine/SceneObject.h"
#include "text/Format.h"
#include "ui/SFXManager.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/MotionTweens.h"
#include "widgets/Tweens.h"

namespace game {

DayRewardSlot* DayRewardSlot::Build(engine::SceneObject& slotObject) {
    DayRewardSlot* slot = slotObject.AddComponent<DayRewardSlot>();
    slot->m_ItemImageSprite = slotObject.CreateChild("ItemImageSprite")->AddComponent<widgets::Sprite>();
    slot->m_ItemNameLabel = slotObject.CreateChild("ItemNameLabel")->AddComponent<widgets::Label>();
    engine::SceneObject* stamp = slotObject.CreateChild("GetImageSprite");
    slot->m_GetImageSprite = stamp->AddComponent<widgets::Sprite>();
    stamp->SetActive(false);
    return slot;
}

// The row's index against _iGetDayRewardArrayIndex decides the stamp. With an argument of 3, rows
// 0 to 2 show it at once, row 3 plays the landing, and rows from 4 on leave the stamp untouched. A
// reward type other than 0 or 1 leaves picture and name as they were, but the stamp is still
// handled.
void DayRewardSlot::SetData(const DayRewardTable& _pDRT, int _iGetDayRewardArrayIndex) {
    if (_pDRT.RewardType == 0) {
        if (m_ItemImageSprite) m_ItemImageSprite->SetSpriteName("ui_shop_coin4");
        if (m_ItemNameLabel) m_ItemNameLabel->SetText(text::Format("{0}G", _pDRT.RewardCnt));
    } else if (_pDRT.RewardType == 1) {
        if (m_ItemImageSprite) m_ItemImageSprite->SetSpriteName("ui_shop_ruby3");
        if (m_ItemNameLabel) m_ItemNameLabel->SetText(text::Format("{0}", _pDRT.RewardCnt));
    }
    if (m_GetImageSprite == nullptr) return;
    if (_pDRT.m_Index < _iGetDayRewardArrayIndex) {
        m_GetImageSprite->gameObject().SetActive(true);
    } else if (_pDRT.m_Index == _iGetDayRewardArrayIndex) {
        PlayStampAnimation();
    }
}

// The stamp drops from twice its size while it fades in; when it has landed it
// shakes once and the stamp sound plays.
void DayRewardSlot::PlayStampAnimation() {
    engine::SceneObject& stamp = m_GetImageSprite->gameObject();
    // Size and alpha get their start values before the tweens run, so the stamp does not appear at
    // full opacity first.
    stamp.transform().localScale = engine::Vector3(2, 2, 1);
    stamp.SetActive(true);
    m_GetImageSprite->SetAlpha(0);
    // Both tweens share length and easing, so size and alpha stay in step. InQuint follows the
    // fifth power of time: after half a second the scale is still about 1.97 and the alpha about
    // 0.03, so nearly all of the drop falls in the last moments.
    widgets::Tweens::ScaleTo(stamp, engine::Vector3(1, 1, 1), 1.0f).SetEase(widgets::Ease::InQuint);
    widgets::Sprite* sprite = m_GetImageSprite;
    widgets::Tweens::Value(stamp, 0, 1, 1.0f)
        .SetEase(widgets::Ease::InQuint)
        .OnUpdate([sprite](float alpha) { sprite->SetAlpha(alpha); })
        .OnComplete([&stamp] {
            const engine::Vector3 home = stamp.transform().localPosition;
            widgets::MotionTweens::ShakeMoveTo(stamp, engine::Vector3(0.01f, 0.01f, home.z), 0.15f)
                .SetLoop(widgets::LoopType::Restart, 2);
            if (Main::m_SFXManager) Main::m_SFXManager->PlaySound(kStampSound, false, 1);
        });
}

}  // namespace game
