/*
 * Fills one row of a simple ranking list and works out the jewel reward from the rank. BuildRow
 * adds the component and stores its labels, and SetData then copies an entry and writes its texts.
 * The reward is not part of the entry; it is derived from the rank at each SetData.
 */
#include "raids/SimpleRankingSlot.h"

#include <array>

#include "core/TypedText.h"
#include "social/ClanRowParts.h"
#include "text/Format.h"
#include "widgets/Label.h"

namespace game {

int SimpleRankingSlot::RewardJewelOf(int _Ranking) {
    static constexpr std::array<int, 9> kTop = {3000, 1000, 500, 400, 350, 300, 250, 200, 150};
    // Ranks start at 1 and the table at 0: rank 4 reads index 3 and earns 400. Rank 0, which an
    // entry has by default, falls through to 0.
    if (_Ranking >= 1 && _Ranking <= static_cast<int>(kTop.size())) return kTop[static_cast<std::size_t>(_Ranking - 1)];
    if (_Ranking >= 10 && _Ranking <= 16) return 100;
    return 0;
}

void SimpleRankingSlot::BuildRow(engine::SceneObject& row) {
    auto* slot = row.AddComponent<SimpleRankingSlot>();
    slot->m_RankingLabel = ClanRowParts::Label(row, "RankingLabel");
    slot->m_NameLabel = ClanRowParts::Label(row, "NameLabel");
    slot->m_PointLabel = ClanRowParts::Label(row, "PointLabel");
    slot->m_RewardJewelCntLabel = ClanRowParts::Label(row, "RewardJewelCntLabel");
}

void SimpleRankingSlot::SetData(const SimpleRankingData& _Data) {
    m_SimpleRankingData = _Data;
    widgets::Label::SetTextOf(m_RankingLabel, text::Format("{0}", _Data.m_Ranking));
    // The nickname was typed by a player: shown as text, never as markup.
    widgets::Label::SetTextOf(m_NameLabel, TypedText::EscapeMarkup(_Data.m_UserNickName));
    widgets::Label::SetTextOf(m_PointLabel, text::Format("{0:N0}", _Data.m_Point));
    widgets::Label::SetTextOf(m_RewardJewelCntLabel, text::Format("{0:N0}", RewardJewelOf(_Data.m_Ranking)));
}

}  // namespace game
