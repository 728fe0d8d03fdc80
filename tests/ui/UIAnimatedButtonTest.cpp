/*
 * Sends a hover message, a SpriteToGray message and a direct OnHover call to one object, then
 * compares the logged text, so the wording and the order of the three lines are both fixed.
 */
#include "ui/UIAnimatedButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "ui/UIToggleSpriteGray.h"
#include "widgets/FrameDriver.h"

namespace game {
namespace {

TEST(UIAnimatedButtonTest, HoverAndGreyingWriteTheirLogLines) {
    widgets_test::FrameDriver scene;
    engine::MemoryLogSink log;
    scene.runtime.log().AddSink(&log);
    engine::SceneObject* object = scene.runtime.CreateObject("Button");
    auto* button = object->AddComponent<UIAnimatedButton>();
    object->AddComponent<UIToggleSpriteGray>();
    object->SendMessage("OnHover", true);
    EXPECT_TRUE(button->m_LastOver);
    object->SendMessage("SpriteToGray", false);
    button->OnHover(false);
    EXPECT_FALSE(button->m_LastOver);
    std::vector<std::string> lines;
    for (const engine::LogLine& line : log.lines) lines.push_back(line.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"isover True", "OK", "isover False"}));
    // The sink is a local declared after the scene and dies before it, so the runtime must let go
    // of its pointer here.
    scene.runtime.log().RemoveSink(&log);
}

}  // namespace
}  // namespace game
