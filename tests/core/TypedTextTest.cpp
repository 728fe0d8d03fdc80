#include "core/TypedText.h"

#include <gtest/gtest.h>

#include "core/SendGuard.h"
#include "widgets/Label.h"

namespace game {
namespace {

TEST(TypedTextTest, RefusesTextCarryingAnAnswerSeparator) {
    struct Case {
        const char* text;
        bool sendable;
    };
    const Case cases[] = {{"Tom", true}, {"", true}, {"Tom&Jerry", false}, {"a`b", false},
                          {"&", false},  {"[ff0000]x", true}};
    for (const Case& c : cases) EXPECT_EQ(TypedText::IsSendable(c.text), c.sendable) << c.text;
}

TEST(TypedTextTest, EscapedMarkupReadsAsTypedAndOpensNoTag) {
    const std::string typed = "[ff0000]red[-] and [b]bold";
    const std::string shown = TypedText::EscapeMarkup(typed);
    EXPECT_EQ(widgets::Label::StripTags(shown), typed);
    // Inside a label's own colour tag the escaped text cannot close it early.
    EXPECT_EQ(widgets::Label::StripTags("[22ff22]" + TypedText::EscapeMarkup("x[-]y") + "[-]"), "x[-]y");
}

TEST(SendGuardTest, HoldsUntilReleasedAndRefusesASecondHold) {
    SendGuard guard;
    SendGuard::Hold first = guard.TryHold();
    ASSERT_TRUE(first);
    EXPECT_TRUE(guard.busy());
    EXPECT_FALSE(guard.TryHold());
    {
        SendGuard::Hold moved = std::move(first);
        EXPECT_TRUE(guard.busy());
    }
    EXPECT_FALSE(guard.busy());
    EXPECT_TRUE(guard.TryHold());
}

TEST(SendGuardTest, AHoldMayOutliveItsGuard) {
    SendGuard::Hold hold;
    {
        SendGuard guard;
        hold = guard.TryHold();
    }
    EXPECT_TRUE(hold);
    hold.Release();
    EXPECT_FALSE(hold);
}

}  // namespace
}  // namespace game
