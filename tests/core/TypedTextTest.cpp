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

TEST(TypedTextTest, AChatLineKeepsItsBoardTagAndShowsEverythingTypedInert) {
    struct Case {
        const char* line;
        const char* shown;  // the label's plain text
        bool boardColourKept;
    };
    const Case cases[] = {
        // A line of an older client: its name and text were escaped when sent.
        {"[F06EAA][길드][-] [Tom] [[]b]hi", "[길드] [Tom] [b]hi", true},
        // Another client's raw markup shows as typed.
        {"[0076A3][연맹][-] [Eve] [ff0000]red[-] [b]", "[연맹] [Eve] [ff0000]red[-] [b]", true},
        // A line of this client, sent as typed.
        {"[00BFF3][일반][-] [[b]Tom] [a] [-]", "[일반] [[b]Tom] [a] [-]", true},
        {"[00BFF3][일반3][-] [Tom] x", "[일반3] [Tom] x", true},
        // No board tag, or a spoofed one carrying more markup: all inert.
        {"[ff0000]red", "[ff0000]red", false},
        {"[ff0000][b][i]x[-]", "[ff0000][b][i]x[-]", false},
        {"[알림] 채널 3에 입장하셨습니다.", "[알림] 채널 3에 입장하셨습니다.", false},
        {"", "", false},
    };
    for (const Case& c : cases) {
        const std::string shown = TypedText::EscapeChatLine(c.line);
        EXPECT_EQ(widgets::Label::StripTags(shown), c.shown) << c.line;
        const std::string line = c.line;
        EXPECT_EQ(!line.empty() && shown.compare(0, 8, line, 0, 8) == 0, c.boardColourKept)
            << c.line << " -> " << shown;
    }
}

TEST(SendGuardTest, HoldsUntilReleasedAndRefusesASecondHold) {
    SendGuard guard;
    const std::string intent = SendGuard::Intent("addfriend", "pal");
    SendGuard::Hold first = guard.TryHold(intent);
    ASSERT_TRUE(first);
    EXPECT_TRUE(guard.busy(intent));
    EXPECT_FALSE(guard.TryHold(intent));
    {
        SendGuard::Hold moved = std::move(first);
        EXPECT_TRUE(guard.busy(intent));
    }
    EXPECT_FALSE(guard.busy());
    EXPECT_TRUE(guard.TryHold(intent));
}

TEST(SendGuardTest, AHoldMayOutliveItsGuard) {
    SendGuard::Hold hold;
    {
        SendGuard guard;
        hold = guard.TryHold(SendGuard::Intent("addfriend", "pal"));
    }
    EXPECT_TRUE(hold);
    hold.Release();
    EXPECT_FALSE(hold);
}

}  // namespace
}  // namespace game
