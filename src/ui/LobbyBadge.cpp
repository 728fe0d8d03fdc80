/*
 * Hides the badge for counts below 1, leaving its label unchanged; otherwise sets the number
 * before showing the root.
 */
#include "ui/LobbyBadge.h"

#include "engine/SceneObject.h"
#include "text/Format.h"
#include "widgets/Label.h"

namespace game {

void LobbyBadge::Show(engine::SceneObject* root, widgets::Label* label, std::int64_t count) {
    if (count <= 0) {
        if (root != nullptr) root->SetActive(false);
        return;
    }
    widgets::Label::SetTextOf(label, text::Format("{0}", count));
    if (root != nullptr) root->SetActive(true);
}

}  // namespace game
