// The lobby screen on the lobby's part of the main scene: the refreshers with
// the player's values (labels by UI id), the box gauge, the menu buttons and
// the windows they open, the next-stage shortcut, the platform buttons, the
// gold panel, and the birds' flights under the manual clock.

#include "core/LobbyWindowManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "LobbyScene.h"
#include "data/ActivityRows.h"
#include "engine/Audio.h"
#include "raids/RandomRaidMapWindow.h"
#include "text/Format.h"
#include "data/ValueController.h"
#include "ui/Vesk_MyPanelManager.h"
#include "union/UnionWindow.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"
#include "widgets/Tweens.h"

namespace game {
namespace {

using lobbytest::LobbyScene;

// Each test gets its own fixture object, and SetUp boots the scene before the test body runs, so
// changes a test makes to the user, party or tables start from a fresh boot. The helpers look
// elements up by UI id on each call and so read the state of that moment. They use the lookup
// result unchecked, so the id must exist and carry the requested widget.
class LobbyWindowManagerTest : public ::testing::Test {
protected:
    void SetUp() override { scene.Boot(); }

    LobbyWindowManager& lobby() { return *scene.lobby; }
    std::string LabelText(int id) { return scene.ids().FindInID<widgets::Label>(id)->text(); }
    float SliderValue(int id) { return scene.ids().FindInID<widgets::Slider>(id)->value(); }
    engine::SceneObject& Element(int id) { return *scene.ids().FindObjectInID(id); }
    // Asks for the state in the hierarchy, not the element's own flag, so an element under a
    // hidden parent counts as not shown. Tests that expect true therefore open the lobby first.
    bool Shown(int id) { return Element(id).activeInHierarchy(); }
    // A running total of plays since the scene was made. Tests that tap several buttons take the
    // count before each tap and compare the difference.
    std::size_t MenuSounds() { return scene.runtime.audio().PlayCount(LobbyWindowManager::kMenuSound); }

