/*
 * Sends one server request under a guard hold that lives in the coroutine frame, so the intent
 * stays taken until the awaited send has ended.
 */
#include "raids/ConquestRequest.h"

#include <utility>

#include "core/Main.h"

namespace game {

engine::Task ConquestRequest::Send(SendGuard& guard, std::string intent, PHPServerLayer::Request request) {
    SendGuard::Hold hold = guard.TryHold(std::move(intent));
    if (!hold) co_return;
    PHPServerLayer* server = Main::m_PHPServerLayer;
    if (server == nullptr) co_return;
    engine::Task send = server->SendRequest(std::move(request));
    co_await std::move(send);
}

}  // namespace game
