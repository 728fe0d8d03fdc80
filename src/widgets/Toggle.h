#pragma once
// A check box or tab toggle.  A tap flips it.  Toggles of the same group
// (group != 0) are exclusive: switching one on switches the others of the group
// in the scene off.  Inside a group a toggle that is on cannot be switched off
// (by a tap or by SetValue) unless optionCanBeNone is set.  Change receivers run
// synchronously whenever the value changes, also when code changes it; they get
// the new value.

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "widgets/MessageReceiverList.h"

namespace widgets {

class Toggle : public engine::Component {
public:
    bool value() const { return m_value; }
    // Sets the value, keeping the group rules above.
    void SetValue(bool value);

    int group() const { return m_group; }
    void SetGroup(int group) { m_group = group; }
    bool optionCanBeNone() const { return m_optionCanBeNone; }
    void SetOptionCanBeNone(bool canBeNone) { m_optionCanBeNone = canBeNone; }

    // Taps the toggle as a touch would (see Button::Tap).
    void Click();

    void AddOnChange(std::function<void(bool)> callback) { m_onChange.push_back(std::move(callback)); }
    // Sends the method by name, with the new value, to the target on every change.
    void AddOnChangeMessage(engine::SceneObject* target, std::string method);

    GC_MESSAGES(engine::Component, engine::Method("OnClick", &Toggle::OnClick))

private:
    void OnClick();
    // Applies a change without the group guard and notifies.
    void Set(bool value);
    void Notify();

    bool m_value = false;
    int m_group = 0;
    bool m_optionCanBeNone = false;
    std::vector<std::function<void(bool)>> m_onChange;
    MessageReceiverList m_receivers;
};

}  // namespace widgets
