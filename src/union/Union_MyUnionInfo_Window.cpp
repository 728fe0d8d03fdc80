#include "union/Union_MyUnionInfo_Window.h"

#include "core/PendingFeature.h"

namespace game {

std::string Union_MyUnionInfo_Window::RES_myunioninfo(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "Union_MyUnionInfo_Window::RES_myunioninfo");
}

std::string Union_MyUnionInfo_Window::RES_leaveunion(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "Union_MyUnionInfo_Window::RES_leaveunion");
}

std::string Union_MyUnionInfo_Window::RES_getunionreward(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "Union_MyUnionInfo_Window::RES_getunionreward");
}

std::string Union_MyUnionInfo_Window::RES_uniongibu(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "Union_MyUnionInfo_Window::RES_uniongibu");
}

engine::Task Union_MyUnionInfo_Window::REQ_leaveunion() {
    PendingFeature::Call(*this, "Union_MyUnionInfo_Window::REQ_leaveunion");
    co_return;
}

}  // namespace game
