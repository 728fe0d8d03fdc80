// The auto-play settings window: the setting string read and written back,
// a malformed string, and "changeautostate" against the default game with the
// login answer's item 55.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "battle/AutoWindow.h"
#include "battle/CharAutoSkillSlot.h"
#include "battle/StageAutoRepeatSlot.h"
#include "battle/StageAutoSlot.h"
#include "core/Main.h"
#include "core/MainScene.h"
#include "core/ScenarioPlayer.h"
#include "harness/ClientHarness.h"
#include "platform/DeviceId.h"
#include "server/Fault.h"
#include "server/game/BattleCommands.h"
#include "server/game/DefaultGame.h"
#include "widgets/Slider.h"
#include "widgets/Toggle.h"

namespace game {
namespace {

// Ten items, each closed by a semicolon: the first holds three numbers and the other nine hold
// four. The closing semicolon of the last item belongs to the format, and the validity cases at
// the end refuse the same text without it.
constexpr char kAllOff[] = "0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;";

class AutoWindowTest : public ::testing::Test {
protected:
    // Static because the default initializer of client calls it while the fixture is still being
    // built.
    static harness::ClientHarnessOptions Options() {
        harness::ClientHarnessOptions options;
        options.deliverSignIns = true;
        return options;
    }
    // The members are built before this body runs. The game is installed on the client's server
    // ahead of the first step, and the window pointer is read from Main only after that step.
    // Tests check it for null themselves, since a constructor cannot use the ASSERT macros.
    AutoWindowTest() {
        game.Install(client.server());
        client.Step();
        window = Main::m_AutoWindow;
    }

    // A failed ASSERT in here returns from this helper only, so the calling test runs on after a
    // failed login and has to make its own checks.
    void SignInToTheLobby() {
        auto* player = client.main().gameObject().AddComponent<ScenarioPlayer>();
        ASSERT_TRUE(player->Play(ScenarioPlayer::kReturning, [](const std::string&) {}));
        // Finished only means the scenario has ended, well or badly. The goal is therefore checked
        // separately, with the scenario's outcome as the failure message.
        ASSERT_TRUE(client.StepUntil([player] { return player->finished(); }, 20000));
        ASSERT_TRUE(player->reachedGoal()) << player->outcome();
    }

    // A returning player whose settings are all off, with the window open.
    void SignInWithAllOffAndOpenTheWindow() {
        // Edits a copy and hands it back through SetPlayer. This must happen before the login,
        // because the login answer is what brings autoState to the window, and the account id must
        // be this client's device id for the returning player to be found.
        devserver::DevPlayer known = game.player();
        known.accountId = client.scene().deviceId().Get();
        known.nickname = "Returning";
        known.battle.autoState = kAllOff;
        game.SetPlayer(known);
        SignInToTheLobby();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(client.Tap(AutoWindow::kOpenButtonId));
    }

    // Keeps the order of the client's request list, so a test can check which state was sent first
    // as well as how many were sent.
    std::vector<std::string> SentAutoStates() const {
        std::vector<std::string> sent;
        for (const auto& request : client.Requests()) {
            if (request.command() == "changeautostate") sent.push_back(request.Value("AutoState"));
        }
        return sent;
    }

    int AutoStateRequests() const {
        int count = 0;
        for (const auto& request : client.Requests()) count += request.command() == "changeautostate" ? 1 : 0;
        return count;
    }

