#include "social/NormalChatting_Window.h"

#include "core/PendingFeature.h"

namespace game {

std::string NormalChatting_Window::RES_addnormalchat(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "NormalChatting_Window::RES_addnormalchat");
}

std::string NormalChatting_Window::RES_getnormalchat(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "NormalChatting_Window::RES_getnormalchat");
}

}  // namespace game
