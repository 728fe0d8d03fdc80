#pragma once
// One row of the in-battle attacker ranking: place, name, points.

#include "engine/Component.h"
#include "raids/RaidTypeRankingData.h"

namespace widgets {
class Label;
}

namespace game {

class RaidTypeRankingSlot : public engine::Component {
public:
    static constexpr const char* kPrefabName = "RaidTypeRankingSlot";
    static void BuildRow(engine::SceneObject& row);

    void SetData(const RaidTypeRankingData& data);

    bool m_isUse = false;
    RaidTypeRankingData m_RaidTypeRankingData;
    widgets::Label* m_RankingLabel = nullptr;
    widgets::Label* m_NameLabel = nullptr;
    widgets::Label* m_PointLabel = nullptr;
};

}  // namespace game
