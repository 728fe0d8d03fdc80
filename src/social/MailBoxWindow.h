#pragma once
// The mail box (Main::m_MailBoxWindow): the list of the server's mails to the
// player ("getmaillist"), claiming one or every reward mail
// ("getmailboxreward"), and the mail count badge on the lobby screen.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/SendGuard.h"
#include "engine/Task.h"
#include "social/MailBoxData.h"
#include "ui/PooledRowList.h"
#include "ui/WindowBase.h"

namespace widgets {
class Label;
}

namespace game {

class MailBoxWindow : public WindowBase {
public:
    static constexpr int kPanelId = 3200;
    static constexpr int kCloseButtonId = 3204;
    static constexpr int kScrollViewId = 3205;
    static constexpr int kGridId = 3206;
    static constexpr int kAllGetButtonId = 3207;
    static constexpr int kBadgeLabelId = 3208;
    static constexpr int kBadgeRootId = 3209;
    static constexpr int kRowTemplateId = 3299;
    static constexpr int kRunePieceMaterial = 108;

    static void BuildWidgets(engine::SceneObject& windowObject);

    void OpenWindow() override;
    void UpdateWindow() override;
    void Update() override;
    void UpdateLobbyNoticeCnt();

    void ClickGetRewardBtn(const MailBoxData& _Mail);
    void ClickAllGet();
    // The reward mails' unique indexes, ','-joined; raises their achievement counters.
    std::string GetMailUniqueIndexArrayString();
    void RemoveMail(const std::string& _List);

    engine::Task REQ_GetMailList();
    engine::Task REQ_GetMailBoxReward(std::string _MailUniqueIndexArray);
    SendGuard m_SendGuard;  // the intents under way: the list, and each claim with its mails
    std::string RES_GetMailList(const std::string& _Result, const std::string& _text);
    std::string RES_GetMailBoxReward(const std::string& _Result, const std::string& _text);

    std::vector<MailBoxDataPtr> m_MailList;
    PooledRowList m_List;
    widgets::Label* m_LobbyNoticeCntLabel = nullptr;
    engine::SceneObject* m_LobbyNoticeCntLabelRoot = nullptr;

    GC_MESSAGES(WindowBase, engine::Method("ClickAllGet", &MailBoxWindow::ClickAllGet),
                engine::Method("REQ_GetMailList", &MailBoxWindow::REQ_GetMailList))

protected:
    void OnInitGUI() override;

private:
    // Counters 13, 17 and 19 for "WinPvP", "AzitReward" and "PasswordChestReward",
    // once per mail: a mail claimed again (a repeated click, a claim the server
    // refused) does not count twice.
    void RaiseAchievement(const MailBoxData& mail);

    std::set<std::int32_t> m_CountedMails;
};

}  // namespace game
