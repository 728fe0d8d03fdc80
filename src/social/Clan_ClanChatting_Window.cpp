#include "social/Clan_ClanChatting_Window.h"

#include "core/PendingFeature.h"

namespace game {

std::string Clan_ClanChatting_Window::RES_addclanchat(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "Clan_ClanChatting_Window::RES_addclanchat");
}

std::string Clan_ClanChatting_Window::RES_getclanchat(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "Clan_ClanChatting_Window::RES_getclanchat");
}

}  // namespace game
