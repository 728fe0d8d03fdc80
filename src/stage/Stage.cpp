/*
 * Runs a battle room from its opening to its end report. SetState(READY) clears the room and
 * starts the FSM task, which runs one step a frame: READY prepares and spawns, INTRO may play a
 * talk, PLAYING spawns waves and looks for a loss or a clear, and the closing states lead to
 * SHOWLEVELUP. Steps move on with GoTo, which the loop notices on its next frame; m_StateLoop
 * tells the first frame of a state from the later ones. What differs between modes comes from
 * StageModes, and the fighting itself is left to m_Battle.
 */
#include "stage/Stage.h"

#include <utility>

#include "activities/PlayerProgress.h"
#include "battle/AutoWindow.h"
#include "battle/BattleManager.h"
#include "core/Lobby.h"
#include "core/LobbyWindowManager.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "core/PHPServerLayer.h"
#include "data/GameTableManager.h"
#include "data/LangTexts.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/Runtime.h"
#include "items/MaterialItemManager.h"
#include "platform/Analytics.h"
#include "raids/ConquestWarConfig.h"
#include "raids/ConquestWarRoom.h"
#include "stage/PauseWindow.h"
#include "stage/StageModes.h"
#include "stage/StageWindowManager.h"
#include "ui/CommonFuctions.h"
#include "ui/MessageBoxManager.h"
#include "ui/OptionWindow.h"
#include "ui/RewardTextManager.h"
#include "ui/SFXManager.h"
#include "ui/TalkWindowManager.h"

namespace game {

namespace {

// The row read when no stage is open, so callers of GetCurStageTable need no null check.
StageStateTable MakeNoStageTable() {
    StageStateTable row;
    row.m_Floor = 0;
    row.m_iMonsterLevel = 1;
    return row;
}

// Reads the stage through Main, because the static mode tests have no object of their own; without
// a stage the mode counts as normal.
StageType HubStageType() { return Main::m_Stage ? Main::m_Stage->m_StageType : StageType::Normal; }

void PlainMessage(const std::string& text) {
    if (Main::m_MessageBoxManager != nullptr) Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage, text);
}

void PlaySound(const char* name) {
    if (Main::m_SFXManager != nullptr) Main::m_SFXManager->PlaySound(name, false, 1);
}

}  // namespace

Stage::Stage() = default;

// The reference points at the live row and not at a copy. OpenOwnStage frees the row it owned
// before, so a reference must not be kept across the opening of another stage.
const StageStateTable& Stage::GetCurStageTable() {
    static const StageStateTable kNoStage = MakeNoStageTable();
    const Stage* stage = Main::m_Stage;
    return stage && stage->m_CurStageTable ? *stage->m_CurStageTable : kNoStage;
}

// ---- Modes ----

bool Stage::isRaidType() {
    // Wider than isAzitType: it also takes in Raid and the test modes. StepReadyLoop uses it to
    // choose the length of the ready wait.
    switch (HubStageType()) {
        case StageType::Raid:
        case StageType::Azit:
        case StageType::TestAzit:
        case StageType::UnionBattle:
        case StageType::TestUnionBattle:
        case StageType::UnionRaid:
        case StageType::TestUnionRaid:
        case StageType::RandomRaid:
            return true;
        default:
            return false;
    }
}

bool Stage::isAzitType() {
    // In these four modes the win and loss checks do not move the room out of PLAYING; they show
    // the button for leaving the battle instead.
    switch (HubStageType()) {
        case StageType::Azit:
        case StageType::UnionBattle:
        case StageType::UnionRaid:
        case StageType::RandomRaid:
            return true;
        default:
            return false;
    }
}

bool Stage::isAzitType_includeTest() {
    // The test modes get the same leave button and speed reset, but since isAzitType is false for
    // them, a win or a loss still moves the room on.
    switch (HubStageType()) {
        case StageType::TestAzit:
        case StageType::TestUnionBattle:
        case StageType::TestUnionRaid:
            return true;
        default:
            return isAzitType();
    }
}

