/*
 * Exercises the one long-lived constants object: its creation, its stored switches, the internet
 * flag, the back key and the pointer position. Make wires it to a preference store in a temporary
 * folder and to callbacks the test controls, so a test can prepare the store first and then watch
 * what creation does with it. Frame advances the runtime between an input or a scene request and
 * its check. The instance is found through the runtime, which is how the tests tell the surviving
 * object from copies.
 */
#include "scene_scripts/ConstantObj.h"

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "platform/TempFolder.h"
#include "scene_scripts/EncryptedPlayerPrefs.h"
#include "scene_scripts/PreferenceStore.h"
#include "scene_scripts/SceneController.h"
#include "scene_scripts/SceneScriptFixture.h"

namespace game {
namespace {

const std::vector<std::string> kKeys = {"key0aaaa", "key1bbbb", "key2cccc", "key3dddd", "key4eeee"};

class ConstantObjTest : public testing::SceneScriptFixture {
protected:
    // A copy made while an instance lives is gone when this returns: use the name then.
    ConstantObj* Make(bool deletePrefs = false, const char* name = "Constants") {
        ConstantObj::Setup setup;
        // Only addresses are passed, so the store and the prefs belong to the fixture and have to
        // outlive the object.
        setup.preferences = &store;
        setup.encryptedPrefs = &prefs;
        setup.checkKeys = kKeys;
        // Counts its calls, which lets tests prove that the constants were loaded once and not
        // again.
        setup.deviceId = [this] { ++deviceIdReads; return std::string("device-1"); };
        // Reads the fixture's flag at each call, so a test can switch the connection on or off
        // after creation.
        setup.reachable = [this] { return reachable; };
        setup.deletePlayerPrefs = deletePrefs;
        return runtime.CreateObject(name)->AddComponent<ConstantObj>(std::move(setup));
    }

