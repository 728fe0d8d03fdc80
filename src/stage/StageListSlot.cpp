/*
 * Builds a stage row's widgets, fills them from a stage record and handles a tap on the row.
 * SetData compares the stage's floor with PlayerProgress::NextStageFloor and stores the outcome in
 * m_isEnterable, which ClickEnterStage later reads, so SetData must have run for a row before it
 * can be entered. An accepted tap goes on to StageListWindow, which makes the ticket and entry
 * checks. The row keeps the record's pointer and does not own it.
 */
#include "stage/StageListSlot.h"

#include <algorithm>

#include "activities/PlayerProgress.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "data/StageRows.h"
#include "stage/Stage.h"
#include "stage/StageListWindow.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "ui/ItemSlot.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {

namespace {

constexpr int kTopFrameGrade = 5;

engine::SceneObject* Child(engine::SceneObject& parent, const char* name) { return parent.CreateChild(name); }

// Only the first entry is looked at; text in a later one alone does not count as talk.
bool HasTalk(const LangTalk& talk) { return !talk[0].empty(); }

}  // namespace

StageListSlot* StageListSlot::BuildWidgets(engine::SceneObject& slotObject) {
    auto* slot = slotObject.AddComponent<StageListSlot>();
    // All three drop slots are built, though SetData fills only the first.
    for (std::size_t k = 0; k < slot->m_DropItemsSlot.size(); ++k)
        slot->m_DropItemsSlot[k] = ItemSlot::BuildWidgets(*Child(slotObject, "DropItemSlot"), true, false);
    slot->m_StageNameLabel = Child(slotObject, "StageNameLabel")->AddComponent<widgets::Label>();
    slot->m_StageMonsterLevelLabel = Child(slotObject, "MonsterLevelLabel")->AddComponent<widgets::Label>();
    slot->m_NeedTicketCntLabel = Child(slotObject, "NeedTicketCntLabel")->AddComponent<widgets::Label>();
    slot->m_LockRoot = Child(slotObject, "LockRoot");
    slot->m_NoLockRoot = Child(slotObject, "NoLockRoot");
    slot->m_Btn = slotObject.AddComponent<widgets::Button>();
    slot->m_Btn->AddOnClick([slot] { slot->ClickEnterStage(); });
    slot->m_NewMark = Child(slotObject, "NewMark");
    slot->m_DropSummonStoneTypeSprite = Child(slotObject, "DropSummonStoneTypeSprite")->AddComponent<widgets::Sprite>();
    slot->m_BGFrame = Child(slotObject, "BGFrame")->AddComponent<widgets::Sprite>();
    slot->m_BonusLabel = Child(slotObject, "BonusLabel")->AddComponent<widgets::Label>();
    slot->m_ClearMarkObj = Child(slotObject, "ClearMark");
    slot->m_MarkObj = Child(slotObject, "Mark");
    slot->m_StoryMark = Child(slotObject, "StoryMark");
    return slot;
}

void StageListSlot::SetData(StageStateTable* _pSST) {
    m_pSST = _pSST;
    if (_pSST == nullptr) return;
    GameTableManager* tables = Main::m_GameTableManager;
    const int language = CommonFuctions::SelectedLanguageIndex();

    ItemSlot* firstDrop = m_DropItemsSlot[0];
    if (firstDrop != nullptr) {
        const int drop = _pSST->m_DropItemIndex[0];
        // -1 means the stage has no drop to show, so the slot is hidden; the other branch switches
        // it on again because a row can be refilled with another stage.
        if (drop == -1) {
            firstDrop->gameObject().SetActive(false);
        } else {
            MaterialItemTable* item = tables ? tables->Find_MIT_Table(drop) : nullptr;
            firstDrop->SetData(item, ItemSlotOpenType::StageList, -1);
            firstDrop->gameObject().SetActive(true);
            if (item != nullptr && firstDrop->m_ItemNameLabel != nullptr)
                firstDrop->m_ItemNameLabel->SetText(text::Format("{0}", InLanguage(item->m_ItemName, language)));
        }
    }

    const bool intro = HasTalk(_pSST->StageIntroTalk);
    if (m_StoryMark) m_StoryMark->SetActive(intro || HasTalk(_pSST->StageEndTalk));

    const std::int64_t next = PlayerProgress::NextStageFloor();
    auto show = [](engine::SceneObject* object, bool shown) {
        if (object != nullptr) object->SetActive(shown);
    };
    // With next at 12, floor 13 is locked, floor 12 is open with the new mark, and floor 11 is
    // open with the clear mark.
    if (next < _pSST->m_Floor) {
        show(m_LockRoot, true);
        m_isEnterable = false;
        show(m_ClearMarkObj, false);
        show(m_NewMark, false);
        show(m_MarkObj, false);
    } else {
        m_isEnterable = true;
        show(m_LockRoot, false);
        const bool newest = _pSST->m_Floor == next;
        show(m_NewMark, newest);
        show(m_MarkObj, newest);
        show(m_ClearMarkObj, !newest);
    }
    show(m_NoLockRoot, true);

    // Ten floors share the first number: floor 23 with sub-index 3 reads "3 - 4".
    if (m_StageNameLabel) m_StageNameLabel->SetText(text::Format("{0} - {1}", _pSST->m_Floor / 10 + 1, _pSST->m_MapSubIndex + 1));
    if (m_StageMonsterLevelLabel) {
        // A stage with intro talk gets a dot after its level: "Lv. 30." instead of "Lv. 30".
        m_StageMonsterLevelLabel->SetText(text::Format("Lv. {0}", _pSST->m_iMonsterLevel) + (intro ? "." : ""));
        const Color32 c = CommonFuctions::GetLevelDiffEnemyLevelColor(_pSST->m_iMonsterLevel);
        m_StageMonsterLevelLabel->SetColor(engine::Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f));
    }
    if (m_DropSummonStoneTypeSprite)
        m_DropSummonStoneTypeSprite->SetSpriteName(text::Format("item_feather_{0}", _pSST->m_DropSummonStoneGrade + 1));
    if (m_NeedTicketCntLabel) m_NeedTicketCntLabel->SetText(text::Format("-{0}", _pSST->m_NeedTicketCnt));
    // Every 20 levels raise the frame by one grade up to 5: level 19 gives 1, level 45 gives 45 /
    // 20 + 1 = 3, and level 80 or more stays at 5.
    if (m_BGFrame)
        m_BGFrame->SetSpriteName(text::Format("box_{0}grade", std::min(_pSST->m_iMonsterLevel / 20 + 1, kTopFrameGrade)));
    if (m_BonusLabel) m_BonusLabel->SetText("");
}

void StageListSlot::ClickEnterStage() {
    if (!m_isEnterable) {
        if (Main::m_MessageBoxManager != nullptr)
            Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage, NumberedMessage::Text(kLockedMessage));
        return;
    }
    // -1 marks a run that is no mine upgrade; without this reset the result window would treat a
    // normal clear as the end of an upgrade still noted here.
    if (Main::m_Stage != nullptr) Main::m_Stage->m_isMineUpdateStageIndex = -1;
    if (Main::m_StageListWindow != nullptr) Main::m_StageListWindow->ClickEnterStage(m_pSST);
}

}  // namespace game
