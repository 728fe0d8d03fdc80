// The guarded controls of the quest, reward, farm and side-activity windows,
// as rows of the one intent table.  Each row opens its window with two
// targets (two quests, rows, slots or plots) and scripts answers that name
// the target the request named, so the second answer applies to its own
// target.  Controls that act on nothing but their command (a collection, an
// exchange, a start, a pick, the one event code) are checked for their double
// tap alone; the achievement window's report is also paired with a claim, two
// intents of one guard that are both sent.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "activities/AchievementListSlot.h"
#include "activities/AchievementListWindow.h"
#include "activities/CardGameWindow.h"
#include "activities/EventCodeWindow.h"
#include "activities/FarmSlot.h"
#include "activities/FarmWindow.h"
#include "activities/KriptoniteMiningManager.h"
#include "activities/LevelBonusWindow.h"
#include "activities/LevelRewardSlot.h"
#include "activities/PasswardChestPlayingbtn.h"
#include "activities/PWChestPlayWindow.h"
#include "activities/PasswordChestWindowManager.h"
#include "activities/QuestListSlot.h"
#include "activities/QuestWindow.h"
#include "activities/TicketMakerWindow.h"
#include "activities/TicketMiningManager.h"
#include "core/IntentRows.h"
#include "data/ActivityRows.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "data/StageRows.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Button.h"
#include "widgets/TextInput.h"

