#include "data/ValueController.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/Main.h"
#include "engine/Runtime.h"
#include "text/Format.h"
#include "ui/RewardTextManager.h"
#include "ui/SFXManager.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Label.h"

namespace game {

namespace {

// Sum and difference of two 64-bit values, wrapped as two's complement instead of
// overflowing (server totals are untrusted).
std::int64_t WrappingSum(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
std::int64_t WrappingDifference(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

}  // namespace

void ValueController::InitGUI(int labelId, bool showPlus) {
    iGUIIndex = labelId;
    m_ValueLabel = Main::m_Vesk_IDManager ? Main::m_Vesk_IDManager->FindInID<widgets::Label>(labelId) : nullptr;
    if (m_ValueLabel) m_ValueLabel->SetText("0");
    m_ShowPlus = showPlus;
}

void ValueController::Update() {
    const float target = static_cast<float>(m_iValue);
    const float weight = std::clamp(deltatime, 0.0f, 1.0f);
    m_fCurValue = m_fCurValue + (target - m_fCurValue) * weight;
    deltatime += runtime().time().deltaTime;
    // A rise smaller than a float step on a large total leaves the eased value
    // where it was: the true value changing is a reason to redraw as well.
    if (m_fCurValue == m_fLastValue && m_iValue == m_iLastShownValue) return;
    m_fLastValue = m_fCurValue;
    m_iLastShownValue = m_iValue;

    if (m_ValueLabel == nullptr) return;

    const bool plus = m_ShowPlus && m_fCurValue > 0;
    const char* format = plus ? "+{0:N0}" : "{0:N0}";
    // Once the eased value has arrived, the exact integer is shown (a float holds
    // only 24 bits of it).
    const bool exact = std::fabs(target - m_fCurValue) < 0.01f;
    const ShownNumber number{plus, exact,
                             exact ? m_iValue : static_cast<std::int64_t>(std::bit_cast<std::uint32_t>(m_fCurValue))};
    // The same number in the same format gives the same text: while the label
    // still holds it, there is nothing to write.
    if (number == m_LastFormatted && m_ValueLabel->text() == m_LastFormattedText) return;
    m_LastFormatted = number;
    m_LastFormattedText = exact ? text::Format(format, m_iValue) : text::Format(format, m_fCurValue);
    m_ValueLabel->SetText(m_LastFormattedText);
}

void ValueController::SetValue(std::int64_t total) {
    if (!m_FirstSetValue) {
        // The count of the notice is the rise narrowed to 32 bits.
        const auto gain = static_cast<std::int32_t>(WrappingDifference(total, m_iValue));
        if (gain >= 1) ShowRiseNotice(gain);
    }
    m_FirstSetValue = false;
    if (m_iValue < total && m_iValue != 0) PlayCoinSound(kRiseSound);
    m_iValue = total;
    deltatime = 0;
}

void ValueController::AddValue(std::int64_t delta) {
    if (delta > 0) PlayCoinSound(kRiseSound);
    else if (delta < 0) PlayCoinSound(kFallSound);
    m_iValue = WrappingSum(m_iValue, delta);
}

void ValueController::ShowRiseNotice(int gain) const {
    RewardTextManager* notices = Main::m_RewardTextManager;
    if (!notices) return;
    switch (iGUIIndex) {
        case kGoldLabelId: notices->AddGold(gain); break;
        case kJewelLabelId: notices->AddRuby(gain); break;
        case kRaidTicketLabelId: notices->AddTicket(gain); break;
        case kPasswordChestLabelId: notices->AddPWChest(gain); break;
        default: break;
    }
}

void ValueController::PlayCoinSound(const char* name) {
    if (Main::m_SFXManager) Main::m_SFXManager->PlaySound(name, false, 1.0f);
}

}  // namespace game