    LobbyScene scene;
};

// Nothing is refreshed or opened here, so the checks see what booting alone leaves behind. The
// "0/0" has no spaces, unlike the "37 / 100" that UpdateHeroCntLabel writes, which tells the
// initial text from a refreshed one.
TEST_F(LobbyWindowManagerTest, InitGUISetsTheEmptyPlayerBlockAndPreparesThePartyCards) {
    EXPECT_EQ(LabelText(LobbyWindowManager::kHeroCntLabelId), "0/0");
    EXPECT_EQ(LabelText(LobbyWindowManager::kNickNameLabelId), "");
    EXPECT_EQ(LabelText(LobbyWindowManager::kClanNameLabelId), "");
    EXPECT_FLOAT_EQ(SliderValue(LobbyWindowManager::kExpGaugeId), 0);
    EXPECT_EQ(lobby().m_BattleRatingLabel, scene.ids().FindInID<widgets::Label>(LobbyWindowManager::kBattleRatingLabelId));
    for (int slot = 0; slot < LobbyWindowManager::kCharSlotCount; ++slot) {
        EXPECT_EQ(scene.card(slot).m_CharSlotIndex, slot);
        EXPECT_EQ(scene.card(slot).m_InnCharListSlotOpenType, InnCharListSlotOpenType::Lobby);
    }
    EXPECT_FALSE(lobby().m_isVisible);
    EXPECT_FALSE(lobby().m_isLobbyGooglePlaySubBtnShow);
}

// Compares label pointers rather than texts: two counters with swapped labels would show the same
// text while their values are equal, but their pointers differ.
TEST_F(LobbyWindowManagerTest, TheCountersOfThePlayerStateAreBoundToTheLobbyLabels) {
    UserData& user = scene.user();
    const struct {
        ValueController* counter;
        int id;
    } cases[] = {
        {user.m_GoldController, UserData::kGoldLabelId},
        {user.m_JewelController, UserData::kJewelLabelId},
        {user.m_MedalController, UserData::kMedalLabelId},
        {user.m_KryptonController, UserData::kKryptonLabelId},
        {user.m_RaidTicketController, UserData::kRaidTicketLabelId},
        {user.m_PasswordChestController, UserData::kPasswordChestLabelId},
    };
    for (const auto& c : cases) {
        // Must come before the comparison: if neither the counter nor the id had a label, two null
        // pointers would compare equal and the case would pass.
        ASSERT_NE(c.counter->m_ValueLabel, nullptr) << c.id;
        EXPECT_EQ(c.counter->m_ValueLabel, scene.ids().FindInID<widgets::Label>(c.id)) << c.id;
    }
}

// No hero is owned in this test, so the representative hero has to be built from the UserInfo
// fields alone. That is why its unique index is -1 rather than the id of an inventory entry.
TEST_F(LobbyWindowManagerTest, ThePlayerBlockShowsNicknameClanLabelAndRepresentativeHero) {
    UserInfo& info = scene.user().m_UserInfo;
    info.m_NickName = "Aria";
    info.m_CurExpCharTableIndex = 2;
    info.m_CurExpCharCurGrade = 3;
    // The fraction .9 tells truncation from rounding: 1234.9 must give 1234, while rounding would
    // give 1235. The gauge is then expected to follow the truncated number.
    info.m_Exp = 1234.9f;
    lobby().UpdateUserInfo();

    EXPECT_EQ(LabelText(LobbyWindowManager::kNickNameLabelId), "Aria");
    const std::shared_ptr<CharInvenData>& hero = lobby().m_ExpCharInvenData;
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->m_CharIndex, 2);
    EXPECT_EQ(hero->m_CurExp, 1234);  // truncated
    EXPECT_EQ(hero->m_CurGrade, 3);
    EXPECT_EQ(hero->m_UniqueIndex, -1);
    EXPECT_EQ(hero->pCHT, scene.tables().Find_CHT_Table(2));
    EXPECT_FLOAT_EQ(SliderValue(LobbyWindowManager::kExpGaugeId), CharacterManager::GetExpGauge(1234));
    // Keeps the comparison above from passing as zero against zero.
    EXPECT_GT(SliderValue(LobbyWindowManager::kExpGaugeId), 0);
}

// The gauge is filled by a valid hero first, so that the later zero proves a reset and not just
// the value left by booting. The name and clan are changed together with the bad index, so a
// refresh that returned early on the missing hero would still show the old texts.
TEST_F(LobbyWindowManagerTest, AMissingRepresentativeHeroGivesAnEmptyCardAndGaugeButTheNameIsDrawn) {
    UserInfo& info = scene.user().m_UserInfo;
    info.m_CurExpCharTableIndex = 2;
    info.m_Exp = 5000;
    lobby().UpdateUserInfo();
    ASSERT_GT(SliderValue(LobbyWindowManager::kExpGaugeId), 0);

    // No character row has this index, so the lookup fails and the hero pointer must go back to
    // null instead of keeping hero 2.
    info.m_CurExpCharTableIndex = 99999;
    info.m_NickName = "Nobody";
    scene.user().m_MyClanData.m_ClanName = "Roses";
    lobby().UpdateUserInfo();
    EXPECT_EQ(lobby().m_ExpCharInvenData, nullptr);
    EXPECT_FLOAT_EQ(SliderValue(LobbyWindowManager::kExpGaugeId), 0);
    EXPECT_EQ(LabelText(LobbyWindowManager::kNickNameLabelId), "Nobody");
    EXPECT_EQ(LabelText(LobbyWindowManager::kClanNameLabelId), "Roses");
}

// The expected texts include the label's colour markup: [22ff22] starts green and [-] ends it,
// while the brackets around North are literal characters. An empty union must add neither brackets
// nor markup, and an empty clan with no union gives an empty label.
TEST_F(LobbyWindowManagerTest, TheClanLabelShowsTheUnionInGreenBracketsBeforeTheClan) {
    const struct {
        const char* clan;
        const char* unionName;
        const char* expected;
    } cases[] = {
        {"", "", ""},
        {"Roses", "", "Roses"},
        {"Roses", "North", "[22ff22][North][-]Roses"},
    };
    for (const auto& c : cases) {
        scene.user().m_MyClanData.m_ClanName = c.clan;
        scene.user().m_MyClanData.m_UnionName = c.unionName;
        lobby().UpdateUserInfo();
        EXPECT_EQ(LabelText(LobbyWindowManager::kClanNameLabelId), c.expected) << c.clan << " / " << c.unionName;
    }
}

TEST_F(LobbyWindowManagerTest, TheHeroCountShowsOwnedHeroesOverTheCapacity) {
    // The first argument picks the character and the second is the unique id. With i % 20 the
    // characters 0 to 16 occur twice, under ids 1000 to 1036, so the expected 37 shows that
    // duplicates of a character count separately.
    for (int i = 0; i < 37; ++i) scene.Own(i % 20, 1000 + i);
    lobby().UpdateHeroCntLabel();
    EXPECT_EQ(LabelText(LobbyWindowManager::kHeroCntLabelId), "37 / 100");

    // The capacity is a base of 100 plus the added slots, here 100 + 25 = 125.
    scene.user().m_AddInnSlot = 25;
    lobby().UpdateHeroCntLabel();
    EXPECT_EQ(LabelText(LobbyWindowManager::kHeroCntLabelId), "37 / 125");

    // 100 + 2147483647 = 2147483747 does not fit a 32-bit int, so the sum has to be made in a
    // wider type before it is formatted.
    scene.user().m_AddInnSlot = INT_MAX;  // a server value: the sum must not overflow
    lobby().UpdateHeroCntLabel();
    EXPECT_EQ(LabelText(LobbyWindowManager::kHeroCntLabelId), "37 / 2147483747");
}

// Up to 2000 the fill is 1 - value / 2000, so 1000 gives 0.5 and 2000 gives 0. Above 2000 it is
// (4000 - value) / 4000: 2001 gives 1999 / 4000 = 0.49975, so the gauge jumps from empty to nearly
// half before it drains again, and 3000 gives 0.25. Both ends are clamped, to 1 for negative
// values and to 0 past 4000.
TEST_F(LobbyWindowManagerTest, TheBoxGaugeEmptiesOverTwoThousandThenAgainOverFourThousand) {
    const struct {
        int value;
        float fill;
    } cases[] = {
        {0, 1.0f}, {1000, 0.5f}, {2000, 0.0f}, {2001, 0.49975f}, {3000, 0.25f}, {4000, 0.0f},
        {-500, 1.0f},    // a negative value keeps the gauge full
        {100000, 0.0f},  // beyond 4000 the gauge stays empty
    };
    for (const auto& c : cases) {
        lobby().SetBoxGaugeValue(c.value);
        EXPECT_FLOAT_EQ(SliderValue(LobbyWindowManager::kBoxGaugeId), c.fill) << c.value;
    }
}

TEST_F(LobbyWindowManagerTest, TheEventButtonHidesOnlyForStateOne) {
    // State 1 comes twice, with shown states between, so the button has to hide again after it was
    // shown. The value -1 checks that only an exact 1 hides it, not just a nonzero state.
    const struct {
        int state;
        bool shown;
    } cases[] = {{1, false}, {0, true}, {2, true}, {1, false}, {-1, true}};
    // Needed because Shown looks at the parents too; with the lobby closed the button would read
    // as hidden for every state.
    lobby().OpenWindow();
    for (const auto& c : cases) {
        lobby().ShowFaceBookRubyEventBtn(c.state);
        EXPECT_EQ(Shown(LobbyWindowManager::kEventButtonId), c.shown) << c.state;
    }
}

TEST_F(LobbyWindowManagerTest, OpeningShowsThePanelTheGoldPanelThePartyAndThePrincess) {
    // The models are registered before the lobby opens, since opening already places the princess
    // under her image root, as the child count below checks without a frame in between.
    scene.RegisterModel("princess_dress_0");
    scene.RegisterModel("chr_arthur");
    scene.SetParty(0, scene.Own(0, 500));
    scene.user().m_UserInfo.m_NickName = "Aria";
    // Owned but not put in the party. It raises the hero count to 2 while card 1 stays without a
    // hero, which shows that the cards follow the party and not the inventory.
    scene.Own(3, 501);

    lobby().OpenWindow();
    EXPECT_TRUE(lobby().m_isVisible);
    EXPECT_TRUE(Shown(LobbyWindowManager::kPanelId));
    EXPECT_TRUE(Shown(LobbyWindowManager::kGoldPanelId));
    EXPECT_TRUE(Shown(LobbyWindowManager::kLobbyModeRootId));
    EXPECT_EQ(LabelText(LobbyWindowManager::kNickNameLabelId), "Aria");
    EXPECT_EQ(LabelText(LobbyWindowManager::kHeroCntLabelId), "2 / 100");
    EXPECT_EQ(scene.card(0).m_pCharInvenData, scene.heroes().m_MYChars[0]);
    EXPECT_EQ(scene.card(1).m_pCharInvenData, nullptr);
    EXPECT_EQ(scene.princess().m_pDressItem, scene.tables().Find_MIX_Table(CharacterManager::kDefaultPrincessCostumIndex));
    ASSERT_EQ(scene.princess().m_CharImageRoot->children().size(), 1u);
    // The story badge shows the first chapter not yet collected.
    ASSERT_NE(Main::m_StoryQuestLobbyWindow->m_pCurSQT, nullptr);
    EXPECT_EQ(Main::m_StoryQuestLobbyWindow->m_pCurSQT->m_Index, 0);

    lobby().CloseWindow();
    scene.Step();
    EXPECT_FALSE(lobby().m_isVisible);
    EXPECT_FALSE(Shown(LobbyWindowManager::kPanelId));
    EXPECT_TRUE(scene.princess().m_CharImageRoot->children().empty());  // the princess model is removed

    lobby().OpenWindow();
    scene.Step();
    // Exactly one child is expected: a model left from the first opening would make it two.
    EXPECT_EQ(scene.princess().m_CharImageRoot->children().size(), 1u);  // and placed again
}

TEST_F(LobbyWindowManagerTest, FeatureWindowsHideAndShowTheGoldPanel) {
    lobby().OpenWindow();
    lobby().ShowGoldPanel(false);
    EXPECT_FALSE(Shown(LobbyWindowManager::kGoldPanelId));
    lobby().ShowGoldPanel(true);
    EXPECT_TRUE(Shown(LobbyWindowManager::kGoldPanelId));
}

// The princess keeps both her dress item and her model when the costume index finds no row. The
// model count of 1 after a frame shows that the old model was neither removed nor joined by a
// second one.
TEST_F(LobbyWindowManagerTest, AMissingDressRowLeavesThePrincessAsShePresents) {
    scene.RegisterModel("princess_dress_0");
    lobby().OpenWindow();
    MaterialMixTable* worn = scene.princess().m_pDressItem;
    // Without this check a null dress before and after the update would satisfy the equality
    // below.
    ASSERT_NE(worn, nullptr);
    scene.heroes().m_CurPrincessCostumIndex = 987654;
    lobby().UpdatePrincessDress();
    scene.Step();
    EXPECT_EQ(scene.princess().m_pDressItem, worn);
    EXPECT_EQ(scene.princess().m_CharImageRoot->children().size(), 1u);
}

// A lobby button, whether it plays the menu sound, and the window it opens.
struct ButtonCase {
    int id;
    bool sound;
    // Called after the tap, so it reads the window's state at that time and not while the table is
    // being built.
    std::function<bool()> opened;
};

// All taps run in one scene, and the loop closes no window except the option window, so a case
// proves something only if its window was not opened by an earlier one. The sound flag is checked
// both ways: a button with false must not play the menu sound at all.
TEST_F(LobbyWindowManagerTest, EachLobbyButtonOpensItsWindow) {
    const ButtonCase cases[] = {
        {6101, true, [] { return Main::m_SummonWindowManager->m_isVisible; }},
        {6102, true, [] { return Main::m_CharListWindow->m_isVisible; }},
        {6103, true, [] { return Main::m_INNWindowManager->m_isVisible; }},
        {6104, true, [] { return Main::m_MakingWindow->m_isVisible; }},
        {6105, true, [] { return Main::m_OptionWindow->m_isVisible; }},
        {6106, true, [] { return Main::m_FriendListWindow->m_isVisible; }},
        {6107, false, [] { return Main::m_QuestWindow->m_isVisible; }},
        {6108, true, [] { return Main::m_ShopWindow->m_isVisible; }},
        {6109, true, [] { return Main::m_WorldMapWindow->m_isVisible; }},
        {6110, true, [] { return Main::m_ScoreWindow->m_isVisible; }},
        // Built: the arrive button's "summon" request is covered by HeroRequestsTest.
        {6111, true, [] { return true; }},
        {6112, true, [] { return Main::m_EquipWindow->m_isVisible; }},
        {6114, true, [] { return Main::m_MailBoxWindow->m_isVisible; }},
        {6115, true, [] { return Main::m_MaterialInvenWindow->m_isVisible; }},
        {6117, true, [] { return Main::m_LogbridgeWindow->m_isVisible; }},
        {6118, true, [] { return Main::m_PasswordChestWindowManager->m_isVisible; }},
        {6119, true, [] { return Main::m_ClanWindow->m_isVisible; }},
        {6159, false, [] { return Main::m_EventCodeWindow->m_isVisible; }},
        {6181, false, [] { return Main::m_ChatWindow->m_isVisible; }},
        {6182, false, [] { return Main::m_FarmWindow->m_isVisible; }},
        {6187, true, [] { return Main::m_OptionWindow->m_isVisible; }},
        {6188, false, [] { return Main::m_SpecialSummonWindow->m_isVisible; }},
        {6189, false, [] { return Main::m_InfinityDungeonWindow->m_isVisible; }},
        {6190, false, [] { return Main::m_DayDungeonWindow->m_isVisible; }},
        {6191, false, [] { return Main::m_RuneMakeWindow->m_isVisible; }},
        {6192, true, [] { return Main::m_UnionWindow->m_isVisible; }},
        {6195, false, [] { return Main::m_RandomRaidMapWindow->m_isVisible; }},
    };
    lobby().OpenWindow();
    scene.ids().FindObjectInID(6111)->SetActive(true);  // the arrive button shows while a summon can be collected
    for (const ButtonCase& c : cases) {
        scene.log.Clear();
        // Two buttons, 6105 and 6187, open the option window. Without closing it first, the second
        // case would pass on the window the first one left open.
        Main::m_OptionWindow->CloseWindow();
        const std::size_t soundsBefore = MenuSounds();
        ASSERT_TRUE(scene.Tap(c.id)) << c.id;
        EXPECT_TRUE(c.opened()) << c.id;
        EXPECT_EQ(MenuSounds() - soundsBefore, c.sound ? 1u : 0u) << c.id;
        EXPECT_TRUE(lobby().m_isVisible) << c.id;  // feature windows open over the lobby
    }
}

// The buttons exist and accept the tap, but nothing may follow: no log line, no menu sound and no
// message box.
TEST_F(LobbyWindowManagerTest, TheButtonsBoundToNamesTheLobbyDoesNotAnswerDoNothing) {
    lobby().OpenWindow();
    for (int id : {6113, 6116}) {
        scene.log.Clear();
        const std::size_t soundsBefore = MenuSounds();
        ASSERT_TRUE(scene.Tap(id));
        EXPECT_TRUE(scene.log.lines.empty()) << id;
        EXPECT_EQ(MenuSounds(), soundsBefore) << id;
        // A queued message shows only once a frame has run, so checking the box straight after the
        // tap would miss one.
        scene.Step();
        EXPECT_FALSE(scene.box().isShow) << id;
    }
}

TEST_F(LobbyWindowManagerTest, TheBoxButtonQueuesMessage165) {
    lobby().OpenWindow();
    ASSERT_TRUE(scene.Tap(LobbyWindowManager::kBoxButtonId));
    scene.Step();
    ASSERT_TRUE(scene.box().isShow);
    EXPECT_EQ(scene.box().m_CurWindowInfo.WindowType, GameMessageType::NorMessage);
    // The expected text is read from the error table, so the test holds when the wording changes.
    // The next check rules out that both texts are merely empty.
    EXPECT_EQ(scene.box().m_Exp->text(), scene.tables().m_ErrorList.GetErrorText(165));
    EXPECT_FALSE(scene.box().m_Exp->text().empty());
}

TEST_F(LobbyWindowManagerTest, TheShortcutOffersTheFirstUnclearedStage) {
    lobby().OpenWindow();
    // The stage offered is the highest cleared index plus one, so 11 leads to row 12.
    scene.user().m_UserInfo.m_iMaxClearStageIndex = 11;
    // A value other than -1, so that the check after the tap proves the shortcut reset it.
    Main::m_Stage->m_isMineUpdateStageIndex = 4;
    StageStateTable* next = scene.tables().Find_SST_Table(12);
    ASSERT_NE(next, nullptr);

    ASSERT_TRUE(scene.Tap(6183));
    // Compares with the total and not a difference, so it also requires that opening the lobby
    // plays no menu sound.
    EXPECT_EQ(MenuSounds(), 1u);
    // The stage is stored during the tap itself, while the box asking about it appears only after
    // the next frame.
    EXPECT_EQ(scene.box().m_EnterSST, next);
    EXPECT_EQ(Main::m_Stage->m_isMineUpdateStageIndex, -1);
    scene.Step();
    ASSERT_TRUE(scene.box().isShow);
    EXPECT_EQ(scene.box().m_CurWindowInfo.WindowType, GameMessageType::EnterStage);
    EXPECT_EQ(scene.box().m_Exp->text(),
              text::Format("[22ff22]{0}[-] 장의 쿠폰을 사용합니다.\n[22ff22]`{1}`[-] 에 입장하시겠습니까?",
                           next->m_NeedTicketCnt, next->m_StageName));
}

// No stage row follows 50000, and INT_MAX has no following int at all, so the search for the next
// stage must not overflow on plus one. In both cases the tap leaves the stage fields alone: the
// index keeps its 4, where a found stage would have set it to -1.
TEST_F(LobbyWindowManagerTest, AfterTheLastStageTheShortcutOnlyPlaysItsSound) {
    lobby().OpenWindow();
    for (int maxCleared : {50000, INT_MAX}) {
        scene.user().m_UserInfo.m_iMaxClearStageIndex = maxCleared;
        Main::m_Stage->m_isMineUpdateStageIndex = 4;
        const std::size_t soundsBefore = MenuSounds();
        ASSERT_TRUE(scene.Tap(6183));
        scene.Step();
        EXPECT_EQ(MenuSounds() - soundsBefore, 1u) << maxCleared;
        EXPECT_FALSE(scene.box().isShow) << maxCleared;
        EXPECT_EQ(scene.box().m_EnterSST, nullptr) << maxCleared;
        EXPECT_EQ(Main::m_Stage->m_isMineUpdateStageIndex, 4) << maxCleared;
    }
}

// The flag flips at the tap, while the buttons' positions and their hiding follow the slide. The
// second tap comes while the first slide is still running, so the way back has to start from a
// half-way position and the unfinished slide must not win over it.
TEST_F(LobbyWindowManagerTest, TwoQuickTapsOnThePlatformToggleSlideOutThenBackAndHide) {
    lobby().OpenWindow();
    engine::SceneObject& achievements = Element(LobbyWindowManager::kGooglePlayAchButtonId);
    engine::SceneObject& ranking = Element(LobbyWindowManager::kGooglePlayRankingButtonId);
    ASSERT_FALSE(achievements.activeSelf());

    ASSERT_TRUE(scene.Tap(LobbyWindowManager::kGooglePlayButtonId));
    EXPECT_TRUE(lobby().m_isLobbyGooglePlaySubBtnShow);
    EXPECT_TRUE(achievements.activeSelf());
    EXPECT_TRUE(ranking.activeSelf());
    // Three frames put the ranking button strictly between its ends 0 and 130, which shows that
    // the slide is under way and not over.
    scene.Step(3);
    EXPECT_GT(ranking.transform().localPosition.x, 0);
    EXPECT_LT(ranking.transform().localPosition.x, 130);

    ASSERT_TRUE(scene.Tap(LobbyWindowManager::kGooglePlayButtonId));
    EXPECT_FALSE(lobby().m_isLobbyGooglePlaySubBtnShow);
    EXPECT_TRUE(achievements.activeSelf());  // hidden only when the slide back is over
    // The two steps bracket the length of the slide back: after 0.2 s the buttons are still
    // active, after 0.3 s they are hidden and back at 0.
    scene.StepSeconds(0.2);
    EXPECT_TRUE(achievements.activeSelf());
    scene.StepSeconds(0.1);
    EXPECT_FALSE(achievements.activeSelf());
    EXPECT_FALSE(ranking.activeSelf());
    EXPECT_FLOAT_EQ(achievements.transform().localPosition.x, 0);

    // A third tap, left to run to its end, must still reach the full positions 65 and 130, so the
    // interrupted round leaves no lasting offset.
    ASSERT_TRUE(scene.Tap(LobbyWindowManager::kGooglePlayButtonId));
    scene.StepSeconds(0.3);
    EXPECT_TRUE(ranking.activeSelf());
    EXPECT_FLOAT_EQ(achievements.transform().localPosition.x, 65);
    EXPECT_FLOAT_EQ(ranking.transform().localPosition.x, 130);
}

TEST_F(LobbyWindowManagerTest, PlatformScreensShowWhenSignedInAndOtherwiseStartTheSignIn) {
    lobby().OpenWindow();
    // The ranking and achievement buttons start hidden, so they have to slide out before they can
    // be tapped.
    ASSERT_TRUE(scene.Tap(LobbyWindowManager::kGooglePlayButtonId));
    scene.StepSeconds(0.3);

    ASSERT_FALSE(scene.signIn.IsSignedIn());
    ASSERT_TRUE(scene.Tap(LobbyWindowManager::kGooglePlayRankingButtonId));
    ASSERT_TRUE(scene.Tap(LobbyWindowManager::kGooglePlayAchButtonId));
    // Each tap while signed out starts its own attempt, even though the first one has not
    // completed yet.
    EXPECT_EQ(scene.signIn.signInAttempts(), 2);
    scene.Step(2);  // the sign-ins complete; no screen follows them
    ASSERT_TRUE(scene.signIn.IsSignedIn());
    EXPECT_EQ(scene.signIn.leaderboardShown(), 0);
    EXPECT_EQ(scene.signIn.achievementsShown(), 0);

    ASSERT_TRUE(scene.Tap(LobbyWindowManager::kGooglePlayRankingButtonId));
    EXPECT_EQ(scene.signIn.leaderboardShown(), 1);  // one tap, one call
    ASSERT_TRUE(scene.Tap(LobbyWindowManager::kGooglePlayAchButtonId));
    EXPECT_EQ(scene.signIn.achievementsShown(), 1);
    // Still 2 from before: once signed in, a tap opens its screen without another attempt.
    EXPECT_EQ(scene.signIn.signInAttempts(), 2);
}

// The party holds two knights, in slots 1 and 2, so the result must be the lower slot and not
// merely a matching one. A class without a card gives null, which callers have to expect.
TEST_F(LobbyWindowManagerTest, GetTalkCharFindsTheFirstCardOfAClass) {
    scene.SetParty(0, scene.Own(1, 10));  // archer
    scene.SetParty(1, scene.Own(0, 11));  // knight
    scene.SetParty(2, scene.Own(4, 12));  // knight
    // The lobby is not opened in this test, so the cards are refreshed by hand before they are
    // searched.
    lobby().UpdateCharStateWindow();
    EXPECT_EQ(lobby().GetTalkChar(ArmyType::Knight), &scene.card(1));
    EXPECT_EQ(lobby().GetTalkChar(ArmyType::Archer), &scene.card(0));
    EXPECT_EQ(lobby().GetTalkChar(ArmyType::Healer), nullptr);
}

// ---- Birds ----

class LobbyWindowManagerBirdsTest : public LobbyWindowManagerTest {
protected:
    // The flight tests predict the lobby's random draws by running a second generator from the
    // same seed. That works only while nothing else draws from the presentation stream, as one
    // extra draw would shift every later value. The base SetUp has to come first, because it boots
    // the scene.
    void SetUp() override {
        LobbyWindowManagerTest::SetUp();
        scene.talk->SetEnabled(false);  // the birds alone draw from the presentation stream
    }

