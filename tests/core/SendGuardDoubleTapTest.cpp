// Every request-starting control of the built windows, tapped twice in one
// frame over the real scene: one request reaches the server, and nothing is
// left waiting at the gate to send a second one later.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "activities/FarmSlot.h"
#include "activities/FarmWindow.h"
#include "activities/KriptoniteMiningManager.h"
#include "activities/LevelBonusWindow.h"
#include "activities/LevelRewardSlot.h"
#include "activities/PWChestPlayWindow.h"
#include "activities/PasswordChestWindowManager.h"
#include "activities/SideActivityClient.h"
#include "activities/TicketMakerWindow.h"
#include "activities/TicketMiningManager.h"
#include "core/Main.h"
#include "data/ActivityRows.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "social/ChangeNickName.h"
#include "social/ClanMessageWindow.h"
#include "social/Clan_CreateClan_Window.h"
#include "social/SearchFriendListWindow.h"
#include "widgets/Button.h"
#include "widgets/TextInput.h"

namespace game {
namespace {

using sidetest::SideActivityClient;

// Ties the plant to its seed: the plant's MITIndex and the item's m_iIndex both hold this number.
constexpr int kSeedItem = 300;

// A farm with one plant whose seed the player holds twice.
void FarmWithASeed(SideActivityClient& c) {
    GameTableManager& tables = *Main::m_GameTableManager;
    FarmTable plant;
    plant.m_Index = 1;
    plant.PlantNeedMin = 10;
    plant.MITIndex = kSeedItem;
    plant.StepImages = {"step0", "step1", "step2", "ripe"};
    plant.PlantName = {"토마토", "Tomato", "", ""};
    // The loaded tables are replaced, so this plant and this seed are the sole entries the farm
    // window can find.
    tables.m_FAT.clear();
    tables.m_FAT.emplace_back(plant);
    MaterialItemTable seed;
    seed.m_iIndex = kSeedItem;
    seed.m_ItemType = 1;
    // With two held, one planting still leaves a seed, so a single request cannot be explained by
    // the seeds running out.
    seed.m_CurCnt = 2;
    tables.m_MIT.clear();
    tables.m_MIT.emplace_back(seed);
    c.h.userData().m_UserInfo.m_iMaxClearStageIndex = 0;
    // Opened last, after the tables and the user data are in place.
    Main::m_FarmWindow->OpenWindow();
}

FarmSlot& Plot(int i) { return *Main::m_FarmWindow->m_FarmSlots[static_cast<std::size_t>(i)]; }

// A missing object is reported and the tap skipped, but the assertion leaves only this function,
// so the calling test goes on. It has to return void for ASSERT_NE to compile.
void TapObject(engine::SceneObject* object) {
    ASSERT_NE(object, nullptr);
    widgets::Button::Tap(*object);
}

// One guarded control. The command is what the test counts, so requests that prepare sends under
// other names do no harm.
struct Row {
    const char* control;
    const char* command;
    std::function<void(SideActivityClient&)> prepare;  // opens the window, sets what the tap needs, scripts the answer
    std::function<void(SideActivityClient&)> tap;
};

// Built once and shared. The lambdas capture nothing and take the client as an argument, because
// each row runs on a client of its own and Main's pointers must be read at that time.
const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
        {"password chest start", "startpasswordchest",
         [](SideActivityClient& c) {
             SideActivityClient::PasswordChests().SetValue(5);
             Main::m_PasswordChestWindowManager->OpenWindow();
             c.Answer("startpasswordchest", "1", {{"0", "0", "4", "4"}});
         },
         [](SideActivityClient& c) { c.h.Tap(PasswordChestWindowManager::kStartButtonId); }},
        {"password chest try", "trypasswordchest",
         [](SideActivityClient& c) {
             Main::m_PWChestPlayWindow->init(6, 6, "");
             Main::m_PWChestPlayWindow->OpenWindow();
             // AnswerBody takes the body as finished text, whereas Answer takes it as rows of
             // separate fields.
             c.AnswerBody("trypasswordchest", "1", "0`5`0,1,2,3,0,0,0,0`0`0&");
         },
         [](SideActivityClient& c) { c.h.Tap(PWChestPlayWindow::kTryButtonId); }},
        {"level bonus", "getlevelbonus",
         [](SideActivityClient& c) {
             LevelBonusTable row;
             row.m_Index = 101;
             row.m_GetStageIndex = 9;
             row.RewardType = 0;
             row.RewardCnt = 300;
             Main::m_GameTableManager->m_LVB = {row};
             // Set before the lobby button is tapped, since that tap opens the window; stage 28
             // lies beyond the row's stage 9.
             c.h.userData().m_UserInfo.m_iMaxClearStageIndex = 28;
             c.h.Tap(LevelBonusWindow::kLobbyButtonId);
             c.Answer("getlevelbonus", "1", {{"0", "101", "300"}});
         },
         [](SideActivityClient&) {
             // The button is looked up again on each tap, so it must still be there after the
             // first one or TapObject reports it.
             TapObject(Main::m_LevelBonusWindow->m_SlotList[0]->gameObject().Find("GetBtn"));
         }},
        {"ticket exchange", "goldtoticket",
         [](SideActivityClient& c) {
             SideActivityClient::Gold().SetValue(20000);
             Main::m_TicketMakerWindow->OpenWindow();
             c.Answer("goldtoticket", "1", {{"0", "15000", "17", "1"}});
         },
         [](SideActivityClient& c) { c.h.Tap(TicketMakerWindow::kExchangeButtonId); }},
        {"ticket mining collection", "getminingTicket",
         [](SideActivityClient& c) {
             TicketMiningManager& mining = *Main::m_TicketMiningManager;
             mining.m_DefaultMiningTimeMin = 60;
             mining.m_TicketMiningLevel = 10;
             mining.m_MiningTime = 3000;
             // Taken from the client's own clock, so hardly any time lies between this check and
             // the next, and the mining time stays near the value set above.
             mining.m_LastCheckTime = c.Now();
             mining.m_fUpdateTime = 0;
             // Lets the manager run a frame on the new values before its window is opened.
             c.h.Step();
             c.h.Tap(TicketMiningManager::kOpenButtonId);
             c.h.Step();
             // The first amount, 3000000000, is above 2147483647, the largest signed 32-bit value,
             // so it needs a wider type to be read whole.
             c.Answer("getminingTicket", "1", {{"0", "3000000000", "4", "11", "250"}});
         },
         [](SideActivityClient& c) { c.h.Tap(TicketMiningManager::kRewardButtonId); }},
        {"kryptonite collection", "getminingkriptonite",
         [](SideActivityClient& c) {
             KriptoniteMiningManager& mining = *Main::m_KriptoniteMiningManager;
             mining.m_DefaultMiningTimeMin = 60;
             mining.m_KriptoniteMiningLevel = 10;
             // Gives 6999.5, half a unit short of 7000.
             mining.m_MiningTime = 7000 - 0.5;
             mining.m_LastCheckTime = c.Now();
             mining.m_fUpdateTime = 0;
             c.h.Step();
             c.Answer("getminingkriptonite", "1", {{"0", "12.5", "77", "0"}});
         },
         [](SideActivityClient& c) { c.h.Tap(KriptoniteMiningManager::kCollectButtonId); }},
        {"farm planting", "setplant",
         [](SideActivityClient& c) {
             FarmWithASeed(c);
             // Planting needs a chosen seed, so it is picked after the window opens and before
             // plot 0 is tapped.
             Main::m_FarmWindow->SetCurSeed(Main::m_GameTableManager->Find_MIT_Table(kSeedItem));
             c.Answer("setplant", "1", {{"0", "0", "1", "150"}});
         },
         [](SideActivityClient&) { TapObject(Plot(0).m_SetPlantBtnObj); }},
        {"farm harvest", "getcompleteplantreward",
         [](SideActivityClient& c) {
             FarmWithASeed(c);
             c.AnswerBody("getfarminfo", "1", "0`1`1`150`600&");
             // Fetches the farm state through a real request, so plot 1 holds a plant before its
             // harvest button is tapped. That request is finished and cleared from the log before
             // the taps are counted.
             c.h.StartTask(Main::m_FarmWindow->REQ_getfarminfo());
             ASSERT_TRUE(c.h.StepUntilIdle());
             c.h.Step();  // the ripe plot shows its harvest button
             c.Answer("getcompleteplantreward", "1", {{"0", "1", "4000000000"}});
         },
         [](SideActivityClient&) { TapObject(Plot(1).m_CompleteBtnObj); }},
        {"mail to a player", "sendmail",
         [](SideActivityClient& c) {
             FriendData to;
             to.m_UserID = "pal";
             to.m_UserName = "Pal";
             Main::m_ClanMessageWindow->OpenWindow(to);
             // The inputs are filled after the window has been opened for this friend.
             Main::m_ClanMessageWindow->m_MessageInput->SetValue("hello");
             Main::m_ClanMessageWindow->m_RubyCntInput->SetValue("25");
             c.Answer("sendmail", "1");
         },
         [](SideActivityClient& c) { c.h.Tap(ClanMessageWindow::kSendButtonId); }},
        {"nickname change", "changenickname",
         [](SideActivityClient& c) {
             c.h.userData().m_JewelController->SetValue(1000);
             Main::m_ChangeNickName->OpenWindow();
             Main::m_ChangeNickName->m_NameInput->SetValue("새이름");
             // Not a 1 this time: the test counts requests, so any answer that ends the exchange
             // will do. The same holds for clan creation below.
             c.Answer("changenickname", "9");
         },
         [](SideActivityClient& c) { c.h.Tap(ChangeNickName::kOKButtonId); }},
        {"clan creation", "createclan",
         [](SideActivityClient& c) {
             Main::m_Clan_CreateClan_Window->OpenWindow();
             Main::m_Clan_CreateClan_Window->m_ClanNameInput->SetValue("Knights");
             c.Answer("createclan", "4");
         },
         [](SideActivityClient& c) { c.h.Tap(Clan_CreateClan_Window::kCreateButtonId); }},
        {"friend search", "searchfriend",
         [](SideActivityClient& c) {
             Main::m_SearchFriendListWindow->OpenWindow();
             // Whatever opening the window sends must be over before the name is typed. A failed
             // assertion here leaves just this lambda, not the test.
             ASSERT_TRUE(c.h.StepUntilIdle());
             Main::m_SearchFriendListWindow->m_SearchFriendNameInput->SetValue("Pal");
             c.Answer("searchfriend", "1");
         },
         [](SideActivityClient& c) { c.h.Tap(SearchFriendListWindow::kSearchButtonId); }},
    };
    return rows;
}

