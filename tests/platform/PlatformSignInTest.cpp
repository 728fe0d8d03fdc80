/*
 * Drives the sign-in service through its cycle: settings fix the outcome, Activate enables it,
 * SignIn queues a request and Poll delivers the result to the callback. The callbacks write into
 * locals captured by reference, which an optional leaves empty until delivery. One test replaces
 * the direct Poll with a frame of the engine runtime.
 */
#include "platform/PlatformSignIn.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/Clock.h"
#include "engine/Runtime.h"

namespace platform {
namespace {

TEST(PlatformSignInTest, SignInCompletesOnALaterPoll) {
    PlatformSignIn service({true, "account-7", "Seven"});
    service.Activate();
    std::optional<bool> outcome;
    service.SignIn([&](bool ok) { outcome = ok; });
    // The callback must not run inside SignIn, so callers can finish their own setup before the
    // outcome arrives.
    EXPECT_FALSE(outcome.has_value());
    EXPECT_FALSE(service.IsSignedIn());

    service.Poll();
    EXPECT_EQ(outcome, true);
    EXPECT_TRUE(service.IsSignedIn());
    EXPECT_EQ(service.AccountId(), "account-7");
    EXPECT_EQ(service.DisplayName(), "Seven");
}

// Success needs both activation and a succeeding setting. A refused sign-in still calls back, with
// false, and leaves the account id empty.
TEST(PlatformSignInTest, OutcomeFollowsTheSettings) {
    const struct {
        const char* name;
        bool activate;
        bool succeeds;
        bool expected;
    } cases[] = {
        {"activated, succeeding", true, true, true},
        {"activated, failing", true, false, false},
        {"not activated", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlatformSignIn service({c.succeeds, "id", "name"});
        if (c.activate) service.Activate();
        std::optional<bool> outcome;
        service.SignIn([&](bool ok) { outcome = ok; });
        service.Poll();
        EXPECT_EQ(outcome, c.expected);
        EXPECT_EQ(service.IsSignedIn(), c.expected);
        EXPECT_EQ(service.AccountId(), c.expected ? "id" : "");
    }
}

TEST(PlatformSignInTest, FailedSignInKeepsAnEarlierAccountAndSignOutClearsIt) {
    PlatformSignIn service({true, "first", "First"});
    service.Activate();
    // A null callback is allowed: the sign-in still completes on the next poll.
    service.SignIn(nullptr);
    service.Poll();
    ASSERT_TRUE(service.IsSignedIn());

    service.SetSettings({false, "second", "Second"});
    // Starts as true, so the false checked below proves that the callback ran.
    bool reported = true;
    service.SignIn([&](bool ok) { reported = ok; });
    service.Poll();
    EXPECT_FALSE(reported);
    EXPECT_EQ(service.AccountId(), "first");

    service.SignOut();
    EXPECT_FALSE(service.IsSignedIn());
    EXPECT_EQ(service.AccountId(), "");
    EXPECT_EQ(service.DisplayName(), "");
    // Failed attempts count too: one success and one failure give 2, and signing out does not
    // reset the count.
    EXPECT_EQ(service.signInAttempts(), 2);
}

// Poll delivers only what was pending when it began. Otherwise a callback that signs in again
// could keep a single poll running without end.
TEST(PlatformSignInTest, ASignInStartedInACallbackWaitsForTheNextPoll) {
    PlatformSignIn service;
    service.Activate();
    int completions = 0;
    service.SignIn([&](bool) {
        ++completions;
        service.SignIn([&](bool) { ++completions; });
    });
    service.Poll();
    EXPECT_EQ(completions, 1);
    // The inner sign-in was queued during the poll and is still waiting.
    EXPECT_EQ(service.pendingSignIns(), 1u);
    service.Poll();
    EXPECT_EQ(completions, 2);
}

TEST(PlatformSignInTest, ScreensAreRecorded) {
    PlatformSignIn service;
    service.ShowAchievements();
    service.ShowLeaderboard();
    service.ShowLeaderboard();
    EXPECT_EQ(service.achievementsShown(), 1);
    EXPECT_EQ(service.leaderboardShown(), 2);
}

TEST(PlatformSignInTest, AttachedServiceDeliversDuringAFrame) {
    engine::ManualClock clock;
    engine::Runtime runtime(clock);
    PlatformSignIn service;
    service.Attach(runtime);
    service.Activate();
    std::optional<bool> outcome;
    service.SignIn([&](bool ok) { outcome = ok; });
    EXPECT_FALSE(outcome.has_value());
    // The manual clock moves only when told to, so one thirtieth of a second is advanced before
    // the step that delivers the outcome.
    clock.Advance(1.0 / 30);
    runtime.Step();
    EXPECT_EQ(outcome, true);
    // Detached while the service and the runtime are both still alive.
    service.Detach();
}

}  // namespace
}  // namespace platform
