#include "social/Clan_MyClanInfo_Window.h"

#include "core/PendingFeature.h"

namespace game {

std::string Clan_MyClanInfo_Window::RES_myclaninfo(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "Clan_MyClanInfo_Window::RES_myclaninfo");
}

std::string Clan_MyClanInfo_Window::RES_leaveclan(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "Clan_MyClanInfo_Window::RES_leaveclan");
}

std::string Clan_MyClanInfo_Window::RES_getclanreward(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "Clan_MyClanInfo_Window::RES_getclanreward");
}

std::string Clan_MyClanInfo_Window::RES_clangibu(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "Clan_MyClanInfo_Window::RES_clangibu");
}

engine::Task Clan_MyClanInfo_Window::REQ_leaveclan() {
    PendingFeature::Call(*this, "Clan_MyClanInfo_Window::REQ_leaveclan");
    co_return;
}

}  // namespace game
