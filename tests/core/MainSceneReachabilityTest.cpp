// Every built window opened over the real scene through the control that
// opens it for the player, and the services the scene hands to the lobby.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "activities/AchievementListWindow.h"
#include "activities/EventCodeWindow.h"
#include "activities/FarmWindow.h"
#include "activities/LevelBonusWindow.h"
#include "activities/PasswordChestWindowManager.h"
#include "activities/QuestWindow.h"
#include "activities/ScoreWindow.h"
#include "activities/TicketMakerWindow.h"
#include "activities/TicketMiningManager.h"
#include "core/LobbyWindowManager.h"
#include "core/Main.h"
#include "harness/ClientHarness.h"
#include "platform/PlatformSignIn.h"
#include "raids/AzitMapWindow.h"
#include "raids/DefenseTownWindow.h"
#include "raids/PvPWindow.h"
#include "raids/RaidTypeRankingWindow.h"
#include "social/ChangeNickName.h"
#include "social/ChatWindow.h"
#include "social/ClanWindow.h"
#include "social/FriendListWindow.h"
#include "social/MailBoxWindow.h"
#include "ui/OptionWindow.h"
#include "stage/PauseWindow.h"
#include "stage/Stage.h"
#include "stage/StageWindowManager.h"
#include "stage/WorldMapWindow.h"
#include "ui/ScreenTouchEffectManager.h"
#include "union/UnionAzitMapWindow.h"
#include "union/UnionRaidMapWindow.h"