// ---- Opening and leaving ----

void Stage::OpenStage(StageStateTable* _pSST) {
    // Set before the lobby changes state, so that code run by the change already sees the new row.
    // The pointer is kept, not the row, so the caller's row must outlive the stage.
    m_CurStageTable = _pSST;
    if (Main::m_Lobby != nullptr) Main::m_Lobby->SetState(LOBBYSTATE::STAGE);
}

void Stage::OpenOwnStage(const StageStateTable& _SST) {
    // For a row that does not live long enough for OpenStage. The copy is made before the former
    // owned row is freed, so passing the current owned row works too.
    m_OwnedSST = std::make_unique<StageStateTable>(_SST);
    OpenStage(m_OwnedSST.get());
}

// The entry from outside. READY starts the room afresh: Clear stops the running FSM along with the
// spawners, then a new FSM begins after its start delay. Other states are recorded just as GoTo
// does.
void Stage::SetState(GAMEROOMSTATE _State) {
    m_StateLoop = false;
    m_RoomState = _State;
    if (_State != GAMEROOMSTATE::READY) return;
    m_FSMStartDelay = true;
    Clear();
    StartTask("FSM");
}

// For changes made while the FSM runs. It starts no task: the running loop sees m_StateLoop
// lowered and gives the new state its entry frame.
void Stage::GoTo(GAMEROOMSTATE _State) {
    m_StateLoop = false;
    m_RoomState = _State;
}

void Stage::Clear() {
    m_Battle.Reset();
    // The old FSM may be stopped in the middle of Decide, with the clock still slowed, so the
    // speed is set back here.
    SetTimeScale(1);
    for (const char* routine : {"FSM", "SpawnEnemy", "SpawnAllyGroup", "SpawnPVPEnemyGroup",
                                "SpawnLogbridgeEnemyGroup", "SpawnInfinityEnemy"})
        StopTask(routine);
    m_Battle.ClearCameraTarget();
}

// The next stage is the one whose floor is one higher: after floor 12 it is 13. Callers take null
// to mean that there is none.
StageStateTable* Stage::FindNextStage() const {
    if (Main::m_GameTableManager == nullptr || m_CurStageTable == nullptr) return nullptr;
    return Main::m_GameTableManager->Find_SST_Table(m_CurStageTable->m_Floor + 1);
}

// Tests area, tickets and bag space in that order and stops at the first that fails, with one
// message for it. A null row fails without a message. Nothing is spent here; the tickets are
// merely compared with the need.
bool Stage::CheckEnterStageEnable(const StageStateTable* _SST) {
    if (_SST == nullptr) return false;
    // Floors from kDayDungeonFloorBase upward belong to no world map area, so the area test is
    // left out for them.
    if (_SST->m_Floor < kDayDungeonFloorBase) {
        const WorldMapTable* area =
            Main::m_GameTableManager ? Main::m_GameTableManager->Find_WMT_Table(_SST->m_WMTCategory) : nullptr;
        // The index has to be below kLastEnterableAreaIndex; an area exactly at that index is
        // refused, as is a row whose area cannot be found.
        if (area == nullptr || area->m_Index >= kLastEnterableAreaIndex) {
            PlainMessage(NumberedMessage::Text(kWrongAreaMessage));
            return false;
        }
    }
    const ValueController* tickets = Main::m_UserData ? Main::m_UserData->m_RaidTicketController : nullptr;
    // Without a ticket counter entry is refused, while a missing item manager below just skips the
    // space test.
    if (tickets == nullptr || !tickets->isEnoughValue(_SST->m_NeedTicketCnt)) {
        PlainMessage(NumberedMessage::Text(kNoTicketMessage));
        return false;
    }
    if (Main::m_MaterialItemManager != nullptr && Main::m_MaterialItemManager->GetiEmptySpace() <= 0) {
        PlainMessage(NumberedMessage::Text(kNoSpaceMessage));
        return false;
    }
    return true;
}

