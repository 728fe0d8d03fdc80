#include "social/ChangeUnionNoticeWindow.h"

#include "core/Main.h"
#include "data/UserData.h"

namespace game {

engine::Task ChangeUnionNoticeWindow::REQ_changeunionnotice(std::string _Message) {
    const UnionData unionData = Main::m_UserData ? Main::m_UserData->m_MyUnionData : UnionData();
    return SendNotice("changeunionnotice", "UnionIndex", unionData.m_UnionIndex, std::move(_Message),
                      "UnionSecurityCode", unionData.m_UnionSecurityCode);
}

std::string ChangeUnionNoticeWindow::RES_changeunionnotice(const std::string& _Result, const std::string& _text) {
    // The record keeps the notice too, so the tab's next redraw shows it.
    return HandleNoticeAnswer(
        _Result, _text, kNoticeLabelId,
        [](const std::string& notice) {
            if (Main::m_UserData) Main::m_UserData->m_MyUnionData.m_UnionNotice = notice;
        },
        kSuccessNumber, "changeunionnotice");
}

}  // namespace game
