// The farm over real HTTP: plot locks by the cleared stage, the plots of
// "getfarminfo", growth on the device clock with its labels and pictures,
// planting, cancelling and harvesting, the lobby badge and the answers that
// must change nothing.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "activities/FarmSlot.h"
#include "activities/FarmWindow.h"
#include "core/NumberedMessage.h"
#include "data/ActivityRows.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "data/StageRows.h"
#include "SideActivityClient.h"
#include "server/Fault.h"
#include "text/Format.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"
#include "widgets/Sprite.h"

namespace game {
namespace {

constexpr int kSeedItem = 300;  // the material item of plant 1
constexpr int kPlant = 1;       // 10 growth minutes

// The tables are replaced by a few small rows, so the expected times, pictures and messages can be
// worked out from the constructor alone.
class FarmWindowTest : public ::testing::Test {
public:
    FarmWindowTest() {
        GameTableManager& tables = *Main::m_GameTableManager;
        FarmTable plant;
        plant.m_Index = kPlant;
        plant.PlantNeedMin = 10;
        plant.MITIndex = kSeedItem;
        plant.StepImages = {"step0", "step1", "step2", "ripe"};
        plant.PlantName = {"토마토", "Tomato", "", ""};
        // The slow plant differs only in index, growth time and seed: 100 minutes are 6000
        // seconds, against 600 for plant 1. Its seed, item 301, gets no row in the material table.
        FarmTable slow = plant;
        slow.m_Index = 2;
        slow.PlantNeedMin = 100;
        slow.MITIndex = kSeedItem + 1;
        tables.m_FAT.clear();
        tables.m_FAT.emplace_back(plant);
        tables.m_FAT.emplace_back(slow);
        MaterialItemTable seed;
        seed.m_iIndex = kSeedItem;
        seed.m_ItemType = 1;
        seed.m_ItemImageFileName = "seed_tomato";
        seed.m_CurCnt = 1;
        tables.m_MIT.clear();
        tables.m_MIT.emplace_back(seed);
        StageStateTable stage;
        // The only stage row. It matches the threshold of plot 4, so a click on that locked plot
        // can name a stage while plot 5's threshold of 60 finds none.
        stage.m_Floor = 30;
        stage.m_iMonsterLevel = 12;
        stage.m_StageName = "1 - 3";
        tables.m_SST.clear();
        tables.m_SST.emplace_back(stage);
    }

    FarmWindow& farm() { return *Main::m_FarmWindow; }
    FarmSlot& plot(int i) { return *farm().m_FarmSlots[i]; }
    // Looks the row up again on each call and dereferences the result, so item 300 must stay in
    // the table.
    MaterialItemTable& seed() { return *Main::m_GameTableManager->Find_MIT_Table(kSeedItem); }
    std::string Image(int i) { return plot(i).m_PlantImageSprite->spriteName(); }
    // The cleared stage has to be set before the window opens, because the locks are worked out
    // during opening and not when the value changes.
    void OpenAt(int clearedStage) {
        c.h.userData().m_UserInfo.m_iMaxClearStageIndex = clearedStage;
        farm().OpenWindow();
    }
    // Runs the real request against a prepared answer. In each record the second field is the
    // plot, the third the plant, the fourth the price and the fifth the growth so far in seconds;
    // "&" ends the record. The window need not be open for this.
    void Fill(const std::string& body) {
        c.AnswerBody("getfarminfo", "1", body);
        c.h.StartTask(farm().REQ_getfarminfo());
        ASSERT_TRUE(c.h.StepUntilIdle());
    }

