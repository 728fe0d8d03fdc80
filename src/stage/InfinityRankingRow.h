#pragma once
// One row of the endless dungeon's ranking: rank, nickname and points.

#include <cstdint>
#include <string>

#include "engine/Component.h"

namespace engine {
class Resources;
}
namespace widgets {
class Label;
}

namespace game {

class InfinityRankingRow : public engine::Component {
public:
    static constexpr const char* kRowPrefab = "InfinityRankingRow";
    static void RegisterPrefab(engine::Resources& resources);

    void Awake() override;
    // The nickname is another player's text and is shown escaped.
    void SetData(int ranking, const std::string& nickname, std::int64_t points);

    widgets::Label* m_RankLabel = nullptr;
    widgets::Label* m_NickNameLabel = nullptr;
    widgets::Label* m_PointLabel = nullptr;
};

}  // namespace game
