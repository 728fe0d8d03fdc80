#pragma once
// The platform game service (account sign-in, achievements and leaderboard
// screens) as this build has it: a local stand-in whose outcome is set by
// configuration or by a test.  Sign-in completes asynchronously: its callback
// runs on a later Poll (the runtime's network phase once attached).

#include <functional>
#include <string>

#include "platform/DeferredCalls.h"

namespace engine {
class Log;
class Runtime;
}

namespace platform {

struct PlatformSignInSettings {
    bool signInSucceeds = true;
    std::string accountId = "local-account";
    std::string displayName = "Local Player";
};

class PlatformSignIn {
public:
    explicit PlatformSignIn(PlatformSignInSettings settings = {}, engine::Log* log = nullptr)
        : m_settings(std::move(settings)), m_log(log) {}

    // Changes the outcome of sign-ins started from now on.
    void SetSettings(PlatformSignInSettings settings) { m_settings = std::move(settings); }
    const PlatformSignInSettings& settings() const { return m_settings; }

    void Activate();
    bool activated() const { return m_activated; }

    // Starts a sign-in; the callback gets true on success.  Before Activate
    // every sign-in fails.  A success signs the account in; a failure leaves
    // the signed-in state as it was.
    void SignIn(std::function<void(bool)> callback);
    bool IsSignedIn() const { return m_signedIn; }
    void SignOut();
    // The signed-in account; empty texts when signed out.
    std::string AccountId() const { return m_signedIn ? m_accountId : std::string(); }
    std::string DisplayName() const { return m_signedIn ? m_displayName : std::string(); }

    void ShowAchievements();
    void ShowLeaderboard();

    int signInAttempts() const { return m_signInAttempts; }
    int achievementsShown() const { return m_achievementsShown; }
    int leaderboardShown() const { return m_leaderboardShown; }
    std::size_t pendingSignIns() const { return m_deliveries.pending(); }

    // Delivers the sign-ins that completed.
    void Poll() { m_deliveries.Deliver(); }
    void Attach(engine::Runtime& runtime) { m_deliveries.Attach(runtime); }
    void Detach() { m_deliveries.Detach(); }

private:
    void Write(const std::string& line) const;

    PlatformSignInSettings m_settings;
    engine::Log* m_log;
    bool m_activated = false;
    bool m_signedIn = false;
    std::string m_accountId;
    std::string m_displayName;
    int m_signInAttempts = 0;
    int m_achievementsShown = 0;
    int m_leaderboardShown = 0;
    DeferredCalls m_deliveries;
};

}  // namespace platform
