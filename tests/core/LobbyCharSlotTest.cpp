// The party hero cards on the lobby scene: the redraw from the party hero,
// the 3D model by the hero row's model name with its fallback, the empty
// look, the talk balloon's timing, the taps, and the screen follow.

#include "core/LobbyCharSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LobbyScene.h"
#include "data/HeroRows.h"
#include "engine/Camera.h"
#include "text/Format.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {
namespace {

using lobbytest::LobbyScene;

// Puts the lobby's hero cards through a booted scene and checks the widgets, model children and
// timers they end up with. Party tests write the inventory through SetParty and then call
// ShowParty, which redraws the cards and runs one frame. The other tests hand a record or a talk
// line straight to one card. Time passes only through the scene's manual clock, so the balloon
// checks count frames and do not depend on real time. Prefabs have to be registered before Boot,
// which is why the case without models builds its own scene.
class LobbyCharSlotTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only this model and the fallback are registered, so a hero whose row names another model
        // has to end up with the fallback.
        scene.RegisterModel("chr_arthur");
        scene.RegisterModel(LobbyCharSlot::kFallbackModelName);
        scene.Boot();
        scene.lobby->OpenWindow();  // the cards and the princess live on the lobby's panel
    }

    // The models under a card's root that stay after the frame.
    static std::vector<engine::SceneObject*> Models(const LobbyCharSlot& card) {
        std::vector<engine::SceneObject*> models;
        // A model that was replaced may still be listed among the children while marked destroyed.
        // Counting it would make a plain redraw look like two models.
        for (engine::SceneObject* child : card.m_CharImageRoot->children())
            if (!child->isDestroyed()) models.push_back(child);
        return models;
    }
    void ShowParty() {
        // SetParty only writes the inventory's party array, so the redraw is asked for here before
        // the frame runs.
        scene.lobby->UpdateCharStateWindow();
        scene.Step();
    }

    LobbyScene scene;
};

TEST_F(LobbyCharSlotTest, PartyCardsShowThePartyHeroesModelsOnTheLobbyLayer) {
    // Own takes the hero row first and the unique index second. Row 0 is owned twice, as 100 and
    // 103, so slots 0 and 3 must each hold their own instance of the same model.
    scene.SetParty(0, scene.Own(0, 100));  // model "chr_arthur"
    scene.SetParty(1, scene.Own(1, 101));  // model "chr_robin": no such resource
    scene.SetParty(3, scene.Own(0, 103));
    ShowParty();

    const struct {
        int slot;
        const char* model;
    } cases[] = {{0, "chr_arthur"}, {1, LobbyCharSlot::kFallbackModelName}, {3, "chr_arthur"}};
    for (const auto& c : cases) {
        const LobbyCharSlot& card = scene.card(c.slot);
        const std::vector<engine::SceneObject*> models = Models(card);
        // This has to be an ASSERT, because the next line reads models[0].
        ASSERT_EQ(models.size(), 1u) << c.slot;
        const engine::SceneObject& model = *models[0];
        EXPECT_EQ(model.name(), c.model) << c.slot;
        EXPECT_EQ(model.parent(), card.m_CharImageRoot);
        EXPECT_EQ(model.transform().localPosition, engine::Vector3::Zero());
        EXPECT_EQ(model.transform().localEulerAngles, engine::Vector3::Zero());
        EXPECT_EQ(model.transform().localScale, engine::Vector3::One());
        EXPECT_EQ(model.layer(), card.m_CharImageRoot->layer());
        // The child is checked as well as the model's root, since a layer set on the root alone
        // would leave the visible parts behind.
        EXPECT_EQ(model.Find("Body")->layer(), "Lobby") << c.slot;
        EXPECT_TRUE(card.m_ShowRoot->activeSelf());
        EXPECT_FALSE(card.m_HideRoot->activeSelf());
    }
    // The loop only compares each model with its own root, so the root's layer is pinned by name
    // here.
    EXPECT_EQ(scene.card(0).m_CharImageRoot->layer(), "Lobby");
}

