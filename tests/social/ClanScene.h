#pragma once
// Test support for the clan windows: the client harness with the clan frame
// added to the scene (the scene lists every other clan window already), the
// tables and numbered messages loaded, and a signed-in player.

#include <string>
#include <vector>

#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "data/GameTableManager.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "harness/ClientHarness.h"
#include "social/ClanData.h"
#include "social/ClanWindow.h"
#include "ui/MessageBoxManager.h"
#include "ui/Vesk_IDManager.h"

namespace game::clantest {

class ClanScene {
public:
    static constexpr const char* kPlayerId = "player-1";
    static constexpr const char* kPlayerNick = "Hero";

    ClanScene() {
        engine::SceneObject* ui = client.runtime().FindActive(Vesk_IDManager::kUIRootName);
        engine::SceneObject* object = ui->CreateChild("ClanWindow");
        Main::m_ClanWindow = object->AddComponent<ClanWindow>();
        ClanWindow::BuildWidgets(*object);
        // The frame came after the start-up collection of UI ids.
        Main::m_Vesk_IDManager->m_Init = false;
        Main::m_Vesk_IDManager->Init(client.runtime());
        Main::m_ClanWindow->InitGUI();
        client.Step();
        Main::m_GameTableManager->LoadGameTable(0);
        UserData& user = client.userData();
        user.m_UserInfo.m_ID = kPlayerId;
        user.m_UserInfo.m_NickName = kPlayerNick;
    }

    ClanData& myClan() { return client.userData().m_MyClanData; }

    // A clan of the player's (not its master unless asked).
    void JoinClan(bool master, int index = 77) {
        myClan().m_ClanIndex = index;
        myClan().m_ClanName = "Wolves";
        myClan().m_ClanSecurityCode = 4242;
        myClan().m_MasterUserID = master ? kPlayerId : "someone-else";
    }

    std::vector<std::string> Queued() {
        // The box on show first (it left the queue), then the waiting ones.
        std::vector<std::string> texts;
        if (client.messageBox().isShow) texts.push_back(client.messageBox().m_CurWindowInfo.exp);
        for (const auto& message : client.messageBox().m_YesNoWindows) texts.push_back(message.exp);
        return texts;
    }
    std::vector<GameMessageType> QueuedKinds() {
        std::vector<GameMessageType> kinds;
        if (client.messageBox().isShow) kinds.push_back(client.messageBox().m_CurWindowInfo.WindowType);
        for (const auto& message : client.messageBox().m_YesNoWindows) kinds.push_back(message.WindowType);
        return kinds;
    }
    void ClearQueue() {
        client.messageBox().m_YesNoWindows.clear();
        if (client.messageBox().isShow) client.messageBox().ClickNo();
    }

    std::vector<devserver::ServerRequest> Sent(const std::string& command) {
        return client.server().RequestsFor(command);
    }

    harness::ClientHarness client;
};

}  // namespace game::clantest
