#include "social/ClanWindow.h"

#include "core/Main.h"
#include "social/ClanWindowSupport.h"
#include "social/Clan_ClanList_Window.h"
#include "social/Clan_ClanMaster_Window.h"
#include "social/Clan_Member_Window.h"
#include "social/Clan_MyClanInfo_Window.h"

namespace game {

const GroupBoardWindow::Config& ClanWindow::BoardConfig() {
    static const Config config{kMainPanelId,
                               kCloseButtonId,
                               kFirstTabId,
                               "ClanWindowPanel",
                               {"MyClanInfoTab", "ClanMemberTab", "ClanListTab", "ClanMasterTab"},
                               {"ClickMyClanInfo", "ClickClanMember", "ClickClanList", "ClickClanMaster"},
                               true};
    return config;
}

std::array<WindowBase*, GroupBoardWindow::kTabCount> ClanWindow::TabWindows() const {
    return {Main::m_Clan_MyClanInfo_Window, Main::m_Clan_Member_Window, Main::m_Clan_ClanList_Window,
            Main::m_Clan_ClanMaster_Window};
}

bool ClanWindow::InGroup() const { return ClanWindowSupport::MyClanIndex() != -1; }

bool ClanWindow::IsGroupMaster() const { return ClanWindowSupport::IsMyClanMaster(); }

}  // namespace game
