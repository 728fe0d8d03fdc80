// The sign-in background on the lobby scene: the title placed once under the
// root, destroyed at the first close, and the status text.

#include "core/LobbyBGWindow.h"

#include <gtest/gtest.h>

#include "LobbyScene.h"
#include "widgets/Label.h"

namespace game {
namespace {

using lobbytest::LobbyScene;

class LobbyBGWindowTest : public ::testing::Test {
protected:
    LobbyBGWindow& background() { return *scene.background; }
    // Looks the root up by its id at each call, so the checks use the registered object and not a
    // pointer kept by the window.
    engine::SceneObject& Root() { return *scene.ids().FindObjectInID(LobbyBGWindow::kRootId); }

    LobbyScene scene;
};

TEST_F(LobbyBGWindowTest, TheTitleIsPlacedUnderTheRootAtScale101) {
    // The prefab has to be registered before Boot, which is when the title is placed. An empty
    // object is enough, since the tests look only at its parent, its transform and whether it
    // exists.
    scene.runtime.resources().RegisterPrefab("Title", [](engine::SceneObject&) {});
    scene.Boot();
    engine::SceneObject* title = background().m_pTitleObj.get();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->parent(), &Root());
    EXPECT_EQ(title->transform().localPosition, engine::Vector3::Zero());
    EXPECT_EQ(title->transform().localEulerAngles, engine::Vector3::Zero());
    EXPECT_EQ(title->transform().localScale, engine::Vector3(101, 101, 1));
    EXPECT_EQ(background().m_MainPanelObj, &Root());
}

TEST_F(LobbyBGWindowTest, TheFirstCloseDestroysTheTitleSoALaterOpenShowsTheBackgroundAlone) {
    scene.runtime.resources().RegisterPrefab("Title", [](engine::SceneObject&) {});
    scene.Boot();
    background().OpenWindow();
    EXPECT_TRUE(Root().activeSelf());
    EXPECT_TRUE(background().m_isVisible);

    background().CloseWindow();
    // A frame is stepped before the title is looked for, so its destruction need not be finished
    // when CloseWindow returns.
    scene.Step();
    EXPECT_FALSE(Root().activeSelf());
    EXPECT_FALSE(background().m_isVisible);
    EXPECT_EQ(background().m_pTitleObj.get(), nullptr);
    EXPECT_TRUE(Root().Find("Title") == nullptr);

    // The prefab is still registered, so a null title after this open shows that opening does not
    // place a new one.
    background().OpenWindow();
    EXPECT_TRUE(Root().activeSelf());
    EXPECT_EQ(background().m_pTitleObj.get(), nullptr);
}

TEST_F(LobbyBGWindowTest, AMissingTitleResourceLeavesTheBackgroundWithoutATitle) {
    // No prefab is registered here, so Boot finds no title to place, and opening and closing must
    // cope with the null handle.
    scene.Boot();
    EXPECT_EQ(background().m_pTitleObj.get(), nullptr);
    background().OpenWindow();
    background().CloseWindow();
    EXPECT_FALSE(Root().activeSelf());
}

TEST_F(LobbyBGWindowTest, TheStatusLabelShowsTheLoadingText) {
    scene.Boot();
    background().SetLoadingText("Login...");
    // The text is read once through the id and once through the window's own member, so both paths
    // must lead to a label that follows SetLoadingText.
    EXPECT_EQ(scene.ids().FindInID<widgets::Label>(LobbyBGWindow::kLoginStateLabelId)->text(), "Login...");
    background().SetLoadingText("");
    EXPECT_EQ(background().m_LoginStateLabel->text(), "");
}

}  // namespace
}  // namespace game