namespace game::intenttest {

namespace {

using devserver::Reply;
using devserver::ServerRequest;

GameTableManager& Tables() { return *Main::m_GameTableManager; }

// Answers the command with one record: "0", the request's value of the key,
// then the given fields.
void EchoTarget(SideActivityClient& c, const std::string& command, const std::string& key,
                std::vector<std::string> fields) {
    // Key and fields are copied into the handler, which runs long after this call has returned.
    // For getquest with QuestIndex 12 and the field 1 the record is 0, 12, 1; with no fields, as
    // for cancelplant, it ends after the target.
    c.h.server().Handle(command, [key, fields](const ServerRequest& request) {
        std::vector<std::string> record{"0", request.Value(key)};
        record.insert(record.end(), fields.begin(), fields.end());
        return Reply::Records("1", {record});
    });
}

// Takes null so that a control that is not there becomes a tap that does nothing. The row then
// fails on its missing request rather than by a crash.
void TapObject(engine::SceneObject* object) {
    if (object != nullptr) widgets::Button::Tap(*object);
}

// Quests: 11 and 12, both open, each asking 5 of its own material (owned 9).
constexpr int kQuests[] = {11, 12};

// Rebuilds both tables from nothing, since they are shared by all rows through Main. State 0
// leaves the quests to be taken, and state 1 has them taken with their materials at hand. The
// tables and the cleared stage have to be set before OpenWindow, as the list is filled from them.
void PrepareQuests(SideActivityClient& c, int state) {
    Tables().m_MIT.clear();
    Tables().m_QST.clear();
    for (int i = 0; i < 2; ++i) {
        MaterialItemTable material;
        material.m_iIndex = 50 + i;
        material.m_CurCnt = 9;
        Tables().m_MIT.emplace_back(material);
        QuestTable quest;
        quest.m_iIndex = kQuests[i];
        quest.m_MITDropStageIndex = 0;
        // Quest 11 asks for material 50 and quest 12 for material 51, so one claim does not use up
        // what the other needs: 9 owned covers the 5 asked in each case.
        quest.m_NeedMITIndex = 50 + i;
        quest.m_NeedMITCnt = 5;
        quest.m_RewardRubyCnt = 100;
        quest.m_QuestName = {"quest", "", "", ""};
        quest.m_QuestStory = {"story", "", "", ""};
        quest.m_CurQuestState = state;
        Tables().m_QST.emplace_back(quest);
    }
    c.h.userData().m_UserInfo.m_iMaxClearStageIndex = 0;
    Main::m_QuestWindow->OpenWindow();
}

// Searches by quest index rather than by row number, because the pool's order need not be the
// table's. Looked up anew at each tap, so a list rebuilt by the first answer does no harm. Null
// when the quest is not listed.
QuestListSlot* QuestRow(int target) {
    const widgets::PooledList& pool = Main::m_QuestWindow->m_List.pool();
    for (std::size_t i = 0; i < pool.size(); ++i) {
        if (!pool.isInUse(i)) continue;
        QuestListSlot* slot = pool.row(i)->GetComponent<QuestListSlot>();
        if (slot != nullptr && slot->m_pQST != nullptr && slot->m_pQST->m_iIndex == kQuests[target]) return slot;
    }
    return nullptr;
}

// Achievements 4 and 5, each with two rewards to claim; the opening's
// report is answered before the taps.
constexpr int kAchievements[] = {4, 5};

// Fills the table and scripts the answers but leaves opening to the caller, so the report sent on
// opening finds its answer ready. With 25 counted, 10 needed and nothing paid, each row has 25 /
// 10 = 2 rewards.
void PrepareAchievements(SideActivityClient& c) {
    Tables().m_ACV.clear();
    for (int index : kAchievements) {
        AchievementTable row;
        row.index = index;
        row.NeedCnts = 10;
        row.RewardGoldCnts = 100;
        row.AchievementTitle = {"achievement", "", "", ""};
        row.m_CurCnt = 25;
        Tables().m_ACV.emplace_back(row);
    }
    c.Answer("summitAchive", "1");
    // This answer names no achievement, unlike the echoed ones. Which row gets the one reward
    // therefore has to come from the request it belongs to, and two claims in flight would show a
    // mix-up.
    c.Answer("getachievementreward", "1", {{"0", "5000", "1"}});
}

AchievementListSlot* AchievementRow(int target) {
    const widgets::PooledList& pool = Main::m_AchievementListWindow->m_List.pool();
    for (std::size_t i = 0; i < pool.size(); ++i) {
        if (!pool.isInUse(i)) continue;
        AchievementListSlot* slot = pool.row(i)->GetComponent<AchievementListSlot>();
        if (slot != nullptr && slot->m_pACV != nullptr && slot->m_pACV->index == kAchievements[target]) return slot;
    }
    return nullptr;
}

// Does nothing when the row is not listed, so the window must have been opened first.
void ClaimAchievement(int target) {
    AchievementListSlot* slot = AchievementRow(target);
    if (slot != nullptr && slot->m_RewardBtn != nullptr) TapObject(&slot->m_RewardBtn->gameObject());
}

// The farm: plots 0 and 1 open, plant 1 (10 minutes) from seed 300.
constexpr int kSeed = 300;
constexpr int kPlant = 1;

FarmSlot* Plot(int target) { return Main::m_FarmWindow->m_FarmSlots[target]; }

// The plots text is what the server would send for getfarminfo: one record for each planted plot,
// ended by an ampersand, with its fields parted by backquotes. The plant and its seed must be in
// the tables before the text is read, because the plots refer to the plant by its index.
void PrepareFarm(SideActivityClient& c, const std::string& plots) {
    FarmTable plant;
    plant.m_Index = kPlant;
    plant.PlantNeedMin = 10;
    plant.MITIndex = kSeed;
    plant.StepImages = {"step0", "step1", "step2", "ripe"};
    plant.PlantName = {"plant", "", "", ""};
    Tables().m_FAT.clear();
    Tables().m_FAT.emplace_back(plant);
    MaterialItemTable seed;
    seed.m_iIndex = kSeed;
    seed.m_ItemType = 1;
    // Enough for both plots with some left, so the plant row can tell two seeds used from one or
    // none.
    seed.m_CurCnt = 5;
    Tables().m_MIT.clear();
    Tables().m_MIT.emplace_back(seed);
    c.h.userData().m_UserInfo.m_iMaxClearStageIndex = 0;
    FarmWindow& farm = *Main::m_FarmWindow;
    farm.OpenWindow();
    // Passed after opening and straight to the handler, so the plots are filled without waiting
    // for a server answer. An empty text leaves them unplanted for the plant row.
    if (!plots.empty()) farm.RES_getfarminfo("1", plots);
    c.h.Step();  // the plots redraw
}

// Mining: both timers well past one interval.
void PrepareMining(SideActivityClient& c) {
    TicketMiningManager& tickets = *Main::m_TicketMiningManager;
    // An interval of 60 minutes is 3600 seconds, which the 4000 here and the 7000 below both
    // exceed.
    tickets.m_DefaultMiningTimeMin = 60;
    tickets.m_TicketMiningLevel = 10;
    tickets.m_MiningTime = 4000;
    tickets.m_LastCheckTime = c.Now();
    tickets.m_fUpdateTime = 0;
    KriptoniteMiningManager& krypton = *Main::m_KriptoniteMiningManager;
    krypton.m_DefaultMiningTimeMin = 60;
    krypton.m_KriptoniteMiningLevel = 10;
    krypton.m_MiningTime = 7000;
    krypton.m_MiningRunning = true;
    krypton.m_LastCheckTime = c.Now();
    krypton.m_fUpdateTime = 0;
    // The timers are set by hand, so a step lets the managers take them in before the window is
    // opened, and another follows the tap so that the collect buttons are up to date.
    c.h.Step();
    c.h.Tap(TicketMiningManager::kOpenButtonId);
    c.h.Step();
    c.Answer("getminingTicket", "1", {{"0", "1000", "1", "2", "3"}});
    c.Answer("getminingkriptonite", "1", {{"0", "10", "77", "0"}});
}

void CollectTickets(SideActivityClient& c) { c.h.Tap(TicketMiningManager::kRewardButtonId); }

// After both answers: each quest in the state its own answer gave it.
void ExpectQuestStates(int state) {
    // Checks both quests, since an answer applied to the wrong one would leave the other in its
    // old state. The assertion on null ends this function before the row is read.
    for (int quest : kQuests) {
        const QuestTable* row = Tables().Find_QST_Table(quest);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->m_CurQuestState, state) << "quest " << quest;
    }
}

// After both answers: each plot planted (or emptied) by its own answer.
void ExpectPlots(bool planted) {
    for (int target : {0, 1}) {
        // An EXPECT does not stop the test, so the pointer is tested again below before the
        // plant's index is read from it.
        EXPECT_EQ(Plot(target)->m_pCurFarmTable != nullptr, planted) << "plot " << target;
        if (planted && Plot(target)->m_pCurFarmTable != nullptr) {
            EXPECT_EQ(Plot(target)->m_pCurFarmTable->m_Index, kPlant) << "plot " << target;
        }
    }
}

}  // namespace

