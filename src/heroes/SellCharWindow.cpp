/*
 * Sells chosen heroes for rune pieces, using the candidate and material lists of HeroGrowthWindow.
 * Each redraw of the material list recomputes m_GoldValue, and the sell button sends the chosen
 * ids with that total as a "sellchar" request. RES_SellChar then removes the sold heroes and
 * credits the amount named in the answer, not the local total.
 */
#include "heroes/SellCharWindow.h"

#include <algorithm>
#include <optional>

#include "activities/AchievementListWindow.h"
#include "activities/ActivityAnswer.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "core/WindowWidgets.h"
#include "data/CellParsers.h"
#include "data/CharacterManager.h"
#include "data/GameTableManager.h"
#include "data/HeroRows.h"
#include "data/ItemRows.h"
#include "text/Format.h"
#include "ui/MessageBoxManager.h"
#include "ui/OptionWindow.h"
#include "ui/RewardTextManager.h"
#include "ui/TutorialType.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace game {

// Values are matched to the shape by position. A tap on a SellHeroList slot adds the hero to the
// sale, and a tap on a SellHero slot takes it out.
const HeroGrowthWindow::Shape SellCharWindow::kShape = {
    1500, 1502, 1505, 1506, 1507, 1508, 0, 0, 1533, 1534, 1540, kMaterialCount, 1599,
    InnCharListSlotOpenType::SellHeroList, InnCharListSlotOpenType::SellHero, 0.9f,
    0, 0, 0, kAutoCollectButtonId};

engine::SceneObject* SellCharWindow::BuildWidgets(engine::SceneObject& windowObject) {
    return BuildShape(windowObject, kShape, "SellCharPanel");
}

// Adds a bonus per option value to a base set by the row's default grade, so stars gained later do
// not change the price. Default grade 3 with option values 320 and 120 gives 10 + 2 + 50 = 62.
// Without a table row only the option part counts.
int SellCharWindow::SellValue(const CharInvenData& hero) {
    int value = 0;
    for (int v : hero.m_BuffValue) {
        if (v >= 300) value += 10;
        else if (v >= 250) value += 8;
        else if (v >= 200) value += 6;
        else if (v >= 150) value += 4;
        else if (v >= 100) value += 2;
        else if (v >= 50) value += 1;
    }
    switch (hero.pCHT ? hero.pCHT->m_DefaultGrade : 0) {
        case 1: return value + 1;
        case 2: return value + 25;
        case 3: return value + 50;
        case 4: return value + 75;
        case 5: return value + 100;
        default: return value;
    }
}

// Negative puts a first: lower star grade leads, and within a grade the higher experience. The 100
// outweighs the 1, so a grade 3 hero with more experience than a grade 2 one gives 100 - 1 = 99
// and comes later.
int SellCharWindow::ListGradeSort(const CharInvenData& a, const CharInvenData& b) {
    return (a.m_CurExp < b.m_CurExp) - (b.m_CurExp < a.m_CurExp) + 100 * (a.m_CurGrade > b.m_CurGrade) -
           100 * (b.m_CurGrade > a.m_CurGrade);
}

// std::sort is not stable, so heroes that compare as 0 may land in either order. Records must not
// be null here.
void SellCharWindow::SortCandidates(std::vector<Record>& candidates) const {
    if (m_CurSortType == INNWindowManagerSortingType::Level)
        std::sort(candidates.begin(), candidates.end(),
                  [](const Record& a, const Record& b) { return CharEnchantWindow::ListLevelSort(*a, *b) < 0; });
    else
        std::sort(candidates.begin(), candidates.end(),
                  [](const Record& a, const Record& b) { return ListGradeSort(*a, *b) < 0; });
}

void SellCharWindow::OpenWindow() {
    OpenLists();
    if (Main::m_OptionWindow) Main::m_OptionWindow->ShowTutorialTalk(TutorialType::LEVELUP, false);
}

// The high-grade message is only a warning: the hero still goes on to the base class.
void SellCharWindow::AddResourceChar(Record hero) {
    if (!hero) return;
    if (hero->m_CurGrade >= 4 && Main::m_MessageBoxManager)
        Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage, NumberedMessage::Text(kHighGradeMessage));
    HeroGrowthWindow::AddResourceChar(std::move(hero));
}

// The total is rebuilt from zero on each redraw, so adding and removing heroes cannot make it
// drift.
void SellCharWindow::UpdateResourceCharList() {
    HeroGrowthWindow::UpdateResourceCharList();
    m_GoldValue = 0;
    for (const Record& hero : m_ResourceCharList) m_GoldValue += SellValue(*hero);
    if (m_EnchantPriceLabel) m_EnchantPriceLabel->SetText(text::Format("{0:N0}", m_GoldValue));
    SetButtonEnabled(m_EnchantButton, !m_ResourceCharList.empty());
}

void SellCharWindow::ClickSortLevel() {
    m_CurSortType = INNWindowManagerSortingType::Level;
    UpdateCharList();
}

void SellCharWindow::ClickSortGrade() {
    m_CurSortType = INNWindowManagerSortingType::Grade;
    UpdateCharList();
}

void SellCharWindow::ClickEnchantBtn() {
    if (!m_ResourceCharList.empty()) StartTask(REQ_SellChar());
}

// Ids, count and value are copied before sending, so the keys describe one and the same selection
// even if the list changes before they are written.
engine::Task SellCharWindow::REQ_SellChar() {
    const std::string heroes = GetResourceCharUniqueIndexString();
    const int count = static_cast<int>(m_ResourceCharList.size());
    const std::int64_t value = m_GoldValue;
    std::function<void(RequestDictionary&)> keys = [heroes, count, value](RequestDictionary& dictionary) {
        dictionary.Add("ResourceCharUniqueIndex", heroes);
        AchievementListWindow* achievements = Main::m_AchievementListWindow;
        // The count goes up before CreateAchievementString runs, so the state sent can include
        // this sale.
        if (achievements) achievements->AddAchievementCnt(kSellAchievement, count);
        dictionary.Add("GoldValue", static_cast<long long>(value));
        if (achievements) dictionary.Add("NewAchievementState", achievements->CreateAchievementString());
    };
    return SendGrowthRequest("sellchar", heroes, std::move(keys));
}

std::string SellCharWindow::RES_SellChar(const std::string& _Result, const std::string& _text) {
    if (!ActivityAnswer::Accepted(_Result)) return _Result;
    // The whole answer is read before anything changes; a negative gain makes it unreadable, and
    // the materials stay untouched.
    const std::optional<std::vector<int>> gains =
        ActivityAnswer::ReadRecords<int>(_text, [](AnswerRecord& record, int& gained) {
            gained = record.Int(1);
            return gained >= 0;
        });
    if (!gains) return Refused("sellchar", "a record does not read");
    for (int gained : *gains) {
        ConsumeMaterials();
        if (Main::m_RewardTextManager)
            Main::m_RewardTextManager->AddRewardText(
                text::Format("용사를 팔아 룬조각 [22ff22]{0}[-] 개를 얻었습니다.", gained));
        if (MaterialItemTable* pieces =
                Main::m_GameTableManager ? Main::m_GameTableManager->Find_MIT_Table(kRunePieceMaterial) : nullptr)
            pieces->m_CurCnt = CellParsers::ClampToInt(static_cast<std::int64_t>(pieces->m_CurCnt) + gained);
        RedrawInnAndLobby();
        // Reopening comes after the sold heroes are consumed, so the lists are rebuilt without
        // them.
        OpenWindow();
    }
    return _Result;
}

}  // namespace game
