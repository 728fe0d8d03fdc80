#pragma once
// The request frame of the conquest war windows: one request per intent (the
// guard stays closed while the request is out), then the server client's
// frame.  Without a server client nothing is sent.

#include "core/PHPServerLayer.h"
#include "core/SendGuard.h"
#include "engine/Task.h"

namespace game {

class ConquestRequest {
public:
    ConquestRequest() = delete;
    static engine::Task Send(SendGuard& guard, PHPServerLayer::Request request);
};

}  // namespace game
