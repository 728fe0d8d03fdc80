/*
 * Exercises the tip window through the same button IDs the game uses. A tip button can open the
 * rules pop-up, start a tutorial talk, or do both, and the tests check each kind. Expected rules
 * come from GetTipText and expected speech from the scene's loaded tables, so the talk checks
 * follow the sample data. GoogleTest builds a new fixture, and with it a new scene, for each test.
 */
#include "ui/TipWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/Split.h"
#include "ui/TalkWindowScene.h"
#include "ui/Vesk_MyPanelManager.h"

namespace game {
namespace {

using talktest::TalkWindowScene;

class TipWindowTest : public ::testing::Test {
protected:
    // Presses a button found by its ID, unlike the scene's own Tap, which touches a screen
    // position. The result is false both when the ID is unknown and when the button does not take
    // the tap.
    bool Tap(int id) {
        engine::SceneObject* button = Main::m_Vesk_IDManager->FindObjectInID(id);
        return button != nullptr && widgets::Button::Tap(*button);
    }
    const std::string& Title() { return scene.tips->m_TitleLabel->text(); }
    const std::string& Rules() { return scene.tips->m_TipLabel->text(); }
    // The flag and the panel's active state must agree, so a window that sets only one of them
    // counts as not shown.
    bool PopUpShown() { return scene.tips->m_isVisible && scene.tips->m_MainPanel->gameObject().activeSelf(); }
    // The first speech of the tutorial talk of that type, from the sample data.
    std::string FirstTutorialSpeech(TutorialType type) {
        // Tutorial talks are stored as intro talks of consecutive floors, starting at
        // kTutorialTalkFirstFloor and offset by the type's value.
        for (const std::string& line : scene.IntroTalk(kTutorialTalkFirstFloor + static_cast<int>(type)))
            if (text::StartsWith(line, "speech=")) return line.substr(7);
        return {};
    }