TEST_F(LobbyCharSlotTest, AnEmptyPartySlotShowsTheEmptyLookAndLosesItsModel) {
    scene.SetParty(2, scene.Own(0, 100));
    ShowParty();
    // Without a model at this point, the empty check after the slot is cleared would prove
    // nothing.
    ASSERT_EQ(Models(scene.card(2)).size(), 1u);

    scene.SetParty(2, nullptr);
    ShowParty();
    const LobbyCharSlot& card = scene.card(2);
    EXPECT_TRUE(Models(card).empty());
    EXPECT_FALSE(card.m_ShowRoot->activeSelf());
    EXPECT_TRUE(card.m_HideRoot->activeSelf());
    EXPECT_EQ(card.m_GradeBG->spriteName(), "box_1grade");
    EXPECT_EQ(card.m_EnchantOptionLabel->text(), "");
}

TEST_F(LobbyCharSlotTest, ARecordWithoutAHeroRowShowsTheEmptyLook) {
    auto record = std::make_shared<CharInvenData>();
    // The record is neither added to the inventory nor given a row pointer; it carries only an
    // index.
    record->m_CharIndex = 99999;
    scene.card(0).SetData(record);
    EXPECT_FALSE(scene.card(0).m_ShowRoot->activeSelf());
    EXPECT_EQ(scene.card(0).m_GradeBG->spriteName(), "box_1grade");
}

TEST_F(LobbyCharSlotTest, TheCardShowsGradeClassLevelFaceNameAndBattlePoint) {
    scene.user().m_SelectedLanguageIndex = 1;
    // Row 2, unique index 100, grade 5 and 5000 experience. The grade leads to "box_5grade", and
    // the level is computed from the experience.
    auto hero = scene.Own(2, 100, 5, 5000);
    scene.SetParty(0, hero);
    ShowParty();

    const LobbyCharSlot& card = scene.card(0);
    const CharTable& row = *hero->pCHT;
    EXPECT_EQ(card.m_GradeBG->spriteName(), "box_5grade");
    EXPECT_EQ(card.m_ArmyTypeIcon->spriteName(), "card_job_wizard");
    EXPECT_EQ(card.m_LevelLabel->text(), text::Format("Lv.{0}", CharacterManager::GetLevel(5000)));
    // The comparison above would also hold if GetLevel returned 0, so that result is ruled out
    // separately.
    EXPECT_NE(card.m_LevelLabel->text(), "Lv.0");
    EXPECT_EQ(card.m_CharSprite->spriteName(), row.m_FaceSpriteName);
    // Column 1 is expected because the language index was set to 1 before the redraw.
    EXPECT_EQ(card.m_CharNameLabel->text(), row.m_CharName[1]);
    EXPECT_EQ(card.m_UpgradeCntLabel->text(), "");
    const int battlePoint = CharacterManager::GetBattlePoint(*hero, BattlePointType::Cur);
    // The N0 format puts in a separator only from 1000 up, as in 1,234, so the search for a comma
    // needs a value at least this large.
    ASSERT_GE(battlePoint, 1000);
    EXPECT_EQ(card.m_EnchantOptionLabel->text(), text::Format("{0:N0}", battlePoint));
    EXPECT_NE(card.m_EnchantOptionLabel->text().find(','), std::string::npos);
    EXPECT_EQ(card.m_MatchSprite->spriteName(), scene.tables().Find_MAT_Table(row.m_iMatchIndex)->m_FileName);
    EXPECT_EQ(card.m_GradeSprite->spriteName(),
              CharacterManager::GetBuffGradeFileName(CharacterManager::GetBuffGrade(*hero)));
}

TEST_F(LobbyCharSlotTest, EachClassHasItsIconAndThePrinceShowsTheKnightIcon) {
    const struct {
        int armyType;
        const char* icon;
    } cases[] = {{0, "card_job_knight"}, {1, "card_job_archer"}, {2, "card_job_wizard"},
                 {3, "card_job_healer"}, {4, "card_job_knight"}};
    for (const auto& c : cases) {
        // A copy is changed, so the shared hero table keeps its own class for the other checks.
        CharTable row = *scene.tables().Find_CHT_Table(0);
        row.m_ArmyType = c.armyType;
        auto record = std::make_shared<CharInvenData>();
        record->pCHT = &row;
        scene.card(0).SetData(record);
        EXPECT_EQ(scene.card(0).m_ArmyTypeIcon->spriteName(), c.icon) << c.armyType;
        // The record points to the local row, so the card lets go of it before that row leaves
        // scope.
        scene.card(0).SetData(nullptr);
    }
    // Any other value leaves the icon as it was.
    CharTable row = *scene.tables().Find_CHT_Table(0);
    row.m_ArmyType = 9;
    auto record = std::make_shared<CharInvenData>();
    record->pCHT = &row;
    scene.card(0).SetData(record);
    // The last case of the loop was 4, the knight. That name is still there after the card was
    // emptied and then drawn with type 9.
    EXPECT_EQ(scene.card(0).m_ArmyTypeIcon->spriteName(), "card_job_knight");
}