    sidetest::SideActivityClient c;
};

TEST_F(FarmWindowTest, PlotsOpenByTheHighestClearedStage) {
    struct Case {
        int cleared;
        int firstLocked;  // 16: none
    };
    // Plot i opens at stage 30 x i - 90: plots 0 to 2 have negative thresholds and plot 3 has 0,
    // so four are open from the start. Plot 4 needs 30 and plot 15 needs 360; the pairs 29/30 and
    // 359/360 test both sides of a limit.
    const Case cases[] = {{0, 4}, {29, 4}, {30, 5}, {359, 15}, {360, 16}};
    for (int i = 0; i < FarmWindow::kPlots; ++i) EXPECT_EQ(plot(i).FarmUnLockStageIndex, 30 * i - 90);
    for (const Case& test : cases) {
        OpenAt(test.cleared);
        for (int i = 0; i < FarmWindow::kPlots; ++i) {
            const bool locked = i >= test.firstLocked;
            EXPECT_EQ(plot(i).m_isLock, locked) << test.cleared << " " << i;
            EXPECT_EQ(Image(i), locked ? FarmSlot::kLockedImage : FarmSlot::kEmptyImage) << test.cleared << " " << i;
            EXPECT_EQ(plot(i).m_SetPlantBtnObj->activeSelf(), !locked) << test.cleared << " " << i;
        }
    }
}

TEST_F(FarmWindowTest, FarmInfoFillsThePlantedPlots) {
    // Plant -1 marks an empty plot, so plot 3 gets no plant row while plot 2 does.
    Fill("0`2`1`150`0&0`3`-1`0`0&");
    EXPECT_EQ(plot(2).m_pCurFarmTable, Main::m_GameTableManager->Find_FAT_Table(kPlant));
    EXPECT_EQ(plot(2).m_RewardGoldCntLabel->text(), "300");  // twice the price
    EXPECT_EQ(plot(2).m_PlantNameLabel->text(), "토마토");
    EXPECT_EQ(Image(2), "step0");
    EXPECT_FALSE(plot(2).m_SetPlantBtnObj->activeSelf());
    EXPECT_EQ(plot(3).m_pCurFarmTable, nullptr);
    EXPECT_EQ(Image(3), FarmSlot::kLockedImage);  // locks are computed when the window opens
}

TEST_F(FarmWindowTest, GrowingPlotsShowTheTimeLeftAndTheGrowthPicture) {
    struct Case {
        int plant;
        double growth;
        const char* time;
        const char* image;
    };
    // The time left is cut to whole seconds after a frame has passed: 600 - 354 = 246 becomes a
    // little less and shows as 245, or 04 : 05. The slow plant has 3723.5 seconds left, which
    // shows as 3723, or 01 : 02 : 03. Pictures use the share times 3, cut to a whole number: 500 /
    // 600 x 3 = 2.5 gives step2.
    const Case cases[] = {
        {kPlant, 354, "00 : 04 : 05", "step1"},     // 59 %: 0.59 x 3 truncated
        {2, 6000 - 3723 - 0.5, "01 : 02 : 03", "step1"},
        {kPlant, 0.5, "00 : 09 : 59", "step0"},
        {kPlant, 500, "00 : 01 : 39", "step2"},
    };
    OpenAt(0);
    for (const Case& test : cases) {
        Fill(text::Format("0`0`{0}`100`{1}&", test.plant, test.growth));
        plot(0).m_fUpdateTime = 0;
        c.h.Step();
        EXPECT_EQ(plot(0).m_PlantLeftTimeLabel->text(), test.time) << test.growth;
        EXPECT_EQ(Image(0), test.image) << test.growth;
        EXPECT_FALSE(plot(0).m_CompleteBtnObj->activeSelf());
    }
    // The bar still shows the last case, 500 of 600 seconds.
    EXPECT_NEAR(plot(0).m_ProgressBar->value(), 500.0 / 600, 0.001);
}

TEST_F(FarmWindowTest, AGrowthAtTheNeedIsRipe) {
    OpenAt(0);
    // 600 seconds are exactly the plant's 10 minutes, so reaching the need is enough and it
    // doesn't have to be passed.
    Fill("0`1`1`100`600&");
    c.h.Step();
    EXPECT_TRUE(plot(1).isComplte());
    EXPECT_TRUE(plot(1).m_CompleteBtnObj->activeSelf());
    EXPECT_EQ(Image(1), "ripe");
}

TEST_F(FarmWindowTest, PlotsGrowWhileTheWindowIsClosedAndTheBadgeCountsThem) {
    // Plot 0 is one second short of ripe, plot 5 has just been planted. After 0.5 seconds nothing
    // is ripe and the badge stays hidden; 3 seconds later plot 0 is at about 602 and counts, plot
    // 5 does not.
    Fill("0`0`1`100`599&0`5`1`100`0&");
    engine::SceneObject* badge = c.Object(FarmWindow::kBadgeRootId);
    c.h.StepSeconds(0.5);
    EXPECT_FALSE(badge->activeSelf());
    c.h.StepSeconds(3);
    EXPECT_TRUE(plot(0).isComplte());
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(c.Find<widgets::Label>(FarmWindow::kBadgeLabelId)->text(), "1");
    EXPECT_EQ(farm().m_LobbyNoticeCnt, 1);
    EXPECT_EQ(Image(0), "step0");  // not redrawn while closed
    farm().OpenWindow();
    c.h.Step();
    EXPECT_EQ(Image(0), "ripe");  // opening redraws on the next frame
}

TEST_F(FarmWindowTest, PlantingTheLastSeedClearsTheChoice) {
    OpenAt(0);
    // Choosing a seed shows it in the window's own slot and puts its picture on the planting
    // button of an open, empty plot.
    farm().SetCurSeed(&seed());
    EXPECT_TRUE(c.Object(FarmWindow::kCurSeedSlotId)->activeSelf());
    EXPECT_TRUE(plot(0).m_SetPlantSeedBtnSprite->gameObject().activeSelf());
    EXPECT_EQ(plot(0).m_SetPlantSeedBtnSprite->spriteName(), "seed_tomato");

    // The answer names plot 0, plant 1 and price 150, which is where the 300 on the reward label
    // comes from.
    c.Answer("setplant", "1", {{"0", "0", "1", "150"}});
    plot(0).ClickSetPlantBtn();
    ASSERT_TRUE(c.h.StepUntilIdle());
    const auto requests = c.RequestsFor("setplant");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(sidetest::SideActivityClient::OwnKeys(requests[0]),
              (std::vector<std::string>{"select", "UserID", "FarmArrayIndex", "SetPlantIndex"}));
    EXPECT_EQ(requests[0].Value("FarmArrayIndex"), "0");
    // The request carries the plant's index, 1, and not the seed's item number, 300.
    EXPECT_EQ(requests[0].Value("SetPlantIndex"), "1");
    // The fixture gives one seed, so this planting uses up the stock. The choice must then go,
    // along with the seed picture on all plots, or the next click would try to plant a seed that
    // isn't there.
    EXPECT_EQ(seed().m_CurCnt, 0);
    EXPECT_EQ(farm().m_CurSelectedSeed, nullptr);
    EXPECT_FALSE(c.Object(FarmWindow::kCurSeedSlotId)->activeSelf());
    for (int i = 0; i < FarmWindow::kPlots; ++i) EXPECT_FALSE(plot(i).m_SetPlantSeedBtnSprite->gameObject().activeSelf());
    EXPECT_EQ(plot(0).m_pCurFarmTable->m_Index, kPlant);
    // The growth starts from 0; the tolerance allows for the frames stepped since the answer.
    EXPECT_NEAR(plot(0).m_PlatingTime, 0, 0.5);
    EXPECT_EQ(plot(0).m_RewardGoldCntLabel->text(), "300");
}

TEST_F(FarmWindowTest, PlantingWithoutAUsableSeedShowsItsMessage) {
    OpenAt(0);
    // The two clicks fail for different reasons: no seed chosen gives message 163, a chosen seed
    // with none in stock gives 164. Both are caught before a request is made.
    plot(0).ClickSetPlantBtn();
    seed().m_CurCnt = 0;
    farm().SetCurSeed(&seed());
    plot(0).ClickSetPlantBtn();
    c.h.StepUntilIdle();
    EXPECT_TRUE(c.RequestsFor("setplant").empty());
    EXPECT_EQ(c.Messages(), (std::vector<std::string>{NumberedMessage::Text(163), NumberedMessage::Text(164)}));
}

TEST_F(FarmWindowTest, CancellingAfterTheConfirmationEmptiesThePlotAndKeepsTheSeeds) {
    OpenAt(0);
    Fill("0`2`1`150`10&");
    plot(2).OpenInfoWindow();
    // CancelBtn only queues the question and leaves the plot in the message box's
    // m_DeleteFarmSlot. The request is sent after the yes, so the plot has to stay valid until
    // then.
    plot(2).CancelBtn();
    MessageBoxManager& box = c.h.messageBox();
    ASSERT_EQ(box.m_YesNoWindows.size(), 1u);
    EXPECT_EQ(box.m_YesNoWindows.front().WindowType, GameMessageType::DeleteFarmSlot);
    EXPECT_EQ(box.m_YesNoWindows.front().exp, text::Format(NumberedMessage::Text(109), "토마토"));
    EXPECT_EQ(box.m_DeleteFarmSlot, &plot(2));
    c.Answer("cancelplant", "1", {{"0", "2"}});
    // The question needs a frame to appear before it can be answered.
    c.h.Step();
    box.ClickYes();
    ASSERT_TRUE(c.h.StepUntilIdle());
    ASSERT_EQ(c.RequestsFor("cancelplant").size(), 1u);
    EXPECT_EQ(c.RequestsFor("cancelplant")[0].Value("FarmArrayIndex"), "2");
    EXPECT_EQ(plot(2).m_pCurFarmTable, nullptr);
    EXPECT_EQ(Image(2), FarmSlot::kEmptyImage);
    EXPECT_TRUE(plot(2).m_SetPlantBtnObj->activeSelf());
    EXPECT_FALSE(plot(2).m_isShowInfoPanel);
    // Cancelling doesn't give a seed back: the count stays at the fixture's 1.
    EXPECT_EQ(seed().m_CurCnt, 1);
}

TEST_F(FarmWindowTest, HarvestingSetsTheGoldAndEmptiesThePlot) {
    OpenAt(0);
    Fill("0`1`1`150`600&");
    // The complete button appears only when a frame has found the plot ripe, so this step must
    // come before the tap.
    c.h.Step();
    // The third field is the new gold total. 4000000000 is beyond a signed 32-bit int, so the
    // value must stay in 64 bits all the way from the answer to the controller.
    c.Answer("getcompleteplantreward", "1", {{"0", "1", "4000000000"}});
    ASSERT_TRUE(widgets::Button::Tap(*plot(1).m_CompleteBtnObj));
    ASSERT_TRUE(c.h.StepUntilIdle());
    ASSERT_EQ(c.RequestsFor("getcompleteplantreward").size(), 1u);
    EXPECT_EQ(c.RequestsFor("getcompleteplantreward")[0].Value("FarmArrayIndex"), "1");
    EXPECT_EQ(sidetest::SideActivityClient::Gold().GetValue(), 4000000000LL);
    EXPECT_EQ(plot(1).m_pCurFarmTable, nullptr);
    EXPECT_FALSE(plot(1).m_CompleteBtnObj->activeSelf());
}

TEST_F(FarmWindowTest, HarvestingASecondPlotWhileTheFirstIsInFlightSendsBothAndEmptiesBoth) {
    OpenAt(0);
    Fill("0`0`1`150`600&0`1`1`150`600&");
    c.h.Step();
    // Each harvest pays its own total and names its own plot.
    c.h.server().Handle("getcompleteplantreward", [](const devserver::ServerRequest& request) {
        const std::string plot = request.Value("FarmArrayIndex");
        return devserver::Reply::Records("1", {{"0", plot, plot == "0" ? "1000" : "2000"}});
    });
    // The delay keeps the first harvest open long enough for the second tap to fall inside it.
    c.h.server().InjectFault(devserver::Fault::Delay(std::chrono::milliseconds(300)));
    ASSERT_TRUE(widgets::Button::Tap(*plot(0).m_CompleteBtnObj));
    c.h.Step(3);  // the first harvest is still in flight
    ASSERT_TRUE(widgets::Button::Tap(*plot(1).m_CompleteBtnObj));
    ASSERT_TRUE(c.h.StepUntilIdle());

    const auto sent = c.RequestsFor("getcompleteplantreward");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Value("FarmArrayIndex"), "0");
    EXPECT_EQ(sent[1].Value("FarmArrayIndex"), "1");
    EXPECT_EQ(plot(0).m_pCurFarmTable, nullptr);
    EXPECT_EQ(plot(1).m_pCurFarmTable, nullptr);
    EXPECT_FALSE(plot(1).m_CompleteBtnObj->activeSelf());
    // Each answer sets the gold to its own total instead of adding to it, so the last one leaves
    // 2000 and not 3000.
    EXPECT_EQ(sidetest::SideActivityClient::Gold().GetValue(), 2000);
}

TEST_F(FarmWindowTest, CancellingASecondPlotWhileTheFirstIsInFlightSendsBothAndEmptiesBoth) {
    OpenAt(0);
    Fill("0`0`1`150`10&0`1`1`150`10&");
    // The reply echoes the plot number it was sent, so each plot can only be emptied by the answer
    // to its own request.
    c.h.server().Handle("cancelplant", [](const devserver::ServerRequest& request) {
        return devserver::Reply::Records("1", {{"0", request.Value("FarmArrayIndex")}});
    });
    c.h.server().InjectFault(devserver::Fault::Delay(std::chrono::milliseconds(300)));
    // Both cancels pass through the same message box. Each question is answered before the next is
    // queued, while the request of the first may still be running.
    for (int target : {0, 1}) {
        plot(target).CancelBtn();
        c.h.Step();  // the confirmation shows
        c.h.messageBox().ClickYes();
        c.h.Step(3);  // the first cancel is still in flight
    }
    ASSERT_TRUE(c.h.StepUntilIdle());

    const auto sent = c.RequestsFor("cancelplant");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Value("FarmArrayIndex"), "0");
    EXPECT_EQ(sent[1].Value("FarmArrayIndex"), "1");
    for (int target : {0, 1}) {
        EXPECT_EQ(plot(target).m_pCurFarmTable, nullptr) << target;
        EXPECT_EQ(Image(target), FarmSlot::kEmptyImage) << target;
    }
}

