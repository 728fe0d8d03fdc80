// Today's gift list from its ','-separated text.

#include "social/SendFriendGiftManager.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(SendFriendGiftManagerTest, LoadsTheIdsSkippingEmptyEntries) {
    // Empty pieces are dropped but spaces are kept: "a,,b," gives a and b, while " a ,b" gives " a
    // " with its spaces, and b.
    const struct {
        std::string text;
        std::vector<std::string> ids;
    } cases[] = {{"", {}}, {"a", {"a"}}, {"a,,b,", {"a", "b"}}, {",,", {}}, {" a ,b", {" a ", "b"}}};
    for (const auto& c : cases) {
        SendFriendGiftManager gifts;
        // The old entry has to vanish in every case, which shows that loading replaces the list
        // even when the text is empty.
        gifts.m_TodaySendGiftFriendList = {"stale"};
        gifts.LoadTodaySendGiftFriendListString(c.text);
        EXPECT_EQ(gifts.m_TodaySendGiftFriendList, c.ids) << c.text;
    }
}

}  // namespace
}  // namespace game
