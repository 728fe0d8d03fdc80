#include "union/Union_CreateUnion_Window.h"

#include "core/PendingFeature.h"

namespace game {

std::string Union_CreateUnion_Window::RES_createunion(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "Union_CreateUnion_Window::RES_createunion");
}

}  // namespace game
