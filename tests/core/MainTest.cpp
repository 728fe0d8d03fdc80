/*
 * Checks the hub of the client: the settings in force after start-up, the references it publishes,
 * its running server time and the order in which the back key closes windows. Most tests build a
 * ClientHarness, step frames and read the result from the harness or from Main's static members.
 * Those statics are shared by the whole process, so the test that builds its own runtime resets
 * the registry before and after. Input and files must be set before the frame that is to read
 * them.
 */
#include "core/Main.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/Lobby.h"
#include "core/LoginWindow.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "harness/ClientHarness.h"
#include "platform/Analytics.h"
#include "ui/MessageBoxManager.h"
#include "ui/OptionWindow.h"
#include "ui/TipWindow.h"

namespace game {
namespace {

// Counts the "InitGUI" messages it receives.
class InitGUIProbe : public engine::Component {
public:
    void InitGUI() { ++calls; }
    int calls = 0;
    // Binds the message name to the method, so the counter moves when the message is delivered by
    // name; the test itself never calls InitGUI.
    GC_MESSAGES(engine::Component, engine::Method("InitGUI", &InitGUIProbe::InitGUI))
};

TEST(MainTest, StartUpAppliesTheScreenAndFrameSettings) {
    harness::ClientHarness client;
    // Before the first frame only the hub has spoken.
    EXPECT_EQ(client.runtime().application().targetFrameRate(), 30);
    EXPECT_EQ(client.runtime().application().vSyncCount(), 0);
    EXPECT_EQ(client.runtime().application().qualityLevel(), 0);
    EXPECT_EQ(client.runtime().screen().sleepTimeout(), engine::SleepTimeout::NeverSleep);
    EXPECT_TRUE(client.main().startedUp());
    EXPECT_TRUE(client.analytics().sessionActive());
    EXPECT_EQ(client.analytics().sessionsStarted(), 1);
    EXPECT_EQ(client.analytics().dispatches(), 1);
    // The options window's start-up keeps them with the low-power option off.
    client.Step();
    EXPECT_EQ(client.runtime().application().targetFrameRate(), 30);
    EXPECT_EQ(client.runtime().screen().sleepTimeout(), engine::SleepTimeout::NeverSleep);
}

TEST(MainTest, WithTheLowPowerOptionTheClientStartsAtTenFramesAndMaySleep) {
    harness::ClientHarness client;
    std::filesystem::create_directories(client.dataFolder());
    // The eleven options in their order; LowCPU (8) on.
    std::ofstream(client.dataFolder() / OptionWindow::kOptionFileName) << "1,1,1,1,0,0,0,1,1,0,0\n";
    // The stream was a temporary, closed at the end of its statement, so the line is on disk
    // before the first frame, in which the option window's start-up applies it.
    client.Step();
    EXPECT_EQ(client.runtime().application().targetFrameRate(), OptionWindow::kLowCPUStartFrameRate);
    EXPECT_EQ(client.runtime().screen().sleepTimeout(), engine::SleepTimeout::SystemSetting);
    EXPECT_EQ(client.runtime().application().vSyncCount(), 0);
}

TEST(MainTest, EveryStaticReferenceTakesItsInstanceField) {
    harness::ClientHarness client;
    Main& hub = client.main();
    int assigned = 0;
// Expands once for each name in the class list, comparing the static pointer with the hub's field
// of the same name. Two null pointers also compare equal, so the non-null ones are counted
// separately.
#define GC_MAIN_TEST_CHECK(Name)                              \
    EXPECT_EQ(Main::m_##Name, hub.temp_##Name) << #Name;      \
    if (hub.temp_##Name != nullptr) ++assigned;
    GC_MAIN_REGISTERED_CLASSES(GC_MAIN_TEST_CHECK)
#undef GC_MAIN_TEST_CHECK
    EXPECT_EQ(Main::m_Analytics, &client.analytics());
    EXPECT_EQ(Main::m_Vesk_IDManager, &hub.m_IDManager);
    EXPECT_TRUE(hub.m_IDManager.m_Init);
    // Every class of the scene is reachable, the game flow and the server client among them.
    EXPECT_NE(Main::m_Lobby, nullptr);
    EXPECT_NE(Main::m_PHPServerLayer, nullptr);
    EXPECT_NE(Main::m_SceneManagerEx, nullptr);
    EXPECT_NE(Main::m_FileIO, nullptr);
    // A lower bound, so registering more classes does not break the test, while a hub that left
    // its fields null would fail here.
    EXPECT_GE(assigned, 90);
}

TEST(MainTest, InitGUIReachesEveryObjectUnderTheRootOnce) {
    engine::ManualClock clock;
    engine::Runtime runtime(clock);
    Main::ResetRegistry();
    engine::SceneObject* root = runtime.CreateObject("marbletop");
    Main* hub = root->AddComponent<Main>();
    InitGUIProbe* onRoot = root->AddComponent<InitGUIProbe>();
    engine::SceneObject* hidden = root->CreateChild("Hidden");
    hidden->SetActive(false);
    // Deep is not switched off itself but has an inactive parent, so it is reached only if the
    // message also goes down through inactive objects.
    InitGUIProbe* onInactive = hidden->CreateChild("Deep")->AddComponent<InitGUIProbe>();
    InitGUIProbe* outside = runtime.CreateObject("Elsewhere")->AddComponent<InitGUIProbe>();

    hub->StartUp();
    // The repeated call and the frame after it must not send the message again, or the counts of 1
    // below would be higher.
    hub->StartUp();
    runtime.Step();
    EXPECT_EQ(onRoot->calls, 1);
    EXPECT_EQ(onInactive->calls, 1);
    EXPECT_EQ(outside->calls, 0);
    // Done while the runtime still exists, so the next test does not start with references to this
    // one's destroyed objects.
    Main::ResetRegistry();
}

TEST(MainTest, TheServerClockAdvancesByTheWallClockWhateverTheFrameRate) {
    for (double frameSeconds : {1.0 / 30.0, 1.0 / 10.0, 0.25}) {
        SCOPED_TRACE(frameSeconds);
        harness::ClientHarness client;
        client.Step();
        // As the login answer does.
        Main::m_ServerTime = 1'000'000;
        // Both values are set together: the next frame adds the time since the last check, and an
        // older reading would add seconds that passed before the answer.
        Main::m_LastCheckTime = client.clock().LocalNow();
        // Adding 0.5 before the cast rounds to the nearest count, so a quotient slightly below 180
        // does not become 179. The three rates give 180, 60 and 24 frames, six seconds each time.
        const int frames = static_cast<int>(6.0 / frameSeconds + 0.5);
        for (int i = 0; i < frames; ++i) {
            client.clock().Advance(frameSeconds);
            client.runtime().Step();
        }
        // Readings hold whole milliseconds while a frame at 30 per second lasts 33.33 ms. The
        // tolerance of 2 ms covers that rounding, but not an error that builds up over 180 frames.
        EXPECT_NEAR(Main::m_ServerTime, 1'000'006, 0.002);
        EXPECT_EQ(Main::m_LastCheckTime, client.clock().LocalNow());
    }
}

TEST(MainTest, BeforeTheLoginTheClockCountsFromTheZeroDateTime) {
    harness::ClientHarness client;
    client.clock().SetLocal({2026, 1, 1, 0, 0, 0, 0});
    client.runtime().Step();
    // 2025 whole years of 365 days and 491 leap days from 0001-01-01.
    const double expected = (2025.0 * 365 + 491) * 86400;
    // For the years 1 to 2025 the 491 leap days are 506 years divisible by 4, less 20 divisible by
    // 100, plus 5 divisible by 400.
    EXPECT_NEAR(Main::m_ServerTime, expected, 1.0);
    EXPECT_DOUBLE_EQ(Main::SecondsOf({1, 1, 1, 0, 0, 0, 0}), 0);
    EXPECT_DOUBLE_EQ(Main::SecondsOf({1, 1, 2, 0, 0, 1, 500}), 86401.5);
}

// The back key against the windows that can be open together.
class MainBackKeyTest : public ::testing::Test {
protected:
    // The game flow has opened the sign-in background, which the order does not list.
    MainBackKeyTest() { client.Step(3); }

    void PressBack() {
        client.runtime().input().PressBack();
        client.Step();
    }
    bool BoxShows() { return client.messageBox().isShow; }
    // Lists the kinds still waiting. The message on show has already left the queue, so an empty
    // list does not prove that no box is up; the tests look at BoxShows as well.
    std::vector<GameMessageType> Queued() {
        std::vector<GameMessageType> kinds;
        for (const auto& message : client.messageBox().m_YesNoWindows) kinds.push_back(message.WindowType);
        return kinds;
    }

    harness::ClientHarness client;
};

TEST_F(MainBackKeyTest, EachPressClosesTheFirstOpenWindowOfTheOrder) {
    enum Window { Tip, Option, Login };
    const struct {
        const char* name;
        std::vector<Window> open;
        std::vector<Window> openAfter;  // after one press
        bool quitQueued;
    } cases[] = {
        {"nothing open", {}, {}, true},
        {"options", {Option}, {}, false},
        {"tips before options", {Tip, Option}, {Option}, false},
        {"the sign-in window is not in the order", {Login}, {Login}, true},
        {"an unlisted window does not stop the order", {Login, Option}, {Login}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto set = [](Window w, bool open) {
            switch (w) {
                case Tip: open ? Main::m_TipWindow->OpenWindow() : Main::m_TipWindow->CloseWindow(); break;
                case Option: open ? Main::m_OptionWindow->OpenWindow() : Main::m_OptionWindow->CloseWindow(); break;
                case Login: open ? Main::m_LoginWindow->OpenWindow(false) : Main::m_LoginWindow->CloseWindow(); break;
            }
        };
        auto isOpen = [](Window w) {
            switch (w) {
                case Tip: return Main::m_TipWindow->m_isVisible;
                case Option: return Main::m_OptionWindow->m_isVisible;
                case Login: return Main::m_LoginWindow->m_isVisible;
            }
            return false;
        };
        // The cases share one client, so windows and queue are emptied before each of them.
        for (Window w : {Tip, Option, Login}) set(w, false);
        client.messageBox().m_YesNoWindows.clear();
        for (Window w : c.open) set(w, true);

        PressBack();
        for (Window w : {Tip, Option, Login}) {
            const bool expected = std::find(c.openAfter.begin(), c.openAfter.end(), w) != c.openAfter.end();
            EXPECT_EQ(isOpen(w), expected) << "window " << w;
        }
        if (c.quitQueued) {
            // Queued this frame; the box shows from the next.
            EXPECT_TRUE(BoxShows() || Queued() == std::vector<GameMessageType>{GameMessageType::ExitGame});
            client.Step();
            EXPECT_TRUE(BoxShows());
            EXPECT_EQ(client.messageBox().m_CurWindowInfo.WindowType, GameMessageType::ExitGame);
            // Hides the quit box before the next case, whose press would otherwise be spent on the
            // box instead of a window.
            client.messageBox().ShowMessage(false);
        } else {
            EXPECT_TRUE(Queued().empty());
            EXPECT_FALSE(BoxShows());
        }
    }
}

TEST_F(MainBackKeyTest, AShowingBoxIsHiddenFirstAndTheWindowClosesOnTheNextPress) {
    Main::m_OptionWindow->OpenWindow();
    client.messageBox().Add_Message(GameMessageType::NorMessage, "hello");
    client.Step();
    ASSERT_TRUE(BoxShows());

    PressBack();
    EXPECT_FALSE(BoxShows());
    EXPECT_TRUE(Main::m_OptionWindow->m_isVisible);
    PressBack();
    EXPECT_FALSE(Main::m_OptionWindow->m_isVisible);
    EXPECT_TRUE(Queued().empty());
}

TEST_F(MainBackKeyTest, OnTheBareScreenTheQuitBoxComesAndTheNextPressHidesItWithoutQuitting) {
    PressBack();
    client.Step();
    ASSERT_TRUE(BoxShows());
    EXPECT_EQ(client.messageBox().m_CurWindowInfo.WindowType, GameMessageType::ExitGame);
    // Hiding the box counts as a refusal, so two presses of the key do not end the game.
    PressBack();
    EXPECT_FALSE(BoxShows());
    EXPECT_FALSE(client.runtime().application().quitRequested());
}

TEST_F(MainBackKeyTest, HoldingTheKeyActsOnceAndAPressActsOnlyInItsFrame) {
    Main::m_TipWindow->OpenWindow();
    Main::m_OptionWindow->OpenWindow();
    PressBack();
    EXPECT_FALSE(Main::m_TipWindow->m_isVisible);
    EXPECT_TRUE(Main::m_OptionWindow->m_isVisible);
    // With the tips closed, the options are next in the order; a press that lasted beyond its
    // frame would close them during these five.
    client.Step(5);  // no new press
    EXPECT_TRUE(Main::m_OptionWindow->m_isVisible);
}

TEST_F(MainBackKeyTest, SentToTheBackgroundOutsideABattleNothingOpens) {
    const auto before = client.VisibleWindows();
    client.runtime().SetApplicationPaused(true);
    client.Step();
    client.runtime().SetApplicationPaused(false);
    client.Step();
    EXPECT_EQ(client.VisibleWindows(), before);
    EXPECT_NE(client.lobby().GetState(), LOBBYSTATE::STAGE);
}

TEST(MainTest, SecondsBetweenTwoReadingsIsTheDifferenceOfTheirSecondsToTheLastBit) {
    struct Case {
        engine::LocalDateTime from, to;
    };
    // The fourth case runs backwards and gives -0.75 seconds, so the sign has to survive.
    const Case cases[] = {
        {{2026, 12, 29, 20, 41, 7, 123}, {2026, 12, 29, 20, 41, 7, 190}},  // the same date
        {{2026, 12, 29, 23, 59, 59, 999}, {2026, 12, 30, 0, 0, 0, 16}},    // over midnight
        {{2026, 2, 28, 23, 59, 59, 980}, {2026, 3, 1, 0, 0, 0, 13}},       // over a month's end
        {{2026, 12, 29, 20, 0, 0, 500}, {2026, 12, 29, 19, 59, 59, 750}},  // the clock set back
        {{1, 1, 1, 0, 0, 0, 0}, {2026, 12, 29, 20, 41, 7, 123}},           // from the zero value
    };
    for (const Case& c : cases) {
        const double expected = Main::SecondsOf(c.to) - Main::SecondsOf(c.from);
        // Compared exactly: near 6.4e10 seconds a double moves in steps of 2^-17, about 7.6
        // microseconds, so the expected value of the first case is close to 0.067 but not equal to
        // it. A SecondsBetween that only subtracted 123 from 190 milliseconds would fail.
        EXPECT_EQ(Main::SecondsBetween(c.from, c.to), expected) << c.to.day << " " << c.to.millisecond;
    }
}

}  // namespace
}  // namespace game
