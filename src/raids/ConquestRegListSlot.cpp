/*
 * Builds the widgets of one list row and fills them from a clan or a union record. Each SetData
 * overload stores a copy of the record, prepares the name text and the own-name flag, and packs
 * the figures into a Progress. Draw then writes both kinds of row the same way, which is why it
 * knows nothing about either record type.
 */
#include "raids/ConquestRegListSlot.h"

#include "core/TypedText.h"
#include "engine/SceneObject.h"
#include "raids/ConquestPlayer.h"
#include "social/ClanWindowSupport.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"

namespace game {
namespace {

// A missing label is skipped, so a row that has only some of its widgets still draws the others.
void Set(widgets::Label* label, std::string value) {
    if (label) label->SetText(std::move(value));
}

}  // namespace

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

// With 250 of 1000 HP left this gives 1 - 0.25 = 0.75. Nothing is clamped, so the result stays
// within 0 .. 1 only while leftHP lies between 0 and maxHP.
float ConquestRegListSlot::ConquestRatio(std::int64_t leftHP, std::int64_t maxHP) {
    if (maxHP <= 0) return 0.0f;
    return 1.0f - static_cast<float>(leftHP) / static_cast<float>(maxHP);
}

void ConquestRegListSlot::SetData(const ClanData& clan, int position) {
    m_isUnionRow = false;
    m_ClanData = clan;
    // Null without user data, and then the row is not highlighted. Ownership is decided by name,
    // not by index.
    const ClanData* own = ConquestPlayer::MyClan();
    Draw(position, CommonFuctions::GetUnionClanName(clan.m_UnionName, clan.m_ClanName),
         own && ConquestPlayer::IsOwn(clan.m_ClanName, own->m_ClanName),
         {clan.m_ClanLevel, clan.m_MasterUserNickName, clan.m_MemberCnt, clan.m_CurRegAttackAzitLeftHP,
          clan.m_CurRegAttackAzitMaxHP, clan.m_CurRegAzitAttackMemberCnt});
}

void ConquestRegListSlot::SetData(const UnionData& entry, int position) {
    m_isUnionRow = true;
    m_UnionData = entry;
    const UnionData* own = ConquestPlayer::MyUnion();
    // Draw sets the name text as it receives it, so markup in the union's name has to be escaped
    // here, before the brackets go round it.
    Draw(position, text::Format("[{0}]", TypedText::EscapeMarkup(entry.m_UnionName)),
         own && ConquestPlayer::IsOwn(entry.m_UnionName, own->m_UnionName),
         {entry.m_UnionLevel, entry.m_MasterUserNickName, entry.m_MemberCnt, entry.m_CurRegAttackUnionRaidLeftHP,
          entry.m_CurRegAttackUnionRaidMaxHP, entry.m_CurRegUnionRaidAttackMemberCnt});
}

void ConquestRegListSlot::Draw(int position, const std::string& nameText, bool mine, const Progress& progress) {
    // The position counts from 0 and the rank from 1.
    Set(m_RankingLabel, text::Format("{0}", position + 1));
    Set(m_ClanLevel, text::Format("Lv.{0}", progress.level));
    if (m_ClanNameLabel) {
        m_ClanNameLabel->SetText(nameText);
        m_ClanNameLabel->SetColor(ClanWindowSupport::HighlightColor(mine));
    }
    if (m_ClanMasterNickName) {
        m_ClanMasterNickName->SetText(TypedText::EscapeMarkup(progress.master));
        // The comparison takes the raw nickname, because the escaped text on the label may differ
        // from MyNickName.
        m_ClanMasterNickName->SetColor(
            ClanWindowSupport::HighlightColor(ConquestPlayer::IsOwn(progress.master, ConquestPlayer::MyNickName())));
    }
    Set(m_ClanMemberCntLabel, text::Format("{0} / {1}", progress.memberCnt, ClanData::kMaxMemberCnt));
    const float ratio = ConquestRatio(progress.leftHP, progress.maxHP);
    if (m_ConquerGauge) m_ConquerGauge->SetValue(ratio);
    Set(m_ConquerPercentLabel, text::Format("{0:N0}%", ratio * 100.0f));
    Set(m_CurRegAzitAttackMemberCntLabel, text::Format(kMembersText, progress.attackMemberCnt));
    Set(m_LeftHPLabel, text::Format("{0:N0} / {1:N0}", progress.leftHP, progress.maxHP));
}

}  // namespace game
