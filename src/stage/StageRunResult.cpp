/*
 * Carries a finished run's numbers from the battle manager's counted and granted records to the
 * result windows' slots, the materials, the party's experience and the auto-repeat bars. It keeps
 * no state of its own and reaches everything through Main's pointers. On a win the grant is
 * written over the counted record, so that step has to come before the gold or the experience is
 * read, or the client's own count is used instead.
 */
#include "stage/StageRunResult.h"

#include <algorithm>
#include <utility>

#include "battle/AutoWindow.h"
#include "battle/BattleManager.h"
#include "battle/StageAutoRepeatSlot.h"
#include "core/Lobby.h"
#include "core/Main.h"
#include "data/CharacterManager.h"
#include "data/GameTableManager.h"
#include "data/StageRows.h"
#include "heroes/INNWindowManager.h"
#include "heroes/SummonStoneSlot.h"
#include "items/MakingWindow.h"
#include "stage/ServerStageStartInfo.h"
#include "stage/StageListWindow.h"
#include "stage/WorldMapWindow.h"
#include "ui/ItemSlot.h"
#include "widgets/Slider.h"
#include "widgets/Toggle.h"
#include "widgets/Tweens.h"

namespace game {

ServerStageStartInfo* StageRunResult::Counted() {
    return Main::m_BattleManager ? &Main::m_BattleManager->m_ClientStageStartInfo : nullptr;
}

const ServerStageStartInfo* StageRunResult::Granted() {
    return Main::m_BattleManager ? Main::m_BattleManager->m_ServerStageStartInfo.get() : nullptr;
}

void StageRunResult::ApplyWinGrant() {
    ServerStageStartInfo* counted = Counted();
    const ServerStageStartInfo* granted = Granted();
    // A lost run keeps its own numbers. The item counts are not copied even on a win, so the drops
    // shown stay those the client counted.
    if (counted == nullptr || granted == nullptr || counted->m_isClear != 1) return;
    counted->m_DropCoinCnt = granted->m_DropCoinCnt;
    counted->m_ExpValue = granted->m_ExpValue;
}

int StageRunResult::CountAt(int k) {
    const ServerStageStartInfo* counted = Counted();
    if (counted == nullptr || k < 0 || k >= static_cast<int>(counted->m_ItemDropCnt.size())) return 0;
    return counted->m_ItemDropCnt[static_cast<std::size_t>(k)];
}

void StageRunResult::ShowDrops(const std::array<ItemSlot*, 4>& slots, const StageStateTable& row, bool add) {
    for (int k = 0; k < 4; ++k) {
        const int material = row.m_DropItemIndex[static_cast<std::size_t>(k)];
        const int count = CountAt(k);
        MaterialItemTable* item = Main::m_GameTableManager ? Main::m_GameTableManager->Find_MIT_Table(material) : nullptr;
        if (ItemSlot* slot = slots[static_cast<std::size_t>(k)]) slot->SetData(item, ItemSlotOpenType::StageResult, count);
        // The materials are credited even where the slot is null. Nothing here remembers an
        // earlier credit, so a second call with add set for the same run counts the drops twice.
        if (add && Main::m_MakingWindow != nullptr) Main::m_MakingWindow->AddMaterialItem(material, count);
    }
}

void StageRunResult::GiveExperience() {
    const ServerStageStartInfo* counted = Counted();
    if (counted != nullptr && Main::m_CharacterManager != nullptr)
        Main::m_CharacterManager->AddExpCurSelectedChars(counted->m_ExpValue);
    // The redraw comes after the experience is added, so that the inn's slots are built from the
    // new values.
    if (Main::m_INNWindowManager != nullptr) Main::m_INNWindowManager->UpdateCharSlot();
}

// Level 25 gives 25 / 10 + 1 = 3; level 60 gives 7, and from there on the cap holds.
int StageRunResult::GoldFrameGrade(int monsterLevel) { return std::min(monsterLevel / 10 + 1, 7); }

// Level 39 gives row 3, while level 40 and level 75 both give row 4.
int StageRunResult::SummonStoneGrade(int monsterLevel) { return monsterLevel < 40 ? monsterLevel / 10 : 4; }

void StageRunResult::ShowSummonStone(SummonStoneSlot* slot, int monsterLevel) {
    if (slot == nullptr || Main::m_GameTableManager == nullptr) return;
    slot->SetData(Main::m_GameTableManager->Find_SUT_Table(SummonStoneGrade(monsterLevel)), 1);
}

bool StageRunResult::AutoSwitchOn(int line) {
    const AutoWindow* window = Main::m_AutoWindow;
    if (window == nullptr) return false;
    const StageAutoRepeatSlot* slot = window->m_StageAutoRepeatSlot[static_cast<std::size_t>(line)];
    return slot != nullptr && slot->m_AutoToggle != nullptr && slot->m_AutoToggle->value();
}

void StageRunResult::SetAutoProgress(int line, float value) {
    const AutoWindow* window = Main::m_AutoWindow;
    if (window == nullptr) return;
    const StageAutoRepeatSlot* slot = window->m_StageAutoRepeatSlot[static_cast<std::size_t>(line)];
    if (slot != nullptr && slot->m_AutoRepeatProgress != nullptr) slot->m_AutoRepeatProgress->SetValue(value);
}

void StageRunResult::StartCountdown(engine::SceneObject& object, std::function<void()> done) {
    // The switches are read again at each step, so flipping one moves the fill to the other bar or
    // stops it. The countdown itself runs on, and done is called even with both switches off. The
    // easing starts slowly: after 1.5 of the 3 seconds the bar stands near 0.29.
    widgets::Tweens::Value(object, 0, 1, kAutoSeconds)
        .SetEase("easeInSine")
        .OnUpdate([](float value) {
            if (AutoSwitchOn(1)) SetAutoProgress(1, value);
            else if (AutoSwitchOn(0)) SetAutoProgress(0, value);
        })
        .OnComplete(std::move(done));
}

}  // namespace game

namespace game {

void StageRunResult::GoToLobby() {
    if (Main::m_Lobby != nullptr) Main::m_Lobby->SetState(LOBBYSTATE::LOBBY);
}

void StageRunResult::GoToStageList() {
    // The lobby state is set before the two windows open, and each step is skipped on its own if
    // its object is null.
    GoToLobby();
    if (Main::m_WorldMapWindow != nullptr) Main::m_WorldMapWindow->OpenWindow();
    if (Main::m_StageListWindow != nullptr) Main::m_StageListWindow->OpenWindow(nullptr);
}

}  // namespace game
