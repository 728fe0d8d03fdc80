// The floating notices on a small main scene stepped at 30 frames a second:
// the lanes and their 3 s timer, the rise and the fade of a line, the pooled
// lines, and the texts of the ready-made notices.

#include "ui/RewardTextManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIServiceScene.h"
#include "ui/RewardText.h"
#include "widgets/Label.h"
#include "widgets/Panel.h"

namespace game {
namespace {

// Each test gets a freshly booted scene, so the pool starts empty and the lane timers start at
// zero.
class RewardTextManagerTest : public ::testing::Test {
protected:
    void SetUp() override { scene.Boot(); }

    RewardTextManager& notices() { return scene.notices(); }
    // Indexes the pool, not the lanes: after reuse or lane sharing the two numbers can differ. An
    // index past the end throws through at().
    RewardText& line(std::size_t i) { return *notices().m_RewardTextList.at(i); }
    float Height(std::size_t i) { return line(i).gameObject().transform().localPosition.y; }
    // Lists texts in pool order and skips lines that are free, so an empty result means that no
    // line is in use, not that the pool is empty.
    std::vector<std::string> ShownTexts() {
        std::vector<std::string> texts;
        for (RewardText* each : notices().m_RewardTextList)
            if (each->m_Enable) texts.push_back(each->m_MessageLabel->text());
        return texts;
    }

