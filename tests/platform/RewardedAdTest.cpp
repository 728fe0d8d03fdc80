/*
 * Shows ads whose outcome is set in advance and checks when it is reported. Show only starts an ad
 * or notes a failure, and the callback runs on the following Poll.
 */
#include "platform/RewardedAd.h"

#include <gtest/gtest.h>

#include <optional>

namespace platform {
namespace {

TEST(RewardedAdTest, ShowReportsTheConfiguredOutcomeOnALaterPoll) {
    for (AdResult configured : {AdResult::Finished, AdResult::Skipped, AdResult::Failed}) {
        RewardedAd ad({true, configured});
        // Preloading is not a condition for showing: the second-show test below finishes an ad
        // without this call.
        ad.AllowPreload(true);
        ad.Initialize();
        std::optional<AdResult> outcome;
        ad.Show([&](AdResult result) { outcome = result; });
        EXPECT_TRUE(ad.IsShowing());
        EXPECT_FALSE(outcome.has_value());
        ad.Poll();
        EXPECT_EQ(outcome, configured);
        EXPECT_FALSE(ad.IsShowing());
    }
}

TEST(RewardedAdTest, UnavailableServiceFails) {
    const struct {
        const char* name;
        bool supported;
        bool initialize;
    } cases[] = {{"unsupported", false, true}, {"not initialised", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RewardedAd ad({c.supported, AdResult::Finished});
        if (c.initialize) ad.Initialize();
        EXPECT_EQ(ad.IsSupported(), c.supported);
        std::optional<AdResult> outcome;
        ad.Show([&](AdResult result) { outcome = result; });
        // An ad that cannot play never counts as showing, yet its failure still waits for the
        // poll.
        EXPECT_FALSE(ad.IsShowing());
        ad.Poll();
        EXPECT_EQ(outcome, AdResult::Failed);
    }
}

// The refused second show must not disturb the first. One poll delivers both outcomes, Finished
// and Failed.
TEST(RewardedAdTest, SecondShowWhilePlayingFails) {
    RewardedAd ad;
    ad.Initialize();
    std::optional<AdResult> first;
    std::optional<AdResult> second;
    ad.Show([&](AdResult result) { first = result; });
    ad.Show([&](AdResult result) { second = result; });
    ad.Poll();
    EXPECT_EQ(first, AdResult::Finished);
    EXPECT_EQ(second, AdResult::Failed);
    // Refused shows are counted as well.
    EXPECT_EQ(ad.shows(), 2);
}

}  // namespace
}  // namespace platform