TEST_F(LobbyCharSlotTest, WithClickActionInvenTheMarkShowsWhetherTheHeroIsInTheParty) {
    LobbyCharSlot& card = scene.card(0);
    card.SetOpenType(InnCharListSlotOpenType::Inven);
    auto member = scene.Own(0, 100);
    auto other = scene.Own(1, 101);
    // The member sits in slot 1 while the card is number 0, so the mark has to come from party
    // membership and not from the card's own slot.
    scene.SetParty(1, member);
    card.SetData(member);
    EXPECT_TRUE(card.m_UseMarkObj->activeSelf());
    card.SetData(other);
    EXPECT_FALSE(card.m_UseMarkObj->activeSelf());
}

TEST(LobbyCharSlotWithoutModelsTest, WithoutEvenTheFallbackResourceTheCardHasNoModel) {
    LobbyScene bare;  // no model resources at all
    bare.Boot();
    bare.SetParty(0, bare.Own(0, 100));
    bare.lobby->UpdateCharStateWindow();
    bare.Step();
    EXPECT_TRUE(bare.card(0).m_CharImageRoot->children().empty());
    EXPECT_TRUE(bare.card(0).m_ShowRoot->activeSelf());
}

TEST_F(LobbyCharSlotTest, ALineShowsOnTheNextFrameForTwoSeconds) {
    LobbyCharSlot& card = scene.card(0);
    card.SetTalk("Hello", 0);
    // The line is accepted at once, but the balloon stays hidden until a frame has run.
    EXPECT_EQ(card.m_TalkUse, 1);
    EXPECT_FALSE(card.TalkObj->activeSelf());
    scene.Step();
    EXPECT_TRUE(card.TalkObj->activeSelf());
    EXPECT_EQ(card.TalkLabel->text(), "Hello");
    // At 30 frames a second this is 57 frames, 58 with the step above, or about 1.93 seconds. The
    // next 0.2 adds 6 frames and reaches about 2.13, past the two-second limit.
    scene.StepSeconds(1.9);
    EXPECT_TRUE(card.TalkObj->activeSelf());
    scene.StepSeconds(0.2);
    EXPECT_FALSE(card.TalkObj->activeSelf());
    EXPECT_FLOAT_EQ(card.m_TalkStartLeftTime, LobbyCharSlot::kTalkRestSeconds);
    scene.StepSeconds(30);
    EXPECT_FALSE(card.TalkObj->activeSelf());  // resting until the next line
}

TEST_F(LobbyCharSlotTest, ADelayedLineWaitsForItsDelay) {
    LobbyCharSlot& card = scene.card(0);
    // The second argument is the delay in seconds. The checks fall at 27 frames (0.9 s) and 33
    // frames (1.1 s), on either side of it.
    card.SetTalk("Later", 1);
    scene.StepSeconds(0.9);
    EXPECT_FALSE(card.TalkObj->activeSelf());
    scene.StepSeconds(0.2);
    EXPECT_TRUE(card.TalkObj->activeSelf());
}

TEST_F(LobbyCharSlotTest, ANewLineWhileTheBalloonShowsRestartsWithAFullTwoSeconds) {
    LobbyCharSlot& card = scene.card(0);
    card.SetTalk("first", 0);
    scene.StepSeconds(1.5);
    card.SetTalk("second", 0);
    // This ends about 3.4 seconds after the first line, so the balloon can be visible only if the
    // second line restarted the time.
    scene.StepSeconds(1.9);
    EXPECT_TRUE(card.TalkObj->activeSelf());
    EXPECT_EQ(card.TalkLabel->text(), "second");
    scene.StepSeconds(0.2);
    EXPECT_FALSE(card.TalkObj->activeSelf());
    // The value is 1 once a line is set and 2 after its balloon has gone.
    EXPECT_EQ(card.m_TalkUse, 2);
}

TEST_F(LobbyCharSlotTest, SetDataHidesAShowingBalloon) {
    LobbyCharSlot& card = scene.card(0);
    card.SetTalk("Hello", 0);
    scene.Step();
    ASSERT_TRUE(card.TalkObj->activeSelf());
    card.SetData(scene.Own(0, 100));
    EXPECT_FALSE(card.TalkObj->activeSelf());
    EXPECT_FLOAT_EQ(card.TalkBoxShowLeftTime, 0);
    // Further frames make sure that no update brings the old line back.
    scene.Step(3);
    EXPECT_FALSE(card.TalkObj->activeSelf());
}

