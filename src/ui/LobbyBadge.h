#pragma once
// The count badge a feature keeps on the lobby screen: hidden for a count of
// 0 or less, otherwise shown with the count.

#include <cstdint>

#include "engine/SceneObject.h"
#include "widgets/Label.h"

namespace game {

class LobbyBadge {
public:
    LobbyBadge() = delete;

    // Either part may be missing; the other is still set.
    static void Show(engine::SceneObject* root, widgets::Label* label, std::int64_t count);
};

}  // namespace game