// Each entry gives, in order, a name, the command expected, a function that sets the window up,
// one that taps a target, the request key that tells the targets apart, a second command if the
// pair uses two, a flag for rows checked by double tap alone, and a check run after the answers.
// Trailing parts left out take their defaults. The functions capture nothing and work on the
// windows and tables behind Main, so each set-up has to put back every value its row relies on.
std::vector<IntentRow> ActivityIntentRows() {
    return {
        {"QuestWindow take", "getquest",
         [](SideActivityClient& c) {
             // State 0 is needed for the take button; the echoed 1 then moves just the quest named
             // in the request to taken.
             PrepareQuests(c, 0);
             EchoTarget(c, "getquest", "QuestIndex", {"1"});
         },
         [](SideActivityClient&, int target) {
             if (QuestListSlot* row = QuestRow(target)) TapObject(row->m_GetQuestBtnObj);
         },
         "QuestIndex", "", false, [](SideActivityClient&) { ExpectQuestStates(1); }},
        {"QuestWindow claim", "getquestreward",
         [](SideActivityClient& c) {
             PrepareQuests(c, 1);
             // Quest finished; 1,000 rubies; the materials still owned.
             EchoTarget(c, "getquestreward", "QuestIndex", {"2", "1000", ""});
         },
         [](SideActivityClient&, int target) {
             if (QuestListSlot* row = QuestRow(target)) TapObject(row->m_GetRewardBtnObj);
         },
         "QuestIndex", "", false,
         [](SideActivityClient&) {
             ExpectQuestStates(2);
             // Both answers carry 1000 as the new total, so two claims still end at 1000 and not
             // at 2000 or at the rewards of 100 added up.
             EXPECT_EQ(SideActivityClient::Jewels().GetValue(), 1000);
         }},
        {"LevelBonusWindow take", "getlevelbonus",
         [](SideActivityClient& c) {
             Tables().m_LVB.clear();
             // The two indexes are not list positions, so the LVBIndex sent must come from the row
             // itself.
             for (int index : {101, 102}) {
                 LevelBonusTable row;
                 row.m_Index = index;
                 row.m_GetStageIndex = 0;
                 row.RewardType = 0;
                 row.RewardCnt = 300;
                 Tables().m_LVB.emplace_back(row);
             }
             c.h.userData().m_UserInfo.m_iMaxClearStageIndex = 0;
             Main::m_LevelBonusWindow->OpenWindow();
             // No hero; 500 rubies; the row named taken, after the first row.
             c.h.server().Handle("getlevelbonus", [](const ServerRequest& request) {
                 // The state lists both rows by position. Tapped in order, the request for 101 is
                 // answered 1,0 and that for 102 gets 1,1, because the first bonus is taken by
                 // then; answering 0,1 would clear it again.
                 const std::string state = request.Value("LVBIndex") == "101" ? "1,0" : "1,1";
                 return Reply::Records("1", {{"0", "-1", "0", "0", "500", state, "", "0"}});
             });
         },
         [](SideActivityClient&, int target) {
             // The slots stand in table order, so target 0 is bonus 101 and target 1 is 102.
             if (LevelRewardSlot* slot = Main::m_LevelBonusWindow->m_SlotList[target])
                 TapObject(slot->gameObject().Find("GetBtn"));
         },
         "LVBIndex", "", false,
         [](SideActivityClient&) {
             for (const auto& row : Tables().m_LVB) EXPECT_TRUE(row->m_AlreadyGet) << "level bonus " << row->m_Index;
         }},
        {"AchievementListWindow claim", "getachievementreward",
         [](SideActivityClient& c) {
             PrepareAchievements(c);
             Main::m_AchievementListWindow->OpenWindow();
             // Waits for the opening's report to be answered, so the claims are tested against
             // each other and not against the report.
             c.h.StepUntilIdle();
         },
         [](SideActivityClient&, int target) { ClaimAchievement(target); }, "ACVIndex", "", false,
         [](SideActivityClient&) {
             // Each claim pays its own row once.
             for (int index : kAchievements) EXPECT_EQ(Tables().Find_ACV_Table(index)->m_CurGetRewardCnt, 1) << index;
         }},
        {"AchievementListWindow report on opening, then a claim", "summitAchive",
         [](SideActivityClient& c) {
             PrepareAchievements(c);
             Main::m_AchievementListWindow->OpenWindow();
             c.h.StepUntilIdle();
         },
         [](SideActivityClient& c, int target) {
             // The lobby button opens the window again and so sends a new report. The claim needs
             // listed rows, which is why the set-up has already opened the window once. No request
             // key is given, as the two commands differ by themselves.
             if (target == 0) c.h.Tap(AchievementListWindow::kLobbyButtonId);
             else ClaimAchievement(0);
         },
         "", "getachievementreward"},
        {"FarmWindow plant", "setplant",
         [](SideActivityClient& c) {
             PrepareFarm(c, "");
             // The seed has to be chosen after the window is open and before a plot is tapped, as
             // the tap plants the current seed.
             Main::m_FarmWindow->SetCurSeed(Tables().Find_MIT_Table(kSeed));
             EchoTarget(c, "setplant", "FarmArrayIndex", {std::to_string(kPlant), "150"});
         },
         [](SideActivityClient&, int target) { TapObject(Plot(target)->m_SetPlantBtnObj); }, "FarmArrayIndex", "",
         false,
         [](SideActivityClient&) {
             ExpectPlots(true);
             // 5 seeds less one for each of the two plots leaves 3; a tap counted twice or lost
             // would give another number.
             EXPECT_EQ(Tables().Find_MIT_Table(kSeed)->m_CurCnt, 3) << "a seed for each plot";
         }},
        {"FarmWindow cancel after the confirmation", "cancelplant",
         [](SideActivityClient& c) {
             // Two records, for plots 0 and 1, both holding plant 1. The last field is 10 here and
             // 600 in the harvest row, which is the plant's 10 minutes in seconds.
             PrepareFarm(c, "0`0`1`150`10&0`1`1`150`10&");
             EchoTarget(c, "cancelplant", "FarmArrayIndex", {});
         },
         [](SideActivityClient& c, int target) {
             Plot(target)->CancelBtn();
             // Without this step the tap on the Yes button would come before the box is there, and
             // nothing would be cancelled.
             c.h.Step();  // the confirmation shows
             c.h.Tap(MessageBoxManager::kYesButtonId);
         },
         "FarmArrayIndex", "", false, [](SideActivityClient&) { ExpectPlots(false); }},
        {"FarmWindow harvest", "getcompleteplantreward",
         [](SideActivityClient& c) {
             PrepareFarm(c, "0`0`1`150`600&0`1`1`150`600&");
             EchoTarget(c, "getcompleteplantreward", "FarmArrayIndex", {"90000"});
         },
         [](SideActivityClient&, int target) { TapObject(Plot(target)->m_CompleteBtnObj); }, "FarmArrayIndex", "",
         false,
         [](SideActivityClient&) {
             ExpectPlots(false);
             // Each harvest answers with the same gold total, which replaces the old one, so the
             // amount does not double.
             EXPECT_EQ(SideActivityClient::Gold().GetValue(), 90000);
         }},
        {"TicketMiningManager collect", "getminingTicket", PrepareMining,
         [](SideActivityClient& c, int) { CollectTickets(c); }, "", "", true},
        {"KriptoniteMiningManager collect", "getminingkriptonite", PrepareMining,
         [](SideActivityClient& c, int) { c.h.Tap(KriptoniteMiningManager::kCollectButtonId); }, "", "", true},
        {"TicketMakerWindow exchange", "goldtoticket",
         [](SideActivityClient& c) {
             SideActivityClient::Gold().SetValue(20000);
             Main::m_TicketMakerWindow->OpenWindow();
             c.Answer("goldtoticket", "1", {{"0", "0", "4", "4"}});
         },
         [](SideActivityClient& c, int) { c.h.Tap(TicketMakerWindow::kExchangeButtonId); }, "", "", true},
        {"PasswordChestWindowManager start", "startpasswordchest",
         [](SideActivityClient& c) {
             SideActivityClient::PasswordChests().SetValue(3);
             // The play window is reset with 0 first, so a game left by an earlier row does not
             // stand in the way of the start. The chests owned are set to 3 for the same reason.
             Main::m_PWChestPlayWindow->init(0, 6, "");
             Main::m_PasswordChestWindowManager->OpenWindow();
             c.Answer("startpasswordchest", "1", {{"0", "2", "6", "6"}});
         },
         [](SideActivityClient& c, int) { c.h.Tap(PasswordChestWindowManager::kStartButtonId); }, "", "", true},
        {"PWChestPlayWindow try", "trypasswordchest",
         [](SideActivityClient& c) {
             Main::m_PWChestPlayWindow->init(5, 6, "");
             Main::m_PWChestPlayWindow->OpenWindow();
             // Given as raw text because one field is itself a list with commas.
             c.AnswerBody("trypasswordchest", "1", "0`4`0,1,2,3,0,0,0,0`0`0&");
         },
         // Target 0: the wheels as a new game sets them (0,1,2,3); target 1:
         // the first wheel turned up once more for every tap (1,1,2,3).
         [](SideActivityClient& c, int target) {
             // The turn comes before the try, so the password sent already has the new digit and
             // differs from the one of target 0.
             if (target == 1) Main::m_PWChestPlayWindow->m_PasswardChestPlayingbtns[0]->ClickUpBtn();
             c.h.Tap(PWChestPlayWindow::kTryButtonId);
         },
         "ClientPassword"},
        {"CardGameWindow pick", "trycardgame",
         [](SideActivityClient& c) {
             Main::m_CardGameWindow->OpenWindow();
             c.Answer("trycardgame", "1", {{"0", "1", "1000", "500"}});
         },
         [](SideActivityClient& c, int) { c.h.Tap(CardGameWindow::kFirstCardId); }, "", "", true},
        {"EventCodeWindow send", "geteventruby",
         [](SideActivityClient& c) {
             c.h.userData().m_FaceBookRubyEventState = 0;
             Main::m_EventCodeWindow->OpenWindow();
             // Enters the code the window itself holds, so the row keeps working if that code
             // changes.
             Main::m_EventCodeWindow->m_NameInput->SetValue(Main::m_EventCodeWindow->m_EventCode);
             c.Answer("geteventruby", "1", {{"0", "750"}});
         },
         [](SideActivityClient& c, int) { c.h.Tap(EventCodeWindow::kOKButtonId); }, "", "", true},
    };
}

}  // namespace game::intenttest