    // The order of these three matters: members are built as declared, the store needs the
    // folder's path and the prefs need the store.
    platform::testing::TempFolder temp;
    PreferenceStore store{platform::LocalFileFolder(temp.path())};
    EncryptedPlayerPrefs prefs{store, "testsalt0123456789", 3};
    bool reachable = false;
    int deviceIdReads = 0;
};

TEST_F(ConstantObjTest, CreationLoadsConstantsAndInstallsKeysOnce) {
    // Written before Make because the switches are read from the store at creation.
    store.SetInt(ConstantObj::kMusicKey, 0);
    ConstantObj* constants = Make();
    EXPECT_EQ(ConstantObj::Instance(runtime), constants);
    EXPECT_TRUE(constants->gameObject().survivesLoad());
    EXPECT_EQ(constants->GetUniqueID(), "device-1");
    EXPECT_FALSE(constants->GetMusicEnabled());
    EXPECT_TRUE(constants->GetEffectsEnabled());  // missing reads as on
    EXPECT_TRUE(prefs.ready());
    // A repeated load must do nothing: the device id count stays at 1.
    constants->LoadConstants();
    EXPECT_EQ(deviceIdReads, 1);
    EXPECT_FALSE(constants->m_init);
}

TEST_F(ConstantObjTest, SecondCopyDestroysItselfAndTheFirstKeepsItsValues) {
    ConstantObj* first = Make();
    // Moves a value off its default, so that a second copy taking over or resetting it would be
    // noticed.
    first->SetPlayerCanMove(false);
    Frame();
    // The result is dropped on purpose, since the copy is destroyed before Make returns.
    Make(false, "Copy");
    EXPECT_EQ(runtime.sceneRoot().Find("Copy"), nullptr);
    Frame();
    EXPECT_EQ(ConstantObj::Instance(runtime), first);
    EXPECT_FALSE(first->GetPlayerCanMove());
    EXPECT_EQ(deviceIdReads, 1);
}

TEST_F(ConstantObjTest, InstanceSurvivesASceneLoad) {
    ConstantObj* constants = Make();
    runtime.scenes().LoadScene("Level1");
    Frame();
    EXPECT_EQ(ConstantObj::Instance(runtime), constants);
}

TEST_F(ConstantObjTest, SwitchesAreStoredOnlyByTheLiveInstance) {
    ConstantObj* constants = Make();
    constants->SetMusicEnabled(false);
    constants->SetEffectsEnabled(false);
    // The fallback 9 is neither on nor off, so a value that was never written cannot pass for a
    // stored 0.
    EXPECT_EQ(store.GetInt(ConstantObj::kMusicKey, 9), 0);
    EXPECT_EQ(store.GetInt(ConstantObj::kEffectsKey, 9), 0);

    // A stray copy (never made the instance) changes nothing and always lets the player move.
    ConstantObj stray;
    // Set directly on the field, so the getter's true below comes from not being the instance
    // rather than from the value.
    stray.m_playerCanMove = false;
    EXPECT_TRUE(stray.GetPlayerCanMove());
    constants->SetMusicEnabled(true);
    EXPECT_EQ(store.GetInt(ConstantObj::kMusicKey, 9), 1);
}

TEST_F(ConstantObjTest, DeletePlayerPrefsClearsTheStoreAtCreation) {
    store.SetInt(ConstantObj::kMusicKey, 0);
    store.SetString("other", "x");
    ConstantObj* constants = Make(true);
    EXPECT_FALSE(store.HasKey("other"));
    // The 0 stored above would read as off; on shows that the store was emptied before the
    // switches were loaded.
    EXPECT_TRUE(constants->GetMusicEnabled());
}

TEST_F(ConstantObjTest, InternetFlagStaysOnceSet) {
    ConstantObj* constants = Make();
    EXPECT_FALSE(constants->IsConnectedToInternet());
    reachable = true;
    constants->RefreshCheckInternetConnection();
    EXPECT_TRUE(constants->IsConnectedToInternet());
    reachable = false;
    // A refresh can raise the flag but not lower it, so it means "was connected at some time", not
    // "is connected now".
    constants->RefreshCheckInternetConnection();
    EXPECT_TRUE(constants->IsConnectedToInternet());
}

TEST_F(ConstantObjTest, BackKeyQuitsInMainMenuAndGoesThereElsewhere) {
    ConstantObj* constants = Make();
    (void)constants;
    runtime.scenes().LoadScene("Level1");
    Frame();
    runtime.input().PressBack();
    Frame();  // no scene controller: nothing
    EXPECT_EQ(ActiveScene(), "Level1");
    EXPECT_FALSE(runtime.application().quitRequested());

    // The same key press now has an effect, because a controller exists to carry out the change of
    // scene.
    runtime.CreateObject("Scenes")->AddComponent<SceneController>("Loading", 1.0f);
    runtime.input().PressBack();
    Frame();
    EXPECT_EQ(ActiveScene(), "Loading");
    // The controller goes through its loading scene, so the main menu is at this point only the
    // recorded next scene.
    EXPECT_EQ(SceneController::Instance(runtime)->m_nextScene, "MainMenu");

    runtime.scenes().LoadScene("MainMenu");
    Frame();
    runtime.input().PressBack();
    Frame();
    EXPECT_TRUE(runtime.application().quitRequested());
}

TEST_F(ConstantObjTest, PointerHeldGivesItsWorldPosition) {
    ConstantObj* constants = Make();
    auto* camera = runtime.CreateObject("Camera")->AddComponent<engine::Camera>();
    camera->isMainCamera = true;
    camera->orthographic = true;
    // The size is half the visible height, so 720 units cover 720 pixels. The screen's corner
    // (1280, 720) lies (640, 360) from its centre, which gives the values expected below.
    camera->orthographicSize = 360;  // one world unit per pixel on the 1280 x 720 screen
    Frame();
    runtime.input().PointerDown({1280, 720, 0});
    Frame();
    const engine::Vector3 p = constants->GetMousePositionScreenToWorldPoint();
    EXPECT_NEAR(p.x, 640, 1e-3);
    EXPECT_NEAR(p.y, 360, 1e-3);
    // Released at the opposite corner, where a position still being followed would give -640
    // instead of 640.
    runtime.input().PointerUp({0, 0, 0});
    Frame();
    EXPECT_NEAR(constants->GetMousePositionScreenToWorldPoint().x, 640, 1e-3);  // kept once released
}

}  // namespace
}  // namespace game
