/*
 * Lets the player feed owned heroes to a target and shows the gain and the price before anything
 * is sent. UpdateResourceCharList recomputes the added experience, the new experience and the
 * price from the chosen materials, and AddResourceChar and isAutoChoiceFull read the result to
 * stop at the cap. OpenWindow sets that cap, so it has to run before materials are added. An
 * accepted answer updates the account and the hero, then opens the window again on the same
 * target.
 */
#include "heroes/CharEnchantWindow.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

#include "activities/AchievementListWindow.h"
#include "activities/ActivityAnswer.h"
#include "core/LobbyWindowManager.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "data/CellParsers.h"
#include "data/CharacterManager.h"
#include "data/GameTableManager.h"
#include "data/HeroRows.h"
#include "data/UserData.h"
#include "heroes/BeforeChar.h"
#include "text/Format.h"
#include "ui/MessageBoxManager.h"
#include "ui/OptionWindow.h"
#include "ui/TutorialType.h"
#include "core/WindowWidgets.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace game {

const HeroGrowthWindow::Shape CharEnchantWindow::kShape = {
    2900, 2902, 2905, 2906, 2907, 2908, 2930, 2931, 2933, 2934, 2940, kMaterialCount, 2999,
    InnCharListSlotOpenType::EnchantResourceList, InnCharListSlotOpenType::EnchantResource, 1.0f,
    0, 0, 0, kAutoCollectButtonId};

engine::SceneObject* CharEnchantWindow::BuildWidgets(engine::SceneObject& windowObject) {
    return BuildShape(windowObject, kShape, "CharEnchantPanel");
}

// A grade 3 material looks up level 3 x 10 - 9 = 21. If that row needs 1000 and the hero has 400
// experience, the result is 1000 + 200 + 100 = 1300.
float CharEnchantWindow::MaterialExp(const CharInvenData& material) {
    // In 64 bits: a grade of the inventory answer may be any int.
    const int level = CellParsers::ClampToInt(static_cast<std::int64_t>(material.m_CurGrade) * 10 - 9);
    const CharLevelTable* row = Main::m_GameTableManager ? Main::m_GameTableManager->Find_LVT_Table(level) : nullptr;
    // A grade whose level row is missing counts for its experience and the fixed 100 only.
    const float need = row ? static_cast<float>(row->m_iNextLevelNeedExp) : 0.0f;
    return need + static_cast<float>(material.m_CurExp) * 0.5f + 100.0f;
}

std::int64_t CharEnchantWindow::PriceOf(float addExp) {
    // NaN and infinity have to be caught before the cast, which is undefined for them in C++. A
    // gain of 1300.7 costs 13,000.
    if (!std::isfinite(addExp) || addExp <= 0) return 0;
    const std::int64_t gain = addExp >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<std::int64_t>(addExp);
    return gain * 10;
}

// A negative result puts a first, so the larger key leads the list. The sum is taken in 64 bits
// because two large ints could overflow.
int CharEnchantWindow::ListLevelSort(const CharInvenData& a, const CharInvenData& b) {
    const std::int64_t keyA = static_cast<std::int64_t>(a.m_CurExp) + a.m_CurGrade;
    const std::int64_t keyB = static_cast<std::int64_t>(b.m_CurExp) + b.m_CurGrade;
    return keyA < keyB ? 1 : (keyA > keyB ? -1 : 0);
}

// Grade weighs 100 and experience 1, so grade decides whenever it differs. Grade 3 with 0
// experience against grade 2 with 500 gives 1 - 100 = -99, and the grade 3 hero comes first.
int CharEnchantWindow::ListGradeSort(const CharInvenData& a, const CharInvenData& b) {
    return (a.m_CurExp < b.m_CurExp) - (b.m_CurExp < a.m_CurExp) + 100 * (a.m_CurGrade < b.m_CurGrade) -
           100 * (b.m_CurGrade < a.m_CurGrade);
}

// Records must not be null, as the comparisons dereference them. Equal heroes may end up in either
// order, and a sort type other than these two leaves the list as it came.
void CharEnchantWindow::SortCandidates(std::vector<Record>& candidates) const {
    if (m_CurSortType == INNWindowManagerSortingType::Level)
        std::sort(candidates.begin(), candidates.end(),
                  [](const Record& a, const Record& b) { return ListLevelSort(*a, *b) < 0; });
    else if (m_CurSortType == INNWindowManagerSortingType::Grade)
        std::sort(candidates.begin(), candidates.end(),
                  [](const Record& a, const Record& b) { return ListGradeSort(*a, *b) < 0; });
}

void CharEnchantWindow::OpenWindow(Record target) {
    if (!target) return;
    m_fAddExp = 0;
    m_iNewExp = 0;
    // Has to be read before the next line moves target away.
    m_iMaxExp = CharacterManager::GetThisGardeMaxExp(target->m_CurGrade);
    OpenOnTarget(std::move(target));
    if (Main::m_OptionWindow) Main::m_OptionWindow->ShowTutorialTalk(TutorialType::LEVELUP, false);
}

