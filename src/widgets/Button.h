#pragma once
// A button.  A tap (Click, the path a touch takes) does nothing while the
// button's object is inactive or the button is disabled; otherwise it sends
// "OnClick" by name to the components of the object, in component order.  That
// reaches every click-message sender (ClickMessageSender, one per binding, so
// each binding runs once per tap, in the order bound), the click sound, a
// toggle on the same object, and this button's own code callbacks.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace engine {
class SceneObject;
}

namespace widgets {

class Button : public engine::Component {
public:
    bool isEnabled() const { return m_isEnabled; }
    void SetIsEnabled(bool enabled) { m_isEnabled = enabled; }

    // The sprite shown in the normal state.
    const std::string& normalSprite() const { return m_normalSprite; }
    void SetNormalSprite(std::string_view name) { m_normalSprite.assign(name); }

    // Taps this button.
    void Click();
    // Taps the object as a touch would: false when it is inactive or carries a
    // disabled button, else "OnClick" goes to its components.
    static bool Tap(engine::SceneObject& object);

    // A code callback run on every tap, after the components listed before
    // this button on the object, in the order added.
    void AddOnClick(std::function<void()> callback) { m_onClick.push_back(std::move(callback)); }
    void ClearOnClick() { m_onClick.clear(); }

    GC_MESSAGES(engine::Component, engine::Method("OnClick", &Button::OnClick))

private:
    void OnClick();

    bool m_isEnabled = true;
    std::string m_normalSprite;
    std::vector<std::function<void()>> m_onClick;
};

}  // namespace widgets
