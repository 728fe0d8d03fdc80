#pragma once
// The client scene for the union windows: the real scene on the manual clock
// with the game tables loaded, a signed-in player ("player-1", "Hero") and
// helpers to place the player in a clan and a union and to read the boxes.

#include <string>
#include <vector>

#include "core/Main.h"
#include "data/GameTableManager.h"
#include "data/UserData.h"
#include "harness/ClientHarness.h"
#include "ui/MessageBoxManager.h"

namespace game::uniontest {

class UnionScene {
public:
    static constexpr const char* kPlayerId = "player-1";
    static constexpr const char* kPlayerNick = "Hero";

    UnionScene() {
        client.Step();
        Main::m_GameTableManager->LoadGameTable(0);
        UserData& user = client.userData();
        user.m_UserInfo.m_ID = kPlayerId;
        user.m_UserInfo.m_NickName = kPlayerNick;
    }

    UserData& user() { return client.userData(); }
    ClanData& myClan() { return client.userData().m_MyClanData; }
    UnionData& myUnion() { return client.userData().m_MyUnionData; }

    // A clan of the player's, mastered by the player or not.
    void JoinClan(bool clanMaster) {
        myClan().m_ClanIndex = 77;
        myClan().m_ClanName = "Wolves";
        myClan().m_MasterUserID = clanMaster ? kPlayerId : "someone-else";
    }
    // The clan in union 9, mastered by the player or not.
    void JoinUnion(bool unionMaster) {
        myClan().m_UnionIndex = 9;
        myClan().m_UnionName = "North";
        myUnion().m_UnionIndex = 9;
        myUnion().m_UnionName = "North";
        myUnion().m_UnionSecurityCode = 4321;
        myUnion().m_MasterUserID = unionMaster ? kPlayerId : "someone-else";
    }

    std::vector<std::string> Queued() {
        std::vector<std::string> texts;
        if (client.messageBox().isShow) texts.push_back(client.messageBox().m_CurWindowInfo.exp);
        for (const auto& message : client.messageBox().m_YesNoWindows) texts.push_back(message.exp);
        return texts;
    }
    void ClearQueue() {
        client.messageBox().m_YesNoWindows.clear();
        if (client.messageBox().isShow) client.messageBox().ClickNo();
    }
    std::vector<devserver::ServerRequest> Sent(const std::string& command) {
        return client.server().RequestsFor(command);
    }
    // Answers every request of the command with the text.
    void Answer(const std::string& command, const std::string& result, const std::string& body = {}) {
        client.server().Handle(command, [result, body](const devserver::ServerRequest&) {
            return devserver::Reply::Answer(result, body);
        });
    }

    harness::ClientHarness client;
};

}  // namespace game::uniontest
