/*
 * Keeps a second request from starting while one with the same intent is under way. TryHold enters
 * the intent in a map shared with its holds, and the hold then travels into a coroutine whose end
 * takes the intent out again. SendNewest and SendEach also attach a Chain to the entry, through
 * which later taps hand their requests to the coroutine already running.
 */
#include "core/SendGuard.h"

#include "core/Main.h"

namespace game {

void SendGuard::AppendText(std::string& intent, std::string_view text) {
    for (char c : text) {
        // Escaping keeps targets apart: the single text a|b is written a\|b, while two targets a
        // and b give a|b.
        if (c == '|' || c == '\\') intent += '\\';
        intent += c;
    }
}

void SendGuard::Hold::Release() {
    // An emptied or moved-from hold has no state, so releasing twice, or destroying a hold after
    // moving it, erases nothing.
    if (!m_state) return;
    m_state->underway.erase(m_intent);
    m_state.reset();
}

SendGuard::Hold SendGuard::TryHold(std::string intent) {
    // The new entry has a null chain, which marks a plain hold until StartChain replaces it. The
    // key is a copy, so the intent can still be used below.
    if (!m_state->underway.try_emplace(intent).second) return Hold();
    // Listeners (the tests) learn which intents the taps take.
    Main::m_IntentEvents.Tell(intent);
    return Hold(m_state, std::move(intent));
}

engine::Task SendGuard::Guard(std::string intent, engine::Task request) {
    // This function is no coroutine, so the intent is taken during the call and not when the
    // returned task first runs.
    Hold hold = TryHold(std::move(intent));
    if (!hold) return SendNothing();
    return RunHeld(std::move(hold), std::move(request));
}

engine::Task SendGuard::RunHeld(Hold hold, engine::Task request) {
    co_await std::move(request);
    // Frees the intent as soon as the request ends; the parameter itself lives until the coroutine
    // frame is destroyed.
    hold.Release();
}

SendGuard::Chain* SendGuard::ChainUnderway(const std::string& intent) const {
    auto found = m_state->underway.find(intent);
    return found != m_state->underway.end() ? found->second.get() : nullptr;
}

bool SendGuard::hasQueued(const std::string& intent) const {
    const Chain* chain = ChainUnderway(intent);
    return chain != nullptr && !chain->kept.empty();
}

engine::Task SendGuard::SendNewest(std::string intent, std::string state, MakeRequest makeRequest) {
    // Checked before the intent is taken, because calling an empty std::function throws.
    if (!makeRequest) return SendNothing();
    Hold hold = TryHold(intent);
    if (hold) return StartChain(std::move(hold), std::move(state), std::move(makeRequest));
    // Kept for the chain in flight; a request held outside a chain takes no
    // newer state.
    if (Chain* chain = ChainUnderway(intent)) {
        chain->kept.clear();  // a later tap replaces an earlier one
        // With A in flight, taps B, C, A keep B, then C alone, then nothing.
        if (state != chain->inFlight) chain->kept.push_back(Chain::Kept{std::move(state), std::move(makeRequest)});
    }
    return SendNothing();
}

engine::Task SendGuard::SendEach(std::string intent, MakeRequest makeRequest) {
    if (!makeRequest) return SendNothing();
    Hold hold = TryHold(intent);
    if (hold) return StartChain(std::move(hold), std::string(), std::move(makeRequest));
    if (Chain* chain = ChainUnderway(intent)) chain->kept.push_back(Chain::Kept{std::string(), std::move(makeRequest)});
    return SendNothing();
}

engine::Task SendGuard::StartChain(Hold hold, std::string state, MakeRequest makeRequest) {
    auto chain = std::make_shared<Chain>();
    chain->inFlight = std::move(state);
    // The chain is recorded before its task runs, so taps made before the first send are kept too.
    // The key is read here because the hold is moved away on the next line.
    m_state->underway[hold.m_intent] = chain;
    return RunChain(std::move(hold), std::move(makeRequest), std::move(chain));
}

engine::Task SendGuard::RunChain(Hold hold, MakeRequest makeRequest, std::shared_ptr<Chain> chain) {
    for (;;) {
        engine::Task request = makeRequest();
        co_await std::move(request);
        // Nothing suspends between this check and the release, so no tap can be kept in between
        // and lost.
        if (chain->kept.empty()) break;
        // Replaced only after the request has ended, since a coroutine lambda reads its captures
        // from this object while it runs.
        makeRequest = std::move(chain->kept.front().makeRequest);
        // Later SendNewest taps are compared with the state now going out, no longer with the
        // finished one.
        chain->inFlight = std::move(chain->kept.front().state);
        chain->kept.pop_front();
    }
    hold.Release();
}

engine::Task SendGuard::SendNothing() { co_return; }

}  // namespace game