    TalkWindowScene scene;
};

TEST_F(TipWindowTest, EveryTipHasItsTitleAndNumberedRules) {
    const struct {
        TipType type;
        const char* title;
        int rules;
    } tips[] = {
        {TipType::Pvp, "자리뺏기란?", 7},     {TipType::Logbridge, "외나무다리란?", 5}, {TipType::Raid, "레이드란?", 3},
        {TipType::Azit, "점령전이란?", 5},    {TipType::Inn, "용사숙소란?", 4},         {TipType::PWChest, "비번상자란?", 2},
        {TipType::Farm, "농장이란?", 3},      {TipType::Equip, "장비란?", 5},           {TipType::StageList, "스테이지란?", 4},
    };
    for (const auto& tip : tips) {
        SCOPED_TRACE(tip.title);
        const TipWindow::TipText text = TipWindow::GetTipText(tip.type);
        EXPECT_STREQ(text.title, tip.title);
        const std::vector<std::string> lines = text::Split(text.text, '\n');
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(tip.rules));
        // Rule numbers start at 1, so the line at index 0 must begin with "1. ".
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_TRUE(text::StartsWith(lines[i], std::to_string(i + 1) + ". ")) << lines[i];
    }
    EXPECT_STREQ(TipWindow::GetTipText(TipType::Pvp).text,
                 "1. 25레벨 이후 참여 가능합니다.\n2. 참여가능한 레벨대가 되면 단상에 공격버튼이 활성화 됩니다\n"
                 "3. 1시간에 한번 공격 가능합니다. 지면 5000골드 받습니다.\n4. 승리하게 되면 단상에 올라가게 되고 "
                 "다른 유저의 도전을 받습니다.\n5. 방어전은 자동으로 이루어 집니다.\n6. 방어에 성공하면 우편함으로 "
                 "1만골드씩 지급됩니다.\n7. 공주 스킬은 사용할 수 없습니다.");
}

TEST_F(TipWindowTest, AValueOutsideTheTableShowsEmptyTexts) {
    scene.tips->OpenWindow(TipType::Pvp);
    // The valid tip is opened first so that the empty texts prove the old ones were replaced, not
    // merely never set. The pop-up still opens.
    scene.tips->OpenWindow(static_cast<TipType>(9));
    EXPECT_EQ(Title(), "");
    EXPECT_EQ(Rules(), "");
    EXPECT_TRUE(PopUpShown());
}

TEST_F(TipWindowTest, ThePvpAndFarmButtonsShowTheirRulesWithoutATalk) {
    // The farm button is pressed while the PvP pop-up is still open, so the second round also
    // covers replacing its texts.
    for (const auto& [id, type] : {std::pair{TipWindow::kPvpTipButtonId, TipType::Pvp},
                                   std::pair{TipWindow::kFarmTipButtonId, TipType::Farm}}) {
        ASSERT_TRUE(Tap(id));
        EXPECT_TRUE(PopUpShown());
        EXPECT_EQ(Title(), TipWindow::GetTipText(type).title);
        EXPECT_EQ(Rules(), TipWindow::GetTipText(type).text);
        EXPECT_FALSE(scene.talk->m_isVisible);
    }
}

TEST_F(TipWindowTest, TheCloseButtonClosesThePopUp) {
    ASSERT_TRUE(Tap(TipWindow::kFarmTipButtonId));
    scene.Step(10);
    ASSERT_TRUE(Tap(TipWindow::kCloseButtonId));
    // No frame runs between the tap and these checks, so closing has to take effect at once.
    EXPECT_FALSE(scene.tips->m_isVisible);
    EXPECT_FALSE(scene.tips->m_MainPanel->gameObject().activeSelf());
}

TEST_F(TipWindowTest, TheAzitButtonShowsTheRulesAndTheAzitTalkOverThem) {
    ASSERT_TRUE(Tap(TipWindow::kAzitTipButtonId));
    EXPECT_TRUE(PopUpShown());
    EXPECT_EQ(Title(), "점령전이란?");
    // Both windows must be up right after the tap, before another frame runs.
    ASSERT_TRUE(scene.talk->m_isVisible);
    EXPECT_EQ(scene.talk->m_TalkType, TalkType::TutorialTalk);
    EXPECT_EQ(scene.Speech(), FirstTutorialSpeech(TutorialType::AZIT));
    EXPECT_FALSE(scene.Speech().empty());
}

struct TalkButton {
    int id;
    TutorialType type;
};

class TipWindowTalkButtonTest : public TipWindowTest, public ::testing::WithParamInterface<TalkButton> {};

TEST_P(TipWindowTalkButtonTest, ReplaysTheTutorialTalkOnEveryPressWithoutAPopUp) {
    const TalkButton& button = GetParam();
    // The second press finds the tutorial already marked as shown and must still replay it.
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        // The text comes first and the file name second. Emptying the file before each press means
        // the content compared below cannot be left over from the previous one.
        scene.fileIO->writeStringToFile("", OptionWindow::kTutorialFileName);
        ASSERT_TRUE(Tap(button.id));
        EXPECT_FALSE(scene.tips->m_isVisible);
        ASSERT_TRUE(scene.talk->m_isVisible);
        EXPECT_EQ(scene.talk->m_TalkType, TalkType::TutorialTalk);
        EXPECT_EQ(scene.Speech(), FirstTutorialSpeech(button.type));
        EXPECT_TRUE(scene.options->m_ShowedTutorial[static_cast<std::size_t>(button.type)]);
        EXPECT_EQ(scene.fileIO->readStringFromFile(OptionWindow::kTutorialFileName),
                  scene.options->GetTutorialString());
        // Tap through the talk to its end.
        for (int tap = 0; tap < 20 && scene.talk->m_isVisible; ++tap) scene.Tap();
        // The loop above stops after 20 taps, so a talk that never ends fails the next check
        // instead of hanging. These frames also process the last release, which the scene's Tap
        // leaves without a frame.
        scene.Step(10);
        EXPECT_FALSE(scene.talk->m_isVisible);
    }
}

// Lists the buttons that start a talk and leave the pop-up closed. PvP, farm and Azit are absent
// because theirs open the pop-up, which this test forbids.
INSTANTIATE_TEST_SUITE_P(Buttons, TipWindowTalkButtonTest,
                         ::testing::Values(TalkButton{TipWindow::kLogbridgeTipButtonId, TutorialType::LOGBRIDGE},
                                           TalkButton{TipWindow::kRaidTipButtonId, TutorialType::RAID},
                                           TalkButton{TipWindow::kInnTipButtonId, TutorialType::INN},
                                           TalkButton{TipWindow::kPWChestTipButtonId, TutorialType::PWCHAST},
                                           TalkButton{TipWindow::kEquipTipButtonId, TutorialType::EQUIP},
                                           TalkButton{TipWindow::kStageListTipButtonId, TutorialType::STAGELIST}));

TEST_F(TipWindowTest, OpeningAgainWhileOpenReplacesTheTexts) {
    scene.tips->OpenWindow(TipType::Raid);
    scene.Step(5);
    // Opened without closing the raid tip first, so the title must change while the pop-up stays
    // visible.
    scene.tips->OpenWindow(TipType::Equip);
    EXPECT_EQ(Title(), "장비란?");
    EXPECT_TRUE(PopUpShown());
}

}  // namespace
}  // namespace game
