/*
 * Fills one line of the buff panel from a material row and an end time.
 * UsePotionWindow::CheckBuffs calls SetData for a running buff on every check; the time passes
 * through MinutesLeft and TextOfMinutesLeft to the label. The percentage is read from the fields
 * of Main::m_UsePotionWindow, so a new server value appears with the next SetData.
 */
#include "items/StageBuffSlot.h"

#include <cmath>
#include <cstdint>

#include "core/Main.h"
#include "data/ItemRows.h"
#include "engine/SceneObject.h"
#include "items/UsePotionWindow.h"
#include "text/Format.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {

StageBuffSlot* StageBuffSlot::Build(engine::SceneObject& lineObject) {
    StageBuffSlot* line = lineObject.AddComponent<StageBuffSlot>();
    line->m_Root = &lineObject;
    line->m_BuffImageSprite = lineObject.CreateChild("BuffImage")->AddComponent<widgets::Sprite>();
    line->m_LeftTimeLabel = lineObject.CreateChild("LeftTime")->AddComponent<widgets::Label>();
    line->m_BuffPercent = lineObject.CreateChild("BuffPercent")->AddComponent<widgets::Label>();
    lineObject.SetActive(false);
    return line;
}

void StageBuffSlot::SetData(const MaterialItemTable& _pMIT, double _EndTime) {
    if (m_BuffImageSprite) m_BuffImageSprite->SetSpriteName(_pMIT.m_ItemImageFileName);
    UpdateLeftTimeLabel(_EndTime);
    if (m_BuffPercent == nullptr) return;
    // Cleared first because a line is not tied to one buff: a percentage left by material 121 must
    // not stay beside a buff that has none.
    m_BuffPercent->SetText("");
    const UsePotionWindow* potions = Main::m_UsePotionWindow;
    if (potions == nullptr) return;
    switch (_pMIT.m_iIndex) {
        case 121: m_BuffPercent->SetText(text::Format("{0}%", potions->m_iAzitBuffValue)); break;
        case 122: m_BuffPercent->SetText(text::Format("{0}%", potions->m_iUnionAzitBuffValue)); break;
        case 123: m_BuffPercent->SetText(text::Format("{0}%", potions->m_iUnionRaidBuffValue)); break;
        default: break;
    }
}

std::int64_t StageBuffSlot::MinutesLeft(double endTime, double serverTime) {
    // With 3725.9 seconds left this gives 3725, then 62 minutes, shown as "01 : 02"; 59 seconds
    // left, or a difference that is not finite, gives 0.
    const double left = std::trunc(endTime - serverTime);
    // Bounded before the conversion: a far or broken end time shows its bound.
    const std::int64_t seconds = std::isfinite(left) ? static_cast<std::int64_t>(std::fmax(-2147483648.0, std::fmin(left, 2147483647.0))) : 0;
    return seconds / 60;
}

std::string StageBuffSlot::TextOfMinutesLeft(std::int64_t minutesLeft) {
    return text::Format("{0:00} : {1:00}", minutesLeft / 60, minutesLeft % 60);
}

void StageBuffSlot::UpdateLeftTimeLabel(double _EndTime) {
    const std::int64_t minutesLeft = MinutesLeft(_EndTime, Main::m_ServerTime);
    // The remembered value starts empty, so the first call writes the label even at 0 minutes.
    if (m_ShownMinutesLeft == minutesLeft) return;
    m_ShownMinutesLeft = minutesLeft;
    if (m_LeftTimeLabel) m_LeftTimeLabel->SetText(TextOfMinutesLeft(minutesLeft));
}

}  // namespace game
