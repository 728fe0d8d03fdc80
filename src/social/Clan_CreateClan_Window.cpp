#include "social/Clan_CreateClan_Window.h"

#include "core/PendingFeature.h"

namespace game {

std::string Clan_CreateClan_Window::RES_createclan(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "Clan_CreateClan_Window::RES_createclan");
}

}  // namespace game
