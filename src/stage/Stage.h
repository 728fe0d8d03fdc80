#pragma once
// The battle room: every battle mode goes through this one controller.
//
// How a mode opens a room:
//   1. set Main::m_Stage->m_StageType to the mode (StageType);
//   2. prepare the battle groups and, when the mode has its own start
//      answer, hand the granted record to the battle manager;
//   3. call OpenStage(row) with the stage row to play (a table row, or a row
//      the mode keeps alive itself), or OpenOwnStage(row) to let the room
//      keep a copy of a row the mode built.
// OpenStage moves the game flow to its stage state; the game flow closes the
// lobby windows and calls SetState(READY).  From there the state machine
// (FSM) runs one step a frame, at the end of the frame, with every wait in
// scaled game time: READY (speed, layout, the mode's start request, ally
// placement) -> INTRO (optional talk) -> PLAYING (loss check, front line,
// enemy spawner, win check) -> GAMEOVER or STAGECLEAR -> SHOWLEVELUP (the
// mode's end report, whose answer opens the mode's result window).  What
// each mode does at each step is the table in StageModes.
//
// Each mode's start and end requests are its window's or manager's (the table
// of StageModeRequests.cpp, reached through the hub); a mode may hand the room
// others with SetModeRequests.  The conquest wars' damage reports and
// attacker polls are stepped each frame through ConquestWarRoom.
//
// The room asks the battle kernel through StageBattle; it starts its routines
// by name ("FSM", the spawners, "REQ_StartStage") so that Clear stops them by
// name.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/StageRows.h"
#include "engine/Component.h"
#include "engine/Task.h"
#include "stage/GAMEROOMSTATE.h"
#include "stage/StageBattle.h"
#include "stage/StageType.h"

namespace game {

class Stage : public engine::Component {
public:
    static constexpr int kTutorialFloor = 10000;
    // Floors from here on belong to the day-of-week dungeon (8000 + weekday).
    static constexpr int kDayDungeonFloorBase = 8000;
    static constexpr int kLastEnterableAreaIndex = 420;
    static constexpr int kWrongAreaMessage = 141;
    static constexpr int kNoTicketMessage = 128;
    static constexpr int kNoSpaceMessage = 142;
    static constexpr float kDecisionTimeScale = 0.3f;
    static constexpr float kDecisionSeconds = 0.25f;
    static constexpr float kLossAfterSeconds = 0.5f;
    static constexpr float kReadySeconds = 1.0f;
    static constexpr float kReadySecondsSingleBoss = 3.8f;
    static constexpr float kStageClearSeconds = 2.0f;
    static constexpr float kIntroBattleEndSeconds = 1.0f;
    static constexpr float kFSMStartDelay = 0.1f;
    static constexpr int kFirstInfinityBoss = 141;
    static constexpr int kBossSpeedNoticeFirstFloor = 560;
    static constexpr int kBossSpeedNoticeLastFloor = 699;
    static constexpr const char* kBossSpeedNotice = "보스의 공격속도는 시간이 지날수록 빨라집니다.";

    Stage();

    // The current stage row of the hub's Stage; when none is set (or there is
    // no Stage), a row that is not stored, with floor 0 and monster level 1.
    static const StageStateTable& GetCurStageTable();

    // ---- Opening and leaving a room ----
    // Plays the row (not owned: it must outlive the room); the mode is set first.
    void OpenStage(StageStateTable* _pSST);
    // Plays a copy of a row the mode built (kept until the next opening).
    void OpenOwnStage(const StageStateTable& _SST);
    void SetState(GAMEROOMSTATE _State);
    GAMEROOMSTATE GetState() const { return m_RoomState; }
    // Resets the battle, the time scale and the camera target, and stops the
    // state machine and every spawner.
    void Clear();
    // The stage row of the next floor, or null.
    StageStateTable* FindNextStage() const;
    // Area, tickets and material space; shows the reason and returns false.
    static bool CheckEnterStageEnable(const StageStateTable* _SST);

    // ---- Modes ----
    struct ModeRequests {
        std::function<engine::Task()> start;      // awaited at READY
        std::function<engine::Task()> endReport;  // awaited at SHOWLEVELUP
    };
    static constexpr int kStageTypeCount = 13;
    // Replaces the mode's own requests (an empty one keeps the mode's own).
    void SetModeRequests(StageType _Type, ModeRequests _Requests);
    void SetModeRequests(StageType _Type, std::function<engine::Task()> _Start,
                         std::function<engine::Task()> _EndReport);

    static bool isRaidType();
    static bool isAzitType();
    // A battle is being entered or fought: the game flow is in its stage state
    // and the room has not reached its end, where the result pages stand (and
    // from which the next stage may start).  There is one battle: no other
    // battle starts meanwhile.
    static bool isBattleUnderway();
    static bool isAzitType_includeTest();

    // ---- Normal stage start ----
    engine::Task REQ_StartStage();
    std::string RES_StartStage(const std::string& _Result, const std::string& _text);

