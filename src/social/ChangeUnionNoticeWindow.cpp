/*
 * Supplies the union's ids, labels and two callbacks to the shared notice popup, as one Config
 * built on the first call.
 */
#include "social/ChangeUnionNoticeWindow.h"

#include "core/Main.h"
#include "data/UserData.h"
#include "union/Union_MyUnionInfo_Window.h"

namespace game {

namespace {

void ReadUnion(std::int32_t& index, std::int32_t& code) {
    // Without user data the ids come from a default UnionData.
    const UnionData unionData = Main::m_UserData ? Main::m_UserData->m_MyUnionData : UnionData();
    index = unionData.m_UnionIndex;
    code = unionData.m_UnionSecurityCode;
}

void StoreUnionNotice(const std::string& notice) {
    // Without user data the new notice is dropped.
    if (Main::m_UserData) Main::m_UserData->m_MyUnionData.m_UnionNotice = notice;
}

}  // namespace

const GroupNoticePopup::Config& ChangeUnionNoticeWindow::PopupConfig() {
    // The values are matched to the Config members by position, so their order must follow that
    // struct.
    static const Config config{kPanelId,          Union_MyUnionInfo_Window::kNoticeLabelId,
                               "ChangeUnionNoticePanel", "changeunionnotice",
                               "UnionIndex",      "UnionSecurityCode",
                               &ReadUnion,        &StoreUnionNotice};
    return config;
}

}  // namespace game
