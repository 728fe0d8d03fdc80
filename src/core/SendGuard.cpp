#include "core/SendGuard.h"

namespace game {

engine::Task SendGuard::Guard(engine::Task request) {
    Hold hold = TryHold();
    if (!hold) return SendNothing();
    return RunHeld(std::move(hold), std::move(request));
}

engine::Task SendGuard::RunHeld(Hold hold, engine::Task request) {
    co_await std::move(request);
    hold.Release();
}

engine::Task SendGuard::SendNothing() { co_return; }

}  // namespace game
