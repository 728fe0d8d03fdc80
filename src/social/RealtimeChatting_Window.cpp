#include "social/RealtimeChatting_Window.h"

#include "core/PendingFeature.h"

namespace game {

std::string RealtimeChatting_Window::RES_getnormalchat2(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "RealtimeChatting_Window::RES_getnormalchat2");
}

std::string RealtimeChatting_Window::RES_getclanchat2(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "RealtimeChatting_Window::RES_getclanchat2");
}

}  // namespace game
