/*
 * Handles the server's answer to a finished day-of-week run and the result panel that follows it.
 * The answer is read completely before anything is changed; then the player's totals, the drops
 * and a possible new hero are applied, and the result opens directly or behind the hero's card.
 * Retry, by button or by auto-repeat, goes back to the battle room with the stage row that is
 * already current.
 */
#include "stage/DayDungeonResultWindow.h"

#include <memory>
#include <vector>

#include "core/AnswerRecords.h"
#include "core/Lobby.h"
#include "core/LobbyWindowManager.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "core/WindowWidgets.h"
#include "data/CharInvenData.h"
#include "data/CharacterManager.h"
#include "data/StageRows.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/Runtime.h"
#include "heroes/CharCardWindow.h"
#include "heroes/SummonStoneManager.h"
#include "heroes/SummonStoneSlot.h"
#include "items/MaterialItemManager.h"
#include "stage/DayDungeonEnterBtn.h"
#include "stage/InGameCharStat.h"
#include "stage/ServerStageStartInfo.h"
#include "stage/Stage.h"
#include "stage/StageListWindow.h"
#include "stage/StageRunResult.h"
#include "stage/WorldMapWindow.h"
#include "text/Format.h"
#include "ui/ItemSlot.h"
#include "ui/MessageBoxManager.h"
#include "ui/SFXManager.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/Tweens.h"

namespace game {

namespace {

void PlainMessage(const std::string& text) {
    if (Main::m_MessageBoxManager != nullptr) Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage, text);
}

// One record of the clear answer, held apart from UserData until the whole answer has been read. A
// null hero means that the run gave none.
struct DayClear {
    std::int64_t gold = 0;
    int startCnt = 0;
    int maxClear = 0;
    std::string stones;
    std::shared_ptr<CharInvenData> hero;
};

}  // namespace

engine::SceneObject* DayDungeonResultWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::AnimatedPanel(windowObject, "DayDungeonResultPanel", kPanelId);
    BuildRunWidgets(*panel, kPanelId);
    return panel;
}

void DayDungeonResultWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    BindRunWidgets(kPanelId);
}

std::string DayDungeonResultWindow::RES_DayDungeonClear(const std::string& _Result, const std::string& _text) {
    if (_Result != "1") {
        PlainMessage("RES_DayDungeonClear " + _Result);
        return _Result;
    }
    AnswerRecords records = AnswerRecords::Parse(_text);
    std::vector<DayClear> clears;
    for (AnswerRecord& record : records) {
        // The fields read below have the indices 1 to 9, so a shorter record ends the reading.
        if (!record.Require(10)) break;
        DayClear clear;
        clear.gold = record.Long(1);
        clear.startCnt = record.Int(2);
        clear.maxClear = record.Int(3);
        clear.stones = record.Text(4);
        // Fields 6 to 9 describe a hero only when field 5 is 1; otherwise they are not read and
        // hero stays null, which later selects the plain result.
        if (record.Int(5) == 1) {
            clear.hero = std::make_shared<CharInvenData>();
            clear.hero->m_CharIndex = record.Int(6);
            clear.hero->m_UniqueIndex = record.Int(7);
            clear.hero->m_CurGrade = record.Int(8);
            clear.hero->m_CurExp = record.Int(9);
        }
        if (record.failed()) break;
        clears.push_back(std::move(clear));
    }
    // Reading stops at the first bad record, so the counts differ when one fails: with two records
    // and a bad second one, 1 is not 2. The whole answer is then refused and no player data has
    // changed.
    if (clears.size() != records.size()) {
        runtime().log().Warning("answer daydungeonclear refused: " + records.firstError());
        PlainMessage("RES_DayDungeonClear 0");
        return "0";
    }
    UserData* user = Main::m_UserData;
    for (DayClear& clear : clears) {
        if (user != nullptr) {
            // The answer carries totals, not gains: SetValue replaces the gold, and the two stage
            // counters are overwritten as well.
            if (user->m_GoldController) user->m_GoldController->SetValue(clear.gold);
            user->m_UserInfo.m_StageStartCnt = clear.startCnt;
            user->m_UserInfo.m_iMaxClearStageIndex = clear.maxClear;
            if (user->m_SummonStoneManager) user->m_SummonStoneManager->LoadStatString(clear.stones);
        }
        if (Main::m_Stage != nullptr && Main::m_Stage->m_CurStageTable != nullptr) {
            // The drop entries of the current row are rewritten before ShowDrops fills the slots;
            // done later, the slots would show the earlier ones.
            Main::m_Stage->m_CurStageTable->m_DropItemIndex[2] = kClearDropMaterial;
            Main::m_Stage->m_CurStageTable->m_DropItemIndex[3] = -1;
        }
        StageRunResult::ShowDrops(m_ResultObtainItemSlots, Stage::GetCurStageTable(), true);
        if (clear.hero != nullptr) {
            if (Main::m_CharacterManager != nullptr) Main::m_CharacterManager->AddInvenChar(clear.hero);
            // The result follows the card when it closes, as after a normal stage.
            if (Main::m_CharCardWindow != nullptr) Main::m_CharCardWindow->OpenForResult(clear.hero, *this);
        } else {
            OpenWindow();
        }
    }
    if (Main::m_SFXManager != nullptr) Main::m_SFXManager->ActiveBGM(false);
    return _Result;
}

void DayDungeonResultWindow::OpenWindow() { ShowRun(); }

void DayDungeonResultWindow::AutoDone() {
    // Either switch is enough. The retry still checks tickets and entry, so auto-repeat ends by
    // itself when the tickets run out.
    if (StageRunResult::AutoSwitchOn(0) || StageRunResult::AutoSwitchOn(1)) ClickRetryBtn();
}

void DayDungeonResultWindow::ClickRetryBtn() {
    const ValueController* tickets = Main::m_UserData ? Main::m_UserData->m_RaidTicketController : nullptr;
    if (tickets == nullptr || !tickets->isEnoughValue(DayDungeonEnterBtn::kNeedTickets)) {
        PlainMessage(NumberedMessage::Text(DayDungeonEnterBtn::kNoTicketMessage));
        return;
    }
    Stage* stage = Main::m_Stage;
    // Each check comes before CloseWindow, so a refused retry leaves the result on screen with its
    // other buttons.
    if (stage == nullptr || !Stage::CheckEnterStageEnable(stage->m_CurStageTable)) return;
    CloseWindow();
    // No row is chosen here: the room replays m_CurStageTable, and ClickStartDayDungeon, which
    // draws the map, is not called again.
    stage->SetState(GAMEROOMSTATE::READY);
}

}  // namespace game
