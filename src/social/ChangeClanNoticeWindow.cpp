/*
 * Supplies the clan's ids, labels and callbacks to the shared notice popup, as one Config that the
 * constructor and BuildWidgets both use.
 */
#include "social/ChangeClanNoticeWindow.h"

#include "core/Main.h"
#include "data/UserData.h"
#include "social/Clan_MyClanInfo_Window.h"

namespace game {

const GroupNoticePopup::Config& ChangeClanNoticeWindow::PopupConfig() {
    static const Config config{
        kPanelId,
        Clan_MyClanInfo_Window::kNoticeLabelId,
        "ChangeClanNoticePanel",
        "changeclannotice",
        "ClanIndex",
        "ClanSecurityCode",
        [](std::int32_t& index, std::int32_t& code) {
            // The user data is looked up at each call, not when the config is built; without it
            // the ids come from a default ClanData.
            const ClanData clan = Main::m_UserData ? Main::m_UserData->m_MyClanData : ClanData();
            index = clan.m_ClanIndex;
            code = clan.m_ClanSecurityCode;
        },
        [](const std::string& notice) {
            if (Main::m_UserData) Main::m_UserData->m_MyClanData.m_ClanNotice = notice;
        },
    };
    return config;
}

}  // namespace game
