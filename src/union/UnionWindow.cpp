/*
 * Supplies the shared group board with what is particular to unions: ids, messages, tab windows
 * and two membership tests. The board receives functions, not values, so tabs and membership are
 * looked up when it calls them.
 */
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

namespace {

// The order is that of the tab numbers, the panel names and the click messages in BoardConfig, so
// a tab has to be moved in all of them together.
std::array<WindowBase*, GroupBoardWindow::kTabCount> UnionTabs() {
    return {Main::m_Union_MyUnionInfo_Window, Main::m_Union_Member_Window, Main::m_Union_UnionList_Window,
            Main::m_Union_UnionMaster_Window};
}

// The union is the clan's: the screen reads the clan's link, not the union record.
bool InUnion() {
    const ClanData* clan = ClanWindowSupport::MyClan();
    return clan != nullptr && clan->m_UnionIndex != -1;
}

// This test does read the union record, whereas InUnion reads the clan's link.
bool IsUnionMaster() {
    return Main::m_UserData != nullptr && Main::m_UserData->m_MyUnionData.isMaster(ClanWindowSupport::MyUserID());
}

}  // namespace

// The constructor calls this before its base exists, which works because it is static and uses no
// member.
const GroupBoardWindow::Config& UnionWindow::BoardConfig() {
    static const Config config{kMainPanelId,
                               kCloseButtonId,
                               kFirstTabId,
                               "UnionWindowPanel",
                               {"MyUnionInfoTab", "UnionMemberTab", "UnionListTab", "UnionMasterTab"},
                               {"ClickMyUnionInfo", "ClickUnionMember", "ClickUnionList", "ClickUnionMaster"},
                               false,
                               &UnionTabs,
                               &InUnion,
                               &IsUnionMaster};
    return config;
}

}  // namespace game
