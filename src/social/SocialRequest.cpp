/*
 * Sends the commands of the social windows through the server layer and gives them one way to show
 * a box or refuse an unreadable answer.
 */
#include "social/SocialRequest.h"

#include "core/Main.h"
#include "core/PHPServerLayer.h"
#include "engine/Component.h"
#include "engine/Runtime.h"
#include "ui/MessageBoxManager.h"

namespace game {

// The command and keys are taken by value, so the coroutine owns them however long it stays
// suspended.
engine::Task SocialRequest::SendKeys(std::string command, Keys keys) {
    PHPServerLayer* server = Main::m_PHPServerLayer;
    if (server == nullptr) co_return;
    PHPServerLayer::Request request;
    request.command = std::move(command);
    request.keys = std::move(keys);
    co_await server->SendRequest(std::move(request));
}

void SocialRequest::PlainBox(std::string text) { MessageBoxManager::QueuePlain(std::move(text)); }

std::string SocialRequest::Damaged(const engine::Component& owner, std::string_view command, std::string_view reason) {
    std::string line = "answer ";
    line += command;
    line += " refused: ";
    line += reason;
    owner.runtime().log().Warning(line);
    PlainBox("");
    return "0";
}

}  // namespace game
