#pragma once
// One row of the union list: rank, name (yellow for the player's own union),
// level, held azit, members, master with the last-connection text, creation
// day, and the join button for a clan without a union.

#include "engine/Component.h"
#include "union/UnionData.h"

namespace widgets {
class Label;
}

namespace game {

class UnionListSlot : public engine::Component {
public:
    bool m_isUse = false;
    widgets::Label* m_RankingLabel = nullptr;
    widgets::Label* m_UnionNameLabel = nullptr;
    widgets::Label* m_UnionLevel = nullptr;
    widgets::Label* m_HaveCastleNameLabel = nullptr;
    widgets::Label* m_MemberCntLabel = nullptr;
    widgets::Label* m_UnionMasterNameLabel = nullptr;
    widgets::Label* m_UnionCreateDayLevel = nullptr;
    engine::SceneObject* m_JoinBtnRoot = nullptr;
    // The row keeps its own copy, so a new list never leaves it pointing at a freed record.
    UnionData m_pUnionData;

    void SetData(const UnionData& _pUnionData, int _Ranking);
    // The join button: only a clan master asks to join (ErrorList 168 otherwise).
    void ClickRegUnion();

    static void BuildRow(engine::SceneObject& row);

    GC_MESSAGES(engine::Component, engine::Method("ClickRegUnion", &UnionListSlot::ClickRegUnion))
};

}  // namespace game
