#include "union/Union_MyUnionInfo_Window.h"

#include "core/Main.h"
#include "core/PendingFeature.h"
#include "core/RequestDictionary.h"
#include "data/UserData.h"
#include "social/SocialRequest.h"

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

engine::Task Union_MyUnionInfo_Window::REQ_myunioninfo() {
    return SocialRequest::Send("myunioninfo", [](RequestDictionary& keys) {
        keys.Add("UnionIndex", Main::m_UserData != nullptr ? Main::m_UserData->m_MyClanData.m_UnionIndex : -1);
    });
}

engine::Task Union_MyUnionInfo_Window::REQ_leaveunion() {
    PendingFeature::Call(*this, "Union_MyUnionInfo_Window::REQ_leaveunion");
    co_return;
}

}  // namespace game
