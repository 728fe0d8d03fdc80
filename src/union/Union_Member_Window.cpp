#include "union/Union_Member_Window.h"

#include "core/PendingFeature.h"

namespace game {

std::string Union_Member_Window::RES_removeunionmember(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "Union_Member_Window::RES_removeunionmember");
}

std::string Union_Member_Window::RES_getunionmemberlist(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "Union_Member_Window::RES_getunionmemberlist");
}

engine::Task Union_Member_Window::REQ_removeunionmember(int) {
    PendingFeature::Call(*this, "Union_Member_Window::REQ_removeunionmember");
    co_return;
}

}  // namespace game
