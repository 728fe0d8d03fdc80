#include "widgets/Button.h"

#include "engine/SceneObject.h"

namespace widgets {

void Button::Click() { Tap(gameObject()); }

bool Button::Tap(engine::SceneObject& object) {
    if (!object.activeInHierarchy()) return false;
    if (auto* button = object.GetComponent<Button>(); button != nullptr && !button->isEnabled()) return false;
    object.SendMessage("OnClick");
    return true;
}

void Button::OnClick() {
    // A callback may add more; run the ones present at the tap.
    auto callbacks = m_onClick;
    for (auto& callback : callbacks) callback();
}

}  // namespace widgets