    void InitGUI() { m_InitGUI = true; }
    // The conquest wars' reports and polls and the play clock.
    void Update() override;
    // The boss of a conquest war has spawned: its first damage report goes out at once.
    void OnConquestBossPlaced();

    StageType m_StageType = StageType::Normal;
    // The row of the stage being played (not owned); null when none is set.
    StageStateTable* m_CurStageTable = nullptr;
    GAMEROOMSTATE m_RoomState = GAMEROOMSTATE::NONE;
    bool m_StateLoop = false;
    bool m_bCheckClearOnce = true;
    bool m_SpawnedAlly = false;
    bool m_SpawnedEnemyEnd = false;
    int m_LastSpawnLine = -1;
    MGTLine m_PlacingLine;  // the wave SpawnEnemy is placing, copied from its table row
    bool m_InitGUI = false;
    float m_StagePlayTime = 0;
    // The stage mine whose upgrade run is being entered; -1 for an ordinary stage run.
    int m_isMineUpdateStageIndex = -1;
    bool m_FSMStartDelay = false;
    bool tipShowOnce = true;
    bool m_isShowWarning = false;
    int m_InfinityBossArrayIndex = kFirstInfinityBoss;
    float m_fStagePlayTimeUpdateTime = 0;
    // The granted start of this room: set by a successful start answer, cleared
    // at every READY.  A normal stage or day-dungeon run whose start was not
    // granted is left (the room returns to the lobby) instead of being played
    // on an old record.
    bool m_StartGranted = false;

    // ---- The routines, started by name ----
    engine::Task FSM();
    engine::Task SpawnAllyGroup();
    engine::Task SpawnPVPEnemyGroup();
    engine::Task SpawnLogbridgeEnemyGroup();
    engine::Task SpawnEnemy();
    engine::Task SpawnInfinityEnemy();

    GC_MESSAGES(engine::Component, engine::Method("InitGUI", &Stage::InitGUI),
                engine::Method("FSM", &Stage::FSM), engine::Method("REQ_StartStage", &Stage::REQ_StartStage),
                engine::Method("SpawnAllyGroup", &Stage::SpawnAllyGroup),
                engine::Method("SpawnPVPEnemyGroup", &Stage::SpawnPVPEnemyGroup),
                engine::Method("SpawnLogbridgeEnemyGroup", &Stage::SpawnLogbridgeEnemyGroup),
                engine::Method("SpawnEnemy", &Stage::SpawnEnemy),
                engine::Method("SpawnInfinityEnemy", &Stage::SpawnInfinityEnemy))

private:
    // Changes state from inside the state machine (no READY extras).
    void GoTo(GAMEROOMSTATE _State);
    void RunStep();
    engine::Task StepReady();
    engine::Task StepReadyLoop();
    void StepIntro();
    void StepPlayingEntry();
    // The checks of a playing frame, before and after the spawn: each makes the
    // room's changes and says whether a decision (Decide) follows.
    bool CheckPlayingLoss();
    bool CheckPlayingClear();
    // The mode's spawn routine when it has a wave to place now; null otherwise.
    const char* DueSpawner();
    // Whether the next monster line is due (the tutorial's tip shows the first
    // time the front line stands); whether the endless dungeon's next boss is.
    bool EnemyWaveDue();
    bool InfinityWaveDue() const;
    engine::Task StepGameOver();
    engine::Task StepStageClear();
    engine::Task StepShowLevelUp();
    engine::Task StepIntroBattleEnd();
    engine::Task ModeStart();
    engine::Task Decide(bool loss);
    engine::Task SpawnEnemyGroups(bool logbridge);
    void StartEndReport(engine::TaskHandle& report);
    void ApplySpeedChoice();
    void UpdateStagePlayTime(float dt);
    // Whether the stage type has a conquest war, whose battle room runs each frame.
    bool HasConquestWar();
    // The talk of the row in the player's language; empty when it does not play.
    std::vector<std::string> PlayableTalk(bool intro, bool optionRule) const;
    void SetTimeScale(float scale);
    void RecordAttackerUnit(int _Position, Heron* _Unit);
    void LeaveUngrantedRoom();

    // The current mode's request of that kind (its own, or the one handed over); null when it has none.
    std::function<engine::Task()> ModeRequestOf(const std::function<engine::Task()> ModeRequests::*_Kind) const;
    // Starts the current mode's request of that kind; false when the mode has none.
    bool StartModeRequest(const std::function<engine::Task()> ModeRequests::*_Kind, engine::TaskHandle& _Handle);

    std::unique_ptr<StageStateTable> m_OwnedSST;
    std::array<ModeRequests, kStageTypeCount> m_ModeRequests;
    // The stage type HasConquestWar last looked up, and its answer.
    std::optional<StageType> m_ConquestWarLookupType;
    bool m_HasConquestWar = false;

public:
    StageBattle m_Battle;
};

}  // namespace game
