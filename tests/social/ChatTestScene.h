#pragma once
// Test support for the chat windows: the real client scene over loopback with
// the message texts loaded, a signed-in player and a fixed server time, and
// readers of the queued boxes and of a board's lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Main.h"
#include "data/GameTableManager.h"
#include "data/UserData.h"
#include "harness/ClientHarness.h"
#include "server/DevServer.h"
#include "social/ItemCellData.h"
#include "ui/MessageBoxManager.h"
#include "widgets/RecyclingGrid.h"

namespace game {

class ChatTestScene : public ::testing::Test {
protected:
    static constexpr double kServerTime = 1000000.0;

    ChatTestScene() {
        client.Step();
        Main::m_GameTableManager->Load_ErrorListFile("GameTable/ErrorList");
        client.userData().m_UserInfo.m_ID = "me";
        client.userData().m_UserInfo.m_NickName = "용사";
        Main::m_ServerTime = kServerTime;
    }

    // The texts of the queued boxes, in order.
    std::vector<std::string> Queued() {
        std::vector<std::string> texts;
        for (const auto& message : client.messageBox().m_YesNoWindows) texts.push_back(message.exp);
        return texts;
    }
    // The texts of the box shown now and of those queued, in order.
    std::vector<std::string> Boxes() {
        std::vector<std::string> texts;
        if (client.messageBox().isShow) texts.push_back(client.messageBox().m_CurWindowInfo.exp);
        for (const std::string& text : Queued()) texts.push_back(text);
        return texts;
    }
    std::vector<GameMessageType> QueuedKinds() {
        std::vector<GameMessageType> kinds;
        for (const auto& message : client.messageBox().m_YesNoWindows) kinds.push_back(message.WindowType);
        return kinds;
    }

    // The display texts a recycling list holds, top first.
    static std::vector<std::string> Lines(const widgets::RecyclingGrid* grid) {
        std::vector<std::string> lines;
        if (grid == nullptr) return lines;
        for (const auto& item : grid->items())
            if (auto* cell = dynamic_cast<const ItemCellData*>(item.get())) lines.push_back(cell->m_pClanChatData->m_Message);
        return lines;
    }

    // Answers the command with "1" and no records.
    void AnswerEmpty(const std::string& command) {
        client.server().Handle(command, [](const devserver::ServerRequest&) { return devserver::Reply::Answer("1"); });
    }
    // Steps until no request is in flight or waiting: the boards' request
    // tasks wait for the gate in 0.1 s steps, which the harness cannot see.
    bool Settle() {
        for (int round = 0; round < 4; ++round) {
            if (!client.StepUntilIdle()) return false;
            client.StepSeconds(0.25);
        }
        return client.StepUntilIdle();
    }
    std::vector<devserver::ServerRequest> Sent(const std::string& command) { return client.server().RequestsFor(command); }

    harness::ClientHarness client;
};

}  // namespace game
