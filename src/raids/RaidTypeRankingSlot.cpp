/*
 * Draws one place of the attacker ranking from a copy of the data it is given. The place must be
 * set before SetData is called, since the slot prints it and does not work it out.
 */
#include "raids/RaidTypeRankingSlot.h"

#include "core/TypedText.h"
#include "engine/SceneObject.h"
#include "text/Format.h"
#include "widgets/Label.h"

namespace game {

void RaidTypeRankingSlot::BuildRow(engine::SceneObject& row) {
    RaidTypeRankingSlot* slot = row.AddComponent<RaidTypeRankingSlot>();
    slot->m_RankingLabel = row.CreateChild("RankingLabel")->AddComponent<widgets::Label>();
    slot->m_NameLabel = row.CreateChild("NameLabel")->AddComponent<widgets::Label>();
    slot->m_PointLabel = row.CreateChild("PointLabel")->AddComponent<widgets::Label>();
}

void RaidTypeRankingSlot::SetData(const RaidTypeRankingData& data) {
    m_RaidTypeRankingData = data;
    if (m_RankingLabel) m_RankingLabel->SetText(text::Format("{0}", data.m_Ranking));
    // The nickname is player text, so its markup is escaped before the label gets it.
    if (m_NameLabel) m_NameLabel->SetText(TypedText::EscapeMarkup(data.m_UserNickName));
    if (m_PointLabel) m_PointLabel->SetText(text::Format("{0:N0}", data.m_Point));
}

}  // namespace game
