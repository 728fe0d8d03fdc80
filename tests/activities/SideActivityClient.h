#pragma once
// The client scene for the side activities' tests: the main scene on a
// manual clock, talking over loopback to a scripted
// development server, with helpers for answers, message boxes and counters.

#include <cstdint>
#include <string>
#include <vector>

#include "core/Main.h"
#include "core/PHPServerLayer.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "harness/ClientHarness.h"
#include "server/Reply.h"
#include "ui/MessageBoxManager.h"
#include "ui/Vesk_IDManager.h"

namespace game::sidetest {

using Fields = std::vector<std::string>;

class SideActivityClient {
public:
    SideActivityClient() {
        h.Step();  // start-up: widgets bound
        h.userData().m_UserInfo.m_ID = "player-7";
    }

    // The command's answer: a result with records.
    void Answer(const std::string& command, std::string result, std::vector<Fields> records = {}) {
        h.server().Handle(command, [result, records](const devserver::ServerRequest&) {
            return devserver::Reply::Records(result, records);
        });
    }
    // The command's answer with a raw body.
    void AnswerBody(const std::string& command, std::string result, std::string body) {
        h.server().Handle(command, [result, body](const devserver::ServerRequest&) {
            return devserver::Reply::Answer(result, body);
        });
    }

    // The requests the server received for the command.
    std::vector<devserver::ServerRequest> RequestsFor(const std::string& command) {
        return h.server().RequestsFor(command);
    }

    // The request's keys without the sign-in keys the encryption adds.
    static std::vector<std::string> OwnKeys(const devserver::ServerRequest& request) {
        std::vector<std::string> keys;
        for (const std::string& key : request.keys())
            if (key != "UserIDLoginKey" && key != "LoginKey") keys.push_back(key);
        return keys;
    }

    // Texts of the message box shown now and of those queued, in order.
    std::vector<std::string> Messages() {
        MessageBoxManager& box = h.messageBox();
        std::vector<std::string> texts;
        if (box.isShow) texts.push_back(box.m_CurWindowInfo.exp);
        for (const YesNoWindowElement& queued : box.m_YesNoWindows) texts.push_back(queued.exp);
        return texts;
    }

    template <class T>
    T* Find(int id) {
        return Main::m_Vesk_IDManager ? Main::m_Vesk_IDManager->FindInID<T>(id) : nullptr;
    }
    engine::SceneObject* Object(int id) {
        return Main::m_Vesk_IDManager ? Main::m_Vesk_IDManager->FindObjectInID(id) : nullptr;
    }

    static ValueController& Gold() { return *Main::m_UserData->m_GoldController; }
    static ValueController& Jewels() { return *Main::m_UserData->m_JewelController; }
    static ValueController& RaidTickets() { return *Main::m_UserData->m_RaidTicketController; }
    static ValueController& PasswordChests() { return *Main::m_UserData->m_PasswordChestController; }
    static ValueController& Krypton() { return *Main::m_UserData->m_KryptonController; }

    engine::LocalDateTime Now() { return h.runtime().clock().LocalNow(); }

    harness::ClientHarness h;
};

}  // namespace game::sidetest
