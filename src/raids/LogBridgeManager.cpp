/*
 * Runs a logbridge fight from the tapped card to the result page. The party answer is parsed in
 * full, stored as the enemy group and followed by opening the stage; the room then calls the start
 * and end requests registered in Start. The attacked card and opponent are kept in members from
 * the accepted attack until the end request reports them. Each answer is checked for damage before
 * it changes any game state, so a broken one leaves the counters and groups as they were.
 */
#include "raids/LogBridgeManager.h"

#include <vector>

#include "battle/BattleManager.h"
#include "activities/ActivityAnswer.h"
#include "core/AnswerRecords.h"
#include "core/Main.h"
#include "core/PHPServerLayer.h"
#include "core/RequestDictionary.h"
#include "data/CellParsers.h"
#include "data/GameTableManager.h"
#include "data/StageRows.h"
#include "data/UserData.h"
#include "engine/Runtime.h"
#include "raids/LogbridgeResultWindow.h"
#include "raids/LogbridgeWindow.h"
#include "raids/ModeBattleLink.h"
#include "raids/ModeEndReport.h"
#include "social/SocialRequest.h"
#include "stage/Stage.h"
#include "ui/SFXManager.h"

namespace game {

namespace {

// Sent with both the start and the end request, and replaced by the value in each of their
// answers, so the end request carries the count the start answer gave. Without user data it is 0.
int StageStartCnt() { return Main::m_UserData != nullptr ? Main::m_UserData->m_UserInfo.m_StageStartCnt : 0; }

// A ','-list of numbers into a fixed row of slots: entries beyond the row are
// dropped, a short list leaves the rest as they were; false for a non-number.
template <std::size_t N>
bool ReadSlots(std::array<int, N>& slots, const std::string& list) {
    // The list is split into a temporary first, so a bad entry leaves the slots untouched. For a
    // row of 3 slots, "4,5" sets the first two and keeps the third, and "4,5,6,7" drops the 7.
    std::vector<int> values;
    if (!CellParsers::DotSplit(values, list)) return false;
    for (std::size_t i = 0; i < values.size() && i < N; ++i) slots[i] = values[i];
    return true;
}

}  // namespace

void LogBridgeManager::Start() {
    // Both lambdas capture this component, so they may be called only while it exists.
    ModeBattleLink::SetModeRequests(*this, StageType::LogBridge, [this] { return REQ_startlogbridge(); },
                                    [this] { return REQ_endlogbridge(); });
}

void LogBridgeManager::GetLogbridgeEnemyInfo(int _Index, const FriendData& _Enemy) {
    StartTask(REQ_getlogbridgeenemycharinfo(_Index, _Enemy));
}

void LogBridgeManager::OpenLogBridgeStage() {
    // Only the map index is filled in; the other fields of the row keep their defaults.
    StageStateTable row;
    row.m_UseMapIndex = ModeBattleLink::RandomMapIndex(*this);
    ModeBattleLink::OpenStage(*this, StageType::LogBridge, row);
    if (Main::m_LogbridgeWindow != nullptr) Main::m_LogbridgeWindow->CloseWindow();
}

engine::Task LogBridgeManager::REQ_getlogbridgeenemycharinfo(int _Index, FriendData _Enemy) {
    // There is one battle: another card tapped while an attack is on its way,
    // or while its battle loads or runs, sends nothing.
    if (Stage::isBattleUnderway()) co_return;
    // The hold is a local of the coroutine, so it lasts until the awaited send has finished. The
    // same pattern guards the start and end requests.
    SendGuard::Hold hold = m_Guard.TryHold(SendGuard::Intent("getlogbridgeenemycharinfo"));
    if (!hold) co_return;
    PHPServerLayer* server = Main::m_PHPServerLayer;
    if (server == nullptr) co_return;
    PHPServerLayer::Request request;
    request.command = "getlogbridgeenemycharinfo";
    // The id is copied out here because _Enemy itself is moved into onResult below.
    request.keys = [id = _Enemy.m_UserID](RequestDictionary& keys) { keys.Add("EnemyUserID", id); };
    // The card becomes the attack's once its answer has opened the fight: a
    // refused attack leaves the last fight's card for "endlogbridge".
    request.onResult = [this, _Index, enemy = std::move(_Enemy)](const std::string& result) {
        if (result != "1") return;
        m_AttackIndex = _Index;
        m_CurSelectedEnemyData = enemy;
    };
    engine::Task send = server->SendRequest(std::move(request));
    co_await std::move(send);
}

engine::Task LogBridgeManager::REQ_startlogbridge() {
    SendGuard::Hold hold = m_Guard.TryHold(SendGuard::Intent("startlogbridge"));
    if (!hold) co_return;
    engine::Task send = SocialRequest::Send("startlogbridge", [](RequestDictionary& keys) {
        keys.Add("StageStartCnt", StageStartCnt());
        keys.Add("VerCheck12", "check");
    });
    co_await std::move(send);
}

engine::Task LogBridgeManager::REQ_endlogbridge() {
    SendGuard::Hold hold = m_Guard.TryHold(SendGuard::Intent("endlogbridge"));
    if (!hold) co_return;
    // Copied before the send, so the report names the fight that is ending even if another attack
    // replaces the members before the keys are filled.
    const int attackIndex = m_AttackIndex;
    const int enemyRating = m_CurSelectedEnemyData.m_MaxBattleRating;
    engine::Task send = SocialRequest::Send("endlogbridge", [attackIndex, enemyRating](RequestDictionary& keys) {
        // The outcome is read when the keys are built. Without a battle manager it is 0, which is
        // reported as not won.
        const int isWin =
            Main::m_BattleManager != nullptr ? Main::m_BattleManager->GetClientStageStartInfo().m_isClear : 0;
        keys.Add("AttackIndex", attackIndex);
        keys.Add("EnemyMaxBR", enemyRating);
        keys.Add("StageStartCnt", StageStartCnt());
        keys.Add("isWin", isWin);
        ModeEndReport::AddAchievementState(keys, kLogbridgeAchievement, isWin == 1, kLogbridgeWinAchievement,
                                           kLogbridgeLossAchievement);
    });
    co_await std::move(send);
}

std::string LogBridgeManager::RES_getlogbridgeenemycharinfo(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") {
        SocialRequest::PlainBox("");
        return _Result;
    }
    // Results other than "0" and "1" open neither a box nor a battle.
    if (_Result != "1") return _Result;
    AnswerRecords records = AnswerRecords::Parse(_text);
    ModeBattleLink::Group enemy;
    // Set before the party record is read, so an answer without records still has a dress.
    enemy.princessCostumIndex = kDefaultCostumIndex;
    std::string partyOrder;
    // Record 0 is the party and uses fields 0 to 6, hence the 7; field 1 is not read. The records
    // after it are heroes, one each, with fields 1 to 9 in use.
    if (!records.empty() && records[0].Require(7)) {
        AnswerRecord& party = records[0];
        enemy.userName = party.Text(0);
        enemy.artifactState = party.Text(2);
        enemy.princessCostumIndex = party.Int(3);
        partyOrder = party.Text(4);
        enemy.princeATKLevel = party.Int(5);
        enemy.princeHPLevel = party.Int(6);
    }
    std::vector<CharInvenData> heroes;
    for (std::size_t i = 1; i < records.size(); ++i) {
        AnswerRecord& r = records[i];
        if (!r.Require(10)) continue;
        CharInvenData hero;
        hero.m_CharIndex = r.Int(1);
        hero.m_UniqueIndex = r.Int(2);
        hero.m_CurExp = r.Int(3);
        hero.m_CurGrade = r.Int(4);
        // The chain stops at the first list that is not numbers. One such list rejects the whole
        // answer, not just its hero.
        const bool lists = ReadSlots(hero.m_BuffIndex, r.Text(5)) && ReadSlots(hero.m_BuffValue, r.Text(6)) &&
                           ReadSlots(hero.m_RuneIndexes, r.Text(7)) && ReadSlots(hero.m_EquipState, r.Text(8));
        hero.m_SkillIndexi = r.Int(9);
        if (!lists) {
            runtime().log().Warning("getlogbridgeenemycharinfo: a hero list is not numbers");
            SocialRequest::PlainBox("");
            return "0";
        }
        heroes.push_back(hero);
    }
    // Asked after all the reads and before any group is changed, so a failed record in any place
    // ends the attack here.
    if (records.anyFailed()) {
        // A damaged party opens no battle.
        runtime().log().Warning("getlogbridgeenemycharinfo: " + records.firstError());
        SocialRequest::PlainBox("");
        return "0";
    }
    for (CharInvenData& hero : heroes) {
        // The hero's place comes from its unique index and the party order, not from the order of
        // the records. A hero without a valid place is left out, and of two with the same place
        // the later one stays.
        const int position = BattleManager::GetSelectCurCharSortIndex(hero.m_UniqueIndex, partyOrder);
        if (position < 0 || position >= static_cast<int>(enemy.heroes.size())) continue;
        if (Main::m_GameTableManager != nullptr) hero.pCHT = Main::m_GameTableManager->Find_CHT_Table(hero.m_CharIndex);
        enemy.heroes[static_cast<std::size_t>(position)] = std::make_shared<CharInvenData>(hero);
    }
    // The order matters: old groups are cleared, the opponent becomes enemy group 0, and only then
    // does the stage open.
    ModeBattleLink::ResetGroupInfo(*this);
    ModeBattleLink::SetGroupInfo(*this, false, 0, enemy);
    OpenLogBridgeStage();
    return _Result;
}