void Stage::SetTimeScale(float scale) { runtime().SetTimeScale(scale); }

// ---- The state machine ----

engine::Task Stage::FSM() {
    // The delay is taken once for a restart and not on each round of the loop.
    if (m_FSMStartDelay) {
        m_FSMStartDelay = false;
        co_await engine::Wait(kFSMStartDelay);
    }
    for (;;) {
        co_await engine::EndOfFrame();
        const bool entry = !m_StateLoop;
        // Raised before the step runs. A step that calls GoTo lowers it again, and so the new
        // state gets its entry on the next frame; raised afterwards, that entry would be lost.
        if (entry) m_StateLoop = true;
        switch (m_RoomState) {
            case GAMEROOMSTATE::READY: {
                // Setup fills the entry frame; the next round then waits the ready time and goes
                // on to INTRO.
                engine::Task step = entry ? StepReady() : StepReadyLoop();
                co_await std::move(step);
                break;
            }
            case GAMEROOMSTATE::INTRO:
                if (entry) StepIntro();
                break;
            case GAMEROOMSTATE::PLAYING: {
                if (entry) {
                    // The win and loss checks begin one frame later, when the armies have been put
                    // in battle state.
                    StepPlayingEntry();
                    break;
                }
                // A playing frame makes a task only for what waits: a decision, or
                // the spawn routine when a wave is due.
                if (CheckPlayingLoss()) {
                    // Loss is tested before clear, and it lowers m_bCheckClearOnce, so if both
                    // sides fall in the same frame the run counts as lost. The next state is
                    // already recorded, but it starts only after this wait.
                    engine::Task decision = Decide(true);
                    co_await std::move(decision);
                }
                m_Battle.StepFrontLine(runtime().time().deltaTime);
                if (const char* spawner = DueSpawner()) {
                    engine::TaskHandle spawn = StartTask(spawner);
                    // Waiting for the spawn routine keeps a second wave from starting over it; the
                    // win and loss checks rest meanwhile.
                    co_await spawn;
                }
                if (CheckPlayingClear()) {
                    engine::Task decision = Decide(false);
                    co_await std::move(decision);
                }
                break;
            }
            case GAMEROOMSTATE::GAMEOVER:
                if (entry) {
                    engine::Task step = StepGameOver();
                    co_await std::move(step);
                }
                break;
            case GAMEROOMSTATE::STAGECLEAR:
                if (entry) {
                    engine::Task step = StepStageClear();
                    co_await std::move(step);
                }
                break;
            case GAMEROOMSTATE::SHOWLEVELUP:
                if (entry) {
                    engine::Task step = StepShowLevelUp();
                    co_await std::move(step);
                }
                break;
            case GAMEROOMSTATE::INTROBATTLEEND:
                if (entry) {
                    engine::Task step = StepIntroBattleEnd();
                    co_await std::move(step);
                }
                break;
            case GAMEROOMSTATE::NONE:
                // The room was left while a step waited: it is not set up again.
                if (entry) m_StateLoop = false;
                break;
            default:
                // SENDADDEXPPACKET and EDITMODE only mark their entry done; PAUSE has no step.
                if (m_RoomState == GAMEROOMSTATE::PAUSE) m_StateLoop = false;
                break;
        }
    }
}

void Stage::ApplySpeedChoice() {
    if (StageWindowManager* screen = Main::m_StageWindowManager) screen->ApplyBoostChoice();
}

