/*
 * Runs a PvP fight from challenge to result. SetEnemyInfo turns a seat's holder into the enemy
 * group and opens the stage; the two requests registered in Start then report the fight's start
 * and end to the server. The RES methods take the result code and the answer text, read all
 * records first, and only then change the player's data. The seat index and the outcome travel
 * through the battle manager's stage start info, and the start count through the user data, so the
 * steps depend on that shared state.
 */
#include "raids/PVPManager.h"

#include <vector>

#include "battle/BattleManager.h"
#include "core/AnswerRecords.h"
#include "core/Main.h"
#include "core/RequestDictionary.h"
#include "data/StageRows.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/Runtime.h"
#include "raids/ModeBattleLink.h"
#include "raids/ModeEndReport.h"
#include "raids/NewPVPCharSlot.h"
#include "raids/PvPResultWindow.h"
#include "raids/PvPWindow.h"
#include "social/ClanPartyHeroes.h"
#include "social/SocialRequest.h"
#include "stage/Stage.h"
#include "ui/SFXManager.h"

namespace game {

namespace {

int StageStartCnt() { return Main::m_UserData != nullptr ? Main::m_UserData->m_UserInfo.m_StageStartCnt : 0; }

}  // namespace

void PVPManager::Start() {
    // Both lambdas capture this, so they must not be called once the manager is destroyed.
    ModeBattleLink::SetModeRequests(*this, StageType::PVP, [this] { return REQ_StartPVP(); },
                                    [this] { return REQ_EndPVP(); });
}

void PVPManager::SetEnemyInfo(const NewPVPCharSlot& _Slot) {
    // The seat is kept in the shared start info because the end request no longer has the slot: a
    // challenge to seat 3 is sent as iLevelIndex 3 by REQ_EndPVP.
    if (Main::m_BattleManager != nullptr) Main::m_BattleManager->GetClientStageStartInfo().iLevelIndex = _Slot.m_iSlotIndex;
    const FriendData& holder = _Slot.m_UserData;
    ModeBattleLink::Group enemy;
    enemy.heroes = ClanPartyHeroes::Read(holder.m_strChar4Infos, holder.m_CurSelectedChar);
    enemy.princessCostumIndex = holder.m_CurPrincessCostumIndex;
    enemy.userName = holder.m_UserName;
    enemy.battleRating = holder.m_CurBattleRating;
    enemy.artifactState = holder.m_ArtifactState;
    enemy.princeATKLevel = holder.m_iPrinceATKLevel;
    enemy.princeHPLevel = holder.m_iPrinceHPLevel;
    // The reset must come before SetGroupInfo; in the other order it would drop the enemy just
    // built.
    ModeBattleLink::ResetGroupInfo(*this);
    ModeBattleLink::SetGroupInfo(*this, false, 0, enemy);
    OpenPvPStage();
}

void PVPManager::OpenPvPStage() {
    StageStateTable row;
    row.m_UseMapIndex = ModeBattleLink::RandomMapIndex(*this);
    ModeBattleLink::OpenStage(*this, StageType::PVP, row);
    if (Main::m_PvPWindow != nullptr) Main::m_PvPWindow->CloseWindow();
}

engine::Task PVPManager::REQ_StartPVP() {
    // The hold is a local of the coroutine, so it lasts across the co_await below. A second call
    // that gets no hold ends here without sending.
    SendGuard::Hold hold = m_Guard.TryHold(SendGuard::Intent("startpvp"));
    if (!hold) co_return;
    engine::Task send = SocialRequest::Send("startpvp", [](RequestDictionary& keys) {
        keys.Add("StageStartCnt", StageStartCnt());
    });
    co_await std::move(send);
}

engine::Task PVPManager::REQ_EndPVP() {
    SendGuard::Hold hold = m_Guard.TryHold(SendGuard::Intent("endpvp"));
    if (!hold) co_return;
    engine::Task send = SocialRequest::Send("endpvp", [](RequestDictionary& keys) {
        // Read while the keys are filled, so the values are those of the fight that ended. Without
        // a battle manager a default record is sent instead.
        const ServerStageStartInfo counted =
            Main::m_BattleManager != nullptr ? Main::m_BattleManager->GetClientStageStartInfo() : ServerStageStartInfo();
        keys.Add("StageStartCnt", StageStartCnt());
        keys.Add("isWin", counted.m_isClear);
        keys.Add("iLevelIndex", counted.iLevelIndex);
        // Only an m_isClear of exactly 1 counts as a win for the achievements, while isWin above
        // carries the raw value.
        ModeEndReport::AddAchievementState(keys, kPvPAchievement, counted.m_isClear == 1, kPvPWinAchievement,
                                           kPvPLossAchievement);
    });
    co_await std::move(send);
}

std::string PVPManager::RES_StartPVP(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") {
        SocialRequest::PlainBox("");
        return _Result;
    }
    if (_Result != "1") return _Result;
    AnswerRecords records = AnswerRecords::Parse(_text);
    std::vector<std::int32_t> counts;
    // Require(2) must pass before field 1 is read. The counts are only collected here, so a bad
    // record further on cannot leave the stage type, count or cooldown half updated.
    for (AnswerRecord& record : records)
        if (record.Require(2)) counts.push_back(record.Int(1));
    if (records.anyFailed()) {
        runtime().log().Warning("startpvp: " + records.firstError());
        SocialRequest::PlainBox("");
        return "0";
    }
    for (std::int32_t count : counts) {
        if (Main::m_Stage != nullptr) Main::m_Stage->m_StageType = StageType::PVP;
        // REQ_EndPVP sends this count back, so it has to be stored before the fight ends. With
        // several records the last count stays.
        if (Main::m_UserData != nullptr) Main::m_UserData->m_UserInfo.m_StageStartCnt = count;
        // The cooldown starts now; the time before it is not counted again.
        if (Main::m_PvPWindow != nullptr) Main::m_PvPWindow->SetElapsedTime(PvPWindow::kStartedElapsed);
    }
    return _Result;
}

std::string PVPManager::RES_EndPVP(const std::string& _Result, const std::string& _text) {
    // Unlike the start answer, every code other than 1 brings up a box, and the code is part of
    // its text.
    if (_Result != "1") {
        SocialRequest::PlainBox("RES_EndPVP " + _Result);
        return _Result;
    }
    struct Ended {
        std::int32_t stageStartCnt;
        PvPWindowData result;
        std::int64_t gold;
    };
    AnswerRecords records = AnswerRecords::Parse(_text);
    std::vector<Ended> ended;
    for (AnswerRecord& record : records)
        if (record.Require(4)) {
            Ended end{record.Int(1), {}, record.Long(3)};
            end.result.m_isWin = record.Int(2);
            ended.push_back(end);
        }
    if (records.anyFailed()) {
        runtime().log().Warning("endpvp: " + records.firstError());
        SocialRequest::PlainBox("RES_EndPVP " + _Result);
        // The server said 1, but an unreadable answer is reported to the caller as 0, before any
        // gold or count is written.
        return "0";
    }
    for (const Ended& end : ended) {
        if (UserData* user = Main::m_UserData) {
            user->m_UserInfo.m_StageStartCnt = end.stageStartCnt;
            // The answer carries the new gold total, so it replaces the old value instead of being
            // added to it.
            if (user->m_GoldController != nullptr) user->m_GoldController->SetValue(end.gold);
        }
        if (Main::m_PvPResultWindow != nullptr) Main::m_PvPResultWindow->OpenWindow(end.result);
    }
    if (Main::m_SFXManager != nullptr) Main::m_SFXManager->ActiveBGM(false);
    return _Result;
}

}  // namespace game
