/*
 * Runs one option line: it keeps m_isEnable and the toggle in step and, for the GoogleLogin line,
 * turns a click into a sign-in or sign-out. Build creates the objects and wires the toggle's click
 * to ClickCheck. The line's m_OptionTypeIndex stays at BGM until its owner sets it, and ClickCheck
 * depends on it.
 */
#include "ui/OptionLine.h"

#include "core/Main.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "platform/PlatformSignIn.h"
#include "text/Format.h"
#include "ui/OptionWindow.h"
#include "ui/Vesk_ID.h"
#include "widgets/ClickMessageSender.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"
#include "widgets/Toggle.h"

namespace game {

namespace {

// The platform game service of the options window, or null.
platform::PlatformSignIn* SignInService() {
    return Main::m_OptionWindow != nullptr ? Main::m_OptionWindow->m_PlatformSignIn : nullptr;
}

}  // namespace

void OptionLine::SetIntValue(int value) {
    m_isEnable = value == 1;
    if (m_OnOffToggle != nullptr) m_OnOffToggle->SetValue(m_isEnable);
}

// A line without a toggle gives "0", even if SetIntValue(1) has set m_isEnable.
std::string OptionLine::GetIntValue() const {
    return m_OnOffToggle != nullptr && m_OnOffToggle->value() ? "1" : "0";
}

void OptionLine::ClickCheck() {
    // The toggle has already flipped itself, so its value is read and copied to m_isEnable, not
    // inverted again.
    const bool on = m_OnOffToggle != nullptr && m_OnOffToggle->value();
    SetIntValue(on ? 1 : 0);
    if (m_OptionTypeIndex != OptionTypeIndex::GoogleLogin) return;
    platform::PlatformSignIn* service = SignInService();
    if (service == nullptr) return;
    // The service is called only when its state differs from the switch, so a line already in
    // agreement starts nothing.
    if (!on && service->IsSignedIn()) {
        service->SignOut();
    } else if (on && !service->IsSignedIn()) {
        // The line stays on whatever the outcome; the next UpdateWindow redraws it.
        service->SignIn([](bool) {});
    }
}

void OptionLine::Start() {
    if (m_UseTimingSlider == nullptr) return;
    // The callback captures the log and not the line, so it uses no member of this object.
    engine::Log* log = &runtime().log();
    m_UseTimingSlider->AddOnChange([log](float value) { log->Debug(text::Format("option slider: {0}", value)); });
}

OptionLine* OptionLine::Build(engine::SceneObject& parent, int uiId) {
    engine::SceneObject* object = parent.CreateChild("OptionLine");
    object->AddComponent<Vesk_ID>(uiId);
    auto* line = object->AddComponent<OptionLine>();

    line->m_Text = object->CreateChild("Caption")->AddComponent<widgets::Label>();

    engine::SceneObject* toggleObject = object->CreateChild("OnOffToggle");
    line->m_OnOffToggle = toggleObject->AddComponent<widgets::Toggle>();
    // After the toggle on the same object, so ClickCheck sees the flipped value.
    toggleObject->AddComponent<widgets::ClickMessageSender>(object, "ClickCheck");

    line->m_UseTimingSlider = object->CreateChild("UseTimingSlider")->AddComponent<widgets::Slider>();
    return line;
}

}  // namespace game
