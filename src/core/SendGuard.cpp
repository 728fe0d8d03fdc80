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

engine::Task SendGuard::SendNewest(std::string state, MakeRequest makeRequest) {
    if (!makeRequest) return SendNothing();
    Newest& newest = *m_newest;
    Hold hold = TryHold();
    if (!hold) {
        if (state == newest.inFlight) {
            newest.queued = nullptr;  // the state in flight is the newest
        } else {
            newest.queuedState = std::move(state);
            newest.queued = std::move(makeRequest);
        }
        return SendNothing();
    }
    // A request kept by a chain that was stopped is older than this one.
    newest.queued = nullptr;
    newest.inFlight = std::move(state);
    return RunNewest(std::move(hold), std::move(makeRequest), m_newest);
}

engine::Task SendGuard::RunNewest(Hold hold, MakeRequest makeRequest, std::shared_ptr<Newest> newest) {
    for (;;) {
        engine::Task request = makeRequest();
        co_await std::move(request);
        if (!newest->queued) break;
        makeRequest = std::move(newest->queued);
        newest->queued = nullptr;
        newest->inFlight = std::move(newest->queuedState);
    }
    hold.Release();
}

engine::Task SendGuard::SendNothing() { co_return; }

}  // namespace game
