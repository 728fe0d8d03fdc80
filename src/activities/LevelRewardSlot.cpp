/*
 * Shows one level bonus row and turns a tap on its button into a request or a message. SetData
 * ties the slot to a row of the shared table and may raise that row's m_isGetAble; ClickGetBtn
 * reads the flags from the row at the tap, so it follows changes made since the last draw.
 */
#include "activities/LevelRewardSlot.h"

#include "activities/ActivityAnswer.h"
#include "activities/LevelBonusWindow.h"
#include "activities/PlayerProgress.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "data/ActivityRows.h"
#include "data/UserData.h"
#include "engine/SceneObject.h"
#include "text/Format.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {

LevelRewardSlot* LevelRewardSlot::Build(engine::SceneObject& slotObject) {
    LevelRewardSlot* slot = slotObject.AddComponent<LevelRewardSlot>();
    slot->m_ItemImageSprite = slotObject.CreateChild("ItemImageSprite")->AddComponent<widgets::Sprite>();
    slot->m_ItemNameLabel = slotObject.CreateChild("ItemNameLabel")->AddComponent<widgets::Label>();
    slot->m_LevelLabel = slotObject.CreateChild("LevelLabel")->AddComponent<widgets::Label>();
    // The handler holds a bare pointer to the slot; the button is a child of the slot's own
    // object.
    slotObject.CreateChild("GetBtn")->AddComponent<widgets::Button>()->AddOnClick([slot] { slot->ClickGetBtn(); });
    return slot;
}

void LevelRewardSlot::SetData(LevelBonusTable* _pLVB) {
    m_pLVB = _pLVB;
    // A null row unties the slot: its widgets stay as they are and ClickGetBtn does nothing.
    if (m_pLVB == nullptr) return;
    const LevelBonusTable& row = *m_pLVB;
    const char* sprite = nullptr;
    std::string name;
    switch (row.RewardType) {
        // The count goes into the name for this type alone: a RewardCnt of 100 reads "100루비".
        case 0: sprite = "ui_shop_ruby5"; name = text::Format("{0}루비", row.RewardCnt); break;
        case 1: sprite = "ui_shop_ticket5s"; name = "5성뽑기"; break;
        case 2: sprite = "ui_shop_ticket6s"; name = "6성뽑기"; break;
        case 3: sprite = "ui_shop_ticket7s"; name = "7성뽑기"; break;
        // Any other type leaves sprite null, so the former picture and name stay.
        default: break;
    }
    if (sprite != nullptr) {
        if (m_ItemImageSprite) m_ItemImageSprite->SetSpriteName(sprite);
        if (m_ItemNameLabel) m_ItemNameLabel->SetText(name);
    }
    gameObject().SetActive(!row.m_AlreadyGet);
    // Reaching the stage itself is enough. The flag is raised here but not lowered.
    if (PlayerProgress::MaxClearStageIndex() >= row.m_GetStageIndex) m_pLVB->m_isGetAble = true;
    if (m_LevelLabel) m_LevelLabel->SetText("");
}

void LevelRewardSlot::ClickGetBtn() {
    if (m_pLVB == nullptr) return;
    // Tested first, because a taken row normally still has m_isGetAble set.
    if (m_pLVB->m_AlreadyGet) {
        ActivityAnswer::ShowPlain(NumberedMessage::Text(kAlreadyTakenNumber));
    } else if (m_pLVB->m_isGetAble) {
        // The request runs on the window: the answer hides this slot, and a
        // hidden slot's tasks end.
        if (LevelBonusWindow* window = Main::m_LevelBonusWindow) {
            window->StartTask(window->REQ_GetLevelBonus(m_pLVB->m_Index));
        }
    } else {
        // Integer division gives the chapter in the hint: stage index 49 gives 50 / 10 = 5, shown
        // as "5-10".
        ActivityAnswer::ShowPlain(text::Format(kStageHintText, (m_pLVB->m_GetStageIndex + 1) / 10));
    }
}

}  // namespace game
