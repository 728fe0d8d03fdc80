#include "social/Clan_ClanList_Window.h"

#include "core/PendingFeature.h"

namespace game {

std::string Clan_ClanList_Window::RES_getclanlist(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "Clan_ClanList_Window::RES_getclanlist");
}

std::string Clan_ClanList_Window::RES_searchclanlist(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "Clan_ClanList_Window::RES_searchclanlist");
}

std::string Clan_ClanList_Window::RES_addwantclanmember(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "Clan_ClanList_Window::RES_addwantclanmember");
}

}  // namespace game