TEST_F(FarmWindowTest, ClickingALockedPlotNamesItsThresholdStage) {
    OpenAt(0);
    // The message is filled from the stage row whose floor equals the threshold: level 12 and name
    // "1 - 3".
    plot(4).ClickInfoBtn();  // threshold 30: a stage row exists
    plot(5).ClickInfoBtn();  // threshold 60: no row, nothing shown
    EXPECT_EQ(c.Messages(), std::vector<std::string>{text::Format(NumberedMessage::Text(108), 12, "1 - 3")});
}

TEST_F(FarmWindowTest, RefusedOrDamagedAnswersLeaveThePlots) {
    // The last body starts with a valid record for plot 0, yet that plot must stay empty: the
    // whole answer has to be checked before any record is applied.
    const std::pair<const char*, const char*> answers[] = {
        {"0", ""}, {"2", ""},
        {"1", "0`16`1`150`0&"},            // no such plot
        {"1", "0`0`9`150`0&"},             // no such plant
        {"1", "0`0`1`x`0&"},               // price not a number
        {"1", "0`0`1`150&"},               // growth missing
        {"1", "0`0`1`150`0&0`-1`1`1`0&"},  // the second record spoils the first
    };
    // One opening serves all cases, since none of them may change a plot. It comes first so that
    // plot 0 shows the empty picture instead of the locked one.
    OpenAt(0);
    for (const auto& [result, body] : answers) {
        c.AnswerBody("getfarminfo", result, body);
        c.h.StartTask(farm().REQ_getfarminfo());
        ASSERT_TRUE(c.h.StepUntilIdle());
        EXPECT_EQ(plot(0).m_pCurFarmTable, nullptr) << body;
        EXPECT_EQ(Image(0), FarmSlot::kEmptyImage) << body;
    }
}

TEST_F(FarmWindowTest, AGrowthFarOutsideItsRangeDrawsWithoutOverflow) {
    OpenAt(0);
    // The seconds left would be about 1e300 and are held at 2147483647. That is 596523 hours
    // (2147482800 seconds) plus 847 seconds, or 14 minutes and 7 seconds. The negative share of
    // growth still gives the first picture.
    Fill("0`1`1`150`-1e300&");
    c.h.Step(2);
    EXPECT_EQ(plot(1).m_PlantLeftTimeLabel->text(), "596523 : 14 : 07");  // the seconds left clamped to an int
    EXPECT_EQ(Image(1), "step0");
    // At the other end the growth is far past the need, and the plot simply counts as ripe.
    Fill("0`1`1`150`1e300&");
    c.h.Step(2);
    EXPECT_TRUE(plot(1).isComplte());
}

}  // namespace
}  // namespace game
