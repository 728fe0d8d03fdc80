#pragma once
// The client scene for the reward windows' tests: the harness, the numbered messages loaded, and helpers to read the queued
// message boxes and the requests the server received.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "data/GameTableManager.h"
#include "data/UserData.h"
#include "harness/ClientHarness.h"
#include "ui/MessageBoxManager.h"

namespace game {

class RewardWindowFixture : public ::testing::Test {
protected:
    RewardWindowFixture() {
        client.Step();
        Main::m_GameTableManager->Load_ErrorListFile("GameTable/ErrorList");
    }

    GameTableManager& tables() { return *Main::m_GameTableManager; }
    UserData& user() { return client.userData(); }

    std::vector<std::string> Queued() {
        std::vector<std::string> texts;
        for (const auto& message : client.messageBox().m_YesNoWindows) texts.push_back(message.exp);
        return texts;
    }
    std::vector<GameMessageType> QueuedKinds() {
        std::vector<GameMessageType> kinds;
        for (const auto& message : client.messageBox().m_YesNoWindows) kinds.push_back(message.WindowType);
        return kinds;
    }
    void ClearQueued() { client.messageBox().m_YesNoWindows.clear(); }
    std::vector<devserver::ServerRequest> Sent(const std::string& command) {
        return client.server().RequestsFor(command);
    }
    static std::string Message(int number) { return NumberedMessage::Text(number); }

    harness::ClientHarness client;
};

}  // namespace game
