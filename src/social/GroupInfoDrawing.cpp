/*
 * Writes group figures into labels, gauges and show/hide groups that the caller owns; nothing is
 * kept between calls. Castle names and levels are looked up by index in the game tables, where -1
 * means that no castle is held. Names from the tables are shown in the selected language.
 */
#include "social/GroupInfoDrawing.h"

#include "core/Main.h"
#include "data/GameTableManager.h"
#include "data/HeroRows.h"
#include "data/LangTexts.h"
#include "data/SiteRows.h"
#include "core/TypedText.h"
#include "social/ClanRowParts.h"
#include "social/ClanWindowSupport.h"
#include "social/FriendManager.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"

namespace game {

// Shows only the progress within the current hundred: 250 points give 50, a gauge at 0.5 and
// "50/100", while 300 start again at 0.
void GroupInfoDrawing::DrawPointGauge(widgets::Slider* gauge, widgets::Label* label, std::int32_t points) {
    int progress = points % 100;
    // In C++ the remainder takes the sign of the points, so -30 gives -30 and is lifted to 70,
    // which keeps the gauge between 0 and 1.
    if (progress < 0) progress += 100;
    if (gauge != nullptr) gauge->SetValue(static_cast<float>(progress) / 100.0f);
    widgets::Label::SetTextOf(label, text::Format("{0}/100", progress));
}

void GroupInfoDrawing::DrawAzitBlock(const AzitBlock& block, int haveAzitIndex) {
    GameTableManager* tables = Main::m_GameTableManager;
    AzitTable* azit = haveAzitIndex != -1 && tables != nullptr ? tables->Find_AZT_Table(haveAzitIndex) : nullptr;
    // Reached for -1, for missing tables and for an index without a row. All three show the second
    // group in place of the first and leave the labels as they were.
    if (azit == nullptr) {
        ClanRowParts::SetShown(block.groups[0], false);
        ClanRowParts::SetShown(block.groups[1], true);
        return;
    }
    widgets::Label::SetTextOf(block.name,
                           text::Format("{0}", InLanguage(azit->m_Name, CommonFuctions::SelectedLanguageIndex())));
    widgets::Label::SetTextOf(block.level, text::Format("Lv. {0}", azit->m_AzitMonsterLevel));
    // No null check on tables is needed here, since azit could only be found through it.
    const CharLevelTable* level = tables->Find_LVT_Table(azit->m_AzitMonsterLevel);
    // The reward is three times the minimum experience of the castle's monster level, so 1200
    // shows 3600. A level without a row shows 0.
    const float gold = level != nullptr ? static_cast<float>(level->m_iMinExp) * 3.0f : 0.0f;
    widgets::Label::SetTextOf(block.rewardGold, text::Format("{0}", static_cast<long long>(gold)));
    ClanRowParts::SetShown(block.groups[0], true);
    ClanRowParts::SetShown(block.groups[1], false);
}

// Only -1 writes "없음". An index that the tables do not know leaves the label's text unchanged.
void GroupInfoDrawing::DrawHeldAzitName(widgets::Label* label, int haveAzitIndex) {
    if (haveAzitIndex == -1) {
        widgets::Label::SetTextOf(label, "없음");
    } else if (GameTableManager* tables = Main::m_GameTableManager) {
        if (AzitTable* azit = tables->Find_AZT_Table(haveAzitIndex))
            widgets::Label::SetTextOf(label,
                                   text::Format("{0}", InLanguage(azit->m_Name, CommonFuctions::SelectedLanguageIndex())));
    }
}

void GroupInfoDrawing::DrawListRow(widgets::Label* const (&labels)[7], const ListRow& row) {
    // The binding goes by position: callers must fill the array in just this order, from ranking
    // to createDay, or values land in the wrong labels.
    auto [ranking, name, level, haveCastleName, memberCnt, masterName, createDay] = labels;
    // The ranking counts from 0, so the first group, 0, is shown as 1.
    widgets::Label::SetTextOf(ranking, text::Format("{0}", row.ranking + 1));
    widgets::Label::SetTextOf(name, row.name);
    if (name != nullptr) name->SetColor(ClanWindowSupport::HighlightColor(row.own));
    widgets::Label::SetTextOf(level, text::Format("Lv.{0}", row.level));
    if (row.haveAzitIndex == -1) {
        widgets::Label::SetTextOf(haveCastleName, "");
    } else if (GameTableManager* tables = Main::m_GameTableManager) {
        if (AzitTable* azit = tables->Find_AZT_Table(row.haveAzitIndex))
            widgets::Label::SetTextOf(haveCastleName,
                                      text::Format("Lv.{0} {1}", azit->m_AzitMonsterLevel,
                                                   InLanguage(azit->m_Name, CommonFuctions::SelectedLanguageIndex())));
    }
    widgets::Label::SetTextOf(memberCnt, text::Format("{0} / {1}", row.memberCnt, row.maxMemberCnt));
    // The master's nickname was typed by a player: shown as text, never as markup.
    widgets::Label::SetTextOf(masterName,
                              text::Format("{0} ({1})", TypedText::EscapeMarkup(row.masterNickName),
                                           FriendManager::GetLastConnectTimeString(row.lastConnectTime)));
    // The raw nicknames are compared, not the escaped text. The empty check keeps a row without a
    // master name from being highlighted while the player's own name is empty too.
    const std::string myNickName = ClanWindowSupport::MyNickName();
    if (masterName != nullptr)
        masterName->SetColor(
            ClanWindowSupport::HighlightColor(!myNickName.empty() && row.masterNickName == myNickName));
    widgets::Label::SetTextOf(createDay, text::Format("{0}", row.createDay));
}

}  // namespace game
