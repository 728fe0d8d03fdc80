/*
 * Shows one material item and handles its shortcut to a stage. SetData stores the item row, the
 * use and a number, then UpdateWindow redraws every widget from those three; a null row goes to
 * ShowEmpty instead. A click on the shortcut looks up a stage for the stored item and passes a
 * message to the message box, so it depends on the last SetData. Most widgets are optional and are
 * skipped when null.
 */
#include "ui/ItemSlot.h"

#include <cstdint>

#include "activities/PlayerProgress.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "data/GameTableManager.h"
#include "engine/SceneObject.h"
#include "stage/Stage.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Button.h"
#include "widgets/ClickMessageSender.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {

namespace {

const engine::Color kNormalTint = engine::Color::White();
const engine::Color kNoneGainedTint{128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1};

}  // namespace

ItemSlot* ItemSlot::BuildWidgets(engine::SceneObject& slotObject, bool withName, bool withShortCut) {
    ItemSlot* slot = slotObject.AddComponent<ItemSlot>();
    slot->m_GradeBG = slotObject.CreateChild("GradeBG")->AddComponent<widgets::Sprite>();
    slot->m_ItemImageSprite = slotObject.CreateChild("ItemImage")->AddComponent<widgets::Sprite>();
    slot->m_ItemCntLabel = slotObject.CreateChild("ItemCnt")->AddComponent<widgets::Label>();
    if (withName) slot->m_ItemNameLabel = slotObject.CreateChild("ItemName")->AddComponent<widgets::Label>();
    if (withShortCut) {
        engine::SceneObject* button = slotObject.CreateChild("ShortCutBtn");
        slot->m_MITShorCutBtn = button->AddComponent<widgets::Button>();
        // The click is sent by name to the slot's object, so the text must match the name
        // registered in GC_MESSAGES.
        button->AddComponent<widgets::ClickMessageSender>(&slotObject, "ClickMITShortCut");
    }
    return slot;
}

void ItemSlot::SetShown(engine::Component* widget, bool shown) {
    if (widget != nullptr) widget->gameObject().SetActive(shown);
}

// The row is kept by pointer, so it must outlive its use here. A later UpdateWindow reads the
// owned count from it again, while _Value stays as given until the next SetData.
void ItemSlot::SetData(MaterialItemTable* _pMIT, ItemSlotOpenType _Type, int _Value) {
    m_pMIT = _pMIT;
    m_ItemSlotOpenType = _Type;
    m_TempValue = _Value;
    UpdateWindow();
}

void ItemSlot::ShowEmpty() {
    SetShown(m_ItemImageSprite, false);
    widgets::Label::SetTextOf(m_ItemCntLabel, "");
    if (m_GradeBG != nullptr) m_GradeBG->SetSpriteName(kEmptyGradeFrame);
    widgets::Label::SetTextOf(m_ItemNameLabel, "");
    SetShown(m_MITShorCutBtn, false);
}

void ItemSlot::UpdateWindow() {
    if (m_pMIT == nullptr) {
        ShowEmpty();
        return;
    }
    const MaterialItemTable& item = *m_pMIT;
    SetShown(m_MITShorCutBtn, true);
    if (m_GradeBG != nullptr) m_GradeBG->SetSpriteName(text::Format(kGradeFrameFormat, item.m_Grade));
    widgets::Label::SetTextOf(m_ItemNameLabel, text::Format("{0}", InLanguage(item.m_ItemName, CommonFuctions::SelectedLanguageIndex())));
    if (m_ItemImageSprite != nullptr) {
        m_ItemImageSprite->SetSpriteName(text::Format("{0}", item.m_ItemImageFileName));
        // Resets the grey that an earlier StageResult with a count of 0 may have left on a reused
        // slot.
        m_ItemImageSprite->SetColor(kNormalTint);
    }
    switch (m_ItemSlotOpenType) {
        case ItemSlotOpenType::StageList:
        case ItemSlotOpenType::ShowNameOnly:
            widgets::Label::SetTextOf(m_ItemCntLabel, "");
            break;
        case ItemSlotOpenType::MakingPopUp:
            // Owning exactly the needed number counts as enough: 3 of 5 gives a red 3, 5 of 5 a
            // green 5.
            widgets::Label::SetTextOf(m_ItemCntLabel, text::Format(item.m_CurCnt < m_TempValue ? kShortCountFormat : kEnoughCountFormat,
                                                  item.m_CurCnt, m_TempValue));
            break;
        case ItemSlotOpenType::StageResult:
            widgets::Label::SetTextOf(m_ItemCntLabel, text::Format("{0}", m_TempValue));
            if (m_TempValue == 0 && m_ItemImageSprite != nullptr) m_ItemImageSprite->SetColor(kNoneGainedTint);
            break;
        case ItemSlotOpenType::ShowCurCntOnly:
            widgets::Label::SetTextOf(m_ItemCntLabel, text::Format("{0}", item.m_CurCnt));
            break;
    }
    // ShowEmpty hides the icon's object, so it has to be switched on again when the slot gets an
    // item.
    SetShown(m_ItemImageSprite, true);
}

StageStateTable* ItemSlot::FindMITFirstStage() const {
    if (m_pMIT == nullptr || Main::m_GameTableManager == nullptr) return nullptr;
    // Empty table entries are skipped, and only the first drop of each stage is compared; an item
    // that is a later drop does not match.
    for (auto& slot : Main::m_GameTableManager->m_SST)
        if (slot && slot->m_DropItemIndex[0] == m_pMIT->m_iIndex) return &*slot;
    return nullptr;
}

void ItemSlot::ClickMITShortCut() {
    if (m_MITShorCutBtn == nullptr) return;
    StageStateTable* stage = FindMITFirstStage();
    MessageBoxManager* messages = Main::m_MessageBoxManager;
    if (stage == nullptr || messages == nullptr) return;
    const std::int64_t nextToClear = PlayerProgress::NextStageFloor();
    // The next stage to clear may itself be entered: if that is floor 12, a stage on floor 12 asks
    // for confirmation and one on floor 13 gives the too-far message.
    if (stage->m_Floor > nextToClear) {
        messages->Add_Message(GameMessageType::NorMessage,
                              text::Format(NumberedMessage::Text(kStageTooFarMessage), stage->m_StageName));
        return;
    }
    messages->Add_Message(GameMessageType::EnterStage, text::Format(NumberedMessage::Text(kEnterStageMessage),
                                                                    stage->m_NeedTicketCnt, stage->m_StageName));
    // Nothing is entered here; the chosen row is left with the message box that shows the
    // confirmation.
    messages->m_EnterSST = stage;
    if (Main::m_Stage != nullptr) Main::m_Stage->m_isMineUpdateStageIndex = -1;
}

}  // namespace game
