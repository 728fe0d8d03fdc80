/*
 * Builds and fills one row of PvP opponents. BuildRow lets the shared ranked-row base make the
 * common parts, then adds two labels and a fight button; SetData redraws the row from a
 * FriendData.
 */
#include "raids/PVPHeroListSlot.h"

#include "core/InnCharListSlotOpenType.h"
#include "heroes/InnCharListSlot.h"
#include "social/ClanRowParts.h"
#include "text/Format.h"
#include "widgets/Label.h"

namespace game {

PVPHeroListSlot* PVPHeroListSlot::BuildRow(engine::SceneObject& row) {
    auto* slot = row.AddComponent<PVPHeroListSlot>();
    BuildParts(row, *slot);
    slot->m_PVPPointLabel = ClanRowParts::Label(row, "PVPPointLabel");
    slot->m_PvPStraightVictoriesLabel = ClanRowParts::Label(row, "PvPStraightVictoriesLabel");
    // The click is tied by name, so this text must match the entry in GC_MESSAGES.
    ClanRowParts::Button(row, row, "FightBtn", "ClickFightBtn");
    return slot;
}

void PVPHeroListSlot::SetData(const FriendData& _Data, int _Ranking) {
    if (m_FriendMasterCharSlot != nullptr) m_FriendMasterCharSlot->SetOpenType(InnCharListSlotOpenType::OtherUserMasterChar);
    DrawCommon(_Data, _Ranking);
    // N0 gives grouped whole numbers: 12500 reads 12,500.
    widgets::Label::SetTextOf(m_PVPPointLabel, text::Format("{0:N0}", m_pFriendData.m_PvPPoint));
    widgets::Label::SetTextOf(m_PvPStraightVictoriesLabel, text::Format("{0:N0}", m_pFriendData.m_PvPStraightVictoriesCnt));
}

}  // namespace game
