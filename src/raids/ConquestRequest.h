#pragma once
// The request frame of the conquest war windows: one request per intent (a
// request whose intent is under way sends nothing), then the server client's
// frame.  Without a server client nothing is sent.

#include <string>

#include "core/PHPServerLayer.h"
#include "core/SendGuard.h"
#include "engine/Task.h"

namespace game {

class ConquestRequest {
public:
    ConquestRequest() = delete;
    static engine::Task Send(SendGuard& guard, std::string intent, PHPServerLayer::Request request);
};

}  // namespace game
