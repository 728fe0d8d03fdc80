#include "ui/UIToggledSelf.h"

#include "engine/SceneObject.h"
#include "widgets/Toggle.h"

namespace game {

void UIToggledSelf::Awake() { AllowNone(); }

// A toggle added after this component is found at start.
void UIToggledSelf::Start() { AllowNone(); }

void UIToggledSelf::AllowNone() {
    if (auto* toggle = gameObject().GetComponent<widgets::Toggle>()) toggle->SetOptionCanBeNone(true);
}

}  // namespace game