// Prepares the room in a fixed order: reset the counters, ask for the start, seed the battle, show
// the screen, then spawn. The start comes before seed and spawning because a refused run must not
// put any unit on the field.
engine::Task Stage::StepReady() {
    StageWindowManager* screen = Main::m_StageWindowManager;
    const StageMode& mode = StageModes::Of(m_StageType);
    m_InfinityBossArrayIndex = kFirstInfinityBoss;
    m_StagePlayTime = 0;
    m_fStagePlayTimeUpdateTime = 0;
    m_isShowWarning = false;
    // Lowered before ModeStart, since LeaveUngrantedRoom reads it after the request; a grant left
    // from an earlier run would otherwise let this one through.
    m_StartGranted = false;
    if (screen != nullptr) {
        screen->UpdateStagePlayTime(0);
        screen->m_MPRecoveryValue = 0;
    }

    if (Main::m_LobbyWindowManager != nullptr) Main::m_LobbyWindowManager->ShowGoldPanel(false);
    if (screen != nullptr) {
        screen->CloseBossWarning();
        screen->HideStageIntro();
    }
    if (Main::m_AutoWindow != nullptr) Main::m_AutoWindow->SetUI(m_StageType);
    if (Main::m_Analytics != nullptr) Main::m_Analytics->LogScreen("Battle");

    // Placed before ApplySpeedChoice, so that the choice is applied after the reset.
    if (isAzitType_includeTest() && screen != nullptr) screen->SpeedReset();
    ApplySpeedChoice();

    if (screen != nullptr) screen->SetLayout(mode.layout);
    engine::Task start = ModeStart();
    co_await std::move(start);
    // LeaveUngrantedRoom has given the room up, so no window is opened and nothing is spawned.
    if (m_RoomState == GAMEROOMSTATE::NONE) co_return;
    // From here on the battle draws only from its own seed.
    m_Battle.SeedBattle();

    if (screen != nullptr) screen->SetNameUI();
    // These two flags hold back the decisions: no loss is looked for until the allies have been
    // spawned, and no clear until the last enemies have.
    m_SpawnedAlly = false;
    m_LastSpawnLine = -1;
    m_SpawnedEnemyEnd = false;
    if (UserData* user = Main::m_UserData) {
        // The gold won in this run starts anew, while the running total starts from what the
        // player owns: with 500 gold it begins at 500.
        if (user->m_InGamePlusGoldController) user->m_InGamePlusGoldController->ResetValue();
        if (user->m_InGameTotalGoldController && user->m_GoldController)
            user->m_InGameTotalGoldController->SetValue(user->m_GoldController->GetValue());
    }

    if (screen != nullptr) {
        screen->SettingStageBG();
        screen->OpenWindow();
    }
    // In lobby mode the battle screen shares the display with the lobby windows, so these stay
    // open.
    const bool lobbyMode = screen != nullptr && screen->m_LobbyMode;
    if (!lobbyMode && Main::m_LobbyWindowManager != nullptr) Main::m_LobbyWindowManager->CloseWindow();

    // In these two modes the enemy group stands ready before the allies arrive, one routine
    // waiting for the other. Where a mode has waves, DueSpawner brings them in during PLAYING.
    if (m_StageType == StageType::LogBridge || m_StageType == StageType::PVP) {
        engine::TaskHandle enemies =
            StartTask(m_StageType == StageType::LogBridge ? "SpawnLogbridgeEnemyGroup" : "SpawnPVPEnemyGroup");
        co_await enemies;
    }
    engine::TaskHandle allies = StartTask("SpawnAllyGroup");
    co_await allies;
}