    // Declared before client so that it is destroyed after it: the client's server has this game
    // installed for its whole life.
    devserver::DefaultGame game;
    harness::ClientHarness client{Options()};
    AutoWindow* window = nullptr;
};

TEST_F(AutoWindowTest, SettingStringsReadBackAsWritten) {
    ASSERT_NE(window, nullptr);
    // The results are compared as text, so fractions such as 0.5 and 0.25 must be written back
    // with exactly the digits they were read from. In the second string they stand only in the
    // fourth place of an item.
    const char* strings[] = {
        kAllOff,
        "1,0,1;0,1,0,0;1,0,1,0.5;0,0,0,0;1,1,1,1;0,1,0,0.1;0,0,1,0.25;0,0,0,0;1,0,0,0.75;0,0,0,0;",
    };
    for (const char* text : strings) {
        window->LoadServerSetting(text);
        EXPECT_EQ(window->GetCurStateString(), text);
        EXPECT_EQ(window->m_SaveSettingStr, text);
    }
    window->LoadServerSetting("");  // nothing happens
    EXPECT_EQ(window->m_SaveSettingStr, strings[1]);
}

TEST_F(AutoWindowTest, AMalformedItemStopsTheReadingThere) {
    ASSERT_NE(window, nullptr);
    // Gives a known base. A reading that stops early leaves the later values as they were, so any
    // switch found on below must come from the malformed string.
    window->LoadServerSetting(kAllOff);
    // Item 1's second switch is not a number: item 0 applies, item 1's first switch too, nothing after.
    window->LoadServerSetting("1,1,1;1,x,1,1;1,1,1,1;");
    EXPECT_EQ(window->GetCurStateString(), "1,1,1;1,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;");
    // A skill row with too few items sets what it has and stops.
    window->LoadServerSetting("0,0,0;0,0,0,0;1,1;1,1,1,1;");
    // Item 2 is the first princess skill row. Its "1,1" turns on two switches and then ends the
    // reading, so the "1,1,1,1" meant for the second row never arrives and that row keeps the off
    // state from the loads before.
    EXPECT_TRUE(window->m_PrincessAutoSkillSlot[0]->m_AutoToggle[1]->value());
    EXPECT_FALSE(window->m_PrincessAutoSkillSlot[1]->m_AutoToggle[0]->value());
}

TEST_F(AutoWindowTest, ASwitchSavesAtOnceAndTheNextLoginShowsTheSavedSettings) {
    devserver::DevPlayer known = game.player();
    known.accountId = client.scene().deviceId().Get();
    known.nickname = "Returning";
    // Only the first number of item 1 is on. It belongs to the first stage repeat slot, whose
    // toggle is checked after the login.
    known.battle.autoState = "0,0,0;1,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;";
    game.SetPlayer(known);
    SignInToTheLobby();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->m_SaveSettingStr, known.battle.autoState);  // login item 55
    EXPECT_TRUE(window->m_StageAutoRepeatSlot[0]->m_AutoToggle->value());

    ASSERT_TRUE(client.Tap(AutoWindow::kOpenButtonId));
    EXPECT_TRUE(window->m_isVisible);
    ASSERT_TRUE(client.Tap(AutoWindow::kFirstAutoSlotId));  // normal-stage auto battle on: saves at once
    // The window closes by itself once the save is answered, so waiting for it also ensures that
    // the server holds the new state before it is read below.
    EXPECT_TRUE(client.StepUntil([this] { return !window->m_isVisible; }, 600));
    const std::string saved = "1,0,0;1,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;";
    EXPECT_EQ(game.player().battle.autoState, saved);
    EXPECT_EQ(window->m_SaveSettingStr, saved);
    // Exactly one request: applying the login's settings to the switches must not itself count as
    // a change to save.
    EXPECT_EQ(AutoStateRequests(), 1);