    // The predicted values of one flight, with start and end indexed by bird in the same order as
    // the bird ids.
    struct Flight {
        float delay;
        engine::Vector3 start[LobbyWindowManager::kBirdCount];
        engine::Vector3 end[LobbyWindowManager::kBirdCount];
    };
    // The draws of one flight, in the lobby's order.
    static Flight Draw(engine::Random& random) {
        // Each Range call advances the generator, so the order, the count and the int or float
        // form of these calls must match the lobby's code exactly.
        Flight flight{};
        flight.delay = random.Range(10.0f, 200.0f);
        const float startX = static_cast<float>(random.Range(900, 1000));
        const float startY = static_cast<float>(random.Range(180, 301));
        const float endY = static_cast<float>(random.Range(180, 301));
        for (int i = 0; i < LobbyWindowManager::kBirdCount; ++i) {
            const float dx = static_cast<float>(random.Range(-100, 100));
            const float dy = static_cast<float>(random.Range(-30, 30));
            // The result is not needed, but the draw has to be made, or the next bird's offsets
            // would come from the wrong place in the stream.
            random.Range(-2.0f, 2.0f);  // the flight's duration
            flight.start[i] = {startX + dx, startY + dy, 0};
            // The same dx and dy shift both ends, so the birds keep their formation: with startX
            // 950 and dx 40 a bird goes from 990 to -960. Each bird of the flight covers startX +
            // 1000 in x, here 1950.
            flight.end[i] = {-1000 + dx, endY + dy, 0};
        }
        return flight;
    }
    engine::SceneObject& Bird(int i) { return Element(LobbyWindowManager::kFirstBirdId + i); }
    static float Distance(const engine::Vector3& a, const engine::Vector3& b) { return engine::Vector3::Distance(a, b); }
};

TEST_F(LobbyWindowManagerBirdsTest, NoFlightWhileTheLobbyIsClosed) {
    // Longer than the largest delay of 200 s, so a timer that ran while the lobby is closed would
    // have started a flight by now.
    scene.StepSeconds(300);
    for (int i = 0; i < LobbyWindowManager::kBirdCount; ++i) EXPECT_EQ(widgets::Tweens::Count(Bird(i)), 0);
    EXPECT_FLOAT_EQ(lobby().m_isBirdsFlyDelay, 0);
}

TEST_F(LobbyWindowManagerBirdsTest, TheFirstFlightStartsOnTheFirstVisibleFrameAndTheNextAfterTheDrawnDelay) {
    constexpr unsigned kSeed = 11;
    // Seeded before the lobby opens, because the first visible frame already draws a whole flight.
    scene.presentationRandom().Seed(kSeed);
    engine::Random reference(kSeed);
    const Flight first = Draw(reference);
    // Drawn right after the first from the same generator, which is correct only if the lobby
    // draws nothing between two flights.
    const Flight second = Draw(reference);
    ASSERT_GE(first.delay, 10.0f);
    ASSERT_LE(first.delay, 200.0f);

    lobby().OpenWindow();
    scene.Step();
    // The timer starts at 0, so the first frame launches at once and stores the new delay in full,
    // without taking that frame's time off it.
    EXPECT_FLOAT_EQ(lobby().m_isBirdsFlyDelay, first.delay);
    for (int i = 0; i < LobbyWindowManager::kBirdCount; ++i) {
        EXPECT_EQ(widgets::Tweens::Count(Bird(i)), 1) << i;
        // A small distance is allowed instead of equality, since the birds may already have moved
        // for one frame.
        EXPECT_LT(Distance(Bird(i).transform().localPosition, first.start[i]), 5.0f) << i;
    }
    scene.StepSeconds(22.5);  // the longest flight is 22.25 s
    // With a shorter delay the second flight would already have moved the birds away from the end
    // positions checked below. Another seed must keep this condition.
    ASSERT_GT(first.delay, 22.6f);  // the seed gives a pause after the flight
    for (int i = 0; i < LobbyWindowManager::kBirdCount; ++i)
        EXPECT_EQ(Bird(i).transform().localPosition, first.end[i]) << i;

    // The frame in which the delay runs out starts the second flight, not one before.
    while (lobby().m_isBirdsFlyDelay - scene.runtime.time().deltaTime > 0) scene.Step();
    // The birds still rest on the left, at x between -1100 and -900, while each start lies at 800
    // or more, so the limit of 50 clearly tells waiting from launched.
    for (int i = 0; i < LobbyWindowManager::kBirdCount; ++i)
        EXPECT_GT(Distance(Bird(i).transform().localPosition, second.start[i]), 50.0f) << i;
    scene.Step();
    EXPECT_FLOAT_EQ(lobby().m_isBirdsFlyDelay, second.delay);
    for (int i = 0; i < LobbyWindowManager::kBirdCount; ++i) {
        EXPECT_LT(Distance(Bird(i).transform().localPosition, second.start[i]), 5.0f) << i;
        EXPECT_EQ(widgets::Tweens::Count(Bird(i)), 1) << i;  // the new flight replaces any old one
    }
}

// After the first frame the timer holds a delay of at most 200 s, so 400 s would use it up if it
// kept running. The unchanged value shows that it stands still while the lobby is closed.
TEST_F(LobbyWindowManagerBirdsTest, ClosingTheLobbyHoldsTheBirdTimer) {
    lobby().OpenWindow();
    scene.Step();
    const float left = lobby().m_isBirdsFlyDelay;
    lobby().CloseWindow();
    scene.StepSeconds(400);
    EXPECT_FLOAT_EQ(lobby().m_isBirdsFlyDelay, left);
}

}  // namespace
}  // namespace game
