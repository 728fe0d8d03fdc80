#include "social/Clan_Member_Window.h"

#include "core/PendingFeature.h"

namespace game {

std::string Clan_Member_Window::RES_removeclanmember(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "Clan_Member_Window::RES_removeclanmember");
}

engine::Task Clan_Member_Window::REQ_removeclanmember(std::string _MemberID) {
    PendingFeature::Call(*this, "Clan_Member_Window::REQ_removeclanmember(" + _MemberID + ")");
    co_return;
}

void Clan_Member_Window::AddMemberInfo(FriendData _Data) {
    PendingFeature::Call(*this, "Clan_Member_Window::AddMemberInfo(" + _Data.m_UserID + ")");
}

void Clan_Member_Window::UpdateWindow() {
    PendingFeature::Call(*this, "Clan_Member_Window::UpdateWindow");
}

}  // namespace game
