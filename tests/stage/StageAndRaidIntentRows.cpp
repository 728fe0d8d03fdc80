// The guarded controls of the world map, the stage and dungeon windows, the
// auto-play settings, the raid, arena and logbridge windows and the four
// conquest wars, as rows of the one intent table.

#include <string>
#include <utility>

#include "battle/AutoWindow.h"
#include "battle/StageAutoSlot.h"
#include "core/IntentRows.h"
#include "core/Main.h"
#include "data/GameTableManager.h"
#include "data/TableRowAt.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "raids/ConquestMapWindow.h"
#include "raids/ConquestSiteWindow.h"
#include "raids/ConquestWarConfig.h"
#include "raids/ConquestWarRoom.h"
#include "raids/DefenseTownWindow.h"
#include "raids/LogBridgeCharSlot.h"
#include "raids/LogBridgeManager.h"
#include "raids/LogbridgeSimpleRankingWindow.h"
#include "raids/LogbridgeWindow.h"
#include "raids/PVPManager.h"
#include "raids/PvPWindow.h"
#include "stage/InfinityDungeonWindow.h"
#include "stage/MineSlot.h"
#include "stage/StageListWindow.h"
#include "stage/StoryQuestWindow.h"
#include "stage/WorldMapWindow.h"
#include "text/Format.h"
#include "widgets/Toggle.h"

