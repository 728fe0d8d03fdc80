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
    if (!m_state->underway.insert(intent).second) return Hold();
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
    auto found = m_state->newest.find(intent);
    return found != m_state->newest.end() && static_cast<bool>(found->second->queued);
}

engine::Task SendGuard::SendNewest(std::string intent, std::string state, MakeRequest makeRequest) {
    if (!makeRequest) return SendNothing();
    std::shared_ptr<Newest>& chain = m_state->newest[intent];
    if (!chain) chain = std::make_shared<Newest>();
    std::shared_ptr<Newest> newest = chain;
    Hold hold = TryHold(std::move(intent));
    if (!hold) {
        if (state == newest->inFlight) {
            newest->queued = nullptr;  // the state in flight is the newest
        } else {
            newest->queuedState = std::move(state);
            newest->queued = std::move(makeRequest);
        }
        return SendNothing();
    }
    // A request kept by a chain that was stopped is older than this one.
    newest->queued = nullptr;
    newest->inFlight = std::move(state);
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
