/*
 * Taps and code both end in Set, which switches the rest of the group off before it stores and
 * announces the new value.
 */
#include "widgets/Toggle.h"

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "widgets/Button.h"

namespace widgets {

void Toggle::SetValue(bool value) {
    if (!value && m_group != 0 && !m_optionCanBeNone) return;
    Set(value);
}

void Toggle::Click() { Button::Tap(gameObject()); }

void Toggle::OnClick() {
    if (enabled()) SetValue(!m_value);
}

void Toggle::AddOnChangeMessage(engine::SceneObject* target, std::string method) {
    m_receivers.Add(target, std::move(method));
}

void Toggle::Set(bool value) {
    if (value == m_value) return;
    if (value && m_group != 0) {
        // Uses Set because SetValue's guard would refuse to switch the others off. Their receivers
        // run before this toggle's value is stored.
        for (Toggle* other : runtime().sceneRoot().GetComponentsInChildren<Toggle>(true))
            if (other != this && other->m_group == m_group && other->m_value) other->Set(false);
    }
    m_value = value;
    Notify();
}

void Toggle::Notify() {
    auto callbacks = m_onChange;
    for (auto& callback : callbacks) callback(m_value);
    m_receivers.Send(m_value);
}

}  // namespace widgets
