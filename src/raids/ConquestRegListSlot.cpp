#include "raids/ConquestRegListSlot.h"

#include "core/TypedText.h"
#include "engine/SceneObject.h"
#include "raids/ConquestPlayer.h"
#include "social/ClanData.h"
#include "social/ClanWindowSupport.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "union/UnionData.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"

namespace game {

void ConquestRegListSlot::BuildRow(engine::SceneObject& row) {
    ConquestRegListSlot* slot = row.AddComponent<ConquestRegListSlot>();
    auto label = [&row](const char* name) { return row.CreateChild(name)->AddComponent<widgets::Label>(); };
    slot->m_RankingLabel = label("RankingLabel");
    slot->m_ClanLevel = label("ClanLevel");
    slot->m_ClanNameLabel = label("ClanNameLabel");
    slot->m_ClanMasterNickName = label("ClanMasterNickName");
    slot->m_ClanMemberCntLabel = label("ClanMemberCntLabel");
    slot->m_ConquerGauge = row.CreateChild("ConquerGauge")->AddComponent<widgets::Slider>();
    slot->m_ConquerPercentLabel = label("ConquerPercentLabel");
    slot->m_CurRegAzitAttackMemberCntLabel = label("CurRegAzitAttackMemberCntLabel");
    slot->m_LeftHPLabel = label("LeftHPLabel");
}

void ConquestRegListSlot::SetData(const ConquestRegEntry& entry, int position, bool unionRow) {
    m_Entry = entry;
    auto set = [](widgets::Label* label, std::string value) {
        if (label) label->SetText(std::move(value));
    };
    set(m_RankingLabel, text::Format("{0}", position + 1));
    set(m_ClanLevel, text::Format("Lv.{0}", entry.m_Level));
    if (m_ClanNameLabel) {
        const ClanData* clan = ConquestPlayer::MyClan();
        const UnionData* own = ConquestPlayer::MyUnion();
        const bool mine = unionRow ? own && ConquestPlayer::IsOwn(entry.m_Name, own->m_UnionName)
                                   : clan && ConquestPlayer::IsOwn(entry.m_Name, clan->m_ClanName);
        m_ClanNameLabel->SetText(
            unionRow ? text::Format("[{0}]", TypedText::EscapeMarkup(entry.m_Name))
                     : CommonFuctions::GetUnionClanName(entry.m_UnionName, entry.m_Name));
        m_ClanNameLabel->SetColor(ClanWindowSupport::HighlightColor(mine));
    }
    if (m_ClanMasterNickName) {
        m_ClanMasterNickName->SetText(TypedText::EscapeMarkup(entry.m_MasterUserNickName));
        m_ClanMasterNickName->SetColor(ClanWindowSupport::HighlightColor(
            ConquestPlayer::IsOwn(entry.m_MasterUserNickName, ConquestPlayer::MyNickName())));
    }
    set(m_ClanMemberCntLabel, text::Format("{0} / {1}", entry.m_MemberCnt, ClanData::kMaxMemberCnt));
    const float ratio = entry.ConquestRatio();
    if (m_ConquerGauge) m_ConquerGauge->SetValue(ratio);
    set(m_ConquerPercentLabel, text::Format("{0:N0}%", ratio * 100.0f));
    set(m_CurRegAzitAttackMemberCntLabel, text::Format(kMembersText, entry.m_AttackMemberCnt));
    set(m_LeftHPLabel, text::Format("{0:N0} / {1:N0}", entry.m_LeftHP, entry.m_MaxHP));
}

}  // namespace game