std::string LogBridgeManager::RES_startlogbridge(const std::string& _Result, const std::string& _text) {
    if (!ActivityAnswer::Accepted(_Result)) return _Result;
    struct Started {
        std::int32_t stageStartCnt;
        std::int32_t attacks;
    };
    std::string reason;
    const auto started = ActivityAnswer::ReadRecords<Started>(
        _text,
        [](AnswerRecord& record, Started& start) {
            // Field 0 is not used: a record of 0, 12, 4 sets the start count to 12 and the attacks
            // left to 4.
            if (!record.Require(3)) return false;
            start = {record.Int(1), record.Int(2)};
            return true;
        },
        &reason);
    if (!started) {
        runtime().log().Warning("startlogbridge: " + reason);
        return ActivityAnswer::Damaged();
    }
    // Reached only when the whole answer could be read. With several records the counts of the
    // last one stand.
    for (const Started& start : *started) {
        if (Main::m_Stage != nullptr) Main::m_Stage->m_StageType = StageType::LogBridge;
        if (Main::m_UserData != nullptr) Main::m_UserData->m_UserInfo.m_StageStartCnt = start.stageStartCnt;
        if (Main::m_LogbridgeWindow != nullptr) Main::m_LogbridgeWindow->m_LeftAttackCnt = start.attacks;
        ModeBattleLink::SetServerStageStartInfo(*this, std::make_shared<ServerStageStartInfo>());
    }
    return _Result;
}

