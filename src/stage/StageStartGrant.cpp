/*
 * Turns the shared fields of a start answer into a fresh ServerStageStartInfo, rejecting drop
 * counts over the limit.
 */
#include "stage/StageStartGrant.h"

#include "core/AnswerRecords.h"
#include "core/Main.h"
#include "data/GameTableManager.h"
#include "stage/ServerStageStartInfo.h"
#include "ui/MessageBoxManager.h"

namespace game {

namespace {

// A shorter list is filled up: counts 3 and 1 become 3, 1, 0, 0.
constexpr std::size_t kDropEntries = 4;

}  // namespace

bool StageStartGrant::Read(AnswerRecord& _Record) {
    stageStartCnt = _Record.Int(1);
    info = std::make_shared<ServerStageStartInfo>();
    info->m_StageIndex = _Record.Int(2);
    if (!GameTableManager::DotSplit(info->m_ItemDropCnt, _Record.Text(3))) return false;
    for (std::int32_t count : info->m_ItemDropCnt)
        if (count > ServerStageStartInfo::kMaxItemDropCnt) return false;
    // The battle counts drops into four entries: a shorter grant is padded with zeros.
    if (info->m_ItemDropCnt.size() < kDropEntries) info->m_ItemDropCnt.resize(kDropEntries, 0);
    info->m_DropCoinCnt = _Record.Int(4);
    info->m_ExpValue = _Record.Int(5);
    // Failed field reads gather in the record and are checked once here, so info may be partly
    // filled on false.
    return !_Record.failed();
}

void StageStartGrant::ShowRefusal() {
    if (Main::m_MessageBoxManager != nullptr) Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage, "");
}

}  // namespace game
