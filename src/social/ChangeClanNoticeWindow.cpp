#include "social/ChangeClanNoticeWindow.h"

#include "core/Main.h"
#include "data/UserData.h"

namespace game {

engine::Task ChangeClanNoticeWindow::REQ_changeclannotice(std::string _Message) {
    const ClanData clan = Main::m_UserData ? Main::m_UserData->m_MyClanData : ClanData();
    return SendNotice("changeclannotice", "ClanIndex", clan.m_ClanIndex, std::move(_Message), "ClanSecurityCode",
                      clan.m_ClanSecurityCode);
}

std::string ChangeClanNoticeWindow::RES_changeclannotice(const std::string& _Result, const std::string& _text) {
    // The record keeps the notice too, so the tab's next redraw shows it.
    return HandleNoticeAnswer(
        _Result, _text, kNoticeLabelId,
        [](const std::string& notice) {
            if (Main::m_UserData) Main::m_UserData->m_MyClanData.m_ClanNotice = notice;
        },
        kSuccessNumber, "changeclannotice");
}

}  // namespace game
