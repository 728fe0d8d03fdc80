#pragma once
// One clan row.  It serves the clan list of the clan window and the two clan
// lists of the union windows, which differ only in the buttons the row shows
// (chosen by the owner id: the main panel id of the window that owns the row).

#include <string>

#include "engine/Component.h"
#include "social/ClanData.h"

namespace widgets {
class Label;
}

namespace game {

class ClanListSlot : public engine::Component {
public:
    static constexpr int kClanListOwner = 5700;
    static constexpr int kUnionJoinRequestOwner = 16200;
    static constexpr int kUnionMemberOwner = 15600;

    bool m_isUse = false;
    widgets::Label* m_RankingLabel = nullptr;
    widgets::Label* m_ClanNameLabel = nullptr;
    widgets::Label* m_ClanLevel = nullptr;
    widgets::Label* m_HaveCastleNameLabel = nullptr;
    widgets::Label* m_MemberCntLabel = nullptr;
    widgets::Label* m_ClanMasterNameLabel = nullptr;
    widgets::Label* m_ClanCreateDayLevel = nullptr;
    engine::SceneObject* m_JoinBtnRoot = nullptr;
    engine::SceneObject* m_JoinUnionConfirmBtn = nullptr;
    engine::SceneObject* m_BanUnionBtn = nullptr;
    // The clan shown.  The row keeps its own copy, so a list answer that
    // replaces the owner's list never leaves the row pointing at a freed record.
    ClanData m_pClanData;

    void SetData(const ClanData& _ClanData, int _Ranking, int _OwnerID);

    void ClickRegClan();
    void ClickJoinUnionConfirm();
    void ClickBanClan();

    // Builds one row (labels and the three buttons wired to this row) on the
    // object; the clan list's row template is made with it.
    static void BuildRow(engine::SceneObject& row);

    GC_MESSAGES(engine::Component,
                engine::Method("ClickRegClan", &ClanListSlot::ClickRegClan),
                engine::Method("ClickJoinUnionConfirm", &ClanListSlot::ClickJoinUnionConfirm),
                engine::Method("ClickBanClan", &ClanListSlot::ClickBanClan))
};

}  // namespace game
