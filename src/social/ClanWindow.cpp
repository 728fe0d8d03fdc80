/*
 * Supplies the settings that turn the shared group board into the clan screen. The tab names,
 * click messages and windows are three parallel lists, so a tab must hold the same place in each.
 */
#include "social/ClanWindow.h"

#include "core/Main.h"
#include "social/ClanWindowSupport.h"
#include "social/Clan_ClanList_Window.h"
#include "social/Clan_ClanMaster_Window.h"
#include "social/Clan_Member_Window.h"
#include "social/Clan_MyClanInfo_Window.h"

namespace game {

const GroupBoardWindow::Config& ClanWindow::BoardConfig() {
    static const Config config{
        kMainPanelId,
        kCloseButtonId,
        kFirstTabId,
        "ClanWindowPanel",
        {"MyClanInfoTab", "ClanMemberTab", "ClanListTab", "ClanMasterTab"},
        {"ClickMyClanInfo", "ClickClanMember", "ClickClanList", "ClickClanMaster"},
        true,
        [] {
            // The window pointers are read when the function is called, not when the static
            // settings are built, so windows registered later are still found.
            return std::array<WindowBase*, kTabCount>{Main::m_Clan_MyClanInfo_Window, Main::m_Clan_Member_Window,
                                                      Main::m_Clan_ClanList_Window, Main::m_Clan_ClanMaster_Window};
        },
        [] { return ClanWindowSupport::MyClanIndex() != -1; },
        &ClanWindowSupport::IsMyClanMaster,
    };
    return config;
}

}  // namespace game
