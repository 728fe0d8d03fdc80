/*
 * Builds, binds and fills the part that the result windows share. A window builds its widgets from
 * a base id and binds them with that same base; ShowRun then settles the counted run through
 * StageRunResult and shows it. The last step of the display schedules ProgressAuto, whose
 * countdown leads to the derived window's AutoDone. CloseWindow stops that chain, and the button
 * handlers here go through it when they leave.
 */
#include "stage/RunResultWindow.h"

#include "core/LobbyWindowManager.h"
#include "core/Main.h"
#include "core/WindowWidgets.h"
#include "data/StageRows.h"
#include "heroes/SummonStoneSlot.h"
#include "items/MaterialItemManager.h"
#include "stage/InGameCharStat.h"
#include "stage/ServerStageStartInfo.h"
#include "stage/Stage.h"
#include "stage/StageListWindow.h"
#include "stage/StageRunResult.h"
#include "text/Format.h"
#include "ui/ItemSlot.h"
#include "ui/SFXManager.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/Tweens.h"

namespace game {

// Ids are the base plus a fixed offset: with base 1000 the hero cards take 1010 to 1013, the item
// slots 1020 to 1023 and the defeat label 1098. Two windows therefore need bases at least 99
// apart, or they must otherwise keep their ids from meeting.
void RunResultWindow::BuildRunWidgets(engine::SceneObject& panel, int baseId) {
    using W = WindowWidgets;
    W::Element(panel, "SuccessRoot", baseId + kSuccessRootOffset);
    W::Element(panel, "FailRoot", baseId + kFailRootOffset);
    for (int i = 0; i < 4; ++i)
        InGameCharStat::Build(*W::Element(panel, "InGameCharStat", baseId + kFirstCharStatOffset + i), false);
    W::Widget<widgets::Label>(panel, "StageName_VicLabel", baseId + kStageNameVicLabelOffset);
    W::Widget<widgets::Label>(panel, "StageName_LoseLabel", baseId + kStageNameLoseLabelOffset);
    for (int k = 0; k < 4; ++k)
        ItemSlot::BuildWidgets(*W::Element(panel, "ResultObtainItemSlot", baseId + kFirstObtainItemSlotOffset + k), false,
                               false);
    W::Widget<widgets::Label>(panel, "ObtainedCoinLabel", baseId + kObtainedCoinLabelOffset);
    W::Widget<widgets::Button>(panel, "RetryBtn", baseId + kRetryButtonOffset);
    W::Widget<widgets::Button>(panel, "StageListBtn", baseId + kStageListButtonOffset);
    W::Widget<widgets::Button>(panel, "LobbyBtn", baseId + kLobbyButtonOffset);
    SummonStoneSlot::Build(*W::Element(panel, "DropSummonStoneSlot", baseId + kDropSummonStoneSlotOffset));
    W::Widget<widgets::Sprite>(panel, "ObtainGoldBG", baseId + kObtainGoldBGOffset);
}

void RunResultWindow::BindRunWidgets(int baseId) {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    // Kept because ShowRun looks up the gold frame by id when it needs it, instead of holding a
    // pointer.
    m_BaseId = baseId;
    m_SuccessRoot = ids->FindObjectInID(baseId + kSuccessRootOffset);
    m_FailRoot = ids->FindObjectInID(baseId + kFailRootOffset);
    for (int i = 0; i < 4; ++i)
        m_InGameCharStatSlots[static_cast<std::size_t>(i)] = ids->FindInID<InGameCharStat>(baseId + kFirstCharStatOffset + i);
    m_StageName_VicLabel = ids->FindInID<widgets::Label>(baseId + kStageNameVicLabelOffset);
    m_StageName_LoseLabel = ids->FindInID<widgets::Label>(baseId + kStageNameLoseLabelOffset);
    for (int k = 0; k < 4; ++k)
        m_ResultObtainItemSlots[static_cast<std::size_t>(k)] = ids->FindInID<ItemSlot>(baseId + kFirstObtainItemSlotOffset + k);
    m_ObtainedCoinLabel = ids->FindInID<widgets::Label>(baseId + kObtainedCoinLabelOffset);
    m_DropSummonStoneSlot = ids->FindInID<SummonStoneSlot>(baseId + kDropSummonStoneSlotOffset);
    engine::SceneObject* self = &gameObject();
    // The handlers are called by name, so these texts must match the names in the message list.
    // ClickRetryBtn is virtual, so the call reaches the derived window's own rule.
    ids->SetButtonEvent(baseId + kRetryButtonOffset, self, "ClickRetryBtn");
    ids->SetButtonEvent(baseId + kStageListButtonOffset, self, "ClickStageListBtn");
    ids->SetButtonEvent(baseId + kLobbyButtonOffset, self, "ClickLobbyBtn");
}

// Settles the run as well as showing it: the win grant and the experience are applied on each call
// that finds a counted run, so it should be called once for a run.
bool RunResultWindow::ShowRun() {
    ServerStageStartInfo* counted = StageRunResult::Counted();
    // Checked before anything opens, so a false return leaves the window, the gold panel and the
    // player's data untouched.
    if (counted == nullptr) return false;
    WindowBase::OpenWindow();
    if (Main::m_LobbyWindowManager != nullptr) Main::m_LobbyWindowManager->ShowGoldPanel(true);
    StageRunResult::ApplyWinGrant();
    StageRunResult::GiveExperience();

    const StageStateTable& row = Stage::GetCurStageTable();
    StageRunResult::ShowDrops(m_ResultObtainItemSlots, row, false);
    // Comes after the win grant and the drops, so the total is taken when they have been dealt
    // with.
    if (Main::m_MaterialItemManager != nullptr) Main::m_MaterialItemManager->UpdateTotalMITCnt();
    widgets::Label::SetTextOf(m_ObtainedCoinLabel, text::Format("{0:N0}", counted->m_DropCoinCnt));
    widgets::Label::SetTextOf(m_StageName_VicLabel, text::Format("{0}", row.m_StageName));
    widgets::Label::SetTextOf(m_StageName_LoseLabel, text::Format("{0}", row.m_StageName));
    m_isClear = counted->m_isClear;
    // Just the value 1 counts as a win; 0 or another number shows the defeat side.
    const bool won = m_isClear == 1;
    if (Main::m_SFXManager != nullptr) Main::m_SFXManager->PlaySound(won ? "victory_2" : "stagefail_2", false, 1);
    if (m_SuccessRoot) m_SuccessRoot->SetActive(won);
    if (m_FailRoot) m_FailRoot->SetActive(!won);
    // A card takes part only if LinkStateWindow has given it a unit, so a group of two fills two
    // cards and the others are passed over.
    for (InGameCharStat* card : m_InGameCharStatSlots)
        if (card != nullptr && card->m_pMasterHeron != nullptr) card->ShowGetExp(counted->m_ExpValue);

    // Scheduled by name, so that CancelInvoke in CloseWindow can take it back before it runs.
    Invoke("ProgressAuto", 0);
    StageRunResult::SetAutoProgress(0, 0);
    StageRunResult::SetAutoProgress(1, 0);
    StageRunResult::ShowSummonStone(m_DropSummonStoneSlot, row.m_iMonsterLevel);
    // A missing sprite leaves the rest of the window as it is. The grade becomes part of the
    // picture name: grade 3 gives box_3grade.
    if (Vesk_IDManager* ids = Main::m_Vesk_IDManager)
        if (auto* gold = ids->FindInID<widgets::Sprite>(m_BaseId + kObtainGoldBGOffset))
            gold->SetSpriteName(text::Format("box_{0}grade", StageRunResult::GoldFrameGrade(row.m_iMonsterLevel)));
    return true;
}

void RunResultWindow::CloseWindow() {
    // Done before the base class closes the window, so neither a running tween nor a pending
    // ProgressAuto works on after it.
    widgets::Tweens::StopAll(gameObject());
    CancelInvoke("ProgressAuto");
    WindowBase::CloseWindow();
}

void RunResultWindow::LinkStateWindow(Heron* _Unit, int _Index) {
    // An index outside the four cards is ignored. A null unit is passed on to the card and not
    // filtered here.
    if (_Index < 0 || _Index >= static_cast<int>(m_InGameCharStatSlots.size())) return;
    if (InGameCharStat* card = m_InGameCharStatSlots[static_cast<std::size_t>(_Index)])
        card->Init(_Unit, InGameCharStatOpenType::ResultWindow);
}

void RunResultWindow::ProgressAuto() {
    StageRunResult::StartCountdown(gameObject(), [this] {
        // The countdown can reach its end after the player has closed the window; the check keeps
        // AutoDone from starting another run then.
        if (m_isVisible) AutoDone();
    });
}

void RunResultWindow::ClickNextStageBtn() {
    Stage* stage = Main::m_Stage;
    StageStateTable* next = stage != nullptr ? stage->FindNextStage() : nullptr;
    // A refused entry leaves the result window open, and CheckEnterStageEnable has already told
    // the player why. A non-null next also proves that stage is not null.
    if (next == nullptr || !Stage::CheckEnterStageEnable(next)) return;
    // The next stage is an ordinary run, never a mine upgrade.
    stage->m_isMineUpdateStageIndex = -1;
    if (Main::m_StageListWindow != nullptr) Main::m_StageListWindow->ClickEnterStage(next);
    CloseWindow();
}

void RunResultWindow::ClickStageListBtn() {
    // Closed before the change of screen, so the countdown is stopped by the time the stage list
    // opens.
    CloseWindow();
    StageRunResult::GoToStageList();
}

void RunResultWindow::ClickLobbyBtn() {
    CloseWindow();
    StageRunResult::GoToLobby();
}

}  // namespace game
