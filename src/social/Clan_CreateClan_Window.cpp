/*
 * Hands the shared group creation popup the clan's ids, names and callbacks, through which it
 * stores the new index, learns whether the player has a clan and refreshes the info tab.
 */
#include "social/Clan_CreateClan_Window.h"

#include "core/Main.h"
#include "social/ClanData.h"
#include "social/ClanWindowSupport.h"
#include "social/Clan_MyClanInfo_Window.h"

namespace game {

const GroupCreateWindow::Config& Clan_CreateClan_Window::PopupConfig() {
    // Entries are positional and must follow the order of Config's members.
    static const Config config{
        kMainPanelId,
        "Clan",
        "ClickCreateClanBtn",
        "createclan",
        "ClanName",
        153,
        [](std::int32_t index) {
            if (ClanData* clan = ClanWindowSupport::MyClan()) clan->m_ClanIndex = index;
        },
        [] { return static_cast<WindowBase*>(Main::m_Clan_MyClanInfo_Window); },
        [] { return ClanWindowSupport::MyClanIndex() != -1; },
        [] {
            if (Clan_MyClanInfo_Window* tab = Main::m_Clan_MyClanInfo_Window) tab->StartTask(tab->REQ_myclaninfo());
        },
    };
    return config;
}

}  // namespace game
