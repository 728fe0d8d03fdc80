#include "union/Union_UnionMaster_Window.h"

#include "core/PendingFeature.h"

namespace game {

std::string Union_UnionMaster_Window::RES_addunionmember(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "Union_UnionMaster_Window::RES_addunionmember");
}

std::string Union_UnionMaster_Window::RES_getunionwantjoinlist(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "Union_UnionMaster_Window::RES_getunionwantjoinlist");
}

std::string Union_UnionMaster_Window::RES_removewantunionmember(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "Union_UnionMaster_Window::RES_removewantunionmember");
}

std::string Union_UnionMaster_Window::RES_removewantunionmemberall(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "Union_UnionMaster_Window::RES_removewantunionmemberall");
}

engine::Task Union_UnionMaster_Window::REQ_addunionmember(int) {
    PendingFeature::Call(*this, "Union_UnionMaster_Window::REQ_addunionmember");
    co_return;
}

}  // namespace game
