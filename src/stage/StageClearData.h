#pragma once
// A small result record that only the game-over panel accepts; it shows the gold.

#include <cstdint>
#include <vector>

namespace game {

class StageClearData {
public:
    std::int32_t m_StageIndex = 0;
    std::int32_t m_StarCnt = 0;
    std::int32_t m_iObtainedGold = 0;
    std::int64_t m_iCurGold = 0;
    std::vector<std::int32_t> m_DefaultExp = std::vector<std::int32_t>(3, 0);
    std::vector<std::int32_t> m_AddExp = std::vector<std::int32_t>(3, 0);
    bool m_isClearStage = false;
};

}  // namespace game
