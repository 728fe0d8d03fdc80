/*
 * Checks how a label separates markup from visible text, and how it limits its line count. The
 * stripping cases run on the static function without a scene, while the other tests create a label
 * on a runtime object.
 */
#include "widgets/Label.h"

#include <gtest/gtest.h>

#include "FrameDriver.h"

namespace widgets {
namespace {

struct StripCase {
    const char* text;
    const char* plain;
};

// Brackets are removed only when they form a known tag. In these cases a colour has six or eight
// hex digits, so "[22ff2]" with five stays, as do unknown words and an unclosed bracket.
const StripCase kStripCases[] = {
    {"[22ff22]Gold[-] x5", "Gold x5"},
    {"[FFF200]골드[-] 획득 [FFF200]x1,234[-]", "골드 획득 x1,234"},
    {"line one\nline two", "line one\nline two"},
    {"[b]bold[/b] [i]it[/i] [u]u[/u] [s]s[/s]", "bold it u s"},
    {"H[sub]2[/sub]O and x[sup]2[/sup]", "H2O and x2"},
    {"[url=http://x]link[/url]", "link"},
    {"[ff000080]half red[-]", "half red"},
    {"[hello] stays", "[hello] stays"},
    {"[22ff2]five digits stay", "[22ff2]five digits stay"},
    {"[unclosed", "[unclosed"},
    {"", ""},
};

TEST(LabelTest, PlainTextDropsMarkupAndKeepsEverythingElse) {
    for (const auto& c : kStripCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Label::StripTags(c.text), c.plain);
    }
}

TEST(LabelTest, TextKeepsItsTagsAsGiven) {
    widgets_test::FrameDriver scene;
    auto* label = scene.runtime.CreateObject("Label")->AddComponent<Label>();
    label->SetText("[22ff22]ok[-]\nnext");
    EXPECT_EQ(label->text(), "[22ff22]ok[-]\nnext");
    EXPECT_EQ(label->PlainText(), "ok\nnext");
}

TEST(LabelTest, LineLimitIsNeverNegative) {
    widgets_test::FrameDriver scene;
    auto* label = scene.runtime.CreateObject("Label")->AddComponent<Label>();
    // A negative limit is stored as 0 and not rejected, so the getter never returns less than 0.
    label->SetMaxLineCount(-3);
    EXPECT_EQ(label->maxLineCount(), 0);
    label->SetMaxLineCount(2);
    EXPECT_EQ(label->maxLineCount(), 2);
}

}  // namespace
}  // namespace widgets
