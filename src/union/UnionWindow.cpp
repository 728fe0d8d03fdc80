#include "union/UnionWindow.h"

#include "core/Main.h"
#include "data/UserData.h"
#include "social/ClanData.h"
#include "social/ClanWindowSupport.h"
#include "union/Union_Member_Window.h"
#include "union/Union_MyUnionInfo_Window.h"
#include "union/Union_UnionList_Window.h"
#include "union/Union_UnionMaster_Window.h"

namespace game {

const GroupBoardWindow::Config& UnionWindow::BoardConfig() {
    static const Config config{kMainPanelId,
                               kCloseButtonId,
                               kFirstTabId,
                               "UnionWindowPanel",
                               {"MyUnionInfoTab", "UnionMemberTab", "UnionListTab", "UnionMasterTab"},
                               {"ClickMyUnionInfo", "ClickUnionMember", "ClickUnionList", "ClickUnionMaster"},
                               false};
    return config;
}

std::array<WindowBase*, GroupBoardWindow::kTabCount> UnionWindow::TabWindows() const {
    return {Main::m_Union_MyUnionInfo_Window, Main::m_Union_Member_Window, Main::m_Union_UnionList_Window,
            Main::m_Union_UnionMaster_Window};
}

// The union is the clan's: the screen reads the clan's link, not the union record.
bool UnionWindow::InGroup() const {
    const ClanData* clan = ClanWindowSupport::MyClan();
    return clan != nullptr && clan->m_UnionIndex != -1;
}

bool UnionWindow::IsGroupMaster() const {
    return Main::m_UserData != nullptr && Main::m_UserData->m_MyUnionData.isMaster(ClanWindowSupport::MyUserID());
}

}  // namespace game
