/*
 * Turns hero numbers into the marked-up text that cards print: option colours, stat values, the
 * skill damage line and experience. The functions hold no state and return strings, except
 * WriteStats, which computes the stats and writes them straight into labels. Rune rows are read
 * through Main::m_GameTableManager, and level and attack rules come from CharacterManager.
 */
#include "heroes/HeroCardText.h"

#include <cmath>

#include "core/Main.h"
#include "data/CellParsers.h"
#include "data/CharStateValue.h"
#include "data/CharacterManager.h"
#include "data/GameTableManager.h"
#include "data/HeroRows.h"
#include "data/ItemRows.h"
#include "text/Format.h"
#include "widgets/Label.h"

namespace game {

namespace {

constexpr int kSkillMultipleRuneEffect = 16;

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, since an empty one matches at every
// position and the loop would not end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

// Thresholds are tested from the highest down; with the 50 test first, a total of 250 would get
// the code meant for 50 to 99.
const char* HeroCardText::OptionColourCode(int total) {
    if (total >= 200) return "22ff22";
    if (total >= 100) return "26E026";
    if (total >= 50) return "22af22";
    return "1F961F";
}

// A total of 120 turns each 22ff22 into 26E026, while from 200 up the code replaces itself and the
// text stays as it was. The match is case-sensitive.
std::string HeroCardText::ColouredTemplate(const std::string& miniShow, int total) {
    return ReplaceAll(miniShow, "22ff22", OptionColourCode(total));
}

// A current value of 15 over a base of 10 gives "15 [22ff22][sub](+5)[-]", and equal values print
// the number alone.
std::string HeroCardText::ValueWithGain(float current, float base) {
    if (current != base) return text::Format("{0:N0} [22ff22][sub](+{1:N0})[-]", current, current - base);
    return text::Format("{0:N0}", current);
}

std::string HeroCardText::SkillSpecificString(float attack, const SkillTable& skill, const CharInvenData& hero) {
    // A stored 0 counts as one target, which also keeps the division below from dividing by zero.
    const int targets = skill.m_isMultiTarget != 0 ? skill.m_isMultiTarget : 1;
    float multiple = skill.m_AttackMultiple;
    if (GameTableManager* tables = Main::m_GameTableManager) {
        for (int rune : hero.m_RuneIndexes) {
            const RuneTable* row = tables->Find_RNT_Table(rune);
            // Rune values are added to the multiple and do not compound; a rune index without a
            // row adds nothing.
            if (row != nullptr && row->RuneEffects == kSkillMultipleRuneEffect) multiple += row->RuneEffectsValue;
        }
    }
    // With attack 1000, multiple 20, one rune adding 5 and two targets, this is 1000 x 0.1 x 25 /
    // 2 = 1250 for each target.
    const float damage = attack * 0.1f * multiple / static_cast<float>(targets);
    // Casting a float outside the 64-bit range is undefined, so the value is first clamped to
    // 9.0e18, just under the limit of about 9.22e18. NaN and infinity show as 0, and fractions are
    // cut off, not rounded.
    const std::int64_t shown = std::isfinite(damage) ? static_cast<std::int64_t>(std::trunc(
                                                           std::fmax(std::fmin(damage, 9.0e18f), -9.0e18f)))
                                                     : 0;
    return text::Format("[22ff22]가까운적 {0}명[-]에게 [22ff22]{1:N0}[-]\n", targets, shown);
}

void HeroCardText::WriteStats(CharInvenData& hero, widgets::Label* attack, widgets::Label* hp,
                              widgets::Label* critical) {
    CharStateValue stats;
    // The stats must be worked out before HP and critical are read from them; attack does not come
    // from here but from CharacterManager.
    stats.SetDefaultState(&hero, true, 0, false, false);
    if (attack) attack->SetText(text::Format("{0:N0}", CharacterManager::GetAttackPoint(hero, false)));
    if (hp) hp->SetText(text::Format("{0:N0}", stats.m_CurHP));
    if (critical) critical->SetText(ValueWithGain(stats.m_CurCriticalPercent, stats.m_DefaultCriticalPercent));
}

std::string HeroCardText::ExpText(int exp, int grade) {
    // The cap depends on the grade, so the same experience can read "MAX" at one grade and a
    // fraction at another.
    if (CharacterManager::GetLevel(exp) >= CharacterManager::GetMaxLevel(grade)) return "MAX";
    return text::Format("{0}/{1}", CharacterManager::GetCurLevelExpValue(exp),
                        CharacterManager::GetCurLevelMaxExpValue(exp));
}

}  // namespace game
