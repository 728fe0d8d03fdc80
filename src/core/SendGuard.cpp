#include "core/SendGuard.h"

#include "core/Main.h"
#include "core/PHPServerLayer.h"

namespace game {

void SendGuard::Hold::Release() {
    if (!m_state) return;
    m_state->underway.erase(m_intent);
    m_state.reset();
}

SendGuard::Hold SendGuard::TryHold(std::string intent) {
    if (!m_state->underway.try_emplace(intent).second) return Hold();
    // Watchers (the road printer, the tests) learn which intents the taps take.
    if (Main::m_PHPServerLayer != nullptr) Main::m_PHPServerLayer->NoteIntentTaken(intent);
    return Hold(m_state, std::move(intent));
}

engine::Task SendGuard::Guard(std::string intent, engine::Task request) {
    Hold hold = TryHold(std::move(intent));
    if (!hold) return SendNothing();
    return RunHeld(std::move(hold), std::move(request));
}

engine::Task SendGuard::RunHeld(Hold hold, engine::Task request) {
    co_await std::move(request);
    hold.Release();
}

bool SendGuard::hasQueued(const std::string& intent) const {
    auto found = m_state->underway.find(intent);
    return found != m_state->underway.end() && found->second != nullptr && static_cast<bool>(found->second->queued);
}

engine::Task SendGuard::SendNewest(std::string intent, std::string state, MakeRequest makeRequest) {
    if (!makeRequest) return SendNothing();
    Hold hold = TryHold(intent);
    if (!hold) {
        // Kept for the chain in flight; a request held outside a chain takes
        // no newer state.
        if (Newest* newest = m_state->underway.find(intent)->second.get()) {
            if (state == newest->inFlight) {
                newest->queued = nullptr;  // the state in flight is the newest
            } else {
                newest->queuedState = std::move(state);
                newest->queued = std::move(makeRequest);
            }
        }
        return SendNothing();
    }
    auto newest = std::make_shared<Newest>();
    newest->inFlight = std::move(state);
    m_state->underway[intent] = newest;
    return RunNewest(std::move(hold), std::move(makeRequest), std::move(newest));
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
