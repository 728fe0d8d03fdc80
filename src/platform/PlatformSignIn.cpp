/*
 * Plays a sign-in service from its settings. SignIn fixes the outcome at the call and queues it,
 * and the signed-in state changes only when the queued call is delivered; SignOut takes effect at
 * once.
 */
#include "platform/PlatformSignIn.h"

#include "engine/Log.h"

namespace platform {

void PlatformSignIn::Activate() {
    m_activated = true;
    Write("platform sign-in: activated");
}

void PlatformSignIn::SignIn(std::function<void(bool)> callback) {
    ++m_signInAttempts;
    const bool succeeds = m_activated && m_settings.signInSucceeds;
    // Copies travel with the queued call, so a SetSettings before delivery does not alter a
    // sign-in already started.
    std::string accountId = m_settings.accountId;
    std::string displayName = m_settings.displayName;
    m_deliveries.Queue([this, succeeds, accountId = std::move(accountId), displayName = std::move(displayName),
                        callback = std::move(callback)] {
        if (succeeds) {
            m_signedIn = true;
            m_accountId = accountId;
            m_displayName = displayName;
        }
        Write(succeeds ? "platform sign-in: signed in" : "platform sign-in: failed");
        // Runs last, so the callback already sees the new signed-in state and account. An empty
        // callback is allowed.
        if (callback) callback(succeeds);
    });
}

void PlatformSignIn::SignOut() {
    m_signedIn = false;
    m_accountId.clear();
    m_displayName.clear();
    Write("platform sign-in: signed out");
}

void PlatformSignIn::ShowAchievements() {
    ++m_achievementsShown;
    Write("platform sign-in: achievements screen");
}

void PlatformSignIn::ShowLeaderboard() {
    ++m_leaderboardShown;
    Write("platform sign-in: leaderboard screen");
}

void PlatformSignIn::Write(const std::string& line) const {
    if (m_log) m_log->Debug(line);
}

}  // namespace platform
