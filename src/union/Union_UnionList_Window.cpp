#include "union/Union_UnionList_Window.h"

#include "core/PendingFeature.h"

namespace game {

std::string Union_UnionList_Window::RES_getunionlist(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "Union_UnionList_Window::RES_getunionlist");
}

std::string Union_UnionList_Window::RES_searchunionlist(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "Union_UnionList_Window::RES_searchunionlist");
}

std::string Union_UnionList_Window::RES_addwantunionmember(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "Union_UnionList_Window::RES_addwantunionmember");
}

}  // namespace game