// Does what a mode needs before its battle, mostly its start request. A refused start empties the
// room here just for normal stages and day dungeons; the modes under default send no request at
// this point.
engine::Task Stage::ModeStart() {
    const StageStateTable& row = GetCurStageTable();
    switch (m_StageType) {
        case StageType::Normal: {
            if (row.m_Floor >= kBossSpeedNoticeFirstFloor && row.m_Floor <= kBossSpeedNoticeLastFloor &&
                Main::m_RewardTextManager != nullptr)
                Main::m_RewardTextManager->AddRewardText(kBossSpeedNotice);
            if (row.m_Floor == kTutorialFloor) {
                // The tutorial sends no request, so it must return before LeaveUngrantedRoom,
                // which would find no grant and close the room.
                m_Battle.ResetGroupInfo();
                co_return;
            }
            engine::TaskHandle request = StartTask("REQ_StartStage");
            co_await request;
            LeaveUngrantedRoom();
            co_return;
        }
        case StageType::Raid:
        case StageType::PVP: {
            // Raid shares this case for the analytics event alone; the request is for PVP.
            if (m_StageType == StageType::PVP) {
                engine::TaskHandle request;
                StartModeRequest(&ModeRequests::start, request);
                co_await request;
            }
            if (Main::m_Analytics != nullptr) {
                const bool raid = m_StageType == StageType::Raid;
                Main::m_Analytics->LogEvent(raid ? "레이드전" : "PvP전", raid ? "레이드전 참여레벨" : "PvP전 참여레벨",
                                            CommonFuctions::AnalyticsMyCharAverageALevelString(), 0);
            }
            co_return;
        }
        case StageType::LogBridge: {
            engine::TaskHandle request;
            StartModeRequest(&ModeRequests::start, request);
            co_await request;
            co_return;
        }
        case StageType::DayDungeon: {
            engine::TaskHandle request;
            StartModeRequest(&ModeRequests::start, request);
            co_await request;
            LeaveUngrantedRoom();
            co_return;
        }
        default:
            co_return;
    }
}

void Stage::LeaveUngrantedRoom() {
    if (m_StartGranted) return;
    // Not granted: the run is not played on an old record and never reported.
    runtime().log().Warning("the start of the run was not granted; the room is left");
    // NONE is the sign by which StepReady knows, once ModeStart returns, that it has to stop. It
    // is set before the lobby state changes.
    GoTo(GAMEROOMSTATE::NONE);
    if (Main::m_Lobby != nullptr) Main::m_Lobby->SetState(LOBBYSTATE::LOBBY);
}

engine::Task Stage::StepReadyLoop() {
    co_await engine::Wait(isRaidType() ? kReadySecondsSingleBoss : kReadySeconds);
    if (Main::m_Stage != nullptr) Main::m_Stage->GoTo(GAMEROOMSTATE::INTRO);
}

std::vector<std::string> Stage::PlayableTalk(bool intro, bool optionRule) const {
    const StageStateTable& row = GetCurStageTable();
    const int language = CommonFuctions::SelectedLanguageIndex();
    const LangTalk& talk = intro ? row.StageIntroTalk : row.StageEndTalk;
    const std::vector<std::string>& lines = InLanguage(talk, language);
    // A talk needs at least two lines; a shorter one counts as no talk, and the caller gets an
    // empty list.
    if (lines.size() < 2) return {};
    if (optionRule) {
        const bool noReplay =
            Main::m_OptionWindow != nullptr && Main::m_OptionWindow->GetOptionOnOffState(OptionTypeIndex::NOReplayTalk);
        // With the option on, talks of stages already cleared are left out: if the highest cleared
        // stage is 7, floor 7 stays silent and floor 8 still plays.
        if (noReplay && row.m_Floor <= PlayerProgress::MaxClearStageIndex()) return {};
    }
    return lines;
}

void Stage::StepIntro() {
    if (m_StageType == StageType::Normal) {
        std::vector<std::string> talk = PlayableTalk(true, true);
        if (!talk.empty() && Main::m_TalkWindowManager != nullptr) {
            PlaySound("Lobby");
            // The room stays in INTRO while the talk is open, and this step does not run again, so
            // PLAYING has to be set from outside when the talk ends.
            Main::m_TalkWindowManager->OpenWindow(TalkType::StageIntro, std::move(talk));
            return;
        }
    }
    // TestUnionRaid likewise stays in INTRO until something else moves it on.
    if (m_StageType != StageType::TestUnionRaid) GoTo(GAMEROOMSTATE::PLAYING);
}

