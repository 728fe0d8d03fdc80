/*
 * Shows one raid boss in a list row and starts the entry into its raid. BuildRow creates the
 * widgets and keeps pointers to them, SetData stores the boss and redraws from it, and a click
 * reads the same pointer again. The boss row is not copied, so it must stay alive while the slot
 * points to it.
 */
#include "raids/RaidListSlot.h"

#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "data/LangTexts.h"
#include "data/SiteRows.h"
#include "social/ClanRowParts.h"
#include "social/ClanWindowSupport.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {

void RaidListSlot::BuildRow(engine::SceneObject& row) {
    auto* slot = row.AddComponent<RaidListSlot>();
    slot->m_RaidBossNameLabel = ClanRowParts::Label(row, "RaidBossNameLabel");
    slot->m_BossImage = row.CreateChild("BossImage")->AddComponent<widgets::Sprite>();
    slot->m_GetRewardGoldLabel = ClanRowParts::Label(row, "GetRewardGoldLabel");
    slot->m_LevelLabel = ClanRowParts::Label(row, "LevelLabel");
    slot->m_XmarkObj = row.CreateChild("XmarkObj");
    ClanRowParts::Button(row, row, "AttackBtn", "ClickAttackBtn");
}

void RaidListSlot::SetData(RaidBossTable* _RBT) {
    m_pRBT = _RBT;
    UpdateWindow();
}

void RaidListSlot::UpdateWindow() {
    // A slot without a boss returns early and leaves its widgets as they were.
    if (m_pRBT == nullptr) return;
    const RaidBossTable& boss = *m_pRBT;
    widgets::Label::SetTextOf(m_RaidBossNameLabel,
                           text::Format("{0}", InLanguage(boss.m_BossName, CommonFuctions::SelectedLanguageIndex())));
    if (m_BossImage != nullptr) m_BossImage->SetSpriteName(boss.m_BossImageFileName);
    widgets::Label::SetTextOf(m_GetRewardGoldLabel, text::Format("{0:N0}", boss.m_RewardJewel));
    widgets::Label::SetTextOf(m_LevelLabel, text::Format("Lv. {0}", boss.m_BossLevel));
    ClanRowParts::SetShown(m_XmarkObj, boss.m_isClear == 1);
}

void RaidListSlot::ClickAttackBtn() {
    MessageBoxManager* box = Main::m_MessageBoxManager;
    if (m_pRBT == nullptr || box == nullptr) return;
    // This test comes before the confirmation, so a cleared boss never reaches m_EnterRBT from
    // here.
    if (m_pRBT->m_isClear == 1) {
        ClanWindowSupport::ShowNumbered(115);
        return;
    }
    const std::string name = InLanguage(m_pRBT->m_BossName, CommonFuctions::SelectedLanguageIndex());
    box->Add_Message(GameMessageType::EnterRaid, text::Format(NumberedMessage::Text(116), m_pRBT->m_NeedCouponCnt, name));
    // The message carries just the ticket count and the name as text, so the boss itself is handed
    // to the box here.
    box->m_EnterRBT = m_pRBT;
}

}  // namespace game
