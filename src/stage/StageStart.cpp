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
#include "data/GameTableManager.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/Runtime.h"
#include "stage/ServerStageStartInfo.h"
#include "stage/Stage.h"
#include "ui/MessageBoxManager.h"

namespace game {

namespace {

struct StartRecord {
    int stageStartCnt = 0;
    std::shared_ptr<ServerStageStartInfo> info;
    std::int64_t tickets = 0;
    int boxGauge = 0;
};

}  // namespace

engine::Task Stage::REQ_StartStage() {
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
    auto refuse = [] {
        if (Main::m_MessageBoxManager != nullptr) Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage, "");
    };
    if (_Result == "0") {
        refuse();
        return _Result;
    }
    if (_Result != "1") return _Result;

    // Every record is read before anything is applied.
    AnswerRecords records = AnswerRecords::Parse(_text);
    std::vector<StartRecord> starts;
    for (AnswerRecord& record : records) {
        if (!record.Require(9)) break;
        StartRecord start;
        start.stageStartCnt = record.Int(1);
        start.info = std::make_shared<ServerStageStartInfo>();
        start.info->m_StageIndex = record.Int(2);
        if (!GameTableManager::DotSplit(start.info->m_ItemDropCnt, record.Text(3))) break;
        // The battle counts drops into four entries: a shorter grant is padded with zeros.
        if (start.info->m_ItemDropCnt.size() < 4) start.info->m_ItemDropCnt.resize(4, 0);
        start.info->m_DropCoinCnt = record.Int(4);
        start.info->m_ExpValue = record.Int(5);
        start.tickets = record.Long(6);
        start.boxGauge = record.Int(7);
        start.info->isBonusStage = record.Int(8);
        if (record.failed()) break;
        starts.push_back(std::move(start));
    }
    if (starts.size() != records.size() || starts.empty()) {
        runtime().log().Warning("answer startstage refused: " +
                                (records.anyFailed() ? records.firstError() : std::string("no usable start record")));
        refuse();
        return "0";
    }

    for (StartRecord& start : starts) {
        m_StageType = StageType::Normal;
        if (Main::m_UserData != nullptr) Main::m_UserData->m_UserInfo.m_StageStartCnt = start.stageStartCnt;
        if (Main::m_LobbyWindowManager != nullptr) Main::m_LobbyWindowManager->SetBoxGaugeValue(start.boxGauge);
        if (Main::m_UserData != nullptr && Main::m_UserData->m_RaidTicketController != nullptr)
            Main::m_UserData->m_RaidTicketController->SetValue(start.tickets);
        m_Battle.ResetGroupInfo();
        m_Battle.SetServerStageStartInfo(std::move(start.info));
    }
    m_StartGranted = true;
    return _Result;
}

}  // namespace game
