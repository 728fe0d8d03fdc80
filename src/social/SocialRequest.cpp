#include "social/SocialRequest.h"

#include "core/Main.h"
#include "core/PHPServerLayer.h"
#include "ui/MessageBoxManager.h"

namespace game {

engine::Task SocialRequest::SendKeys(std::string command, Keys keys) {
    PHPServerLayer* server = Main::m_PHPServerLayer;
    if (server == nullptr) co_return;
    PHPServerLayer::Request request;
    request.command = std::move(command);
    request.keys = std::move(keys);
    co_await server->SendRequest(std::move(request));
}

void SocialRequest::PlainBox(std::string text) {
    if (Main::m_MessageBoxManager != nullptr)
        Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage, std::move(text));
}

}  // namespace game