void Stage::StepPlayingEntry() {
    PlaySound("Battle");
    m_Battle.SetArmyStateBattle();
    // Arms the single decision of this battle; the loss check lowers it so that a result is not
    // decided twice.
    m_bCheckClearOnce = true;
    m_Battle.ClearCountedFlag();
}

// The short slow motion when a battle is decided, with a further wait at normal speed after a
// loss. It ends at speed 1, not at the boost speed.
engine::Task Stage::Decide(bool loss) {
    SetTimeScale(kDecisionTimeScale);
    co_await engine::Wait(kDecisionSeconds);
    SetTimeScale(1);
    if (loss) co_await engine::Wait(kLossAfterSeconds);
}

// A loss needs allies that have been spawned and are all down, a decision still open, and no clear
// counted yet. True means that the FSM should play Decide; the state to follow is already set
// here.
bool Stage::CheckPlayingLoss() {
    if (!m_SpawnedAlly || m_Battle.isAliveGroup(true) || !m_bCheckClearOnce || m_Battle.CountedClear() == 1) return false;
    m_bCheckClearOnce = false;
    if (StageModes::Of(m_StageType).lossClearsFlag) m_Battle.SetCountedClear(0);
    // The tutorial battle goes to its own ending in place of the game over.
    if (GetCurStageTable().m_Floor == kTutorialFloor && m_StageType == StageType::Normal) {
        GoTo(GAMEROOMSTATE::INTROBATTLEEND);
    } else {
        StageWindowManager* screen = Main::m_StageWindowManager;
        if (isAzitType_includeTest() && screen != nullptr) screen->ShowBattleOutBtn();
        if (!isAzitType()) GoTo(GAMEROOMSTATE::GAMEOVER);
    }
    return true;
}

// Names the routine to start now, or gives null when the mode has no spawner or its next wave is
// not due. StartTask finds the routine by this name.
const char* Stage::DueSpawner() {
    switch (StageModes::Of(m_StageType).spawner) {
        case StageSpawner::None: return nullptr;
        case StageSpawner::InfinityWaves: return InfinityWaveDue() ? "SpawnInfinityEnemy" : nullptr;
        default: return EnemyWaveDue() ? "SpawnEnemy" : nullptr;
    }
}

bool Stage::CheckPlayingClear() {
    // Having no living enemy is not enough, since the field is also empty between waves; the last
    // wave must have been spawned.
    if (!m_SpawnedEnemyEnd || m_Battle.isAliveGroup(false) || !m_bCheckClearOnce) return false;
    const StageMode& mode = StageModes::Of(m_StageType);
    if (mode.winSetsClear) m_Battle.SetCountedClear(1);
    // The clear is counted above, but the battle goes on: m_bCheckClearOnce stays raised and the
    // room remains in PLAYING.
    if (mode.neverWon) return false;
    StageWindowManager* screen = Main::m_StageWindowManager;
    if (isAzitType_includeTest() && screen != nullptr) screen->ShowBattleOutBtn();
    // The room stays in PLAYING here, so the flag must be lowered or the clear would be decided
    // again on the next frame. In the other modes the change of state prevents that.
    if (isAzitType()) m_bCheckClearOnce = false;
    else GoTo(GAMEROOMSTATE::STAGECLEAR);
    return true;
}

engine::Task Stage::StepGameOver() {
    // A routine still bringing in enemies would otherwise go on after the battle has ended.
    StopTask("SpawnEnemy");
    m_Battle.StageEnd();
    GoTo(GAMEROOMSTATE::SHOWLEVELUP);
    co_return;
}