TEST(SendGuard_DoubleTapTest, TwoTapsInOneFrameSendOneRequest) {
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.control);
        // A fresh client per row, so windows, tables and pending requests of one control cannot
        // reach the next.
        SideActivityClient c;
        row.prepare(c);
        // Requests started by prepare must be finished before the log is cleared, or a late one
        // could be counted with the taps.
        ASSERT_TRUE(c.h.StepUntilIdle());
        c.h.server().ClearRequests();
        row.tap(c);
        // No frame is stepped between the two taps, so the second arrives before the client has
        // had a chance to react to an answer.
        row.tap(c);
        // Waiting for idle gives a second request held at the gate time to go out and be counted;
        // checking at once would miss it.
        ASSERT_TRUE(c.h.StepUntilIdle());
        EXPECT_EQ(c.RequestsFor(row.command).size(), 1u);
    }
}

// A typed mail text holding the intent's separator: "hi|3" to "pal" once read
// as the mail "3" to "pal|hi", so while the first was on its way the second
// was taken for its double tap and dropped.
TEST(SendGuard_DoubleTapTest, ATypedSeparatorBlocksNoOtherMail) {
    SideActivityClient c;
    c.Answer("sendmail", "1");
    // Holds the answer back for 300 ms, so that the second mail is tapped while the first is still
    // under way.
    c.h.server().InjectFault(devserver::Fault::Delay(std::chrono::milliseconds(300)));
    // Opens the window for one recipient, fills in the text and taps send once, without stepping a
    // frame.
    const auto mail = [&c](const char* to, const char* text) {
        FriendData friendData;
        friendData.m_UserID = to;
        Main::m_ClanMessageWindow->OpenWindow(friendData);
        Main::m_ClanMessageWindow->m_MessageInput->SetValue(text);
        Main::m_ClanMessageWindow->m_RubyCntInput->SetValue("0");
        c.h.Tap(ClanMessageWindow::kSendButtonId);
    };
    // Joined plainly with the separator, "pal" and "hi|3" give "pal|hi|3", and so do "pal|hi" and
    // "3" in the mail below. The guard must still tell the two apart.
    mail("pal", "hi|3");
    c.h.Step(3);
    // If the first mail were already answered, the second would meet no pending intent and the
    // test would prove nothing.
    ASSERT_TRUE(c.h.serverLayer().isSending());
    mail("pal|hi", "3");
    ASSERT_TRUE(c.h.StepUntilIdle());
    const std::vector<devserver::ServerRequest> sent = c.RequestsFor("sendmail");
    // Asserted, not just expected, because the lines below index both entries.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Value("FriendUserID"), "pal");
    // The separator must reach the server as typed; keeping the intents apart may not change the
    // text that is sent.
    EXPECT_EQ(sent[0].Value("Message"), "hi|3");
    EXPECT_EQ(sent[1].Value("FriendUserID"), "pal|hi");
    EXPECT_EQ(sent[1].Value("Message"), "3");
}

}  // namespace
}  // namespace game
