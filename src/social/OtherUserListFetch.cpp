/*
 * Shares one list fetch among several callers: Run starts Send or returns a WaitFor task, and the
 * life of a shared token tells the waiters when to stop.
 */
#include "social/OtherUserListFetch.h"

#include "core/Main.h"
#include "core/PHPServerLayer.h"

namespace game {

engine::Task OtherUserListFetch::Run(SendGuard& guard) {
    SendGuard::Hold hold = guard.TryHold(SendGuard::Intent("otheruserinfo", static_cast<int>(m_Type)));
    if (!hold) return WaitFor(m_underway);
    auto underway = std::make_shared<const int>(0);
    m_underway = underway;
    return Send(std::move(hold), std::move(underway), m_Type);
}

engine::Task OtherUserListFetch::Send(SendGuard::Hold hold, std::shared_ptr<const int> underway, FriendType type) {
    if (PHPServerLayer* server = Main::m_PHPServerLayer) co_await server->REQ_OtherUserInfo("", type);
    // The intent is freed before the token expires, so a caller resumed by WaitFor can start a new
    // fetch at once.
    hold.Release();
    underway.reset();
}

// Waits on its own copy of the pointer, so a later fetch that replaces m_underway does not prolong
// this wait.
engine::Task OtherUserListFetch::WaitFor(std::weak_ptr<const int> underway) {
    // Checked once a frame; a plain loop keeps the awaited expression simple.
    while (!underway.expired()) co_await engine::NextFrame();
}

}  // namespace game
