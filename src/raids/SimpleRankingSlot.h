#pragma once
// One pooled row of a simple ranking list: rank, nickname, points with
// thousands separators and, where the row carries the label, the jewel reward
// that the rank earns.

#include "engine/Component.h"
#include "raids/SimpleRankingData.h"

namespace widgets {
class Label;
}

namespace game {

class SimpleRankingSlot : public engine::Component {
public:
    bool m_isUse = false;
    widgets::Label* m_RankingLabel = nullptr;
    widgets::Label* m_NameLabel = nullptr;
    widgets::Label* m_PointLabel = nullptr;
    widgets::Label* m_RewardJewelCntLabel = nullptr;  // absent from rows without a reward
    SimpleRankingData m_SimpleRankingData;

    void SetData(const SimpleRankingData& _Data);
    // 3000, 1000, 500, 400, 350, 300, 250, 200, 150 for ranks 1 to 9, 100 for 10 to 16, else 0.
    static int RewardJewelOf(int _Ranking);

    // A row with the reward label.
    static void BuildRow(engine::SceneObject& row);
};

}  // namespace game