namespace game {
namespace {

struct Opener {
    const char* window;
    int control;  // the UI id of the button that opens it
    std::function<bool()> shown;
};

// Each window opens through its control on a fresh scene showing the screen that holds the control.
template <std::size_t N>
void ExpectEachOpens(const Opener (&openers)[N], void (*showScreen)()) {
    for (const Opener& opener : openers) {
        SCOPED_TRACE(opener.window);
        harness::ClientHarness h;
        h.Step();
        showScreen();
        h.Step();
        ASSERT_FALSE(opener.shown());
        EXPECT_TRUE(h.Tap(opener.control)) << opener.control;
        h.Step(2);
        EXPECT_TRUE(opener.shown());
    }
}

TEST(MainScene_ReachabilityTest, EveryBuiltWindowOpensThroughItsControl) {
    const Opener openers[] = {
        {"OptionWindow", 6105, [] { return Main::m_OptionWindow->m_isVisible; }},
        {"OptionWindow (top button)", 6187, [] { return Main::m_OptionWindow->m_isVisible; }},
        {"FriendListWindow", 6106, [] { return Main::m_FriendListWindow->m_isVisible; }},
        {"QuestWindow", 6107, [] { return Main::m_QuestWindow->m_isVisible; }},
        {"ScoreWindow", 6110, [] { return Main::m_ScoreWindow->m_isVisible; }},
        {"MailBoxWindow", 6114, [] { return Main::m_MailBoxWindow->m_isVisible; }},
        {"PasswordChestWindowManager", 6118, [] { return Main::m_PasswordChestWindowManager->m_isVisible; }},
        {"ClanWindow", 6119, [] { return Main::m_ClanWindow->m_isVisible; }},
        {"EventCodeWindow", 6159, [] { return Main::m_EventCodeWindow->m_isVisible; }},
        {"ChatWindow", 6181, [] { return Main::m_ChatWindow->m_isVisible; }},
        {"FarmWindow", 6182, [] { return Main::m_FarmWindow->m_isVisible; }},
        {"LevelBonusWindow", LevelBonusWindow::kLobbyButtonId, [] { return Main::m_LevelBonusWindow->m_isVisible; }},
        {"AchievementListWindow", AchievementListWindow::kLobbyButtonId,
         [] { return Main::m_AchievementListWindow->m_isVisible; }},
        {"TicketMakerWindow", TicketMakerWindow::kLobbyButtonId, [] { return Main::m_TicketMakerWindow->m_isVisible; }},
        {"TicketMiningManager", TicketMiningManager::kOpenButtonId,
         [] { return Main::m_TicketMiningManager->m_isVisible; }},
        {"ChangeNickName", ChangeNickName::kOpenButtonId, [] { return Main::m_ChangeNickName->m_isVisible; }},
    };
    ExpectEachOpens(openers, [] { Main::m_LobbyWindowManager->OpenWindow(); });
}

TEST(MainScene_ReachabilityTest, TheLobbysPlatformButtonsReachTheSignInService) {
    harness::ClientHarness h;
    h.Step();
    Main::m_LobbyWindowManager->OpenWindow();
    h.Step();
    ASSERT_TRUE(h.Tap(LobbyWindowManager::kGooglePlayButtonId));
    h.StepSeconds(0.3);
    const int attempts = h.signIn().signInAttempts();
    ASSERT_TRUE(h.Tap(LobbyWindowManager::kGooglePlayAchButtonId));
    EXPECT_EQ(h.signIn().signInAttempts(), attempts + 1);
    h.DeliverSignIns();
    ASSERT_TRUE(h.signIn().IsSignedIn());
    ASSERT_TRUE(h.Tap(LobbyWindowManager::kGooglePlayAchButtonId));
    EXPECT_EQ(h.signIn().achievementsShown(), 1);
    ASSERT_TRUE(h.Tap(LobbyWindowManager::kGooglePlayRankingButtonId));
    EXPECT_EQ(h.signIn().leaderboardShown(), 1);
}

TEST(MainScene_ReachabilityTest, TheTouchEffectIsPlacedWithItsEffect) {
    harness::ClientHarness h;
    h.Step();
    engine::SceneObject* managerObject = h.ObjectOf("ScreenTouchEffectManager");
    ASSERT_NE(managerObject, nullptr);
    ScreenTouchEffectManager* manager = managerObject->GetComponent<ScreenTouchEffectManager>();
    // The effect the manager plays exists in the scene and returns to the pool once played.
    engine::SceneObject* effect = manager->GetEmptyEffect();
    ASSERT_NE(effect, nullptr);
    effect->SetActive(true);
    h.StepSeconds(1);
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_EQ(manager->GetEmptyEffect(), effect);
}

TEST(MainScene_ReachabilityTest, TheInvitationLinkComesFromTheConfiguration) {
    harness::ClientHarnessOptions options;
    options.friendInviteUrl = "https://invite.example/join";
    harness::ClientHarness h(options);
    h.Step();
    EXPECT_EQ(Main::m_FriendListWindow->m_InviteLink, "https://invite.example/join");
}

TEST(MainScene_ReachabilityTest, TheWorldMapsModeButtonsOpenTheirWindows) {
    const Opener openers[] = {
        {"DefenseTownWindow", WorldMapWindow::kRaidButtonId, [] { return Main::m_DefenseTownWindow->m_isVisible; }},
        {"PvPWindow", WorldMapWindow::kPvPButtonId, [] { return Main::m_PvPWindow->m_isVisible; }},
        {"AzitMapWindow", WorldMapWindow::kAzitButtonId, [] { return Main::m_AzitMapWindow->m_isVisible; }},
        {"UnionAzitMapWindow", WorldMapWindow::kUnionAzitButtonId,
         [] { return Main::m_UnionAzitMapWindow->m_isVisible; }},
        {"UnionRaidMapWindow", WorldMapWindow::kUnionRaidButtonId,
         [] { return Main::m_UnionRaidMapWindow->m_isVisible; }},
    };
    ExpectEachOpens(openers, [] { Main::m_WorldMapWindow->OpenWindow(); });
}

TEST(MainScene_ReachabilityTest, ThePausesGoBackReturnsToTheModesWindow) {
    struct Back {
        StageType type;
        std::function<bool()> shown;
    };
    const Back backs[] = {
        {StageType::Raid, [] { return Main::m_DefenseTownWindow->m_isVisible; }},
        {StageType::Azit, [] { return Main::m_AzitMapWindow->m_isVisible; }},
        {StageType::TestAzit, [] { return Main::m_AzitMapWindow->m_isVisible; }},
        {StageType::UnionBattle, [] { return Main::m_UnionAzitMapWindow->m_isVisible; }},
        {StageType::TestUnionBattle, [] { return Main::m_UnionAzitMapWindow->m_isVisible; }},
    };
    for (const Back& back : backs) {
        SCOPED_TRACE(static_cast<int>(back.type));
        harness::ClientHarness h;
        h.Step();
        Main::m_Stage->m_StageType = back.type;
        Main::m_PauseWindow->OpenWindow();
        h.Step();
        ASSERT_FALSE(back.shown());
        EXPECT_TRUE(h.Tap(PauseWindow::kGoBackButtonId));
        h.Step(2);
        EXPECT_TRUE(back.shown());
    }
}

TEST(MainScene_ReachabilityTest, TheConquestLayoutsOpenTheAttackerRanking) {
    harness::ClientHarness h;
    h.Step();
    Main::m_StageWindowManager->SetLayout(StageLayout::UnionRaid);
    EXPECT_TRUE(Main::m_RaidTypeRankingWindow->m_isVisible);
    Main::m_StageWindowManager->SetLayout(StageLayout::PvP);
    EXPECT_FALSE(Main::m_RaidTypeRankingWindow->m_isVisible);
    Main::m_StageWindowManager->SetLayout(StageLayout::Azit);
    EXPECT_TRUE(Main::m_RaidTypeRankingWindow->m_isVisible);
    Main::m_StageWindowManager->SetLayout(StageLayout::Normal);
    EXPECT_FALSE(Main::m_RaidTypeRankingWindow->m_isVisible);
}

}  // namespace
}  // namespace game
