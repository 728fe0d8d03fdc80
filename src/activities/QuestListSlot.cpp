/*
 * Draws one quest row and forwards its two buttons to the quest window. BuildRow creates the
 * widgets, SetData attaches a quest, and UpdateWindow recomputes texts and buttons from the quest,
 * the owned material and the player's progress. The accept and reward buttons need different quest
 * states, so they are not shown together.
 */
#include "activities/QuestListSlot.h"

#include "activities/QuestWindow.h"
#include "activities/PlayerProgress.h"
#include "core/Main.h"
#include "data/ActivityRows.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "data/LangTexts.h"
#include "data/StageRows.h"
#include "data/UserData.h"
#include "engine/SceneObject.h"
#include "items/MaterialInvenSlot.h"
#include "text/Format.h"
#include "widgets/Button.h"
#include "widgets/Label.h"


namespace game {

void QuestListSlot::BuildRow(engine::SceneObject& row) {
    QuestListSlot* slot = row.AddComponent<QuestListSlot>();
    slot->m_MITSlot = row.CreateChild("MITSlot");
    MaterialInvenSlot::Build(*slot->m_MITSlot);
    slot->m_QuestNameLabel = row.CreateChild("QuestNameLabel")->AddComponent<widgets::Label>();
    slot->m_QuestStoryLabel = row.CreateChild("QuestStoryLabel")->AddComponent<widgets::Label>();
    slot->m_RewardRubyCntLabel = row.CreateChild("RewardRubyCntLabel")->AddComponent<widgets::Label>();
    slot->m_GetQuestBtnObj = row.CreateChild("GetQuestBtn");
    // The handlers capture the slot by raw pointer; the buttons sit under the slot's own row
    // object.
    slot->m_GetQuestBtnObj->AddComponent<widgets::Button>()->AddOnClick([slot] { slot->ClickGetQuestBtn(); });
    slot->m_GetRewardBtnObj = row.CreateChild("GetRewardBtn");
    slot->m_GetRewardBtnObj->AddComponent<widgets::Button>()->AddOnClick([slot] { slot->ClickGetRewardBtn(); });
}

// Keeps the pointer without copying the quest, so the table row must outlive its use here. A null
// quest leaves the last drawn content in place, and the clicks then do nothing.
void QuestListSlot::SetData(QuestTable* _pQST) {
    m_pQST = _pQST;
    UpdateWindow();
}

void QuestListSlot::UpdateWindow() {
    if (m_pQST == nullptr) return;
    QuestTable& quest = *m_pQST;
    GameTableManager* tables = Main::m_GameTableManager;
    const UserData* user = Main::m_UserData;
    const int language = user ? user->m_SelectedLanguageIndex : 0;
    const int maxClear = PlayerProgress::MaxClearStageIndex();

    MaterialItemTable* material = tables ? tables->Find_MIT_Table(quest.m_NeedMITIndex) : nullptr;
    if (material && m_MITSlot) {
        if (auto* slot = m_MITSlot->GetComponent<MaterialInvenSlot>()) {
            slot->SetData(material, MaterialInvenSlotOpenType::QuestListSlot);
        }
    }
    // A material missing from the tables counts as 0 owned, so a quest that needs at least one
    // cannot be complete.
    const int owned = material ? material->m_CurCnt : 0;
    // The story names the stage by chapter and place: floor 25 is stage 3-6.
    const StageStateTable* stage = tables ? tables->Find_SST_Table(quest.m_MITDropStageIndex) : nullptr;
    // Without a stage row the drop stage's index stands in for the floor.
    const int floor = stage ? stage->m_Floor : quest.m_MITDropStageIndex;

    if (m_QuestNameLabel) {
        m_QuestNameLabel->SetText(
            text::Format("{0} ( {1} / {2} )", InLanguage(quest.m_QuestName, language), owned, quest.m_NeedMITCnt));
    }
    if (m_QuestStoryLabel) {
        // Each chapter spans ten floors: floor 29 reads 3-10 and floor 30 reads 4-1.
        m_QuestStoryLabel->SetText(text::Format("{0} (스테이지 {1}-{2})", InLanguage(quest.m_QuestStory, language),
                                                floor / 10 + 1, floor % 10 + 1));
    }
    if (m_RewardRubyCntLabel) m_RewardRubyCntLabel->SetText(text::Format("{0:N0}", quest.m_RewardRubyCnt));
    if (m_GetQuestBtnObj) {
        // State 0 is a quest that can still be accepted, provided the player has cleared far
        // enough.
        m_GetQuestBtnObj->SetActive(maxClear >= quest.m_OpenMaxClearStageIndex && quest.m_CurQuestState == 0);
    }
    // Stored in the quest's table row, not just in this slot, so it is only as fresh as the last
    // redraw. With 10 needed and 12 owned, state 1 is complete, while state 0 is not, because the
    // quest must be accepted first.
    quest.m_isComplete = owned >= quest.m_NeedMITCnt && quest.m_CurQuestState == 1;
    if (m_GetRewardBtnObj) m_GetRewardBtnObj->SetActive(quest.m_isComplete);
}

// The requests run on the window: a claim answer rebuilds the list, which
// hides every row, and a hidden row's tasks end.
void QuestListSlot::ClickGetQuestBtn() {
    if (QuestWindow* window = Main::m_QuestWindow; window && m_pQST) window->StartTask(window->REQ_GetQuest(m_pQST));
}

void QuestListSlot::ClickGetRewardBtn() {
    if (QuestWindow* window = Main::m_QuestWindow; window && m_pQST) {
        window->StartTask(window->REQ_GetQuestReward(m_pQST));
    }
}

}  // namespace game
