/*
 * Checks the table that maps each server command to the class and handler that take its answer. A
 * hand-written list of expected rows drives two of the tests. One compares each row with what the
 * lookup returns, and with the list's size this also shows that the table holds nothing more. The
 * other calls each route twice, with the hub's static instance fields emptied and then with one
 * field filled, to prove which field the route goes through. A third test looks up names that must
 * not match. Adding, renaming or moving a command therefore means editing the expected list too.
 */
#include "core/CommandTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "core/Main.h"
#include "harness/ClientHarness.h"

namespace game {
namespace {

// One expected row, compared with the route found under the same command. The strings are
// literals, so rows own nothing. Handler names are not unique on their own: RES_GetMailBoxReward
// stands under both MailBoxWindow and QuestWindow, so a row identifies a handler only by class and
// name together.
struct ExpectedRoute {
    // The lookup key, spelled exactly as the table holds it, capitals included: getminingTicket
    // and summitAchive are not all lower case. It may appear only once in the list.
    const char* command;
    // Used twice: as text against the route's class name, and as the key that picks which hub
    // field to fill. It must therefore match a name in GC_MAIN_REGISTERED_CLASSES letter for
    // letter.
    const char* className;
    // Compared as text only; no test here finds or calls a handler by this name. Its capitals need
    // not follow the command's: reportreducehp_unionazit goes with RES_reportreducehp_UnionAzit.
    const char* handlerName;
};

// The commands the server answers with and the handler each belongs to.
const ExpectedRoute kExpected[] = {
    {"login", "PHPServerLayer", "RES_Login"},
    {"otheruserinfo", "PHPServerLayer", "RES_OtherUserInfo"},
    {"changelanguage", "SelectLanguage", "RES_ChangeLanguage"},
    {"createnickname", "CreateNickName", "RES_CreateName"},
    {"getcharinven", "CharacterManager", "RES_GetCharInven"},
    {"changeautostate", "AutoWindow", "RES_ChangeAutoState"},
    {"startstage", "Stage", "RES_StartStage"},
    {"stageclear", "StageResultWindow", "RES_StageClear"},
    {"getstoryquestreward", "StoryQuestWindow", "RES_getstoryquestreward"},
    {"infinitydungeonranking", "InfinityDungeonWindow", "RES_infinitydungeonranking"},
    {"startinfinitydungeon", "InfinityDungeonWindow", "RES_StartInfinityDungeon"},
    {"endinfinitydungeon", "InfinityDungeonWindow", "RES_EndInfinityDungeon"},
    {"startdaydungeon", "DayDungeonWindow", "RES_StartDayDungeon"},
    {"daydungeonclear", "DayDungeonResultWindow", "RES_DayDungeonClear"},
    {"openminestageclear", "WorldMapWindow", "RES_openminestageclear"},
    {"upgrademinestageclear", "WorldMapWindow", "RES_upgrademinestageclear"},
    {"getmineresource", "WorldMapWindow", "RES_getmineresource"},
    {"getstageclearruby", "StageListWindow", "RES_getstageclearruby"},
    {"startsummon", "SummonManager", "RES_StartSummon"},
    {"skipsummon", "SummonManager", "RES_SkipSummon"},
    {"summon", "SummonManager", "RES_Summon"},
    {"instantsummon", "SummonManager", "RES_InstantSummon"},
    {"enchantchar", "CharEnchantWindow", "RES_EnchantChar"},
    {"upgradechar", "CharUpGradeWindow", "RES_UpGradeChar"},
    {"rubyupgradechar", "CharUpGradeWindow", "RES_RubyUpGradeChar"},
    {"enchantoptionchar", "EnchantOptionWindow", "RES_EnchantOptionChar"},
    {"rubyenchantoptionchar", "EnchantOptionWindow", "RES_RubyEnchantOptionChar"},
    {"chardefaultgradeup", "CharDefaultGradeUpWindow", "RES_chardefaultgradeup"},
    {"expandinn", "INNWindowManager", "RES_ExpandInn"},
    {"changeselectedchar", "INNWindowManager", "RES_ChangeSelectedChar"},
    {"setcharlock", "INNWindowManager", "RES_setcharlock"},
    {"sellchar", "SellCharWindow", "RES_SellChar"},
    {"setmasterchar", "CharCardWindow", "RES_setmasterchar"},
    {"charpointsetting", "CharPointSettingWindow", "RES_charpointsetting"},
    {"equipenchantchar", "EquipEnchantWindow", "RES_EquipEnchantChar"},
    {"rubyequipenchantchar", "EquipEnchantWindow", "RES_RubyEquipEnchantChar"},
    {"makingitem", "EquipWindow", "RES_MakingItem"},
    {"equiprebirth", "EquipWindow", "RES_EquipRebirth"},
    {"refining", "RefiningWindow", "RES_Refining"},
    {"sellmaterial", "SellMaterialWindow", "RES_SellMaterial"},
    {"usepotion", "UsePotionWindow", "RES_UsePotion"},
    {"getpotionstate", "UsePotionWindow", "RES_GetPotionState"},
    {"buygold", "ShopWindow", "RES_BuyGold"},
    {"buyticket", "ShopWindow", "RES_BuyTicket"},
    {"buysummonstone", "ShopWindow", "RES_BuySummonStone"},
    {"buymitbox", "ShopWindow", "RES_buymitbox"},
    {"buypotion", "ShopWindow", "RES_buypotion"},
    {"getadpopreward", "ShopWindow", "RES_getadpopreward"},
    {"getostreladsreward", "ShopWindow", "RES_getostreladsreward"},
    {"changeprincesscostum", "DressMakingWindow", "RES_changeprincesscostum"},
    {"upgradeprince", "DressMakingWindow", "RES_UpgradePrince"},
    {"sellsummonstone", "SellSummonStoneWindow", "RES_SellSummonStone"},
    {"settingrune", "RuneSettingWindow", "RES_SettingRune"},
    {"removerune", "RuneSettingWindow", "RES_RemoveRune"},
    {"runeslotunlock", "RuneSettingWindow", "RES_RuneSlotUnLock"},
    {"extractrune", "ExtractRuneWindow", "RES_ExtractRune"},
    {"makerune", "RuneMakeWindow", "RES_MakeRune"},
    {"makepremiumrune", "RuneMakeWindow", "RES_MakePremiumRune"},
    {"getmaillist", "MailBoxWindow", "RES_GetMailList"},
    {"getmailboxreward", "MailBoxWindow", "RES_GetMailBoxReward"},
    {"getrecommandfriendlist", "SearchFriendListWindow", "RES_getrecommandfriendlist"},
    {"searchfriend", "SearchFriendListWindow", "RES_SearchFriend"},
    {"addfriend", "FriendManager", "RES_AddFriend"},
    {"requestfriend", "FriendManager", "RES_RequestFriend"},
    {"removefriend", "FriendManager", "RES_RemoveFriend"},
    {"removeallfriendrequest", "OtherFriendManager", "RES_removeallfriendrequest"},
    {"createclan", "Clan_CreateClan_Window", "RES_createclan"},
    {"getclanlist", "Clan_ClanList_Window", "RES_getclanlist"},
    {"searchclanlist", "Clan_ClanList_Window", "RES_searchclanlist"},
    {"addwantclanmember", "Clan_ClanList_Window", "RES_addwantclanmember"},
    {"myclaninfo", "Clan_MyClanInfo_Window", "RES_myclaninfo"},
    {"leaveclan", "Clan_MyClanInfo_Window", "RES_leaveclan"},
    {"getclanreward", "Clan_MyClanInfo_Window", "RES_getclanreward"},
    {"clangibu", "Clan_MyClanInfo_Window", "RES_clangibu"},
    {"addclanmember", "Clan_ClanMaster_Window", "RES_addclanmember"},
    {"removewantclanmember", "Clan_ClanMaster_Window", "RES_removewantclanmember"},
    {"removewantclanmemberall", "Clan_ClanMaster_Window", "RES_removewantclanmemberall"},
    {"removeclanmember", "Clan_Member_Window", "RES_removeclanmember"},
    {"addclanchat", "Clan_ClanChatting_Window", "RES_addclanchat"},
    {"getclanchat", "Clan_ClanChatting_Window", "RES_getclanchat"},
    {"addnormalchat", "NormalChatting_Window", "RES_addnormalchat"},
    {"getnormalchat", "NormalChatting_Window", "RES_getnormalchat"},
    {"changefriendmessage", "ChangeFriendMessageWindow", "RES_changefriendmessage"},
    {"changepvpmessage", "ChangePvPMessageWindow", "RES_changepvpmessage"},
    {"getnormalchat2", "RealtimeChatting_Window", "RES_getnormalchat2"},
    {"getclanchat2", "RealtimeChatting_Window", "RES_getclanchat2"},
    {"banchat", "ChatWindow", "RES_banchat"},
    {"changenickname", "ChangeNickName", "RES_ChangeNickName"},
    {"sendmail", "ClanMessageWindow", "RES_sendmail"},
    {"changeclannotice", "ChangeClanNoticeWindow", "RES_changeclannotice"},
    {"addunionchat", "UnionChatting_Window", "RES_addunionchat"},
    {"getunionchat", "UnionChatting_Window", "RES_getunionchat"},
    {"changeunionnotice", "ChangeUnionNoticeWindow", "RES_changeunionnotice"},
    {"reportreducehp_unionazit", "UnionAzitInfoWindow", "RES_reportreducehp_UnionAzit"},
    {"getunionazitinfo", "UnionAzitInfoWindow", "RES_getunionazitinfo"},
    {"startunionazit", "UnionAzitInfoWindow", "RES_startunionazit"},
    {"regunionazitattack", "UnionAzitInfoWindow", "RES_regunionazitattack"},
    {"unionazitattackerinfo", "UnionAzitInfoWindow", "RES_unionazitattackerinfo"},
    {"reportreducehp_unionraid", "UnionRaidInfoWindow", "RES_reportreducehp_UnionRaid"},
    {"getunionraidinfo", "UnionRaidInfoWindow", "RES_getunionraidinfo"},
    {"startunionraid", "UnionRaidInfoWindow", "RES_startunionraid"},
    {"regunionraidattack", "UnionRaidInfoWindow", "RES_regunionraidattack"},
    {"unionraidattackerinfo", "UnionRaidInfoWindow", "RES_unionraidattackerinfo"},
    {"createunion", "Union_CreateUnion_Window", "RES_createunion"},
    {"getunionlist", "Union_UnionList_Window", "RES_getunionlist"},
    {"searchunionlist", "Union_UnionList_Window", "RES_searchunionlist"},
    {"addwantunionmember", "Union_UnionList_Window", "RES_addwantunionmember"},
    {"myunioninfo", "Union_MyUnionInfo_Window", "RES_myunioninfo"},
    {"leaveunion", "Union_MyUnionInfo_Window", "RES_leaveunion"},
    {"getunionreward", "Union_MyUnionInfo_Window", "RES_getunionreward"},
    {"uniongibu", "Union_MyUnionInfo_Window", "RES_uniongibu"},
    {"addunionmember", "Union_UnionMaster_Window", "RES_addunionmember"},
    {"getunionwantjoinlist", "Union_UnionMaster_Window", "RES_getunionwantjoinlist"},
    {"removewantunionmember", "Union_UnionMaster_Window", "RES_removewantunionmember"},
    {"removewantunionmemberall", "Union_UnionMaster_Window", "RES_removewantunionmemberall"},
    {"removeunionmember", "Union_Member_Window", "RES_removeunionmember"},
    {"getunionmemberlist", "Union_Member_Window", "RES_getunionmemberlist"},
    {"getunionazittableinfo", "UnionAzitMapWindow", "RES_getunionazittableinfo"},
    {"getunionraidtableinfo", "UnionRaidMapWindow", "RES_getunionraidtableinfo"},
    {"raidinfo", "DefenseTownWindow", "RES_RaidInfo"},
    {"startraid", "DefenseTownWindow", "RES_StartRaid"},
    {"endraid", "DefenseTownWindow", "RES_EndRaid"},
    {"getpvpchairlist", "PvPWindow", "RES_getpvpchairlist"},
    {"resetpvpattacktime", "PvPWindow", "RES_resetpvpattacktime"},
    {"startpvp", "PVPManager", "RES_StartPVP"},
    {"endpvp", "PVPManager", "RES_EndPVP"},
    {"getazittableinfo", "AzitMapWindow", "RES_getazittableinfo"},
    {"getazitinfo", "AzitInfoWindow", "RES_getazitinfo"},
    {"startazit", "AzitInfoWindow", "RES_startazit"},
    {"regazitattack", "AzitInfoWindow", "RES_regazitattack"},
    {"reportreducehp", "AzitInfoWindow", "RES_reportreducehp"},
    {"azitattackerinfo", "AzitInfoWindow", "RES_azitattackerinfo"},
    {"resetlogbridgeattackcnt", "LogbridgeWindow", "RES_resetlogbridgeattackcnt"},
    {"getlogbridgeinfo", "LogbridgeWindow", "RES_getlogbridgeinfo"},
    {"getlogbridgereward", "LogbridgeWindow", "RES_getlogbridgereward"},
    {"getlogbridgeenemycharinfo", "LogBridgeManager", "RES_getlogbridgeenemycharinfo"},
    {"startlogbridge", "LogBridgeManager", "RES_startlogbridge"},
    {"endlogbridge", "LogBridgeManager", "RES_endlogbridge"},
    {"logbridgeranking", "LogbridgeSimpleRankingWindow", "RES_logbridgeranking"},
    {"reportreducehp_randomraid", "RandomRaidInfoWindow", "RES_reportreducehp_RandomRaid"},
    {"getrandomraidinfo", "RandomRaidInfoWindow", "RES_getrandomraidinfo"},
    {"startrandomraid", "RandomRaidInfoWindow", "RES_startrandomraid"},
    {"regrandomraidattack", "RandomRaidInfoWindow", "RES_regrandomraidattack"},
    {"randomraidattackerinfo", "RandomRaidInfoWindow", "RES_randomraidattackerinfo"},
    {"getrandomraidtableinfo", "RandomRaidMapWindow", "RES_getrandomraidtableinfo"},
    {"getminingkriptonite", "KriptoniteMiningManager", "RES_GetMiningKriptonite"},
    {"getminingTicket", "TicketMiningManager", "RES_GetMiningTicket"},
    {"startpasswordchest", "PasswordChestWindowManager", "RES_StartPasswordChest"},
    {"trypasswordchest", "PWChestPlayWindow", "RES_TryPasswordChest"},
    {"goldtoticket", "TicketMakerWindow", "RES_goldtoticket"},
    {"trycardgame", "CardGameWindow", "RES_TryCardGame"},
    {"getachievementreward", "AchievementListWindow", "RES_GetAchievementReward"},
    {"summitAchive", "AchievementListWindow", "RES_summitAchive"},
    {"score", "ScoreWindow", "RES_Score"},
    {"getfarminfo", "FarmWindow", "RES_getfarminfo"},
    {"setplant", "FarmWindow", "RES_setplant"},
    {"cancelplant", "FarmWindow", "RES_cancelplant"},
    {"getcompleteplantreward", "FarmWindow", "RES_getcompleteplantreward"},
    {"geteventruby", "EventCodeWindow", "RES_geteventruby"},
    {"getlevelbonus", "LevelBonusWindow", "RES_GetLevelBonus"},
    {"getquest", "QuestWindow", "RES_GetQuest"},
    {"getquestreward", "QuestWindow", "RES_GetMailBoxReward"},
};

TEST(CommandTableTest, HoldsEveryCommandWithItsClassAndHandler) {
    // The literal pins the list itself. Without it, dropping the same command from both the table
    // and the list would leave the two sizes equal and pass unnoticed. Change the number whenever
    // a row is added or removed.
    EXPECT_EQ(std::size(kExpected), 162u);
    // The loop below only proves that expected commands are present; this line rules out extra
    // ones. With 162 distinct commands found and 162 routes in the table, no route is left over
    // that the list does not name.
    EXPECT_EQ(CommandTable::Routes().size(), std::size(kExpected));
    std::set<std::string> seen;
    for (const ExpectedRoute& expected : kExpected) {
        // insert reports false in second when the command was already there. The size check
        // depends on this: a list with 161 different commands and one repeated still counts 162,
        // and would match a table holding one route the list never mentions.
        EXPECT_TRUE(seen.insert(expected.command).second) << "twice: " << expected.command;
        const CommandRoute* route = CommandTable::Find(expected.command);
        // An assertion that ends the test, unlike the expectations around it, because the lines
        // below dereference the pointer. Rows after a missing command are not checked in that run.
        ASSERT_NE(route, nullptr) << expected.command;
        // The route must carry the very command asked for, which catches a lookup that settles for
        // a near match. The list has several such pairs, for instance getclanchat and
        // getclanchat2, or reportreducehp and reportreducehp_unionraid.
        EXPECT_EQ(route->command, expected.command);
        EXPECT_EQ(route->className, expected.className) << expected.command;
        EXPECT_EQ(route->handlerName, expected.handlerName) << expected.command;
    }
}

TEST(CommandTableTest, ServerOnlyAndUnknownCommandsAreNotRoutes) {
    // The last three names hold the lookup to an exact match: an empty command finds nothing,
    // "Login" must not fall back to login, and the trailing space in "buygold " must not be
    // trimmed to reach buygold.
    for (const char* command : {"error", "banuser", "keyerror", "exchangecoupon", "", "Login", "buygold "})
        EXPECT_EQ(CommandTable::Find(command), nullptr) << command;
}

// Each route reaches its handler through the hub's field of its own class:
// with every field empty it finds no instance; with only that class's field
// set, the handler runs.
TEST(CommandTableTest, EachCommandRoutesToTheRegisteredInstanceOfItsClass) {
    harness::ClientHarness client;
    Main& hub = client.main();
    // One entry per registered class, keyed by the class name as text. For ShopWindow the macro
    // expands to {"ShopWindow", [&hub] { Main::m_ShopWindow = hub.temp_ShopWindow; }}, so running
    // an entry copies that single instance from the hub into its static field and touches no
    // other. The lambdas hold the hub by reference, so the harness must outlive the map, as the
    // order of declaration here ensures.
    const std::map<std::string, std::function<void()>> registerOnly = {
#define GC_REGISTER_ONE(Name) {#Name, [&hub] { Main::m_##Name = hub.temp_##Name; }},
        GC_MAIN_REGISTERED_CLASSES(GC_REGISTER_ONE)
#undef GC_REGISTER_ONE
    };

    for (const ExpectedRoute& expected : kExpected) {
        const CommandRoute* route = CommandTable::Find(expected.command);
        ASSERT_NE(route, nullptr) << expected.command;
        // Needed on every pass, since the field filled for the previous row is still set. Rows of
        // one class often follow each other: after buygold, m_ShopWindow would still be filled
        // when buyticket expects to find no instance.
        Main::ResetRegistry();
        // Both calls pass the same arguments, so the one field filled between them is all that can
        // turn an empty result into a value.
        EXPECT_FALSE(route->call("9", "").has_value()) << expected.command;
        const auto registration = registerOnly.find(expected.className);
        // Stops before the iterator is used below. It fails when a row names a class that
        // GC_MAIN_REGISTERED_CLASSES does not list.
        ASSERT_NE(registration, registerOnly.end()) << expected.className;
        registration->second();
        // A route tied to another class's field fails here. If getquestreward went through
        // m_MailBoxWindow, that field would still be empty with only m_QuestWindow filled, and the
        // call would give no value. The handler runs with the other registered fields empty, so
        // with these arguments it must not rely on them.
        EXPECT_TRUE(route->call("9", "").has_value()) << expected.command;
    }
    // The last pass leaves only m_QuestWindow filled. The fields are static and outlast the loop,
    // so they are filled again while the client still exists, before the harness is destroyed at
    // the end of the test.
    hub.RegisterInstances();
}

}  // namespace
}  // namespace game