    uitest::UIServiceScene scene;
};

TEST_F(RewardTextManagerTest, InitGUIBindsTheLayerTheRootAndTheHiddenTemplate) {
    ASSERT_NE(notices().m_MainPanel, nullptr);
    ASSERT_NE(notices().m_DamageShowRoot, nullptr);
    ASSERT_NE(notices().m_RewardTextPrefab, nullptr);
    // The template must stay inactive, since it is the object that lines are copied from and not a
    // notice itself.
    EXPECT_FALSE(notices().m_RewardTextPrefab->activeSelf());
    EXPECT_NE(notices().m_RewardTextPrefab->GetComponent<RewardText>(), nullptr);
    EXPECT_TRUE(notices().m_RewardTextList.empty());
}

TEST_F(RewardTextManagerTest, TwoNoticesInOneFrameTakeLanesZeroAndOneAndRiseAHundredInTheirFirstSecond) {
    notices().AddRewardText("first");
    notices().AddRewardText("second");
    ASSERT_EQ(notices().m_RewardTextList.size(), 2u);
    EXPECT_FLOAT_EQ(Height(0), 0);
    // Lanes lie 40 units apart going down, and a line aims 100 above its lane: lane 1 starts at
    // -40 and ends at -40 + 100 = 60.
    EXPECT_FLOAT_EQ(Height(1), -40);
    EXPECT_EQ(line(0).gameObject().parent(), notices().m_DamageShowRoot);
    EXPECT_TRUE(line(0).gameObject().activeSelf());
    EXPECT_FLOAT_EQ(line(0).m_TargetPosY, 100);
    EXPECT_FLOAT_EQ(line(1).m_TargetPosY, 60);

    scene.Step(15);  // half a second of quartic ease-out: 1 - 0.5^4 of the way
    // 0.5^4 is 0.0625, so the line stands at 93.75 after 15 frames.
    EXPECT_NEAR(Height(0), 100 * (1 - 0.0625f), 0.01f);
    scene.Step(15);
    EXPECT_FLOAT_EQ(Height(0), 100);
    EXPECT_FLOAT_EQ(Height(1), 60);
    scene.Step(30);  // it stays until 3 s
    EXPECT_FLOAT_EQ(Height(0), 100);
    EXPECT_FLOAT_EQ(line(0).m_MainPanel->alpha(), 1);
}

TEST_F(RewardTextManagerTest, ALineFadesOutFromThreeSecondsAndIsFreeAtThreeAndAHalf) {
    notices().AddRewardText("[FFF200]gold[-]");
    scene.Step(90);  // 3 s: the fade starts in this frame's delayed calls
    EXPECT_TRUE(line(0).m_Enable);
    // Eight frames are about 0.27 s of the half-second fade, a little over half of it, hence an
    // alpha between 0.3 and 0.6. During the fade the line climbs on from 100 to 400.
    scene.Step(8);
    EXPECT_LT(line(0).m_MainPanel->alpha(), 0.6f);
    EXPECT_GT(line(0).m_MainPanel->alpha(), 0.3f);
    EXPECT_GT(Height(0), 100);
    EXPECT_LT(Height(0), 400);
    // Sixteen frames make 0.53 s, just past the end of the fade, when the line is switched off and
    // returns to the pool.
    scene.Step(8);
    EXPECT_FALSE(line(0).m_Enable);
    EXPECT_FALSE(line(0).gameObject().activeSelf());
    EXPECT_FLOAT_EQ(line(0).m_MainPanel->alpha(), 0);
    EXPECT_FLOAT_EQ(Height(0), 400);
}

TEST_F(RewardTextManagerTest, ALaneIsFreeAfterThreeSecondsWhileItsOldLineStillFades) {
    notices().AddRewardText("first");
    notices().AddRewardText("second");
    // 3.1 s lies between the end of the lane timer at 3 s and the end of the fade at 3.5 s. The
    // lane can be taken again while the line object cannot, so the pool has to grow to three.
    scene.Step(93);  // 3.1 s
    notices().AddRewardText("third");
    ASSERT_EQ(notices().m_RewardTextList.size(), 3u);  // both older lines are still in use
    EXPECT_TRUE(line(0).m_Enable);
    EXPECT_FLOAT_EQ(Height(2), 0);  // lane 0 again
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(RewardTextManagerTest, TheLaneTimerRunsDownWithTheFrameTimeAndStopsAtZero) {
    // The call does more than look: it also reserves the lane it returns by setting that lane's
    // timer to 3 s, which is why the second call gives 1.
    EXPECT_EQ(notices().GetEmptyDamageSpaceIndex(), 0);
    EXPECT_EQ(notices().GetEmptyDamageSpaceIndex(), 1);
    EXPECT_FLOAT_EQ(notices().m_fDamageSpaceCoolTime[0], 3);
    scene.Step(30);
    EXPECT_NEAR(notices().m_fDamageSpaceCoolTime[0], 2, 1e-4);
    EXPECT_EQ(notices().GetEmptyDamageSpaceIndex(), 2);
    // 91 frames have passed since lanes 0 and 1 were taken, so their timers would be slightly
    // below zero without the clamp. Lane 2 was taken 61 frames ago and has about 3 - 2.03 = 0.97 s
    // left.
    scene.Step(61);
    EXPECT_FLOAT_EQ(notices().m_fDamageSpaceCoolTime[0], 0);
    EXPECT_FLOAT_EQ(notices().m_fDamageSpaceCoolTime[1], 0);
    EXPECT_GT(notices().m_fDamageSpaceCoolTime[2], 0.9f);
    EXPECT_EQ(notices().GetEmptyDamageSpaceIndex(), 0);
}

TEST_F(RewardTextManagerTest, WithEveryLaneTakenTheNextNoticeSharesLaneZeroWithoutRenewingIt) {
    for (int i = 0; i < RewardTextManager::kLaneCount; ++i) notices().AddRewardText("notice");
    // The last of the 200 lanes lies at 199 * -40 = -7960.
    EXPECT_FLOAT_EQ(Height(199), -7960);
    // One frame brings the timer below 3, so a renewal by the next notice would show as a jump
    // back to 3.
    scene.Step();
    const float laneZero = notices().m_fDamageSpaceCoolTime[0];
    ASSERT_LT(laneZero, 3.0f);
    notices().AddRewardText("one too many");
    EXPECT_FLOAT_EQ(Height(200), 0);
    EXPECT_FLOAT_EQ(notices().m_fDamageSpaceCoolTime[0], laneZero);
}

TEST_F(RewardTextManagerTest, FreedLinesAreReusedInPoolOrderAndThePoolGrowsOnlyWhenAllAreInUse) {
    notices().AddRewardText("a");
    notices().AddRewardText("b");
    notices().AddRewardText("c");
    // 110 frames are about 3.67 s, past the 3.5 s a line lives.
    scene.Step(110);  // all three are back in the pool
    ASSERT_EQ(ShownTexts().size(), 0u);
    // The pool holds pointers, so these stay valid when the list grows further down.
    RewardText* first = &line(0);
    RewardText* second = &line(1);

    notices().AddRewardText("d");
    notices().AddRewardText("e");
    EXPECT_EQ(notices().m_RewardTextList.size(), 3u);
    EXPECT_EQ(first->m_MessageLabel->text(), "d");
    EXPECT_EQ(second->m_MessageLabel->text(), "e");
    // A reused line starts afresh: full alpha, at its lane, rising again.
    EXPECT_FLOAT_EQ(first->m_MainPanel->alpha(), 1);
    EXPECT_FLOAT_EQ(first->gameObject().transform().localPosition.y, 0);
    EXPECT_TRUE(first->gameObject().activeSelf());
    scene.Step(30);
    EXPECT_FLOAT_EQ(first->gameObject().transform().localPosition.y, 100);

    // "d" and "e" hold the first two lines, so "f" takes the third and last free one and "g"
    // forces a fourth.
    notices().AddRewardText("f");
    notices().AddRewardText("g");
    EXPECT_EQ(notices().m_RewardTextList.size(), 4u);
    // Copies of the template carry no UI id of their own.
    EXPECT_EQ(Main::m_Vesk_IDManager->FindObjectInID(RewardTextManager::kRewardTextPrefabId),
              notices().m_RewardTextPrefab);
    EXPECT_EQ(line(3).gameObject().GetComponent<Vesk_ID>(), nullptr);
}

TEST_F(RewardTextManagerTest, ClearFreesEveryLine) {
    notices().AddRewardText("a");
    notices().AddRewardText("b");
    notices().Clear();
    EXPECT_TRUE(ShownTexts().empty());
    // Four seconds cover the whole life of both cleared lines. A fade left scheduled from them
    // would run in this span or disturb the reused line checked below.
    scene.Step(120);  // no fade of a cleared line runs later
    notices().AddRewardText("c");
    EXPECT_EQ(notices().m_RewardTextList.size(), 2u);
    // Two seconds is well within the new line's own 3 s, so it must still be in use.
    scene.Step(60);
    EXPECT_TRUE(line(0).m_Enable);
}

// Pairs a notice method, called through a member pointer, with a count and the full text expected,
// colour tags included.
struct NoticeCase {
    const char* what;
    void (RewardTextManager::*add)(int);
    int count;
    const char* text;  // nullptr: no notice
};

TEST_F(RewardTextManagerTest, ReadyMadeNoticesShowTheirCountWithSeparatorsAndNothingBelowOne) {
    const NoticeCase cases[] = {
        {"gold", &RewardTextManager::AddGold, 1234567, "[FFF200]골드[-] 획득 [FFF200]x1,234,567[-]"},
        {"gold 0", &RewardTextManager::AddGold, 0, nullptr},
        {"ruby", &RewardTextManager::AddRuby, 50, "[FF00FF]루비[-] 획득 [FF00FF]x50[-]"},
        {"ruby -1", &RewardTextManager::AddRuby, -1, nullptr},
        {"ticket", &RewardTextManager::AddTicket, 3, "[FFF200]티켓[-] 획득 [FFF200]x3[-]"},
        {"chest", &RewardTextManager::AddPWChest, 1000, "[FFF200]비번상자[-] 획득 [FFF200]x1,000[-]"},
        {"exp", &RewardTextManager::AddExp, 250, "[00AEEF]경험치[-] 획득 [00AEEF]x250[-]"},
        {"exp -5", &RewardTextManager::AddExp, -5, nullptr},
    };
    for (const NoticeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Frees the line of the previous case, so that the shown texts hold this case's notice or
        // nothing.
        notices().Clear();
        (notices().*c.add)(c.count);
        EXPECT_EQ(ShownTexts(), c.text ? std::vector<std::string>{c.text} : std::vector<std::string>{});
    }
}

TEST_F(RewardTextManagerTest, AMaterialNoticeNamesTheGradeAndTheNameInTheSelectedLanguage) {
    scene.tables().LoadGameTable(0);
    const MaterialItemTable* row = scene.tables().Find_MIT_Table(1);
    ASSERT_NE(row, nullptr);
    // Unlike the ready-made notices, a material notice accepts a negative count and shows it as
    // "x-2". A count of zero and an id without a row add nothing, so four calls leave two texts.
    notices().AddMITItem(1, -2);
    // The name is looked up when the notice is added: the first text keeps the name of language 0
    // after the switch.
    scene.user().m_SelectedLanguageIndex = 1;
    notices().AddMITItem(1, 7);
    notices().AddMITItem(1, 0);
    notices().AddMITItem(987654, 3);
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{std::to_string(row->m_Grade) + "성 " + row->m_ItemName[0] + " x-2",
                                                      std::to_string(row->m_Grade) + "성 " + row->m_ItemName[1] + " x7"}));
}

TEST_F(RewardTextManagerTest, WithoutTheTemplateLinesAreBuiltInPlace) {
    engine::SceneObject* bare = scene.runtime.CreateObject("BareNotices");
    // This manager has no template bound, so it builds the line itself and hangs it under its own
    // object instead of the show root.
    auto* alone = bare->AddComponent<RewardTextManager>();
    alone->AddRewardText("alone");
    ASSERT_EQ(alone->m_RewardTextList.size(), 1u);
    EXPECT_EQ(alone->m_RewardTextList[0]->m_MessageLabel->text(), "alone");
    EXPECT_EQ(alone->m_RewardTextList[0]->gameObject().parent(), bare);
    // 106 frames are 3.53 s, just past the end of the fade, so a line built in place has the same
    // life as a copied one.
    scene.Step(106);
    EXPECT_FALSE(alone->m_RewardTextList[0]->m_Enable);
}

}  // namespace
}  // namespace game
