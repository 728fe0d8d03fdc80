/*
 * Checks how one click on a button reaches the components on the same object: message senders, a
 * click sound and code callbacks. The fixture builds a button under a UI root and a separate
 * window whose recorder logs the methods called on it. Tests add receivers to the button object,
 * click, and compare the log, so both the number and the order of calls are checked. The order in
 * which components are added is part of the behaviour under test.
 */
#include "widgets/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameDriver.h"
#include "MessageRecorder.h"
#include "widgets/ClickMessageSender.h"
#include "widgets/ClickSound.h"
#include "widgets/UIRoot.h"

namespace widgets {
namespace {

using widgets_test::MessageRecorder;
using Calls = std::vector<std::string>;

class ButtonTest : public ::testing::Test {
protected:
    ButtonTest() {
        root = scene.runtime.CreateObject("UI Root (2D)");
        uiRoot = root->AddComponent<UIRoot>();
        buttonObject = root->CreateChild("CloseButton");
        button = buttonObject->AddComponent<Button>();
        window = scene.runtime.CreateObject("Window");
        recorder = window->AddComponent<MessageRecorder>();
    }

    widgets_test::FrameDriver scene;
    engine::SceneObject* root = nullptr;
    UIRoot* uiRoot = nullptr;
    engine::SceneObject* buttonObject = nullptr;
    Button* button = nullptr;
    engine::SceneObject* window = nullptr;
    MessageRecorder* recorder = nullptr;
};

TEST_F(ButtonTest, EverySenderRunsOncePerClickInTheOrderBound) {
    buttonObject->AddComponent<ClickMessageSender>(window, "A");
    buttonObject->AddComponent<ClickMessageSender>(window, "B");
    // The same target and method as the first sender. Equal bindings are not merged, so "A" is
    // recorded twice per click.
    buttonObject->AddComponent<ClickMessageSender>(window, "A");
    button->Click();
    EXPECT_EQ(recorder->calls, (Calls{"A", "B", "A"}));
    button->Click();
    EXPECT_EQ(recorder->calls, (Calls{"A", "B", "A", "A", "B", "A"}));
}

TEST_F(ButtonTest, ADisabledOrHiddenButtonIgnoresTaps) {
    buttonObject->AddComponent<ClickMessageSender>(window, "A");
    button->SetIsEnabled(false);
    button->Click();
    EXPECT_TRUE(recorder->calls.empty());

    button->SetIsEnabled(true);
    // Hides the parent and leaves the button's own active flag alone, so the button has to take
    // its ancestors into account. Tap also reports whether the click was accepted, which Click
    // does not.
    root->SetActive(false);
    button->Click();
    EXPECT_FALSE(Button::Tap(*buttonObject));
    EXPECT_TRUE(recorder->calls.empty());

    root->SetActive(true);
    EXPECT_TRUE(Button::Tap(*buttonObject));
    EXPECT_EQ(recorder->calls, (Calls{"A"}));
}

TEST_F(ButtonTest, AMethodTheTargetLacksDoesNothing) {
    // The failing sender is placed first, so the recorded "B" proves that a missing method does
    // not stop the senders after it.
    buttonObject->AddComponent<ClickMessageSender>(window, "NoSuchMethod");
    buttonObject->AddComponent<ClickMessageSender>(window, "B");
    button->Click();
    EXPECT_EQ(recorder->calls, (Calls{"B"}));
}

TEST_F(ButtonTest, ADestroyedTargetIsSkipped) {
    engine::SceneObject* row = scene.runtime.CreateObject("Row");
    row->AddComponent<MessageRecorder>();
    buttonObject->AddComponent<ClickMessageSender>(row, "A");
    buttonObject->AddComponent<ClickMessageSender>(window, "B");
    row->Destroy();
    // Destruction completes at the end of a frame. After this step the sender's target is really
    // gone, and the click must pass over it and go on to the window.
    scene.Frame(0.1);
    button->Click();
    EXPECT_EQ(recorder->calls, (Calls{"B"}));
}

TEST_F(ButtonTest, ClickSoundGoesThroughTheRootsHook) {
    std::vector<std::string> played;
    // The hook holds a reference to the local vector, so it must not be called after this test
    // body returns.
    uiRoot->SetClickSoundHook([&](const std::string& clip) { played.push_back(clip); });
    buttonObject->AddComponent<ClickSound>("menu_open");
    button->Click();
    button->Click();
    EXPECT_EQ(played, (std::vector<std::string>{"menu_open", "menu_open"}));
}

TEST_F(ButtonTest, ClickSoundWithoutAHookPlaysNothingAndDoesNotFail) {
    buttonObject->AddComponent<ClickSound>("menu_open");
    buttonObject->AddComponent<ClickMessageSender>(window, "A");
    button->Click();
    EXPECT_EQ(recorder->calls, (Calls{"A"}));
}

TEST_F(ButtonTest, CodeCallbacksRunWithTheSendersInComponentOrder) {
    std::vector<std::string> order;
    buttonObject->AddComponent<ClickMessageSender>(window, "A");
    // Stores how many calls the recorder has at that moment. "callback:0" means the sender had not
    // run yet; "callback:1" would mean the opposite order.
    button->AddOnClick([&] { order.push_back("callback:" + std::to_string(recorder->calls.size())); });
    button->Click();
    // The sender was added after the button, so the button's callback runs first.
    EXPECT_EQ(order, (std::vector<std::string>{"callback:0"}));
    EXPECT_EQ(recorder->calls, (Calls{"A"}));
}

TEST_F(ButtonTest, AnOnClickMessageReachesTheSameReceivers) {
    buttonObject->AddComponent<ClickMessageSender>(window, "A");
    // Bypasses Button::Click and sends the message to the object itself, so receivers must react
    // to the message and not depend on who sent it.
    buttonObject->SendMessage("OnClick");
    EXPECT_EQ(recorder->calls, (Calls{"A"}));
}

}  // namespace
}  // namespace widgets
