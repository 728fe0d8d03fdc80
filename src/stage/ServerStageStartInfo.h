#pragma once
// The record of one battle run, shared by every battle mode.  The battle
// runtime holds it twice: as the server granted it at the run's start, and as
// counted during play.

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class ServerStageStartInfo {
public:
    // The most items of one drop kind a run can yield; a start answer granting
    // more is refused (every granted item is a picture the battle drops).
    static constexpr std::int32_t kMaxItemDropCnt = 999;

    std::vector<std::int32_t> m_ItemDropCnt = std::vector<std::int32_t>(4, 0);
    std::int32_t m_DropCoinCnt = 0;
    std::int32_t m_ExpValue = 0;
    std::int32_t m_isClear = 0;
    std::int32_t m_StageIndex = 0;
    std::int64_t m_TotalAttackValue = 0;
    float m_PlayStartTime = 0;
    std::int64_t m_RaidBossMaxHP = 0;
    std::int64_t m_ReportAttackValue = 0;
    std::int32_t iLevelIndex = 0;
    std::int32_t isBonusStage = 0;
    // The seed of the battle's game draws.  A grant carries 0 (the battle
    // chooses one) or the seed of a battle to fight again; the counted copy
    // keeps the seed the battle was fought with.
    std::uint32_t m_BattleSeed = 0;

    // The item drop counts in order as decimal text joined by ','; no entry gives the empty text.
    std::string CreateItemDropCntStr() const;
};

}  // namespace game
