// The princess model on the lobby scene: her dress model, name and stars,
// the missing-resource case, and her talk balloon with the "Idle" parameter.

#include "core/LobbyPrincessCostumInfo.h"

#include <gtest/gtest.h>

#include "LobbyScene.h"
#include "data/ItemRows.h"
#include "engine/Animator.h"
#include "widgets/Label.h"

namespace game {
namespace {

using lobbytest::LobbyScene;

// Gives the lobby's princess a dress row and checks the model, label, animator and balloon that
// follow from it. SetUp opens the lobby and looks up the default dress, whose image name must
// match the one registered prefab. SetData swaps the model and its animator, SetTalk starts a line
// and drives that animator, and the stepped clock ends the line.
class LobbyPrincessCostumInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.RegisterModel("princess_dress_0");
        scene.Boot();
        scene.lobby->OpenWindow();  // the princess lives on the lobby's panel
        scene.Step();
        dress = scene.tables().Find_MIX_Table(CharacterManager::kDefaultPrincessCostumIndex);
        ASSERT_NE(dress, nullptr);
        // The image name doubles as the model's resource name. If the sample data changed it, the
        // model tests would meet only the missing-resource case, so SetUp stops here.
        ASSERT_EQ(dress->m_ItemImageFileName, "princess_dress_0");
    }

    LobbyPrincessCostumInfo& princess() { return scene.princess(); }
    std::size_t LiveModels() {
        std::size_t count = 0;
        for (engine::SceneObject* child : princess().m_CharImageRoot->children()) count += child->isDestroyed() ? 0 : 1;
        return count;
    }

    LobbyScene scene;
    MaterialMixTable* dress = nullptr;
};

TEST_F(LobbyPrincessCostumInfoTest, TheDressModelIsPlacedOnTheLobbyLayerWithItsNameAndAnimator) {
    scene.user().m_SelectedLanguageIndex = 1;
    princess().SetData(dress);
    EXPECT_EQ(princess().m_pDressItem, dress);
    EXPECT_EQ(princess().m_NameLabel->text(), dress->m_ItemName[1]);
    ASSERT_EQ(LiveModels(), 1u);
    // Once the frame has ended, the first child can be taken as the live model; before that, a
    // replaced one might still be listed.
    scene.Step();
    engine::SceneObject& model = *princess().m_CharImageRoot->children()[0];
    EXPECT_EQ(model.name(), "princess_dress_0");
    EXPECT_EQ(model.transform().localPosition, engine::Vector3::Zero());
    EXPECT_EQ(model.transform().localScale, engine::Vector3::One());
    EXPECT_EQ(model.Find("Body")->layer(), "Lobby");
    EXPECT_EQ(model.layer(), princess().m_CharImageRoot->layer());
    // The animator sits on the "Body" child, not on the model's root, so it has to be looked up
    // below the root.
    EXPECT_EQ(princess().m_Animator.get(), model.Find("Body")->GetComponent<engine::Animator>());

    princess().UpdateWindow();  // a redraw replaces the model
    scene.Step();
    EXPECT_EQ(LiveModels(), 1u);
    princess().CloseWindow();
    scene.Step();
    EXPECT_EQ(LiveModels(), 0u);
}

TEST_F(LobbyPrincessCostumInfoTest, ADressWithoutAModelResourceShowsNoModel) {
    princess().SetData(dress);
    MaterialMixTable unknown = *dress;
    unknown.m_ItemImageFileName = "no_such_dress";
    princess().SetData(&unknown);
    scene.Step();
    EXPECT_EQ(LiveModels(), 0u);
    // The first dress did have an animator, so the reference to it must be dropped along with its
    // model.
    EXPECT_EQ(princess().m_Animator.get(), nullptr);
    princess().SetTalk("hello", 0);  // no animator to drive
    scene.Step();
    EXPECT_TRUE(princess().TalkObj->activeSelf());
}

TEST_F(LobbyPrincessCostumInfoTest, HerLineSetsIdleToOneOrTwoAndBackToZeroWhenTheBalloonHides) {
    princess().SetData(dress);
    engine::Animator* animator = princess().m_Animator.get();
    ASSERT_NE(animator, nullptr);
    bool sawOne = false, sawTwo = false;
    // The value is picked anew for each line, so many lines are tried to see both. It is read
    // before a frame runs, which means SetTalk itself sets it.
    for (int line = 0; line < 40; ++line) {
        princess().SetTalk("hello", 0);
        const int idle = animator->GetInteger("Idle");
        EXPECT_TRUE(idle == 1 || idle == 2) << idle;
        sawOne |= idle == 1;
        sawTwo |= idle == 2;
    }
    EXPECT_TRUE(sawOne);
    EXPECT_TRUE(sawTwo);

    scene.Step();
    EXPECT_TRUE(princess().TalkObj->activeSelf());
    // With the step above this makes 64 frames, about 2.13 seconds, just past the balloon's two
    // seconds.
    scene.StepSeconds(2.1);
    EXPECT_FALSE(princess().TalkObj->activeSelf());
    EXPECT_EQ(animator->GetInteger("Idle"), 0);
}

TEST_F(LobbyPrincessCostumInfoTest, ANewDressHidesAShowingBalloon) {
    princess().SetData(dress);
    princess().SetTalk("hello", 0);
    scene.Step();
    ASSERT_TRUE(princess().TalkObj->activeSelf());
    // The same dress is given again, so the balloon hides even when nothing about the dress
    // changes.
    princess().SetData(dress);
    EXPECT_FALSE(princess().TalkObj->activeSelf());
}

}  // namespace
}  // namespace game