std::string LogBridgeManager::RES_endlogbridge(const std::string& _Result, const std::string& _text) {
    if (_Result != "1") {
        SocialRequest::PlainBox("RES_endlogbridge " + _Result);
        return _Result;
    }
    struct Ended {
        std::int32_t stageStartCnt;
        std::int32_t isWin;
        std::string dieFlags;
    };
    AnswerRecords records = AnswerRecords::Parse(_text);
    std::vector<Ended> ended;
    // Short records are not collected, and the check below then refuses the answer as a whole.
    for (AnswerRecord& record : records)
        if (record.Require(4)) ended.push_back({record.Int(1), record.Int(2), record.Text(3)});
    if (records.anyFailed()) {
        runtime().log().Warning("endlogbridge: " + records.firstError());
        SocialRequest::PlainBox("RES_endlogbridge " + _Result);
        return "0";
    }
    LogbridgeWindow* board = Main::m_LogbridgeWindow;
    for (const Ended& end : ended) {
        LogbridgeWindowData result;
        if (Main::m_UserData != nullptr) Main::m_UserData->m_UserInfo.m_StageStartCnt = end.stageStartCnt;
        result.m_isWin = end.isWin;
        if (board != nullptr) {
            // The defeat flags go to the board as text. Ranking and points are taken from what the
            // board already holds, since this answer brings neither; without a board they keep
            // their defaults.
            board->m_LogBridgeEnemyisDie = end.dieFlags;
            result.m_CurRanking = board->m_CurRanking;
            result.m_CurPoint = board->m_CurPoint;
        }
        if (Main::m_LogbridgeResultWindow != nullptr) Main::m_LogbridgeResultWindow->OpenWindow(result);
    }
    // Also reached when the answer held no record and no result page was opened.
    if (Main::m_SFXManager != nullptr) Main::m_SFXManager->ActiveBGM(false);
    return _Result;
}

}  // namespace game
