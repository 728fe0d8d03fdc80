/*
 * Shows a scored digit, with its state choosing the background and text colours. BuildWidgets
 * creates and binds the two widgets that Init later writes to.
 */
#include "activities/PasswordChestPalySlotNumber.h"

#include "engine/SceneObject.h"
#include "text/Format.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {

namespace {

// Scales 0..255 channels to the 0..1 range of the engine's colour, so 255 becomes 1 and 148 about
// 0.58.
constexpr engine::Color Bytes(int r, int g, int b, int a) { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }

}  // namespace

// Binds only when the component is already on the object, so callers add it first.
void PasswordChestPalySlotNumber::BuildWidgets(engine::SceneObject& numberObject) {
    PasswordChestPalySlotNumber* number = numberObject.GetComponent<PasswordChestPalySlotNumber>();
    widgets::Sprite* background = numberObject.CreateChild("ColorBG")->AddComponent<widgets::Sprite>();
    widgets::Label* label = numberObject.CreateChild("NumLabel")->AddComponent<widgets::Label>();
    if (number) {
        number->m_ColorBG = background;
        number->m_NumLabel = label;
    }
}

void PasswordChestPalySlotNumber::Init(int _Num, int _State) {
    if (m_NumLabel) m_NumLabel->SetText(text::Format("{0}", _Num));
    engine::Color background, digit;
    switch (_State) {
    case 0:
        background = Bytes(255, 0, 0, 255);
        digit = Bytes(0, 0, 0, 255);
        break;
    case 1:
        background = Bytes(247, 148, 29, 255);
        digit = Bytes(0, 0, 0, 255);
        break;
    case 2:
        background = Bytes(0, 0, 0, 0);
        digit = engine::Color(0, 1, 0, 1);
        break;
    default:
        // The number has already been written at this point, so an unknown state shows the new
        // digit in the old colours.
        return;  // colours unchanged
    }
    if (m_ColorBG) m_ColorBG->SetColor(background);
    if (m_NumLabel) m_NumLabel->SetColor(digit);
}

}  // namespace game