void CharEnchantWindow::UpdateResourceCharList() {
    m_fAddExp = 0;
    HeroGrowthWindow::UpdateResourceCharList();
    for (const Record& material : m_ResourceCharList) m_fAddExp += MaterialExp(*material);
    const int targetExp = m_TargetCharInvenData ? m_TargetCharInvenData->m_CurExp : 0;
    // Dividing the price by 10 gives back the truncated, limited gain, so experience and price
    // rest on the same whole number. With 500 experience, a gain of 1300 and a cap of 1500,
    // m_iNewExp is 1500, while the price stays 13,000 for the full gain.
    const std::int64_t gain = PriceOf(m_fAddExp) / 10;
    m_iNewExp = static_cast<int>(std::min<std::int64_t>(targetExp + gain, m_iMaxExp));
    if (m_AfterCharSlot) m_AfterCharSlot->UpdateExp(m_iNewExp);
    m_Price = PriceOf(m_fAddExp);
    if (m_EnchantPriceLabel) m_EnchantPriceLabel->SetText(text::Format("{0:N0}", m_Price));
    // Asks about the target as it is now, not about m_iNewExp, so a selection that only just
    // reaches the cap can still be sent.
    const bool atCap = m_TargetCharInvenData && CharacterManager::isMaxLevel(*m_TargetCharInvenData);
    SetButtonEnabled(m_EnchantButton, !m_ResourceCharList.empty() && HasGold(m_Price) && !atCap);
}

void CharEnchantWindow::AddResourceChar(Record hero) {
    if (!hero || !m_TargetCharInvenData) return;
    MessageBoxManager* box = Main::m_MessageBoxManager;
    // m_iNewExp already counts the materials chosen so far, so no further hero is taken once they
    // fill the target to its cap.
    if (m_iNewExp >= m_iMaxExp) {
        if (box) box->Add_Message(GameMessageType::NorMessage, NumberedMessage::Text(kCapReachedMessage));
        return;
    }
    // A hero of lower grade also counts as stronger if it has more experience, such as grade 2
    // with 900 against a grade 3 target with 500. This only warns; the hero is still added.
    const bool stronger = hero->m_CurGrade > m_TargetCharInvenData->m_CurGrade ||
                          (hero->m_CurGrade <= m_TargetCharInvenData->m_CurGrade &&
                           hero->m_CurExp > m_TargetCharInvenData->m_CurExp);
    if (stronger && box) box->Add_Message(GameMessageType::NorMessage, NumberedMessage::Text(kStrongerMaterialMessage));
    HeroGrowthWindow::AddResourceChar(std::move(hero));
}

bool CharEnchantWindow::isAutoChoiceFull() const { return m_iNewExp >= m_iMaxExp || HeroGrowthWindow::isAutoChoiceFull(); }

void CharEnchantWindow::ClickSortLevel() {
    m_CurSortType = INNWindowManagerSortingType::Level;
    UpdateCharList();
}

void CharEnchantWindow::ClickSortGrade() {
    m_CurSortType = INNWindowManagerSortingType::Grade;
    UpdateCharList();
}

void CharEnchantWindow::ClickEnchantBtn() { StartTask(REQ_EnchantChar()); }

engine::Task CharEnchantWindow::REQ_EnchantChar() {
    if (!m_TargetCharInvenData) return engine::Task();
    const int target = m_TargetCharInvenData->m_UniqueIndex;
    const std::string materials = GetResourceCharUniqueIndexString();
    const int count = static_cast<int>(m_ResourceCharList.size());
    std::function<void(RequestDictionary&)> keys = [target, materials, count](RequestDictionary& dictionary) {
        dictionary.Add("TargetCharUniqueIndex", target);
        dictionary.Add("ResourceCharUniqueIndex", materials);
        if (AchievementListWindow* achievements = Main::m_AchievementListWindow) {
            // The count is raised before the state string is made, so that the string can take
            // this feeding into account.
            achievements->AddAchievementCnt(kFeedAchievement, count);
            dictionary.Add("NewAchievementState", achievements->CreateAchievementString());
        }
    };
    return SendGrowthRequest("enchantchar", materials, std::move(keys));
}

namespace {

struct EnchantAnswer {
    int target = 0;
    int exp = 0;
    std::int64_t gold = 0;
    float accountExp = 0;
    int accountHeroGrade = 0;
};

}  // namespace

std::string CharEnchantWindow::RES_EnchantChar(const std::string& _Result, const std::string& _text) {
    if (!ActivityAnswer::Accepted(_Result)) return _Result;
    const std::optional<std::vector<EnchantAnswer>> answers =
        ActivityAnswer::ReadRecords<EnchantAnswer>(_text, [](AnswerRecord& record, EnchantAnswer& answer) {
            answer.target = record.Int(1);
            answer.exp = record.Int(2);
            answer.gold = record.Long(3);
            answer.accountExp = record.Float(4);
            answer.accountHeroGrade = record.Int(6);
            record.Int(5);
            record.Int(7);
            // Tested while the records are read, so a negative experience or a non-finite account
            // value refuses the answer before any hero or account data changes.
            return answer.exp >= 0 && std::isfinite(answer.accountExp);
        });
    if (!answers) return Refused("enchantchar", "a record does not read");
    CharacterManager* heroes = Main::m_CharacterManager;
    for (const EnchantAnswer& answer : *answers) {
        ConsumeMaterials();
        if (UserData* user = Main::m_UserData) {
            user->m_UserInfo.m_Exp = answer.accountExp;
            user->m_UserInfo.m_CurExpCharCurGrade = answer.accountHeroGrade;
        }
        if (Main::m_LobbyWindowManager) Main::m_LobbyWindowManager->UpdateUserInfo();
        // Comes before the lookup below, so that the window opens again on the hero's updated
        // experience.
        if (heroes) heroes->UpdateExpInvenChar(answer.target, answer.exp);
        ShowGrowth(answer.target, answer.gold, false);
        if (heroes) {
            if (Record hero = heroes->FindInvenChar(answer.target)) OpenWindow(hero);
        }
    }
    return _Result;
}

}  // namespace game
