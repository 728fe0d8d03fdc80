// Every built window opened over the real scene through the control that
// opens it for the player, and the services the scene hands to the lobby.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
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
#include "data/CharacterManager.h"
#include "heroes/CharCardInfoSlot.h"
#include "heroes/CharCardWindow.h"
#include "heroes/CharDefaultGradeUpWindow.h"
#include "heroes/CharEnchantWindow.h"
#include "heroes/CharListWindow.h"
#include "heroes/CharPointSettingWindow.h"
#include "heroes/EnchantOptionWindow.h"
#include "heroes/EquipEnchantWindow.h"
#include "heroes/INNWindowManager.h"
#include "heroes/SellCharWindow.h"
#include "heroes/SpecialSummonWindow.h"
#include "heroes/SummonWindowManager.h"
#include "items/EquipListWindow.h"
#include "items/EquipMakingWindow.h"
#include "items/EquipSlotWindow.h"
#include "items/EquipWindow.h"
#include "items/MakingWindow.h"
#include "items/MaterialInvenWindow.h"
#include "items/RuneMakeWindow.h"
#include "items/RuneSettingWindow.h"
#include "items/ShopWindow.h"
#include "activities/SeedListWindow.h"
#include "raids/LogbridgeWindow.h"
#include "raids/RandomRaidMapWindow.h"
#include "social/Clan_ClanList_Window.h"
#include "social/Clan_CreateClan_Window.h"
#include "social/Clan_MyClanInfo_Window.h"
#include "social/OtherFriendListWindow.h"
#include "social/SearchFriendListWindow.h"
#include "stage/DayDungeonWindow.h"
#include "stage/InfinityDungeonWindow.h"
#include "engine/Runtime.h"
#include "ui/WindowBase.h"
#include "union/UnionWindow.h"
#include "union/Union_UnionList_Window.h"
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
#include "widgets/Button.h"

