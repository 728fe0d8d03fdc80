#include "social/UnionChatting_Window.h"

#include "core/PendingFeature.h"

namespace game {

std::string UnionChatting_Window::RES_addunionchat(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "UnionChatting_Window::RES_addunionchat");
}

std::string UnionChatting_Window::RES_getunionchat(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "UnionChatting_Window::RES_getunionchat");
}

}  // namespace game
