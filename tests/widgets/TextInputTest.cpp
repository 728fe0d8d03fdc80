/*
 * Checks that a text input holds its value to the character limit whichever way text or limit is
 * set, and that change and submit listeners receive the whole text.
 */
#include "widgets/TextInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameDriver.h"

namespace widgets {
namespace {

class TextInputTest : public ::testing::Test {
protected:
    TextInputTest() { input = scene.runtime.CreateObject("Input")->AddComponent<TextInput>(); }

    widgets_test::FrameDriver scene;
    TextInput* input = nullptr;
};

TEST_F(TextInputTest, TheLimitCountsCharactersNotBytes) {
    input->SetCharacterLimit(4);
    // Four of the five syllables stay, 12 of 15 bytes. Cutting at 4 bytes would leave one syllable
    // and a broken piece of the next.
    input->SetValue("용사님안녕");  // five Hangul syllables, three bytes each
    EXPECT_EQ(input->value(), "용사님안");
    input->SetValue("abcdef");
    EXPECT_EQ(input->value(), "abcd");
}

TEST_F(TextInputTest, TypingStopsAtTheLimit) {
    input->SetCharacterLimit(3);
    input->Type("ab");
    // Only the part that fits is taken: c fills the third place and d is dropped.
    input->Type("cd");
    EXPECT_EQ(input->value(), "abc");
}

TEST_F(TextInputTest, LoweringTheLimitCutsTheValue) {
    input->SetValue("nickname");
    input->SetCharacterLimit(4);
    EXPECT_EQ(input->value(), "nick");
}

TEST_F(TextInputTest, SubmitHandsOverTheValue) {
    std::vector<std::string> submitted;
    input->AddOnSubmit([&](const std::string& v) { submitted.push_back(v); });
    input->SetValue("hello");
    input->Submit();
    EXPECT_EQ(submitted, (std::vector<std::string>{"hello"}));
}

TEST_F(TextInputTest, ChangesAreReportedOncePerChange) {
    std::vector<std::string> changes;
    input->AddOnChange([&](const std::string& v) { changes.push_back(v); });
    input->SetValue("a");
    // An equal value is no change. The next report carries the full "ab", not just the typed "b".
    input->SetValue("a");
    input->Type("b");
    EXPECT_EQ(changes, (std::vector<std::string>{"a", "ab"}));
}

}  // namespace
}  // namespace widgets