engine::Task Stage::StepStageClear() {
    m_Battle.StageEnd();
    co_await engine::Wait(kStageClearSeconds);
    // The room may have been left or restarted during the wait; going on would open a talk or an
    // ending over another state.
    if (m_RoomState != GAMEROOMSTATE::STAGECLEAR) co_return;
    if (m_StageType == StageType::Normal) {
        std::vector<std::string> talk = PlayableTalk(false, true);
        if (!talk.empty() && Main::m_TalkWindowManager != nullptr) {
            PlaySound("Lobby");
            Main::m_TalkWindowManager->OpenWindow(TalkType::StageEnd, std::move(talk));
            co_return;
        }
    }
    // Reached when no end talk was opened. Modes without clearEndsRoom remain in STAGECLEAR until
    // something else moves them.
    if (StageModes::Of(m_StageType).clearEndsRoom) GoTo(GAMEROOMSTATE::SHOWLEVELUP);
}

// Fills the caller's handle with the report that suits the mode. For the tutorial, or a normal
// stage without a server layer, the handle stays as it was passed in.
void Stage::StartEndReport(engine::TaskHandle& report) {
    if (m_StageType != StageType::Normal) {
        StartModeRequest(&ModeRequests::endReport, report);
        return;
    }
    // The tutorial battle reports nothing.
    if (GetCurStageTable().m_Floor != kTutorialFloor && Main::m_PHPServerLayer != nullptr)
        report = StartTask(Main::m_PHPServerLayer->REQ_StageClear());
}

engine::Task Stage::StepShowLevelUp() {
    engine::TaskHandle report;
    StartEndReport(report);
    co_await report;
    // Comes after the report has finished. Besides hiding the panel it puts the boost speed back.
    if (Main::m_PauseWindow != nullptr) Main::m_PauseWindow->CloseWindow();
}

engine::Task Stage::StepIntroBattleEnd() {
    m_Battle.StageEnd();
    co_await engine::Wait(kIntroBattleEndSeconds);
    if (m_RoomState != GAMEROOMSTATE::INTROBATTLEEND) co_return;
    // The replay option is not asked here, so the tutorial's end talk plays even on a floor
    // already cleared.
    std::vector<std::string> talk = PlayableTalk(false, false);
    if (!talk.empty() && Main::m_TalkWindowManager != nullptr) {
        PlaySound("Lobby");
        Main::m_TalkWindowManager->OpenWindow(TalkType::StageEnd, std::move(talk));
        co_return;
    }
    // Without an end talk nothing else would leave the room.
    if (Main::m_Lobby != nullptr) Main::m_Lobby->SetState(LOBBYSTATE::LOBBY);
}

// ---- Per frame ----

void Stage::Update() {
    const float dt = runtime().time().deltaTime;
    if (HasConquestWar()) ConquestWarRoom::Frame(m_StageType, m_RoomState, dt);
    UpdateStagePlayTime(dt);
}

// Keeps the answer for the current stage type, so Update does not search the configurations on
// each frame.
bool Stage::HasConquestWar() {
    // The war configurations are fixed: the answer changes only with the stage type.
    if (m_ConquestWarLookupType != m_StageType) {
        m_ConquestWarLookupType = m_StageType;
        m_HasConquestWar = ConquestWarConfig::ForStageType(m_StageType) != nullptr;
    }
    return m_HasConquestWar;
}

void Stage::OnConquestBossPlaced() { ConquestWarRoom::OnBossRegistered(m_StageType); }

void Stage::UpdateStagePlayTime(float dt) {
    // Only normal stages keep a play time, and only while fighting, so ready, intro and end waits
    // are not counted.
    if (m_RoomState != GAMEROOMSTATE::PLAYING || HubStageType() != StageType::Normal) return;
    m_StagePlayTime += dt;
    m_fStagePlayTimeUpdateTime += dt;
    // Limits the label to about one change a second. With frames of 0.4 s it waits through 0.4 and
    // 0.8 and updates at 1.2. The excess is dropped from this counter alone; m_StagePlayTime keeps
    // the full time.
    if (m_fStagePlayTimeUpdateTime <= 1.0f) return;
    m_fStagePlayTimeUpdateTime = 0;
    if (Main::m_StageWindowManager != nullptr) Main::m_StageWindowManager->UpdateStagePlayTime(m_StagePlayTime);
}

}  // namespace game
