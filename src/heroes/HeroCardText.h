#pragma once
// The lines the hero cards share: the detail panel and the before-and-after
// card both print stats, levels and option lines by these rules.

#include <string>

namespace widgets {
class Label;
class Slider;
}  // namespace widgets

namespace game {

class CharInvenData;
struct SkillTable;

class HeroCardText {
public:
    HeroCardText() = delete;

    // The colour code of an option total: below 50 "1F961F", 50-99 "22af22",
    // 100-199 "26E026", 200 and more "22ff22".
    static const char* OptionColourCode(int total);
    // The option row's short text with its green replaced by the code of the total.
    static std::string ColouredTemplate(const std::string& miniShow, int total);
    // "{0:N0}" or "{0:N0} [22ff22][sub](+{1:N0})[-]" when current and default differ.
    static std::string ValueWithGain(float current, float base);
    // The skill damage line: targets and attack x 0.1 x (multiple + rune bonus) / targets.
    static std::string SkillSpecificString(float attack, const SkillTable& skill, const CharInvenData& hero);
    // Attack, HP and critical chance of a hero into the labels that are present.
    static void WriteStats(CharInvenData& hero, widgets::Label* attack, widgets::Label* hp, widgets::Label* critical);
    // "{0}/{1}" of the experience inside the level, or "MAX" at the cap.
    static std::string ExpText(int exp, int grade);
};

}  // namespace game
