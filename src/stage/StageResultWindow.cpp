/*
 * Takes the server's answer to a cleared stage, stores what it brings and leads the player on from
 * the result. RES_StageClear checks the whole answer, updates the user's data and then takes one
 * of three ways: the card of a granted hero, this window, or the end of a mine upgrade run.
 * OpenWindow draws the run and then the next button, and it also ends a mine upgrade that had to
 * wait for a hero card. From there the buttons lead on, and AutoDone chooses next or retry when an
 * auto switch is on.
 */
#include "stage/StageResultWindow.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "activities/CardGameWindow.h"
#include "activities/QuestWindow.h"
#include "battle/AutoWindow.h"
#include "battle/BattleManager.h"
#include "battle/StageAutoRepeatSlot.h"
#include "core/AnswerRecords.h"
#include "core/Lobby.h"
#include "core/LobbyWindowManager.h"
#include "core/Main.h"
#include "core/WindowWidgets.h"
#include "data/CharInvenData.h"
#include "data/CharacterManager.h"
#include "data/GameTableManager.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/Runtime.h"
#include "heroes/CharCardWindow.h"
#include "heroes/INNWindowManager.h"
#include "heroes/SummonStoneSlot.h"
#include "heroes/SummonStoneManager.h"
#include "items/MaterialItemManager.h"
#include "stage/InGameCharStat.h"
#include "stage/ServerStageStartInfo.h"
#include "stage/Stage.h"
#include "stage/StageRunResult.h"
#include "stage/WorldMapWindow.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "ui/ItemSlot.h"
#include "ui/MessageBoxManager.h"
#include "ui/SFXManager.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"
#include "widgets/Sprite.h"
#include "widgets/Toggle.h"
#include "widgets/Tweens.h"

namespace game {

namespace {

void PlainMessage(const std::string& text) {
    if (Main::m_MessageBoxManager != nullptr) Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage, text);
}

struct ClearRecord {
    std::int64_t gold = 0;
    int stageStartCnt = 0;
    int maxClear = 0;
    std::string stones;
    bool heroGranted = false;
    std::shared_ptr<CharInvenData> hero;
    int cardGame = 0;
    std::int64_t jewels = 0;
};

// Reads fields 1 to 12 and returns false if the record is too short or a value does not parse.
bool ReadClearRecord(AnswerRecord& record, ClearRecord& out) {
    if (!record.Require(13)) return false;
    out.gold = record.Long(1);
    out.stageStartCnt = record.Int(2);
    out.maxClear = record.Int(3);
    out.stones = record.Text(4);
    out.heroGranted = record.Int(5) == 1;
    // Fields 6 to 10 are read only when a hero is granted, so their values cannot refuse a record
    // without one.
    if (out.heroGranted) {
        out.hero = std::make_shared<CharInvenData>();
        out.hero->m_CharIndex = record.Int(6);
        out.hero->m_UniqueIndex = record.Int(7);
        out.hero->m_CurGrade = record.Int(8);
        out.hero->m_CurExp = record.Int(9);
        std::vector<int> buffs;
        if (!GameTableManager::DotSplit2(buffs, record.Text(10))) return false;
        // Extra buff values are dropped, and with fewer than the array holds the rest keep their
        // defaults.
        for (std::size_t k = 0; k < buffs.size() && k < out.hero->m_BuffValue.size(); ++k) out.hero->m_BuffValue[k] = buffs[k];
    }
    out.cardGame = record.Int(11);
    out.jewels = record.Long(12);
    return !record.failed();
}

}  // namespace

engine::SceneObject* StageResultWindow::BuildWidgets(engine::SceneObject& windowObject) {
    using W = WindowWidgets;
    engine::SceneObject* panel = W::AnimatedPanel(windowObject, "StageResultPanel", kPanelId);
    BuildRunWidgets(*panel, kPanelId);
    engine::SceneObject* next = W::Element(*panel, "NextBtn", kNextButtonId);
    next->AddComponent<widgets::Button>();
    W::Element(*next, "NextBtnNewMark", kNextNewMarkId);
    W::Widget<widgets::Label>(*panel, "GetRubyCntLabel", kRubyLabelId);
    engine::SceneObject* cardGame = W::Element(*panel, "CardGameRoot", kCardGameRootId);
    W::Widget<widgets::Button>(*cardGame, "CardGameBtn", kCardGameButtonId);
    W::Widget<widgets::Button>(*panel, "ExitGameBtn", kExitGameId);
    return panel;
}

void StageResultWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    BindRunWidgets(kPanelId);
    m_NextBtn = ids->FindInID<widgets::Button>(kNextButtonId);
    m_NextBtnNewMark = ids->FindObjectInID(kNextNewMarkId);
    m_CardGameRootObj = ids->FindObjectInID(kCardGameRootId);
    m_ExitGameRootObj = ids->FindObjectInID(kExitGameId);
    m_GetRutyCntLabel = ids->FindInID<widgets::Label>(kRubyLabelId);
    engine::SceneObject* self = &gameObject();
    ids->SetButtonEvent(kNextButtonId, self, "ClickNextStageBtn");
    ids->SetButtonEvent(kCardGameButtonId, self, "StartCardGame");
    ids->SetButtonEvent(kExitGameId, self, "ExitGame");
}

std::string StageResultWindow::RES_StageClear(const std::string& _Result, const std::string& _text) {
    if (_Result != "1") {
        PlainMessage("RES_StageClear " + _Result);
        return _Result;
    }
    AnswerRecords records = AnswerRecords::Parse(_text);
    std::vector<ClearRecord> clears;
    for (AnswerRecord& record : records) {
        ClearRecord clear;
        if (!ReadClearRecord(record, clear)) break;
        clears.push_back(std::move(clear));
    }
    // Nothing has been applied yet at this point, so one bad record refuses the whole answer
    // without leaving gold or heroes half updated.
    if (clears.size() != records.size()) {
        runtime().log().Warning("answer stageclear refused: " + records.firstError());
        PlainMessage("RES_StageClear 0");
        return "0";
    }

    UserData* user = Main::m_UserData;
    Stage* stage = Main::m_Stage;
    BattleManager* battle = Main::m_BattleManager;
    for (ClearRecord& clear : clears) {
        if (user != nullptr) {
            if (user->m_GoldController) user->m_GoldController->SetValue(clear.gold);
            user->m_UserInfo.m_StageStartCnt = clear.stageStartCnt;
            // Must be set before OpenWindow, since ShowNextButton compares the counted stage with
            // it.
            user->m_UserInfo.m_iMaxClearStageIndex = clear.maxClear;
        }
        if (user != nullptr && user->m_SummonStoneManager != nullptr) user->m_SummonStoneManager->LoadStatString(clear.stones);
        ShowDrops();

        const int floor = Stage::GetCurStageTable().m_Floor;
        const int mineUpgrade = stage != nullptr ? stage->m_isMineUpdateStageIndex : -1;
        // Noted now, because a pending upgrade may end only after the hero's card closes.
        const bool won = battle != nullptr && battle->m_ClientStageStartInfo.m_isClear == 1;
        if (clear.heroGranted && clear.hero != nullptr) {
            if (Main::m_CharacterManager != nullptr) Main::m_CharacterManager->AddInvenChar(clear.hero);
            if (Main::m_CharCardWindow != nullptr) Main::m_CharCardWindow->OpenForResult(clear.hero, *this);
            if (GameTableManager* tables = Main::m_GameTableManager) {
                // No break after a match: a request starts for each mine entry that opens at this
                // floor, and only when a hero was granted.
                for (const auto& mine : tables->m_MIE)
                    if (mine && mine->m_iOpenStageIndex == floor && Main::m_WorldMapWindow != nullptr)
                        Main::m_WorldMapWindow->StartTask(Main::m_WorldMapWindow->REQ_openminestageclear());
            }
            // The card comes first and opens this window when it closes; a
            // mine upgrade run ends after that, so its upgrade is never lost
            // nor sent later for another floor.
            if (mineUpgrade != -1) {
                m_PendingMineUpgrade = MineUpgradeEnd{mineUpgrade, won};
                // A value other than -1 can only come from a non-null stage, so the pointer needs
                // no check here.
                stage->m_isMineUpdateStageIndex = -1;
            }
        } else if (mineUpgrade == -1) {
            OpenWindow();
        } else {
            // Without a hero the upgrade ends at once and the room goes back to the lobby; the
            // result window is not opened.
            EndMineUpgrade(MineUpgradeEnd{mineUpgrade, won});
            stage->m_isMineUpdateStageIndex = -1;
            if (Main::m_Lobby != nullptr) Main::m_Lobby->SetState(LOBBYSTATE::LOBBY);
        }

        // Exactly 5 shows the card game and hides the exit button; any other value does the
        // reverse.
        const bool cardGame = clear.cardGame == 5;
        if (m_CardGameRootObj != nullptr) m_CardGameRootObj->SetActive(cardGame);
        if (m_ExitGameRootObj != nullptr) m_ExitGameRootObj->SetActive(!cardGame);
        if (user != nullptr && user->m_JewelController) user->m_JewelController->SetValue(clear.jewels);
    }
    if (Main::m_SFXManager != nullptr) Main::m_SFXManager->ActiveBGM(false);
    return _Result;
}

