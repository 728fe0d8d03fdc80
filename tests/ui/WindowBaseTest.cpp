/*
 * Checks how a window opens, closes and initialises, and how changes of its visible flag reach
 * listeners. A counting subclass records the calls to the overridable steps, while a separate
 * panel object shows what opening and closing do on screen. Several calls go through SendMessage,
 * so the method names are tested along with the behaviour.
 */
#include "ui/WindowBase.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/Main.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/FrameDriver.h"

namespace game {
namespace {

// Counts calls to the two hooks, so a test can tell a repeated call from a single one.
class CountingWindow : public WindowBase {
public:
    int updates = 0;
    int inits = 0;
    void UpdateWindow() override { ++updates; }

protected:
    void OnInitGUI() override { ++inits; }
};

class WindowBaseTest : public ::testing::Test {
protected:
    WindowBaseTest() {
        engine::SceneObject* root = scene.runtime.CreateObject("UI Root (2D)");
        panelObject = root->CreateChild("MainPanel");
        window = scene.runtime.CreateObject("Window")->AddComponent<CountingWindow>();
        window->m_MainPanel = panelObject->AddComponent<Vesk_MyPanelManager>();
        // The panel starts hidden, so finding it active later proves that OpenWindow showed it.
        // The window sits on another object and is not switched off with it.
        panelObject->SetActive(false);
    }

    widgets_test::FrameDriver scene;
    engine::SceneObject* panelObject = nullptr;
    CountingWindow* window = nullptr;
};

TEST_F(WindowBaseTest, InitGUIRunsItsBodyOnce) {
    window->gameObject().SendMessage("InitGUI");
    window->gameObject().SendMessage("InitGUI");
    EXPECT_EQ(window->inits, 1);
    EXPECT_TRUE(window->m_InitGUI);
}

TEST_F(WindowBaseTest, OpenRefreshesAndShowsCloseHidesAtOnce) {
    EXPECT_FALSE(window->m_isVisible);
    window->gameObject().SendMessage("OpenWindow");
    EXPECT_EQ(window->updates, 1);
    EXPECT_TRUE(window->m_isVisible);
    EXPECT_TRUE(panelObject->activeSelf());
    // Four frames, 0.1 s, are enough for the panel's alpha to reach 1.
    scene.Frames(4, 0.025);
    EXPECT_EQ(window->m_MainPanel->alpha, 1.f);

    window->gameObject().SendMessage("CloseWindow");
    EXPECT_FALSE(window->m_isVisible);
    // No frame runs between the close and this check, so the hiding cannot depend on a fade.
    EXPECT_FALSE(panelObject->activeSelf());
}

TEST_F(WindowBaseTest, AWindowWithoutAPanelStillTracksVisibility) {
    window->m_MainPanel = nullptr;
    window->OpenWindow();
    EXPECT_TRUE(window->m_isVisible);
    window->CloseWindow();
    EXPECT_FALSE(window->m_isVisible);
}

// A watcher's look tells every listener of each window flag changed since
// the last look, wherever it was set, and an open window's destruction as
// its closing.
TEST_F(WindowBaseTest, EachLookTellsTheWindowsOpenedAndClosedSinceTheLast) {
    // Keeps the address for the comparison at the end, when window has been set to null.
    engine::Component* const shown = window;
    std::vector<std::pair<engine::Component*, bool>> told;
    const int id = Main::m_WindowEvents.Subscribe(
        [&told](engine::Component& which, bool open) { told.emplace_back(&which, open); });
    window->OpenWindow();
    Main::m_WindowEvents.Poll();
    Main::m_WindowEvents.Poll();  // nothing new
    window->m_isVisible = false;
    Main::m_WindowEvents.Poll();
    window->m_isVisible = true;
    // A look compares states, not writes, so this pair adds nothing to the list.
    window->m_isVisible = false;  // opened and closed between two looks
    Main::m_WindowEvents.Poll();
    window->m_isVisible = true;
    Main::m_WindowEvents.Poll();
    window->gameObject().Destroy();
    // Comes after Destroy, whose closing must still be heard, and before told goes out of scope,
    // since the listener holds a reference to it.
    Main::m_WindowEvents.Unsubscribe(id);
    window = nullptr;
    const std::vector<std::pair<engine::Component*, bool>> expected = {
        {shown, true}, {shown, false}, {shown, true}, {shown, false}};
    EXPECT_EQ(told, expected);
}

}  // namespace
}  // namespace game