namespace game::intenttest {
namespace {

// Starting value for the auto-play save row: groups of zeros divided by semicolons, three values
// in the first group and four in the others. The string goes through LoadServerSetting, so it has
// to keep the layout that method reads.
constexpr char kAllOff[] = "0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;0,0,0,0;";

// The game tables and an answer that changes nothing for each command.
void PrepareTables(SideActivityClient& c, std::initializer_list<const char*> commands) {
    // The tables come first because taps and later set-up steps take references and pointers to
    // table rows, which need loaded tables behind them.
    Main::m_GameTableManager->LoadGameTable(0);
    // A row whose second tap sends a different command must list that command here too, so that
    // both requests get an answer.
    for (const char* command : commands) c.Answer(command, "2");
}

using tabletest::TableRow;

// Mines 0 and 1 open a minute ago: each has two units to collect.
void PrepareMines(SideActivityClient& c) {
    PrepareTables(c, {"getmineresource", "openminestageclear"});
    WorldMapWindow& map = *Main::m_WorldMapWindow;
    // The window is built before the rows change, and CollectMine later relies on its mine slots
    // being there.
    map.InitGUI();
    for (int mine = 0; mine < 2; ++mine) {
        MineTable& row = TableRow(Main::m_GameTableManager->m_MIE, mine);
        // The start time is counted back from the server clock, not the local one. With a server
        // time of 1000 the mine starts at 940, which gives the two units named above.
        row.m_fMineStartTime = Main::m_ServerTime - 60;
    }
    // Refreshing comes after the loop, so that the map works from both new start times at once.
    map.UpdateMineUI();
}

// The mines above on the open world map, where a tap on a mine reaches its
// slot.
void PrepareOpenMines(SideActivityClient& c) {
    // The mines are set up before the window opens. The opening row uses PrepareMines alone,
    // because there the opening is itself the tap under test.
    PrepareMines(c);
    Main::m_WorldMapWindow->OpenWindow();
}

// Presses the slot's own button, so the tap takes the player's path rather than starting a request
// directly. The target is an unchecked index into the slots; PrepareMines gives only mines 0 and 1
// something to collect.
void CollectMine(int target) { Main::m_WorldMapWindow->m_MineSlots[static_cast<std::size_t>(target)]->ClickBtn(); }

// Auto-play settings saved all off; target 0 turns the normal stages' auto
// battle on, target 1 the raids'.
void PrepareAutoPlay(SideActivityClient& c) {
    c.Answer("changeautostate", "2");
    // Loading the all-off string before opening gives both targets the same starting point, so
    // whichever toggle a tap turns on is a change from the saved state.
    Main::m_AutoWindow->LoadServerSetting(kAllOff);
    Main::m_AutoWindow->OpenWindow();
}

// Saves one of two different settings through the window's own save button, so the two targets ask
// for different states.
void SaveAutoPlay(int target) {
    AutoWindow& window = *Main::m_AutoWindow;
    // Both toggles are written on each call, not just the chosen one. Target 0 gives on, off and
    // target 1 gives off, on, so a second call with the other target leaves nothing behind from
    // the first.
    for (int mode = 0; mode < 2; ++mode) window.m_StageAutoSlot[static_cast<std::size_t>(mode)]->m_AutoToggle->SetValue(mode == target);
    window.ClickSaveBtn();
}

// The logbridge board with a run under way and five opponents on its cards.
void PrepareLogbridge(SideActivityClient& c) {
    // All the logbridge rows share this set-up, so it answers the commands of the board, the
    // battle manager and the ranking window together.
    PrepareTables(c, {"getlogbridgeinfo", "getlogbridgereward", "resetlogbridgeattackcnt", "getlogbridgeenemycharinfo",
                      "startlogbridge", "endlogbridge", "logbridgeranking"});
    LogbridgeWindow& board = *Main::m_LogbridgeWindow;
    board.InitGUI();
    // The elapsed time and the remaining attacks are set by hand, which puts the board in the
    // middle of a run without a fetched answer.
    board.SetElapsedTime(100);
    board.m_LeftAttackCnt = 7;
    // Cards 0 and 1 are the ones a target can name. They get rival-0 rated 1000 and rival-1 rated
    // 1001, so the two attacks name different opponents.
    for (int card = 0; card < 2; ++card) {
        FriendData& opponent = board.m_LogBridgeEnemyCharSlot[static_cast<std::size_t>(card)]->m_UserData;
        opponent.m_UserID = text::Format("rival-{0}", card);
        opponent.m_MaxBattleRating = 1000 + card;
    }
}

// Passes the card's index together with the opponent stored on that same card, so the two agree.
// It needs PrepareLogbridge first, which builds the slots and fills in their opponents.
void AttackCard(int target) {
    LogbridgeWindow& board = *Main::m_LogbridgeWindow;
    board.ClickEnterBattle(target, board.m_LogBridgeEnemyCharSlot[static_cast<std::size_t>(target)]->m_UserData);
}

// Two raid bosses to choose.
void PrepareRaid(SideActivityClient& c) {
    PrepareTables(c, {"raidinfo", "startraid", "endraid"});
    Main::m_DefenseTownWindow->InitGUI();
}

// Returns a reference into the loaded raid table, because callers take its address and the window
// keeps using that pointer. PrepareRaid must have loaded the table first.
RaidBossTable& Boss(int target) { return TableRow(Main::m_GameTableManager->m_RBT, target); }

// A player in a clan and a union who masters both, with gold for every price.
void PrepareConquest(SideActivityClient& c, const ConquestWarConfig& war) {
    // The command names come from the war's config, which lets one set-up serve all four wars. All
    // six are answered because each war's rows send them in different pairs.
    PrepareTables(c, {war.tableCommand, war.siteCommand, war.regCommand, war.startCommand, war.reportCommand, war.pollCommand});
    UserData& user = *Main::m_UserData;
    user.m_GoldController->SetValue(5000000);
    user.m_MyClanData.m_ClanIndex = 77;
    // Mastery is expressed by matching ids: the clan's master id is set to the player's own, and
    // the union's likewise below. Both memberships are set for each war, whichever of them that
    // war looks at.
    user.m_MyClanData.m_MasterUserID = user.m_UserInfo.m_ID;
    user.m_MyUnionData.m_UnionIndex = 55;
    user.m_MyUnionData.m_MasterUserID = user.m_UserInfo.m_ID;
}

// Finds the window by the war's stage type, so the same taps reach a different window for each
// war. The result is dereferenced unchecked, so the type must have a window.
ConquestSiteWindow& Site(const ConquestWarConfig& war) { return *ConquestWarRoom::SiteWindowFor(war.stageType); }

// Sites 1 and 2 of the war.
int SiteOf(int target) { return target + 1; }

// A control acting on nothing: target 0 taps it, target 1 taps another control
// of the same window.
std::function<void(SideActivityClient&, int)> Either(std::function<void()> first, std::function<void()> second) {
    // Both actions are moved into the returned function, which therefore owns them and can run
    // long after this call. Target 0 runs the first and any other value runs the second; the
    // client is not used.
    return [first = std::move(first), second = std::move(second)](SideActivityClient&, int target) {
        target == 0 ? first() : second();
    };
}

// Adds six rows for one war: site, registration, start, table, report and poll. The taps are the
// same for each war, and the config supplies the commands, keys and window.
void AddConquestRows(std::vector<IntentRow>& rows, const char* name, const ConquestWarConfig& war) {
    // The functions below capture this pointer by value, not the reference parameter itself. The
    // config is not copied, so it must outlive the rows that are returned.
    const ConquestWarConfig* config = &war;
    auto prepare = [config](SideActivityClient& c) { PrepareConquest(c, *config); };
    rows.push_back({name, war.siteCommand, prepare,
                    [config](SideActivityClient&, int target) {
                        // Targets 0 and 1 become sites 1 and 2. The site's table row is looked up
                        // when the tap runs, after the set-up has loaded the tables, and not while
                        // the rows are being built.
                        ConquestSiteWindow& site = Site(*config);
                        site.OpenSite(config->FindSite(*Main::m_GameTableManager, SiteOf(target)));
                    },
                    war.siteKey});
    rows.push_back({name, war.regCommand, prepare,
                    [config](SideActivityClient&, int target) {
                        // Registration takes the site number itself rather than a table row, and
                        // it is told apart by the attack key where the row above uses the site
                        // key.
                        ConquestSiteWindow& site = Site(*config);
                        site.StartTask(site.REQ_Register(SiteOf(target)));
                    },
                    war.attackKey});
    // There is one battle: the attack is one intent whichever site it names.
    rows.push_back({name, war.startCommand, prepare,
                    [config](SideActivityClient&, int target) {
                        // The site still differs by target, 1 or 2, but the row ends with true and
                        // has no key, so the two taps count as the same intent.
                        ConquestSiteWindow& site = Site(*config);
                        site.StartTask(site.REQ_Start(SiteOf(target)));
                    },
                    "", "", true});
    rows.push_back({name, war.tableCommand, prepare,
                    Either(
                        [config] {
                            // Opening the map is the tap under test, and the map is reached
                            // through the war's site window. The second action asks for site 1,
                            // which is why the row names the site command as its other command.
                            ConquestMapWindow& map = *Site(*config).MapWindow();
                            map.OpenWindow();
                        },
                        [config] {
                            ConquestSiteWindow& site = Site(*config);
                            site.StartTask(site.REQ_SiteInfo(SiteOf(0)));
                        }),
                    "", war.siteCommand});
    // The battle's damage report and its health poll act on the running battle.
    auto report = [config] {
        // Report and poll are named functions because two rows use them in opposite order. Either
        // takes its arguments by value, so each row holds its own copies.
        ConquestSiteWindow& site = Site(*config);
        site.StartTask(site.REQ_Report());
    };
    auto poll = [config] {
        ConquestSiteWindow& site = Site(*config);
        site.StartTask(site.REQ_Poll());
    };
    // In this pair the first action must match the row's own command and the second the command
    // named last. Swapping the actions means swapping the command names as well.
    rows.push_back({name, war.reportCommand, prepare, Either(report, poll), "", war.pollCommand});
    rows.push_back({name, war.pollCommand, prepare, Either(poll, report), "", war.reportCommand});
}

}  // namespace

std::vector<IntentRow> StageAndRaidIntentRows() {
    // Each row gives a name, the guarded command, the set-up and the tap, and then says how
    // targets differ. Where the target picks an item, a key such as MineIndex follows. Where the
    // control acts on nothing, the key is empty and the command of the second tap follows. Where
    // both targets are one intent, both strings are empty and true ends the row.
    std::vector<IntentRow> rows = {
        {"WorldMapWindow mine collect", "getmineresource", PrepareOpenMines,
         [](SideActivityClient&, int target) { CollectMine(target); }, "MineIndex"},
        {"WorldMapWindow mine upgrade", "upgrademinestageclear",
         [](SideActivityClient& c) { PrepareTables(c, {"upgrademinestageclear"}); },
         [](SideActivityClient&, int target) {
             // Starts the request directly with the target as the mine index, so this row needs
             // only the tables and not the mine slots that the collect row presses.
             WorldMapWindow& map = *Main::m_WorldMapWindow;
             map.StartTask(map.REQ_upgrademinestageclear(target));
         },
         "MineIndex"},
        {"WorldMapWindow opening", "openminestageclear", PrepareMines,
         Either([] { Main::m_WorldMapWindow->OpenWindow(); }, [] { CollectMine(0); }), "", "getmineresource"},
        {"StoryQuestWindow reward", "getstoryquestreward",
         [](SideActivityClient& c) { PrepareTables(c, {"getstoryquestreward"}); },
         [](SideActivityClient&, int target) {
             // The window is opened on the chosen chapter first, because GetRewardBtn takes no
             // argument and works on the chapter the window holds.
             StoryQuestWindow& window = *Main::m_StoryQuestWindow;
             window.OpenWindow(&TableRow(Main::m_GameTableManager->m_SQT, target));
             window.GetRewardBtn();
         },
         "SQTIndex"},
        {"StageListWindow clear reward", "getstageclearruby",
         [](SideActivityClient& c) { PrepareTables(c, {"getstageclearruby"}); },
         [](SideActivityClient&, int target) {
             StageListWindow& window = *Main::m_StageListWindow;
             // The area is put in place by hand instead of opening the window, since the reward
             // click takes no argument. Target 0 picks the first row of the table and target 1 the
             // second.
             window.m_pCurWMT = &TableRow(Main::m_GameTableManager->m_WMT, target);
             // Without this flag the click is refused with a message and no request goes out, as
             // happens when an area is not fully cleared.
             window.m_RewardGetAble = true;
             window.ClickGetClearReward();
         },
         "WMTIndex"},
        {"InfinityDungeonWindow ranking", "infinitydungeonranking",
         [](SideActivityClient& c) { PrepareTables(c, {"infinitydungeonranking", "startinfinitydungeon"}); },
         Either([] { Main::m_InfinityDungeonWindow->StartTask("Req_Ranking"); },
                [] {
                    // The second tap starts a run, so it sends the other command this row names.
                    // The next row holds the same two actions the other way round.
                    InfinityDungeonWindow& window = *Main::m_InfinityDungeonWindow;
                    window.StartTask(window.REQ_StartInfinityDungeon());
                }),
         "", "startinfinitydungeon"},
        {"InfinityDungeonWindow entry", "startinfinitydungeon",
         [](SideActivityClient& c) { PrepareTables(c, {"infinitydungeonranking", "startinfinitydungeon"}); },
         Either(
             [] {
                 InfinityDungeonWindow& window = *Main::m_InfinityDungeonWindow;
                 window.StartTask(window.REQ_StartInfinityDungeon());
             },
             [] { Main::m_InfinityDungeonWindow->StartTask("Req_Ranking"); }),
         "", "infinitydungeonranking"},
        {"AutoWindow save", "changeautostate", PrepareAutoPlay,
         [](SideActivityClient&, int target) { SaveAutoPlay(target); }, "AutoState"},
        // There is one battle: the raid entry is one intent whichever boss it names.
        {"DefenseTownWindow raid entry", "startraid", PrepareRaid,
         [](SideActivityClient&, int target) {
             // The order matters: the first click hands over the boss, and ClickEnterBattle takes
             // no argument, so it depends on that choice.
             DefenseTownWindow& window = *Main::m_DefenseTownWindow;
             window.ClickOpenFriendListWindow(&Boss(target));
             window.ClickEnterBattle();
         },
         "", "", true},
        {"DefenseTownWindow raid end", "endraid", PrepareRaid,
         [](SideActivityClient&, int target) {
             // REQ_EndRaid takes no boss, so the current one is set on the window first. That is
             // how targets 0 and 1 end up as different raid bosses in the request.
             DefenseTownWindow& window = *Main::m_DefenseTownWindow;
             window.m_CurRaidBossTable = &Boss(target);
             window.StartTask(window.REQ_EndRaid());
         },
         "RaidBossIndex"},
        {"DefenseTownWindow raid info", "raidinfo", PrepareRaid,
         Either(
             [] {
                 DefenseTownWindow& window = *Main::m_DefenseTownWindow;
                 window.StartTask(window.REQ_RaidInfo());
             },
             [] {
                 // The other action is a full raid entry on boss 0, with the choice made before
                 // the entry, so the row names startraid as its other command.
                 DefenseTownWindow& window = *Main::m_DefenseTownWindow;
                 window.ClickOpenFriendListWindow(&Boss(0));
                 window.ClickEnterBattle();
             }),
         "", "startraid"},
        {"PvPWindow opponent list", "getpvpchairlist",
         [](SideActivityClient& c) { PrepareTables(c, {"getpvpchairlist", "resetpvpattacktime"}); },
         Either(
             [] {
                 // List and reset are requests of the same window and neither takes a target. Each
                 // has its own row, with the other as its second tap.
                 PvPWindow& window = *Main::m_PvPWindow;
                 window.StartTask(window.REQ_getpvpchairlist());
             },
             [] {
                 PvPWindow& window = *Main::m_PvPWindow;
                 window.StartTask(window.REQ_resetpvpattacktime());
             }),
         "", "resetpvpattacktime"},
        {"PvPWindow cool-down reset", "resetpvpattacktime",
         [](SideActivityClient& c) { PrepareTables(c, {"getpvpchairlist", "resetpvpattacktime"}); },
         Either(
             [] {
                 PvPWindow& window = *Main::m_PvPWindow;
                 window.StartTask(window.REQ_resetpvpattacktime());
             },
             [] {
                 PvPWindow& window = *Main::m_PvPWindow;
                 window.StartTask(window.REQ_getpvpchairlist());
             }),
         "", "getpvpchairlist"},
        {"PVPManager battle start", "startpvp",
         [](SideActivityClient& c) { PrepareTables(c, {"startpvp", "endpvp"}); },
         Either(
             [] {
                 // Both requests are started directly on the manager, with no battle played
                 // between them, so start and end can each be tapped first.
                 PVPManager& arena = *Main::m_PVPManager;
                 arena.StartTask(arena.REQ_StartPVP());
             },
             [] {
                 PVPManager& arena = *Main::m_PVPManager;
                 arena.StartTask(arena.REQ_EndPVP());
             }),
         "", "endpvp"},
        {"PVPManager battle end", "endpvp",
         [](SideActivityClient& c) { PrepareTables(c, {"startpvp", "endpvp"}); },
         Either(
             [] {
                 PVPManager& arena = *Main::m_PVPManager;
                 arena.StartTask(arena.REQ_EndPVP());
             },
             [] {
                 PVPManager& arena = *Main::m_PVPManager;
                 arena.StartTask(arena.REQ_StartPVP());
             }),
         "", "startpvp"},
        // There is one battle: the attack is one intent whichever card it names.
        {"LogbridgeWindow attack", "getlogbridgeenemycharinfo", PrepareLogbridge,
         [](SideActivityClient&, int target) { AttackCard(target); }, "", "", true},
        {"LogbridgeWindow run fetch", "getlogbridgeinfo", PrepareLogbridge,
         Either(
             [] {
                 LogbridgeWindow& board = *Main::m_LogbridgeWindow;
                 board.StartTask(board.REQ_getlogbridgeinfo());
             },
             [] {
                 LogbridgeWindow& board = *Main::m_LogbridgeWindow;
                 board.StartTask(board.REQ_getlogbridgereward());
             }),
         "", "getlogbridgereward"},
        {"LogbridgeWindow reward", "getlogbridgereward", PrepareLogbridge,
         Either(
             [] {
                 // The board's rows form a chain instead of pairs: the fetch is set against the
                 // reward, the reward against the count reset, and the reset against an attack on
                 // card 0.
                 LogbridgeWindow& board = *Main::m_LogbridgeWindow;
                 board.StartTask(board.REQ_getlogbridgereward());
             },
             [] {
                 LogbridgeWindow& board = *Main::m_LogbridgeWindow;
                 board.StartTask(board.REQ_resetlogbridgeattackcnt());
             }),
         "", "resetlogbridgeattackcnt"},
        {"LogbridgeWindow attack count reset", "resetlogbridgeattackcnt", PrepareLogbridge,
         Either(
             [] {
                 LogbridgeWindow& board = *Main::m_LogbridgeWindow;
                 board.StartTask(board.REQ_resetlogbridgeattackcnt());
             },
             [] { AttackCard(0); }),
         "", "getlogbridgeenemycharinfo"},
        {"LogBridgeManager battle start", "startlogbridge", PrepareLogbridge,
         Either(
             [] {
                 // These two rows go through the battle manager, not the board, but they share the
                 // board's set-up because it answers both of their commands.
                 LogBridgeManager& manager = *Main::m_LogBridgeManager;
                 manager.StartTask(manager.REQ_startlogbridge());
             },
             [] {
                 LogBridgeManager& manager = *Main::m_LogBridgeManager;
                 manager.StartTask(manager.REQ_endlogbridge());
             }),
         "", "endlogbridge"},
        {"LogBridgeManager battle end", "endlogbridge", PrepareLogbridge,
         Either(
             [] {
                 LogBridgeManager& manager = *Main::m_LogBridgeManager;
                 manager.StartTask(manager.REQ_endlogbridge());
             },
             [] {
                 LogBridgeManager& manager = *Main::m_LogBridgeManager;
                 manager.StartTask(manager.REQ_startlogbridge());
             }),
         "", "startlogbridge"},
        {"LogbridgeSimpleRankingWindow ranking", "logbridgeranking", PrepareLogbridge,
         Either([] { Main::m_LogbridgeSimpleRankingWindow->StartTask("Req_Ranking"); },
                [] {
                    // The ranking belongs to a window of its own, so its second tap borrows the
                    // board's run fetch, which PrepareLogbridge also answers.
                    LogbridgeWindow& board = *Main::m_LogbridgeWindow;
                    board.StartTask(board.REQ_getlogbridgeinfo());
                }),
         "", "getlogbridgeinfo"},
    };
    // The war rows follow the fixed ones. The name passed here is shared by all six rows of a war,
    // so only the command tells those rows apart.
    AddConquestRows(rows, "Clan azit war", ConquestWarConfig::ClanAzit());
    AddConquestRows(rows, "Random raid war", ConquestWarConfig::RandomRaid());
    AddConquestRows(rows, "Union azit war", ConquestWarConfig::UnionAzit());
    AddConquestRows(rows, "Union raid war", ConquestWarConfig::UnionRaid());
    return rows;
}

}  // namespace game::intenttest
