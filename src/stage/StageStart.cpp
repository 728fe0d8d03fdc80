// The start of a normal stage: "startstage" and its answer, which builds the
// run's granted record.

#include <memory>
#include <utility>
#include <vector>

#include "core/AnswerRecords.h"
#include "core/LobbyWindowManager.h"
#include "core/Main.h"
#include "core/PHPServerLayer.h"
#include "data/CharacterManager.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/Runtime.h"
#include "stage/ServerStageStartInfo.h"
#include "stage/Stage.h"
#include "stage/StageStartGrant.h"

namespace game {

namespace {

// Holds one parsed record until the whole answer has been read, so that a bad later record cannot
// leave an earlier one already applied.
struct StartRecord {
    StageStartGrant grant;
    std::int64_t tickets = 0;
    int boxGauge = 0;
};

}  // namespace

engine::Task Stage::REQ_StartStage() {
    // Without a server layer the task ends at once: nothing is sent and m_StartGranted stays as it
    // was.
    if (Main::m_PHPServerLayer == nullptr) co_return;
    PHPServerLayer::Request request;
    request.command = "startstage";
    request.keys = [](RequestDictionary& dictionary) {
        const StageStateTable& row = GetCurStageTable();
        dictionary.Add("StageIndex", row.m_Floor);
        dictionary.Add("StageStartCnt", Main::m_UserData ? Main::m_UserData->m_UserInfo.m_StageStartCnt : 0);
        dictionary.Add("MyLevel", Main::m_CharacterManager ? Main::m_CharacterManager->GetCharAverageLevel() : 0);
        dictionary.Add("MonsterLevel", row.m_iMonsterLevel);
    };
    engine::Task sending = Main::m_PHPServerLayer->SendRequest(std::move(request));
    co_await std::move(sending);
}

std::string Stage::RES_StartStage(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") {
        StageStartGrant::ShowRefusal();
        return _Result;
    }
    // Any result other than "0" or "1" goes back to the caller unparsed and without the refusal
    // box.
    if (_Result != "1") return _Result;

    // Every record is read before anything is applied.
    AnswerRecords records = AnswerRecords::Parse(_text);
    std::vector<StartRecord> starts;
    for (AnswerRecord& record : records) {
        // Fields [1] to [8] are read below, so with [0] a record needs nine. A break leaves starts
        // shorter than records, which the check after the loop turns into a refusal.
        if (!record.Require(9)) break;
        StartRecord start;
        if (!start.grant.Read(record)) break;
        start.tickets = record.Long(6);
        start.boxGauge = record.Int(7);
        start.grant.info->isBonusStage = record.Int(8);
        if (record.failed()) break;
        starts.push_back(std::move(start));
    }
    // If the second of three records fails, starts holds 1 against 3 and nothing is applied. An
    // answer with no records is refused as well.
    if (starts.size() != records.size() || starts.empty()) {
        runtime().log().Warning("answer startstage refused: " +
                                (records.anyFailed() ? records.firstError() : std::string("no usable start record")));
        StageStartGrant::ShowRefusal();
        return "0";
    }

    // Each pass overwrites the same state, so with several records the last one stays in force.
    for (StartRecord& start : starts) {
        m_StageType = StageType::Normal;
        if (Main::m_UserData != nullptr) Main::m_UserData->m_UserInfo.m_StageStartCnt = start.grant.stageStartCnt;
        if (Main::m_LobbyWindowManager != nullptr) Main::m_LobbyWindowManager->SetBoxGaugeValue(start.boxGauge);
        if (Main::m_UserData != nullptr && Main::m_UserData->m_RaidTicketController != nullptr)
            Main::m_UserData->m_RaidTicketController->SetValue(start.tickets);
        m_Battle.ResetGroupInfo();
        // The info is moved out, so start.grant.info is null after this line.
        m_Battle.SetServerStageStartInfo(std::move(start.grant.info));
    }
    m_StartGranted = true;
    return _Result;
}

}  // namespace game