TEST_F(LobbyCharSlotTest, ATapOnALobbyCardOpensTheHeroCardWindow) {
    scene.SetParty(0, scene.Own(0, 100));
    ShowParty();
    // Tap returns false for a button that is missing, disabled or inactive in the hierarchy, so
    // the lobby window opened in SetUp matters here.
    ASSERT_TRUE(scene.Tap(LobbyWindowManager::kFirstCharSlotId));
    EXPECT_TRUE(Main::m_CharCardWindow->m_isVisible);
    EXPECT_EQ(Main::m_CharCardWindow->m_pCurCharInvenData, scene.heroes().m_MYChars[0]);
}

TEST_F(LobbyCharSlotTest, AnInnCardPutsItsModelOnTheUILayerAndATapChoosesItsHero) {
    engine::SceneObject* object = scene.uiRoot->CreateChild("InnCard");
    LobbyCharSlot* card = LobbyCharSlot::BuildWidgets(*object, false);
    card->SetOpenType(InnCharListSlotOpenType::SelectedCharSlot);
    card->SetData(scene.Own(0, 100));
    scene.Step();
    ASSERT_EQ(Models(*card).size(), 1u);
    // The lobby's own cards expect "Lobby" here; this one is built with false and stands under the
    // UI root.
    EXPECT_EQ(Models(*card)[0]->Find("Body")->layer(), "Vesk");

    card->ClickChar();
    EXPECT_TRUE(card->m_FocusObj->activeSelf());
    EXPECT_EQ(Main::m_INNWindowManager->m_CurSelectedCharUniqueIndex, 100);
    EXPECT_EQ(Main::m_INNWindowManager->m_pCharInfoCharInvenData, card->m_pCharInvenData);

    // The earlier click left the focus on, so it is cleared by hand to let the last check notice a
    // new choice.
    card->m_FocusObj->SetActive(false);
    card->SetData(nullptr);
    card->ClickChar();
    EXPECT_FALSE(card->m_FocusObj->activeSelf());  // an empty card chooses nothing
}

TEST_F(LobbyCharSlotTest, TheScreenFollowPlacesTheCardOverItsModel) {
    engine::SceneObject* lobbyCameraObject = scene.runtime.CreateObject("LobbyCamera");
    auto* lobbyCamera = lobbyCameraObject->AddComponent<engine::Camera>();
    lobbyCamera->orthographic = true;
    // A size of 10 on a square view spans 20 units each way around the origin. The model at (5,
    // -5) therefore lands at (5 + 10) / 20 = 0.75 and (-5 + 10) / 20 = 0.25.
    lobbyCamera->orthographicSize = 10;
    lobbyCamera->pixelWidth = 200;
    lobbyCamera->pixelHeight = 200;
    engine::SceneObject* uiCameraObject = scene.runtime.CreateObject("UICamera");
    uiCameraObject->transform().localPosition = {100, 50, -10};
    auto* uiCamera = uiCameraObject->AddComponent<engine::Camera>();
    uiCamera->orthographic = true;
    uiCamera->orthographicSize = 1;
    uiCamera->pixelWidth = 200;
    uiCamera->pixelHeight = 200;

    engine::SceneObject* model = scene.runtime.CreateObject("ModelRoot");
    model->transform().localPosition = {5, -5, 10};
    engine::SceneObject* self = scene.runtime.CreateObject("Card");
    LobbyCharSlot::FollowOnScreen(*self, *model, *lobbyCamera, *uiCamera);

    const engine::Vector3 viewport = lobbyCamera->WorldToViewportPoint(model->worldPosition());
    EXPECT_FLOAT_EQ(viewport.x, 0.75f);
    EXPECT_FLOAT_EQ(viewport.y, 0.25f);
    const engine::Vector3 placed = self->worldPosition();
    // The UI camera spans 2 units around (100, 50), so x is 100 + (0.75 - 0.5) * 2 = 100.5 and y
    // is 50 + (0.25 - 0.5) * 2 = 49.5.
    EXPECT_NEAR(placed.x, 100.5f, 1e-4);
    EXPECT_NEAR(placed.y, 49.5f, 1e-4);
}

}  // namespace
}  // namespace game
