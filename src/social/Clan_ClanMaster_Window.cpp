#include "social/Clan_ClanMaster_Window.h"

#include "core/PendingFeature.h"

namespace game {

std::string Clan_ClanMaster_Window::RES_addclanmember(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "Clan_ClanMaster_Window::RES_addclanmember");
}

std::string Clan_ClanMaster_Window::RES_removewantclanmember(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "Clan_ClanMaster_Window::RES_removewantclanmember");
}

std::string Clan_ClanMaster_Window::RES_removewantclanmemberall(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "Clan_ClanMaster_Window::RES_removewantclanmemberall");
}

void Clan_ClanMaster_Window::AddWantJoinUserInfo(FriendData _Data) {
    PendingFeature::Call(*this, "Clan_ClanMaster_Window::AddWantJoinUserInfo(" + _Data.m_UserID + ")");
}

void Clan_ClanMaster_Window::UpdateWindow() {
    PendingFeature::Call(*this, "Clan_ClanMaster_Window::UpdateWindow");
}

}  // namespace game