    // The save button with nothing changed sends nothing; an unsaved slider change is dropped on close.
    ASSERT_TRUE(client.Tap(AutoWindow::kOpenButtonId));
    ASSERT_TRUE(client.Tap(AutoWindow::kSaveButtonId));
    // Moves the slider directly and without a save, so the shown state now differs from
    // m_SaveSettingStr. Closing must bring the saved value back.
    window->m_CharAutoSkillSlot[2]->m_UseTimingSlider->SetValue(0.5f);
    ASSERT_TRUE(client.Tap(AutoWindow::kCloseButtonId));
    // Gives a wrongly started save time to go out; without these steps the count below could pass
    // too early.
    client.StepUntilIdle(300);
    EXPECT_EQ(AutoStateRequests(), 1);
    EXPECT_EQ(window->GetCurStateString(), saved);
}

TEST_F(AutoWindowTest, ASwitchClickedWhileTheFirstSaveIsOutIsSavedAfterItsAnswer) {
    SignInWithAllOffAndOpenTheWindow();
    ASSERT_NE(window, nullptr);
    // Holds back the answer to the first save for 300 ms, which opens the gap in which the second
    // switch is tapped. The three steps after the first tap let its request leave before that.
    client.server().InjectFault(devserver::Fault::Delay(std::chrono::milliseconds(300)));
    ASSERT_TRUE(client.Tap(AutoWindow::kFirstAutoSlotId));  // normal-stage auto battle on
    client.Step(3);
    ASSERT_TRUE(client.Tap(AutoWindow::kFirstAutoRepeatSlotId));  // and stage repeat on, while the first save is out
    ASSERT_TRUE(client.StepUntilIdle());

    const std::string first = "1,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;";
    // Each request carries the whole state and not just the change, so the second string repeats
    // the first switch and adds item 1's.
    const std::string second = "1,0,0;1,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;";
    const std::vector<std::string> sent = SentAutoStates();
    // Comparing the full list proves the order and also that no third request followed.
    EXPECT_EQ(sent, (std::vector<std::string>{first, second}));
    EXPECT_EQ(game.player().battle.autoState, second);
    EXPECT_EQ(window->m_SaveSettingStr, second);
    // The first answer left the newer switch shown; the second closed the window.
    EXPECT_EQ(window->GetCurStateString(), second);
    EXPECT_FALSE(window->m_isVisible);
}

TEST_F(AutoWindowTest, ASwitchTurnedBackWhileItsSaveIsOutIsSavedBackAfterItsAnswer) {
    SignInWithAllOffAndOpenTheWindow();
    ASSERT_NE(window, nullptr);
    client.server().InjectFault(devserver::Fault::Delay(std::chrono::milliseconds(300)));
    ASSERT_TRUE(client.Tap(AutoWindow::kFirstAutoSlotId));  // on
    client.Step(3);
    ASSERT_TRUE(client.Tap(AutoWindow::kFirstAutoSlotId));  // and off again, while the save is out
    ASSERT_TRUE(client.StepUntilIdle());

    const std::string on = "1,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;";
    const std::vector<std::string> sent = SentAutoStates();
    // The switches end where they began, yet a second request is needed because the first has
    // already told the server "on". Comparing only with the state from before the first tap would
    // find no change and leave the server with the wrong setting.
    EXPECT_EQ(sent, (std::vector<std::string>{on, kAllOff}));
    EXPECT_EQ(game.player().battle.autoState, kAllOff);
    EXPECT_EQ(window->m_SaveSettingStr, kAllOff);
    EXPECT_EQ(window->GetCurStateString(), kAllOff);
}

TEST(BattleCommandsTest, RefusesStringsThatAreNotTenNumberItems) {
    struct Case {
        std::string state;
        bool valid;
    };
    // After the two good strings come no items, one item, eleven items, a missing last semicolon,
    // an ampersand in place of a comma, and a long run of zeros. The last has ten semicolons,
    // which shows that counting them is not enough.
    const Case cases[] = {{kAllOff, true},
                          {"1,0,1;0,1,0,0;1,0,1,0.5;0,0,0,0;1,1,1,1;0,1,0,0.1;0,0,1,0.25;0,0,0,0;1,0,0,0.75;0,0,0,0;", true},
                          {"", false},
                          {"0,0,0;", false},
                          {std::string(kAllOff) + "0;", false},
                          {"0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0", false},
                          {"0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0&0;", false},
                          {std::string(300, '0') + ";;;;;;;;;;", false}};
    for (const Case& c : cases) EXPECT_EQ(devserver::BattleCommands::isAutoStateValid(c.state), c.valid) << c.state;
}

}  // namespace
}  // namespace game
