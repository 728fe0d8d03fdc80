#pragma once
// One row of the password chest's try history: the try number over the try
// limit and the four scored digits.  Drawing a row also sets the play
// window's wheels to its digits, locking the right ones.

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Resources;
}

namespace widgets {
class Label;
}

namespace game {

class PasswordChestPalySlotNumber;

class PasswordChestPalySlot : public engine::Component {
public:
    static constexpr char kRowPrefab[] = "PasswordChestPalySlot";
    static constexpr int kDigits = 4;

    bool m_isUse = false;
    widgets::Label* m_CurMaxCntLabel = nullptr;
    std::array<PasswordChestPalySlotNumber*, kDigits> m_PasswordChestPalySlotNumbers{};

    void Awake() override;
    void SetData(int iCnt, const std::string& _State);

    // A result line: four digits (0 to 9) then their four states, eight
    // integers separated by ','; false (and values untouched) for anything
    // else, so a wheel never takes a number it cannot show.
    static bool ReadResultLine(const std::string& line, std::array<int, 2 * kDigits>& values);

    static void RegisterPrefab(engine::Resources& resources);
};

}  // namespace game
