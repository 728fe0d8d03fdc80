/*
 * Checks which scene name a battle resolves to, and how the scene manager swaps scenes behind its
 * loading panel. The first two tests call static functions that need no running client, and the
 * second then compares the names with the scenes the runtime knows. The fixture tests start a load
 * task on a live client, advance its clock in small steps, and read the panel, the active scene
 * name and the load counter between steps. Load counts are compared with a value taken earlier in
 * the same test. The last two tests draw the panel's portrait, with and without registered
 * prefabs.
 */
#include "core/SceneManagerEx.h"

#include <gtest/gtest.h>

#include "battle/BattleCameraManager.h"
#include "battle/BattleManager.h"
#include "core/Lobby.h"
#include "core/Main.h"
#include "core/MainScene.h"
#include "data/GameTableManager.h"
#include "data/LangTexts.h"
#include "data/UserData.h"
#include "engine/Camera.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "harness/ClientHarness.h"
#include "stage/Stage.h"
#include "ui/NPCTalkSortOrderController.h"
#include "widgets/Label.h"

namespace game {
namespace {

// Sets the two fields the scene choice is tested on and leaves the rest of the row at its
// defaults.
StageStateTable Row(int customMap, int useMap) {
    StageStateTable row;
    row.m_CustomMap = customMap;
    row.m_UseMapIndex = useMap;
    return row;
}

// The cases pin down the precedence. The infinity dungeon gives map 14 even with the bonus flag,
// the bonus flag beats both a custom map and the raid mode, and the raid and clan modes ignore
// both map numbers.
TEST(SceneManagerExTest, TheBattleSceneFollowsTheModeTheStageMapAndTheBonusStage) {
    const struct {
        StageType mode;
        // A custom map of -1 falls back to useMap: with useMap 12, Normal gives 3DBattleMap_03 for
        // custom map 3 and 3DBattleMap_12 for -1. One-digit numbers are padded to two digits.
        int customMap;
        int useMap;
        bool bonus;
        const char* scene;
    } cases[] = {
        {StageType::Normal, 3, 12, false, "3DBattleMap_03"},
        {StageType::Normal, -1, 12, false, "3DBattleMap_12"},
        {StageType::PVP, -1, 5, false, "3DBattleMap_05"},
        {StageType::LogBridge, -1, 7, false, "3DBattleMap_07"},
        {StageType::DayDungeon, 2, 9, false, "3DBattleMap_02"},
        {StageType::Raid, 3, 12, false, "3DRaidMap_02"},
        {StageType::Azit, -1, 1, false, "3DRaidMap_01"},
        {StageType::TestAzit, -1, 1, false, "3DRaidMap_01"},
        {StageType::UnionBattle, -1, 1, false, "3DRaidMap_04"},
        {StageType::TestUnionBattle, -1, 1, false, "3DRaidMap_04"},
        {StageType::UnionRaid, -1, 1, false, "3DRaidMap(Alliance)_01"},
        {StageType::TestUnionRaid, -1, 1, false, "3DRaidMap(Alliance)_01"},
        {StageType::RandomRaid, -1, 1, false, "3DRaidMap(Alliance)_01"},
        {StageType::Normal, 3, 12, true, "3DBattleMap(Gold)_01"},
        {StageType::Raid, -1, 1, true, "3DBattleMap(Gold)_01"},
        {StageType::InfinityDungeon, -1, 4, false, "3DBattleMap_14"},
        {StageType::InfinityDungeon, -1, 4, true, "3DBattleMap_14"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        EXPECT_EQ(SceneManagerEx::BattleSceneName(c.mode, Row(c.customMap, c.useMap), c.bonus), c.scene);
    }
}

// Checked in both directions: names the scene choice can return must be listed, and listed names
// must exist in the runtime, so a scene missing from either side fails.
TEST(SceneManagerExTest, TheBuildHoldsEveryNamedScene) {
    const std::vector<std::string> names = SceneManagerEx::SceneNames();
    for (const char* name : {"3DLobby_01", "3DBattleMap(Gold)_01", "3DRaidMap_01", "3DRaidMap_02", "3DRaidMap_04",
                             "3DRaidMap(Alliance)_01", "3DBattleMap_01", "3DBattleMap_14"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
    harness::ClientHarness client;
    for (const std::string& name : names) EXPECT_TRUE(client.runtime().scenes().Exists(name)) << name;
}

class SceneManagerExLoadTest : public ::testing::Test {
protected:
    // The client member is built before this body runs, so the body can step it one frame and then
    // reach the table manager through Main.
    SceneManagerExLoadTest() {
        client.Step();
        Main::m_GameTableManager->LoadGameTable(1);
    }

    SceneManagerEx& scenes() { return *Main::m_SceneManagerEx; }
    bool PanelShown() { return scenes().m_LoadingPanel->activeInHierarchy(); }
    engine::Scenes& engineScenes() { return client.runtime().scenes(); }
    // The name must be one that Find can reach from the main object, because the result is
    // dereferenced at once.
    bool RootShown(const char* name) { return client.main().gameObject().Find(name)->activeSelf(); }
    // Registers prefabs with an empty builder, which is enough because the tests read only the
    // portrait object's name. Monster rows are included, so a monster drawn by mistake would load
    // and be caught by the hero lookup.
    void RegisterEveryPortrait() {
        for (const auto& row : Main::m_GameTableManager->m_CHT)
            if (row && !row->m_NPCTalkFileName.empty())
                client.runtime().resources().RegisterPrefab(row->m_NPCTalkFileName, [](engine::SceneObject&) {});
    }

    harness::ClientHarness client;
};

TEST_F(SceneManagerExLoadTest, TheLobbySceneLoadsBehindThePanelOnceAndTheHubStays) {
    const int loadsBefore = engineScenes().loadCount();
    scenes().StartTask(scenes().LoadLobbyScene());
    // No frame has passed since StartTask, so the task must raise the panel before its first wait.
    EXPECT_TRUE(PanelShown());
    client.StepSeconds(0.1);
    EXPECT_EQ(engineScenes().activeSceneName(), "3DLobby_01");
    EXPECT_EQ(scenes().m_LastLoadBattleMapName, "3DLobby_01");
    EXPECT_TRUE(RootShown(MainScene::kLobbyRootName));
    EXPECT_FALSE(RootShown(MainScene::kStageRootName));
    // The panel has to outlast the load: after 0.1 s the new scene is already active but still
    // covered, and after 0.2 s the panel is gone.
    EXPECT_TRUE(PanelShown());
    client.StepSeconds(0.1);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(engineScenes().loadCount(), loadsBefore + 1);
    // The hub and its managers survived the single-mode load.
    EXPECT_FALSE(client.main().gameObject().isDestroyed());
    EXPECT_EQ(client.runtime().FindActive("3DLobby_01") != nullptr, true);

    // Loaded already: nothing happens, not even the panel.
    scenes().StartTask(scenes().LoadLobbyScene());
    EXPECT_FALSE(PanelShown());
    client.StepSeconds(0.3);
    EXPECT_EQ(engineScenes().loadCount(), loadsBefore + 1);
}

// The test never starts the load itself; SetState has to do it. Setting the same state again must
// not add a load, since the lobby scene is already active.
TEST_F(SceneManagerExLoadTest, EveryLobbyStateChangeStartsTheLobbySceneTask) {
    client.lobby().SetState(LOBBYSTATE::LOBBY);
    EXPECT_TRUE(PanelShown());
    client.StepSeconds(0.3);
    EXPECT_EQ(engineScenes().activeSceneName(), "3DLobby_01");
    const int loads = engineScenes().loadCount();
    client.lobby().SetState(LOBBYSTATE::LOBBY);
    client.StepSeconds(0.3);
    EXPECT_EQ(engineScenes().loadCount(), loads);
}

TEST_F(SceneManagerExLoadTest, BattlesOnTheSameMapLoadOnceAndEveryBattlePlacesTheCamera) {
    StageStateTable row = Row(3, 12);
    Main::m_Stage->m_CurStageTable = &row;
    Main::m_Stage->m_StageType = StageType::Normal;
    engine::SceneObject* cameraObject = client.runtime().CreateObject("BattleCamera");
    // The loads below replace the scene, and without this the camera object would go with it while
    // cameraObject and the camera manager still point at it.
    cameraObject->DontDestroyOnLoad();
    Main::m_BattleCameraManager->m_BattleCamera = cameraObject->AddComponent<engine::Camera>();
    const int loads = engineScenes().loadCount();
    for (int battle = 0; battle < 2; ++battle) {
        // Moves the camera off the pose, so the second pass proves that a battle places it even
        // when no scene is loaded.
        cameraObject->transform().localPosition = engine::Vector3{};
        scenes().StartTask(scenes().LoadBattleScene());
        client.StepSeconds(0.3);
        // The normal-stage pose.
        EXPECT_EQ(cameraObject->transform().localPosition, (engine::Vector3{-1.98f, 0.86f, -2.79f})) << battle;
    }
    EXPECT_EQ(engineScenes().activeSceneName(), "3DBattleMap_03");
    EXPECT_EQ(engineScenes().loadCount(), loads + 1);
    EXPECT_FALSE(RootShown(MainScene::kLobbyRootName));
    EXPECT_TRUE(RootShown(MainScene::kStageRootName));

    // A raid, then a clan azit battle: two scenes, each behind the panel.
    Main::m_Stage->m_StageType = StageType::Raid;
    // The row still holds custom map 3, yet the raid goes to 3DRaidMap_02, and the azit battle
    // after it to 3DRaidMap_01.
    scenes().StartTask(scenes().LoadBattleScene());
    EXPECT_TRUE(PanelShown());
    client.StepSeconds(0.3);
    EXPECT_EQ(engineScenes().activeSceneName(), "3DRaidMap_02");
    Main::m_Stage->m_StageType = StageType::Azit;
    scenes().StartTask(scenes().LoadBattleScene());
    EXPECT_TRUE(PanelShown());
    client.StepSeconds(0.3);
    EXPECT_EQ(engineScenes().activeSceneName(), "3DRaidMap_01");
    // One load for the two normal battles, one for the raid and one for the azit battle.
    EXPECT_EQ(engineScenes().loadCount(), loads + 3);
    EXPECT_EQ(cameraObject->transform().localPosition, (engine::Vector3{-4, 3, 0.6f}));
    // The row is a local of this test, while the client lives until the fixture is destroyed, so
    // the pointer is cleared before the row goes away.
    Main::m_Stage->m_CurStageTable = nullptr;
}

TEST_F(SceneManagerExLoadTest, TheLoadingPanelShowsARandomHerosPortraitNameAndDescription) {
    RegisterEveryPortrait();
    // The hero is drawn at random, so several draws are checked, and each must replace the
    // portrait before it instead of adding a second child.
    for (int draw = 0; draw < 5; ++draw) {
        SCOPED_TRACE(draw);
        scenes().LoadNPCImage();
        client.Step();  // the previous portrait goes at the end of the frame
        engine::SceneObject& root = scenes().m_NPCRoot->gameObject();
        ASSERT_EQ(root.children().size(), 1u);
        const std::string portrait = root.children()[0]->name();
        const CharTable* hero = nullptr;
        // Works back from the portrait's name to its row. Skipping monsters makes the assertion
        // below fail if the draw ever shows a portrait that belongs to no hero.
        for (const auto& row : Main::m_GameTableManager->m_CHT)
            if (row && row->m_isMonster == 0 && row->m_NPCTalkFileName == portrait) {
                hero = &*row;
                break;
            }
        ASSERT_NE(hero, nullptr);
        const int language = Main::m_UserData->m_SelectedLanguageIndex;
        EXPECT_EQ(scenes().m_ShowCharNameLabel->text(), InLanguage(hero->m_CharName, language));
        EXPECT_EQ(scenes().m_ShowCharNameExpLabel->text(), InLanguage(hero->m_Exp, language));
    }
}

// RegisterEveryPortrait is deliberately not called here, so no prefab stands behind the drawn
// name. The marker texts show that the labels are written only once a portrait has loaded.
TEST_F(SceneManagerExLoadTest, APortraitThatDoesNotLoadLeavesThePanelWithoutOneAndThePreviousTexts) {
    scenes().m_ShowCharNameLabel->SetText("before");
    scenes().m_ShowCharNameExpLabel->SetText("before too");
    scenes().LoadNPCImage();
    client.Step();
    EXPECT_TRUE(scenes().m_NPCRoot->gameObject().children().empty());
    EXPECT_EQ(scenes().m_ShowCharNameLabel->text(), "before");
    EXPECT_EQ(scenes().m_ShowCharNameExpLabel->text(), "before too");
}

}  // namespace
}  // namespace game
