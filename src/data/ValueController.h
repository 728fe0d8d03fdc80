#pragma once
// One currency counter of the player state, bound to one label.  It keeps the
// true 64-bit value, which only server answers and a few local operations
// change, and a shown value that eases toward it every frame, so the label
// counts up or down instead of jumping.  A rise raises its feedback: a floating
// notice for gold, jewels, raid tickets and password chests, and a coin sound.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Component.h"

namespace widgets {
class Label;
}

namespace game {

class ValueController : public engine::Component {
public:
    // Label ids of the counters whose rises show a notice.
    static constexpr int kGoldLabelId = 6140;
    static constexpr int kJewelLabelId = 6141;
    static constexpr int kRaidTicketLabelId = 6145;
    static constexpr int kPasswordChestLabelId = 6146;
    static constexpr char kRiseSound[] = "GetCoin2";
    static constexpr char kFallSound[] = "money_out";

    // Binds the counter to the label registered under labelId; the label shows "0".
    void InitGUI(int labelId, bool showPlus);

    std::int64_t GetValue() const { return m_iValue; }
    // True when the true value is at least amount.
    bool isEnoughValue(std::int64_t amount) const { return m_iValue >= amount; }
    // The server's new total, with a notice for a rise (not on the first call) and
    // the coin sound when a non-zero value rises; the label eases anew.
    void SetValue(std::int64_t total);
    // A local change (crafting): a sound by its sign, no notice, no new easing.
    void AddValue(std::int64_t delta);
    // The true value becomes 0; nothing else changes.
    void ResetValue() { m_iValue = 0; }

    void Update() override;

    widgets::Label* m_ValueLabel = nullptr;
    int iGUIIndex = 0;
    std::int64_t m_iValue = 0;
    float m_fCurValue = 0;
    float m_fLastValue = -1;
    std::int64_t m_iLastShownValue = 0;  // the true value at the last redraw
    bool m_ShowPlus = false;
    float deltatime = 1;
    bool m_FirstSetValue = true;

private:
    // What the last label text was formatted from: the sign prefix, whether it was
    // the exact total, and that total or the eased float's bits.
    struct ShownNumber {
        bool plus = false;
        bool exact = false;
        std::int64_t number = 0;
        bool operator==(const ShownNumber&) const = default;
    };

    void ShowRiseNotice(int gain) const;
    static void PlayCoinSound(const char* name);

    std::optional<ShownNumber> m_LastFormatted;  // none until the first text
    std::string m_LastFormattedText;
};

}  // namespace game