namespace game {
namespace {

// One row of a table: a button and the check that its window is open. The check is a function, not
// a stored pointer, because each row runs on a new client and Main's pointers have to be read at
// that moment.
struct Opener {
    // Serves as the trace label and, up to the first space, as the window's object name in the
    // inventory test at the end. A note may follow the name after a space, as in the second
    // OptionWindow row.
    const char* window;
    int control;  // the UI id of the button that opens it
    std::function<bool()> shown;
};

// Each window opens through its control on a fresh scene showing the screen that holds the control.
void ExpectEachOpens(const std::vector<Opener>& openers, void (*showScreen)()) {
    // A new client for each row keeps a window left open by one row from covering another window
    // or from passing the next row's check.
    for (const Opener& opener : openers) {
        SCOPED_TRACE(opener.window);
        harness::ClientHarness h;
        // Lets the new scene run a frame before showScreen uses the windows through Main.
        h.Step();
        showScreen();
        h.Step();
        // Proves that the tap makes the difference. A window already open would pass the last
        // check without any working button. Because this is an ASSERT, a failure here leaves the
        // helper and the remaining rows are not run.
        ASSERT_FALSE(opener.shown());
        // An EXPECT, so a missed tap is reported together with the state of the window, and the
        // next rows still run.
        EXPECT_TRUE(h.Tap(opener.control)) << opener.control;
        // The window has two frames to open, so one that appears a frame after the tap is accepted
        // too.
        h.Step(2);
        EXPECT_TRUE(opener.shown());
    }
}

// The lobby's controls and the windows they open.
const std::vector<Opener>& LobbyOpeners() {
    // Built on the first call and kept, since both the opening test and the inventory test read
    // it. The lambdas capture nothing and look up Main's pointer when called, so the table stays
    // valid across clients. To cover a new lobby button, add a row here; the inventory then counts
    // its window as opened.
    static const std::vector<Opener> openers = {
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
        {"SummonWindowManager", 6101, [] { return Main::m_SummonWindowManager->m_isVisible; }},
        {"CharListWindow", 6102, [] { return Main::m_CharListWindow->m_isVisible; }},
        {"INNWindowManager", 6103, [] { return Main::m_INNWindowManager->m_isVisible; }},
        {"MakingWindow", 6104, [] { return Main::m_MakingWindow->m_isVisible; }},
        {"ShopWindow", 6108, [] { return Main::m_ShopWindow->m_isVisible; }},
        {"WorldMapWindow", 6109, [] { return Main::m_WorldMapWindow->m_isVisible; }},
        {"EquipWindow", 6112, [] { return Main::m_EquipWindow->m_isVisible; }},
        {"MaterialInvenWindow", 6115, [] { return Main::m_MaterialInvenWindow->m_isVisible; }},
        {"LogbridgeWindow", 6117, [] { return Main::m_LogbridgeWindow->m_isVisible; }},
        {"SpecialSummonWindow", 6188, [] { return Main::m_SpecialSummonWindow->m_isVisible; }},
        {"InfinityDungeonWindow", 6189, [] { return Main::m_InfinityDungeonWindow->m_isVisible; }},
        {"DayDungeonWindow", 6190, [] { return Main::m_DayDungeonWindow->m_isVisible; }},
        {"RuneMakeWindow", 6191, [] { return Main::m_RuneMakeWindow->m_isVisible; }},
        {"UnionWindow", 6192, [] { return Main::m_UnionWindow->m_isVisible; }},
        {"RandomRaidMapWindow", 6195, [] { return Main::m_RandomRaidMapWindow->m_isVisible; }},
    };
    return openers;
}

TEST(MainScene_ReachabilityTest, EveryBuiltWindowOpensThroughItsControl) {
    // The lambda captures nothing and so converts to the plain function pointer that
    // ExpectEachOpens takes. The lobby is opened directly, without going through the sign-in flow.
    ExpectEachOpens(LobbyOpeners(), [] { Main::m_LobbyWindowManager->OpenWindow(); });
}

// Windows one step further: their control sits in a window the lobby opens.
struct SecondOpener {
    // Must be exactly the object name: the inventory test does not cut a note off these rows as it
    // does for Opener rows.
    const char* window;
    int lobbyControl;  // opens the window that holds the control
    // Tapped second, and has to be reachable in the window that lobbyControl opened.
    int control;
    std::function<bool()> shown;
};

const std::vector<SecondOpener>& SecondOpeners() {
    // Two rows may share both controls. Tapping 6112 and then 6711 opens the slot window and the
    // making window, and each row checks one of the two.
    static const std::vector<SecondOpener> openers = {
        {"EquipListWindow", 6102, CharListWindow::kEquipListButtonId, [] { return Main::m_EquipListWindow->m_isVisible; }},
        {"SellCharWindow", 6103, INNWindowManager::kSellButtonId, [] { return Main::m_SellCharWindow->m_isVisible; }},
        {"SearchFriendListWindow", 6106, FriendListWindow::kSearchButtonId,
         [] { return Main::m_SearchFriendListWindow->m_isVisible; }},
        {"OtherFriendListWindow", 6106, FriendListWindow::kRequestsButtonId,
         [] { return Main::m_OtherFriendListWindow->m_isVisible; }},
        {"EquipSlotWindow", 6112, 6711, [] { return Main::m_EquipSlotWindow->m_isVisible; }},
        {"EquipMakingWindow", 6112, 6711, [] { return Main::m_EquipMakingWindow->m_isVisible; }},
        {"Clan_ClanList_Window", 6119, 5412, [] { return Main::m_Clan_ClanList_Window->m_isVisible; }},
        {"Clan_CreateClan_Window", 6119, Clan_MyClanInfo_Window::kOpenCreateButtonId,
         [] { return Main::m_Clan_CreateClan_Window->m_isVisible; }},
        {"SeedListWindow", 6182, FarmWindow::kSelectSeedButtonId, [] { return Main::m_SeedListWindow->m_isVisible; }},
        {"Union_UnionList_Window", 6192, 15412, [] { return Main::m_Union_UnionList_Window->m_isVisible; }},
    };
    return openers;
}

TEST(MainScene_ReachabilityTest, TheWindowsTheLobbyOpensOpenTheirOwnWindows) {
    // The same scheme as ExpectEachOpens with one more tap in between, again on a new client for
    // each row.
    for (const SecondOpener& opener : SecondOpeners()) {
        SCOPED_TRACE(opener.window);
        harness::ClientHarness h;
        h.Step();
        Main::m_LobbyWindowManager->OpenWindow();
        h.Step();
        // An ASSERT, because without the first window the second control cannot be reached and a
        // later failure would point at the wrong button.
        ASSERT_TRUE(h.Tap(opener.lobbyControl));
        h.Step(3);
        // Checked after the first tap, so a window that opens together with its parent fails here.
        // Such a window belongs in ReachedOtherwise, where SummoningWindowManager is listed as
        // opened with SummonWindowManager.
        ASSERT_FALSE(opener.shown());
        EXPECT_TRUE(h.Tap(opener.control)) << opener.control;
        h.Step(3);
        EXPECT_TRUE(opener.shown());
    }
}

TEST(MainScene_ReachabilityTest, TheLobbysPlatformButtonsReachTheSignInService) {
    harness::ClientHarness h;
    h.Step();
    Main::m_LobbyWindowManager->OpenWindow();
    h.Step();
    // Brings up the buttons that the next taps need; the short wait after it gives them time to
    // become tappable.
    ASSERT_TRUE(h.Tap(LobbyWindowManager::kGooglePlayButtonId));
    h.StepSeconds(0.3);
    // Taken as a baseline because the client may already have tried to sign in by itself. Only the
    // change caused by the next tap is checked.
    const int attempts = h.signIn().signInAttempts();
    // Without a signed-in account this button starts a sign-in instead of showing the
    // achievements. The same button is tapped again below once the account is there.
    ASSERT_TRUE(h.Tap(LobbyWindowManager::kGooglePlayAchButtonId));
    EXPECT_EQ(h.signIn().signInAttempts(), attempts + 1);
    // This client is built with default options, without deliverSignIns, so the test completes the
    // pending sign-in by hand.
    h.DeliverSignIns();
    ASSERT_TRUE(h.signIn().IsSignedIn());
    ASSERT_TRUE(h.Tap(LobbyWindowManager::kGooglePlayAchButtonId));
    // Two taps but one showing: the first tap was spent on signing in, and completing that sign-in
    // did not open the achievements by itself.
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
    // Switching the object on stands in for a touch. Nothing in the test switches it off again, so
    // the inactive state checked after a second is the effect's own doing.
    effect->SetActive(true);
    h.StepSeconds(1);
    EXPECT_FALSE(effect->activeSelf());
    // Getting the same object back shows that the pool reuses a finished effect.
    EXPECT_EQ(manager->GetEmptyEffect(), effect);
}

TEST(MainScene_ReachabilityTest, TheInvitationLinkComesFromTheConfiguration) {
    harness::ClientHarnessOptions options;
    // Set before the client is constructed, because the options are handed over in its
    // constructor.
    options.friendInviteUrl = "https://invite.example/join";
    harness::ClientHarness h(options);
    h.Step();
    EXPECT_EQ(Main::m_FriendListWindow->m_InviteLink, "https://invite.example/join");
}

// The world map's mode buttons and the windows they open.
const std::vector<Opener>& WorldMapOpeners() {
    // Holds the modes that have their own button on the world map. The inventory test reads this
    // table too, so a row here counts its window as opened.
    static const std::vector<Opener> openers = {
        {"DefenseTownWindow", WorldMapWindow::kRaidButtonId, [] { return Main::m_DefenseTownWindow->m_isVisible; }},
        {"PvPWindow", WorldMapWindow::kPvPButtonId, [] { return Main::m_PvPWindow->m_isVisible; }},
        {"AzitMapWindow", WorldMapWindow::kAzitButtonId, [] { return Main::m_AzitMapWindow->m_isVisible; }},
        {"UnionAzitMapWindow", WorldMapWindow::kUnionAzitButtonId,
         [] { return Main::m_UnionAzitMapWindow->m_isVisible; }},
        {"UnionRaidMapWindow", WorldMapWindow::kUnionRaidButtonId,
         [] { return Main::m_UnionRaidMapWindow->m_isVisible; }},
    };
    return openers;
}

TEST(MainScene_ReachabilityTest, TheWorldMapsModeButtonsOpenTheirWindows) {
    // Opens the map directly; the lobby button that leads to it has its own row in LobbyOpeners.
    ExpectEachOpens(WorldMapOpeners(), [] { Main::m_WorldMapWindow->OpenWindow(); });
}

TEST(MainScene_ReachabilityTest, ThePausesGoBackReturnsToTheModesWindow) {
    // Pairs a battle type with the window that going back from it must show.
    struct Back {
        StageType type;
        std::function<bool()> shown;
    };
    // A test battle returns to the same window as the real one: Azit and TestAzit both lead to
    // AzitMapWindow, and the two union battle types both lead to UnionAzitMapWindow.
    const Back backs[] = {
        {StageType::Raid, [] { return Main::m_DefenseTownWindow->m_isVisible; }},
        {StageType::Azit, [] { return Main::m_AzitMapWindow->m_isVisible; }},
        {StageType::TestAzit, [] { return Main::m_AzitMapWindow->m_isVisible; }},
        {StageType::UnionBattle, [] { return Main::m_UnionAzitMapWindow->m_isVisible; }},
        {StageType::TestUnionBattle, [] { return Main::m_UnionAzitMapWindow->m_isVisible; }},
    };
    for (const Back& back : backs) {
        // The type is traced as its number, so a failing row is found by the enumerator's value
        // and not by a name.
        SCOPED_TRACE(static_cast<int>(back.type));
        harness::ClientHarness h;
        h.Step();
        // The type is set by hand and no battle is started. It has to be in place before the pause
        // window opens and before the button is tapped, since the way back depends on it.
        Main::m_Stage->m_StageType = back.type;
        Main::m_PauseWindow->OpenWindow();
        h.Step();
        // Rules out that opening the pause window already showed the mode's window.
        ASSERT_FALSE(back.shown());
        EXPECT_TRUE(h.Tap(PauseWindow::kGoBackButtonId));
        h.Step(2);
        EXPECT_TRUE(back.shown());
    }
}

TEST(MainScene_ReachabilityTest, TheConquestLayoutsOpenTheAttackerRanking) {
    harness::ClientHarness h;
    h.Step();
    // The layouts alternate between showing and hiding the ranking: UnionRaid shows it, PvP hides
    // it, Azit shows it, Normal hides it. Each check therefore needs a real change from the one
    // before, and a layout that did nothing would fail. No frame is stepped, so SetLayout must act
    // at once.
    Main::m_StageWindowManager->SetLayout(StageLayout::UnionRaid);
    EXPECT_TRUE(Main::m_RaidTypeRankingWindow->m_isVisible);
    Main::m_StageWindowManager->SetLayout(StageLayout::PvP);
    EXPECT_FALSE(Main::m_RaidTypeRankingWindow->m_isVisible);
    Main::m_StageWindowManager->SetLayout(StageLayout::Azit);
    EXPECT_TRUE(Main::m_RaidTypeRankingWindow->m_isVisible);
    Main::m_StageWindowManager->SetLayout(StageLayout::Normal);
    EXPECT_FALSE(Main::m_RaidTypeRankingWindow->m_isVisible);
}

// The hero card's detail buttons and the growth windows they open, for a hero
// at the level the button asks (below the cap, or at level 100).
struct CardOpener {
    const char* window;
    // A pointer to member names a button field without needing a card. The table can be built
    // once, and each row applies it to the card of its own client.
    widgets::Button* CharCardInfoSlot::*button;
    // Picks the hero's level for the click: true gives level 100 of 100, false gives level 1 of
    // 100.
    bool atTheCap;
    std::function<bool()> shown;
};

const std::vector<CardOpener>& HeroCardOpeners() {
    // The two enchant windows for options and equipment are asked for at the cap; the other four
    // rows use a hero below it.
    static const std::vector<CardOpener> openers = {
        {"CharEnchantWindow", &CharCardInfoSlot::m_EnchantBtn, false, [] { return Main::m_CharEnchantWindow->m_isVisible; }},
        {"EnchantOptionWindow", &CharCardInfoSlot::m_EnchantOptionBtn, true,
         [] { return Main::m_EnchantOptionWindow->m_isVisible; }},
        {"EquipEnchantWindow", &CharCardInfoSlot::m_EquipEnchantBtn, true,
         [] { return Main::m_EquipEnchantWindow->m_isVisible; }},
        {"CharDefaultGradeUpWindow", &CharCardInfoSlot::m_DefaultGradeUpBtn, false,
         [] { return Main::m_CharDefaultGradeUpWindow->m_isVisible; }},
        {"CharPointSettingWindow", &CharCardInfoSlot::m_CharPointSettingBtn, false,
         [] { return Main::m_CharPointSettingWindow->m_isVisible; }},
        {"RuneSettingWindow", &CharCardInfoSlot::m_RuneSettingBtn, false, [] { return Main::m_RuneSettingWindow->m_isVisible; }},
    };
    return openers;
}

TEST(MainScene_ReachabilityTest, TheHeroCardsButtonsOpenTheGrowthWindows) {
    for (const CardOpener& opener : HeroCardOpeners()) {
        SCOPED_TRACE(opener.window);
        harness::ClientHarness h;
        h.Step();
        Main::m_LobbyWindowManager->OpenWindow();
        h.Step();
        // The hero is made by hand with the few fields set here and put in the inventory before
        // the card opens on it, so the card shows a hero the player owns.
        auto hero = std::make_shared<CharInvenData>();
        hero->m_UniqueIndex = 901;
        hero->m_CharIndex = 11;
        hero->m_CurGrade = 1;
        Main::m_CharacterManager->AddInvenChar(hero);
        Main::m_CharCardWindow->OpenWindow(hero, false, false);
        h.Step();
        // The card comes from this row's client and must not be kept beyond the loop body, where
        // that client is destroyed.
        CharCardInfoSlot& card = *Main::m_CharCardWindow->m_CharCardInfoSlot;
        // Written after the card has opened and a frame has passed, so that opening it cannot
        // replace these levels. With atTheCap the level equals the maximum, 100 of 100; otherwise
        // it is 1 of 100.
        card.m_iMaxLevel = 100;
        card.m_iLevel = opener.atTheCap ? 100 : 1;
        // The click that follows goes straight to the button object instead of through Tap, so
        // this test covers what the button does and not whether it can be touched on screen.
        ASSERT_FALSE(opener.shown());
        (card.*opener.button)->Click();
        h.Step(2);
        EXPECT_TRUE(opener.shown());
    }
}

// The windows of the scene that no fixed control opens, each with the way the
// player reaches it.  Every other window is opened above through its control.
const std::map<std::string, const char*>& ReachedOtherwise() {
    // The key must equal the window's object name in the scene. The text is for the reader and no
    // check reads it. A name entered twice goes unnoticed, because a map keeps the first entry and
    // drops the second.
    static const std::map<std::string, const char*> windows = {
        // The start-up and sign-in flow, and the screens around every window.
        {"LoginWindow", "the start-up flow"},
        {"CreateNickName", "the sign-in of a player without a nickname"},
        {"UDIDLoginWindow", "the login window's typed-id sign-in (TypedIdSignIn)"},
        {"LobbyBGWindow", "the start-up flow"},
        {"LobbyWindowManager", "the lobby state"},
        {"MessageBoxManager", "any message box"},
        {"TipWindow", "the loading screens"},
        {"KriptoniteMiningManager", "the lobby's mining counter, always shown"},
        {"DayRawardWindow", "the first lobby of the day"},
        {"CommonRewardWindow", "a reward answer"},
        {"StoryQuestLobbyWindow", "the lobby after a story chapter"},
        {"StoryQuestWindow", "the story quest talk"},
        // Opened together with the window above it.
        {"SummoningWindowManager", "opened with SummonWindowManager"},
        {"DressMakingWindow", "the equipment window's dress tab"},
        {"LogbridgeSimpleRankingWindow", "opened with LogbridgeWindow"},
        {"Clan_MyClanInfo_Window", "the clan window's first tab, opened with it"},
        {"Union_MyUnionInfo_Window", "the union window's first tab, opened with it"},
        {"Clan_Member_Window", "a tab of the clan window (members only)"},
        {"Clan_ClanMaster_Window", "a tab of the clan window (the master only)"},
        {"Union_Member_Window", "a tab of the union window (members only)"},
        {"Union_UnionMaster_Window", "a tab of the union window (the master only)"},
        {"Union_CreateUnion_Window", "the union window of a clan master without a union"},
        // Opened from a row, a slot or a card of another window.
        {"StageListWindow", "an area of the world map"},
        {"CharCardWindow", "a lobby party card or an inn hero, and a summon, growth or award answer"},
        {"CharUpGradeWindow", "the hero card's star upgrade button, shown at the level cap, for star grade 5 or less"},
        {"SellMaterialWindow", "a material of the material inventory"},
        {"SellSummonStoneWindow", "a summon stone of the material inventory"},
        {"UsePotionWindow", "a potion of the material inventory"},
        {"EquipAlbumInfoWindow", "an equipment of the album"},
        {"EquipMakingPopUpWindow", "a recipe of the making window"},
        {"RefiningWindow", "a kryptonite slot of the material inventory"},
        {"RefiningResultWindow", "a refining answer"},
        {"ExtractRuneWindow", "a rune line of the rune making window's owned list"},
        {"MailMessageWindow", "a mail of the mail box"},
        {"ClanMessageWindow", "a friend or member row's mail button"},
        {"PWChestPlayWindow", "the password chest's start answer"},
        {"CardGameWindow", "the card-game offer after a stage"},
        {"RaidFriendListWindow", "a raid boss's helper button"},
        {"AzitInfoWindow", "a site of the clan azit map"},
        {"UnionAzitInfoWindow", "a site of the union azit map"},
        {"UnionRaidInfoWindow", "a site of the union raid map"},
        {"RandomRaidInfoWindow", "a boss of the random raid map"},
        // The battle and its ends.
        {"StageWindowManager", "every battle"},
        {"AutoWindow", "the battle screen's auto button"},
        {"GameOverWindow", "a lost battle"},
        {"StageResultWindow", "a won stage"},
        {"DayDungeonResultWindow", "the end of a day-dungeon run"},
        {"InfinityDungeonResultWindow", "the end of an endless-dungeon run"},
        {"RaidResultWindow", "the end of a raid battle"},
        {"PvPResultWindow", "the end of an arena fight"},
        {"LogbridgeResultWindow", "the end of a logbridge fight"},
        // The windows no control or flow of the game opens: the union board's
        // mail popup (the clan's twin is the one the rows open) and the
        // conquest wars' result pages, built and bound, and the day
        // dungeon's second entry window, bound to the day window's widgets.
        {"UnionMessageWindow", "no control of the game opens it"},
        {"AzitResultWindow", "no control of the game opens it"},
        {"UnionAzitResultWindow", "no control of the game opens it"},
        {"UnionRaidResultWindow", "no control of the game opens it"},
        {"GuildDungeonWindow", "no control of the game opens it"},
    };
    return windows;
}

TEST(MainScene_ReachabilityTest, EveryWindowOfTheSceneIsOpenedAboveOrListedWithItsWay) {
    std::set<std::string> opened;
    // Cuts each label at its first space: "OptionWindow (top button)" has the space at position
    // 12, so the first 12 characters, OptionWindow, remain. A label without a space is kept whole,
    // since find then returns npos. The set merges the two OptionWindow rows into one name.
    for (const std::vector<Opener>* table : {&LobbyOpeners(), &WorldMapOpeners()})
        for (const Opener& opener : *table) opened.insert(std::string(opener.window).substr(0, std::string(opener.window).find(' ')));
    // These names go in uncut, so a note after the window's name would keep it from matching the
    // scene.
    for (const SecondOpener& opener : SecondOpeners()) opened.insert(opener.window);
    for (const CardOpener& opener : HeroCardOpeners()) opened.insert(opener.window);
    // Reached through the pause window's back button and the conquest layouts (tests above).
    opened.insert({"PauseWindow", "RaidTypeRankingWindow"});
    harness::ClientHarness h;
    h.Step();
    // Collects the names found in the scene, so the last loop can look for list entries that no
    // longer have a window.
    std::set<std::string> seen;
    for (WindowBase* window : h.runtime().sceneRoot().GetComponentsInChildren<WindowBase>(true)) {
        const std::string& name = window->gameObject().name();
        seen.insert(name);
        const bool listed = ReachedOtherwise().count(name) == 1;
        // Together with the next check this demands exactly one of the two. RefiningWindow passes
        // by being listed. A window added to the scene without a row or an entry fails here, and
        // one that gains a control row while still listed fails the next check until its entry is
        // removed.
        EXPECT_TRUE(opened.count(name) == 1 || listed) << name << " is neither opened through a control nor listed";
        EXPECT_FALSE(opened.count(name) == 1 && listed) << name << " is opened through a control and also listed";
    }
    // The reverse direction: an entry whose window was renamed or removed from the scene fails
    // here instead of lingering in the list.
    for (const auto& [name, way] : ReachedOtherwise()) EXPECT_EQ(seen.count(name), 1u) << name << " is not in the scene";
}

}  // namespace
}  // namespace game