void StageResultWindow::ShowDrops() {
    Stage* stage = Main::m_Stage;
    StageStateTable* row = stage != nullptr ? stage->m_CurStageTable : nullptr;
    if (row != nullptr) {
        // Entry 2 is given the quest window's drop for this floor, or -1 without a quest window;
        // entry 3 is cleared. The writes go into the stage's own table row and stay there, so they
        // are redone at each clear.
        row->m_DropItemIndex[2] = Main::m_QuestWindow ? Main::m_QuestWindow->GetStageDropMITIndex(row->m_Floor) : -1;
        row->m_DropItemIndex[3] = -1;
    }
    StageRunResult::ShowDrops(m_ResultObtainItemSlots, Stage::GetCurStageTable(), true);
}

// A lost run only shows the message; the server request is sent for a won one.
void StageResultWindow::EndMineUpgrade(const MineUpgradeEnd& _End) {
    if (!_End.won) PlainMessage(kMineUpgradeFailed);
    else if (Main::m_WorldMapWindow != nullptr)
        Main::m_WorldMapWindow->StartTask(Main::m_WorldMapWindow->REQ_upgrademinestageclear(_End.mineIndex));
}

void StageResultWindow::OpenWindow() {
    // After a granted hero's card, the run's mine upgrade ends once its
    // result is shown; the window's buttons lead on from there.
    const std::optional<MineUpgradeEnd> pending = std::exchange(m_PendingMineUpgrade, std::nullopt);
    // If ShowRun returns false the next button is left alone, but a pending upgrade is still
    // ended. The pending value was emptied above, so opening the window again cannot end it twice.
    if (ShowRun()) ShowNextButton();
    if (pending) EndMineUpgrade(*pending);
}

void StageResultWindow::ShowNextButton() {
    // OpenWindow calls this only after ShowRun returned true; Counted() must not be null here.
    const ServerStageStartInfo& counted = *StageRunResult::Counted();
    const bool won = counted.m_isClear == 1;
    if (m_GetRutyCntLabel != nullptr) m_GetRutyCntLabel->SetText(won ? "10" : "0");
    if (m_NextBtnNewMark != nullptr) m_NextBtnNewMark->SetActive(false);
    if (won) {
        const bool hasNext = Main::m_Stage != nullptr && Main::m_Stage->FindNextStage() != nullptr;
        if (m_NextBtn != nullptr) m_NextBtn->SetIsEnabled(hasNext);
        const int maxClear = Main::m_UserData ? Main::m_UserData->m_UserInfo.m_iMaxClearStageIndex : -1;
        // The mark shows when the stage just won is the highest cleared: with a highest clear of
        // 23, winning 23 shows it and replaying 10 does not.
        if (m_NextBtnNewMark != nullptr && counted.m_StageIndex == maxClear) m_NextBtnNewMark->SetActive(true);
    } else if (m_NextBtn != nullptr) {
        m_NextBtn->SetIsEnabled(false);
    }
    CommonFuctions::ActiveSubBtnState(m_NextBtn);
}

void StageResultWindow::AutoDone() {
    // Switch 1 goes first: with both on, a win leads to the next stage and a loss to a retry. With
    // switch 0 alone every run is repeated, and with neither the window waits for a tap.
    if (StageRunResult::AutoSwitchOn(1)) {
        if (m_isClear == 1) ClickNextStageBtn();
        else ClickRetryBtn();
    } else if (StageRunResult::AutoSwitchOn(0)) {
        ClickRetryBtn();
    }
}

void StageResultWindow::ClickRetryBtn() {
    Stage* stage = Main::m_Stage;
    // Checked before the window closes, so a refused retry leaves the result on screen.
    if (stage == nullptr || !Stage::CheckEnterStageEnable(stage->m_CurStageTable)) return;
    CloseWindow();
    stage->SetState(GAMEROOMSTATE::READY);
}

void StageResultWindow::StartCardGame() {
    if (Main::m_CardGameWindow != nullptr) Main::m_CardGameWindow->OpenWindow();
}

void StageResultWindow::ExitGame() { ClickLobbyBtn(); }

}  // namespace game
