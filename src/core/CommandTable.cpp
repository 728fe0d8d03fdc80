/*
 * Turns the command name of an answer into a call on the window or manager that handles it.
 * BuildRoutes lists the routes, Routes keeps that list in one vector for the rest of the run, and
 * Find indexes the vector by command and hands out pointers into it. A caller looks a command up,
 * tests for null, then invokes the route's call with the result code and the body, which reach the
 * handler through CallHandler. The hub pointer in Main is read during that call, not when the
 * table is built, so the table can exist before the windows do.
 */
#include "core/CommandTable.h"

#include <unordered_map>

#include "activities/AchievementListWindow.h"
#include "activities/CardGameWindow.h"
#include "activities/EventCodeWindow.h"
#include "activities/FarmWindow.h"
#include "activities/KriptoniteMiningManager.h"
#include "activities/LevelBonusWindow.h"
#include "activities/PWChestPlayWindow.h"
#include "activities/PasswordChestWindowManager.h"
#include "activities/QuestWindow.h"
#include "activities/ScoreWindow.h"
#include "activities/TicketMakerWindow.h"
#include "activities/TicketMiningManager.h"
#include "battle/AutoWindow.h"
#include "core/CreateNickName.h"
#include "core/PHPServerLayer.h"
#include "core/SelectLanguage.h"
#include "data/CharacterManager.h"
#include "heroes/CharCardWindow.h"
#include "heroes/CharDefaultGradeUpWindow.h"
#include "heroes/CharEnchantWindow.h"
#include "heroes/CharPointSettingWindow.h"
#include "heroes/CharUpGradeWindow.h"
#include "heroes/EnchantOptionWindow.h"
#include "heroes/EquipEnchantWindow.h"
#include "heroes/INNWindowManager.h"
#include "heroes/SellCharWindow.h"
#include "heroes/SummonManager.h"
#include "items/DressMakingWindow.h"
#include "items/EquipWindow.h"
#include "items/ExtractRuneWindow.h"
#include "items/RefiningWindow.h"
#include "items/RuneMakeWindow.h"
#include "items/RuneSettingWindow.h"
#include "items/SellMaterialWindow.h"
#include "items/SellSummonStoneWindow.h"
#include "items/ShopWindow.h"
#include "items/UsePotionWindow.h"
#include "raids/AzitInfoWindow.h"
#include "raids/AzitMapWindow.h"
#include "raids/DefenseTownWindow.h"
#include "raids/LogBridgeManager.h"
#include "raids/LogbridgeSimpleRankingWindow.h"
#include "raids/LogbridgeWindow.h"
#include "raids/PVPManager.h"
#include "raids/PvPWindow.h"
#include "raids/RandomRaidInfoWindow.h"
#include "raids/RandomRaidMapWindow.h"
#include "social/ChangeClanNoticeWindow.h"
#include "social/ChangeFriendMessageWindow.h"
#include "social/ChangeNickName.h"
#include "social/ChangePvPMessageWindow.h"
#include "social/ChangeUnionNoticeWindow.h"
#include "social/ChatWindow.h"
#include "social/ClanMessageWindow.h"
#include "social/Clan_ClanChatting_Window.h"
#include "social/Clan_ClanList_Window.h"
#include "social/Clan_ClanMaster_Window.h"
#include "social/Clan_CreateClan_Window.h"
#include "social/Clan_Member_Window.h"
#include "social/Clan_MyClanInfo_Window.h"
#include "social/FriendManager.h"
#include "social/MailBoxWindow.h"
#include "social/NormalChatting_Window.h"
#include "social/OtherFriendManager.h"
#include "social/RealtimeChatting_Window.h"
#include "social/SearchFriendListWindow.h"
#include "social/UnionChatting_Window.h"
#include "stage/DayDungeonResultWindow.h"
#include "stage/DayDungeonWindow.h"
#include "stage/InfinityDungeonWindow.h"
#include "stage/Stage.h"
#include "stage/StageListWindow.h"
#include "stage/StageResultWindow.h"
#include "stage/StoryQuestWindow.h"
#include "stage/WorldMapWindow.h"
#include "union/UnionAzitInfoWindow.h"
#include "union/UnionAzitMapWindow.h"
#include "union/UnionRaidInfoWindow.h"
#include "union/UnionRaidMapWindow.h"
#include "union/Union_CreateUnion_Window.h"
#include "union/Union_Member_Window.h"
#include "union/Union_MyUnionInfo_Window.h"
#include "union/Union_UnionList_Window.h"
#include "union/Union_UnionMaster_Window.h"
#include "core/Main.h"

namespace game {

namespace {

// C is deduced twice, from the hub pointer and from the member function pointer, and both must
// give the same class. A handler that the class merely inherits has the base class in its pointer
// type, so its route does not compile until the class declares the handler itself. The signature
// is fixed as well: two const string references in, a string out, and not a const member function.
// Changing one handler's parameters therefore shows up here as a compile error rather than as a
// wrong call.
template <class C>
std::optional<std::string> CallHandler(C* target, std::string (C::*handler)(const std::string&, const std::string&),
                                       const std::string& result, const std::string& body) {
    // The empty optional means that no handler ran, which differs from a handler that returned an
    // empty string. For "createnickname" with Main::m_CreateNickName null the call gives
    // std::nullopt; with an instance and the result "2" it gives "2". The test recognises only
    // null, so a hub pointer has to be null or point to a live object whenever an answer is
    // dispatched.
    if (!target) return std::nullopt;
    // What goes back is the handler's own return value, not the incoming result code, and the two
    // can differ: RES_CreateName returns "0" for a result "1" whose records lack the nickname
    // field. A caller that needs the final outcome has to read this value.
    return (target->*handler)(result, body);
}

// The class and handler names come from the same tokens as the call, so the
// table cannot name one handler and call another.
#define GC_ROUTE(command, Class, Handler)                                       \
    CommandRoute {                                                              \
        command, #Class, #Handler, [](const std::string& result, const std::string& body) { \
            return CallHandler(Main::m_##Class, &Class::Handler, result, body); \
        }                                                                       \
    }

// GC_ROUTE("login", PHPServerLayer, RES_Login) becomes a CommandRoute holding "login",
// "PHPServerLayer", "RES_Login" and a function that runs CallHandler(Main::m_PHPServerLayer,
// &PHPServerLayer::RES_Login, result, body). The lambda captures nothing, which is what lets it
// convert to the plain function pointer in CommandRoute; a capture would stop that conversion. The
// three names are string literals, so the string_views stay valid for the whole run and need no
// storage of their own.
std::vector<CommandRoute> BuildRoutes() {
    // A new route needs the class's header included above, a member of Main named m_ followed by
    // the exact class name, and a handler this code may access. The compiler checks the class and
    // the handler but not the command text: a misspelt command builds and is then not found under
    // the intended name. A handler name alone does not identify a route, as RES_GetMailBoxReward
    // serves "getmailboxreward" on MailBoxWindow and "getquestreward" on QuestWindow.
    return {
        GC_ROUTE("login", PHPServerLayer, RES_Login),
        GC_ROUTE("otheruserinfo", PHPServerLayer, RES_OtherUserInfo),
        GC_ROUTE("changelanguage", SelectLanguage, RES_ChangeLanguage),
        GC_ROUTE("createnickname", CreateNickName, RES_CreateName),
        GC_ROUTE("getcharinven", CharacterManager, RES_GetCharInven),
        GC_ROUTE("changeautostate", AutoWindow, RES_ChangeAutoState),
        GC_ROUTE("startstage", Stage, RES_StartStage),
        GC_ROUTE("stageclear", StageResultWindow, RES_StageClear),
        GC_ROUTE("getstoryquestreward", StoryQuestWindow, RES_getstoryquestreward),
        GC_ROUTE("infinitydungeonranking", InfinityDungeonWindow, RES_infinitydungeonranking),
        GC_ROUTE("startinfinitydungeon", InfinityDungeonWindow, RES_StartInfinityDungeon),
        GC_ROUTE("endinfinitydungeon", InfinityDungeonWindow, RES_EndInfinityDungeon),
        GC_ROUTE("startdaydungeon", DayDungeonWindow, RES_StartDayDungeon),
        GC_ROUTE("daydungeonclear", DayDungeonResultWindow, RES_DayDungeonClear),
        GC_ROUTE("openminestageclear", WorldMapWindow, RES_openminestageclear),
        GC_ROUTE("upgrademinestageclear", WorldMapWindow, RES_upgrademinestageclear),
        GC_ROUTE("getmineresource", WorldMapWindow, RES_getmineresource),
        GC_ROUTE("getstageclearruby", StageListWindow, RES_getstageclearruby),
        GC_ROUTE("startsummon", SummonManager, RES_StartSummon),
        GC_ROUTE("skipsummon", SummonManager, RES_SkipSummon),
        GC_ROUTE("summon", SummonManager, RES_Summon),
        GC_ROUTE("instantsummon", SummonManager, RES_InstantSummon),
        GC_ROUTE("enchantchar", CharEnchantWindow, RES_EnchantChar),
        GC_ROUTE("upgradechar", CharUpGradeWindow, RES_UpGradeChar),
        GC_ROUTE("rubyupgradechar", CharUpGradeWindow, RES_RubyUpGradeChar),
        GC_ROUTE("enchantoptionchar", EnchantOptionWindow, RES_EnchantOptionChar),
        GC_ROUTE("rubyenchantoptionchar", EnchantOptionWindow, RES_RubyEnchantOptionChar),
        GC_ROUTE("chardefaultgradeup", CharDefaultGradeUpWindow, RES_chardefaultgradeup),
        GC_ROUTE("expandinn", INNWindowManager, RES_ExpandInn),
        GC_ROUTE("changeselectedchar", INNWindowManager, RES_ChangeSelectedChar),
        GC_ROUTE("setcharlock", INNWindowManager, RES_setcharlock),
        GC_ROUTE("sellchar", SellCharWindow, RES_SellChar),
        GC_ROUTE("setmasterchar", CharCardWindow, RES_setmasterchar),
        GC_ROUTE("charpointsetting", CharPointSettingWindow, RES_charpointsetting),
        GC_ROUTE("equipenchantchar", EquipEnchantWindow, RES_EquipEnchantChar),
        GC_ROUTE("rubyequipenchantchar", EquipEnchantWindow, RES_RubyEquipEnchantChar),
        GC_ROUTE("makingitem", EquipWindow, RES_MakingItem),
        GC_ROUTE("equiprebirth", EquipWindow, RES_EquipRebirth),
        GC_ROUTE("refining", RefiningWindow, RES_Refining),
        GC_ROUTE("sellmaterial", SellMaterialWindow, RES_SellMaterial),
        GC_ROUTE("usepotion", UsePotionWindow, RES_UsePotion),
        GC_ROUTE("getpotionstate", UsePotionWindow, RES_GetPotionState),
        GC_ROUTE("buygold", ShopWindow, RES_BuyGold),
        GC_ROUTE("buyticket", ShopWindow, RES_BuyTicket),
        GC_ROUTE("buysummonstone", ShopWindow, RES_BuySummonStone),
        GC_ROUTE("buymitbox", ShopWindow, RES_buymitbox),
        GC_ROUTE("buypotion", ShopWindow, RES_buypotion),
        GC_ROUTE("getadpopreward", ShopWindow, RES_getadpopreward),
        GC_ROUTE("getostreladsreward", ShopWindow, RES_getostreladsreward),
        GC_ROUTE("changeprincesscostum", DressMakingWindow, RES_changeprincesscostum),
        GC_ROUTE("upgradeprince", DressMakingWindow, RES_UpgradePrince),
        GC_ROUTE("sellsummonstone", SellSummonStoneWindow, RES_SellSummonStone),
        GC_ROUTE("settingrune", RuneSettingWindow, RES_SettingRune),
        GC_ROUTE("removerune", RuneSettingWindow, RES_RemoveRune),
        GC_ROUTE("runeslotunlock", RuneSettingWindow, RES_RuneSlotUnLock),
        GC_ROUTE("extractrune", ExtractRuneWindow, RES_ExtractRune),
        GC_ROUTE("makerune", RuneMakeWindow, RES_MakeRune),
        GC_ROUTE("makepremiumrune", RuneMakeWindow, RES_MakePremiumRune),
        GC_ROUTE("getmaillist", MailBoxWindow, RES_GetMailList),
        GC_ROUTE("getmailboxreward", MailBoxWindow, RES_GetMailBoxReward),
        GC_ROUTE("getrecommandfriendlist", SearchFriendListWindow, RES_getrecommandfriendlist),
        GC_ROUTE("searchfriend", SearchFriendListWindow, RES_SearchFriend),
        GC_ROUTE("addfriend", FriendManager, RES_AddFriend),
        GC_ROUTE("requestfriend", FriendManager, RES_RequestFriend),
        GC_ROUTE("removefriend", FriendManager, RES_RemoveFriend),
        GC_ROUTE("removeallfriendrequest", OtherFriendManager, RES_removeallfriendrequest),
        GC_ROUTE("createclan", Clan_CreateClan_Window, RES_createclan),
        GC_ROUTE("getclanlist", Clan_ClanList_Window, RES_getclanlist),
        GC_ROUTE("searchclanlist", Clan_ClanList_Window, RES_searchclanlist),
        GC_ROUTE("addwantclanmember", Clan_ClanList_Window, RES_addwantclanmember),
        GC_ROUTE("myclaninfo", Clan_MyClanInfo_Window, RES_myclaninfo),
        GC_ROUTE("leaveclan", Clan_MyClanInfo_Window, RES_leaveclan),
        GC_ROUTE("getclanreward", Clan_MyClanInfo_Window, RES_getclanreward),
        GC_ROUTE("clangibu", Clan_MyClanInfo_Window, RES_clangibu),
        GC_ROUTE("addclanmember", Clan_ClanMaster_Window, RES_addclanmember),
        GC_ROUTE("removewantclanmember", Clan_ClanMaster_Window, RES_removewantclanmember),
        GC_ROUTE("removewantclanmemberall", Clan_ClanMaster_Window, RES_removewantclanmemberall),
        GC_ROUTE("removeclanmember", Clan_Member_Window, RES_removeclanmember),
        GC_ROUTE("addclanchat", Clan_ClanChatting_Window, RES_addclanchat),
        GC_ROUTE("getclanchat", Clan_ClanChatting_Window, RES_getclanchat),
        GC_ROUTE("addnormalchat", NormalChatting_Window, RES_addnormalchat),
        GC_ROUTE("getnormalchat", NormalChatting_Window, RES_getnormalchat),
        GC_ROUTE("changefriendmessage", ChangeFriendMessageWindow, RES_changefriendmessage),
        GC_ROUTE("changepvpmessage", ChangePvPMessageWindow, RES_changepvpmessage),
        GC_ROUTE("getnormalchat2", RealtimeChatting_Window, RES_getnormalchat2),
        GC_ROUTE("getclanchat2", RealtimeChatting_Window, RES_getclanchat2),
        GC_ROUTE("banchat", ChatWindow, RES_banchat),
        GC_ROUTE("changenickname", ChangeNickName, RES_ChangeNickName),
        GC_ROUTE("sendmail", ClanMessageWindow, RES_sendmail),
        GC_ROUTE("changeclannotice", ChangeClanNoticeWindow, RES_changeclannotice),
        GC_ROUTE("addunionchat", UnionChatting_Window, RES_addunionchat),
        GC_ROUTE("getunionchat", UnionChatting_Window, RES_getunionchat),
        GC_ROUTE("changeunionnotice", ChangeUnionNoticeWindow, RES_changeunionnotice),
        GC_ROUTE("reportreducehp_unionazit", UnionAzitInfoWindow, RES_reportreducehp_UnionAzit),
        GC_ROUTE("getunionazitinfo", UnionAzitInfoWindow, RES_getunionazitinfo),
        GC_ROUTE("startunionazit", UnionAzitInfoWindow, RES_startunionazit),
        GC_ROUTE("regunionazitattack", UnionAzitInfoWindow, RES_regunionazitattack),
        GC_ROUTE("unionazitattackerinfo", UnionAzitInfoWindow, RES_unionazitattackerinfo),
        GC_ROUTE("reportreducehp_unionraid", UnionRaidInfoWindow, RES_reportreducehp_UnionRaid),
        GC_ROUTE("getunionraidinfo", UnionRaidInfoWindow, RES_getunionraidinfo),
        GC_ROUTE("startunionraid", UnionRaidInfoWindow, RES_startunionraid),
        GC_ROUTE("regunionraidattack", UnionRaidInfoWindow, RES_regunionraidattack),
        GC_ROUTE("unionraidattackerinfo", UnionRaidInfoWindow, RES_unionraidattackerinfo),
        GC_ROUTE("createunion", Union_CreateUnion_Window, RES_createunion),
        GC_ROUTE("getunionlist", Union_UnionList_Window, RES_getunionlist),
        GC_ROUTE("searchunionlist", Union_UnionList_Window, RES_searchunionlist),
        GC_ROUTE("addwantunionmember", Union_UnionList_Window, RES_addwantunionmember),
        GC_ROUTE("myunioninfo", Union_MyUnionInfo_Window, RES_myunioninfo),
        GC_ROUTE("leaveunion", Union_MyUnionInfo_Window, RES_leaveunion),
        GC_ROUTE("getunionreward", Union_MyUnionInfo_Window, RES_getunionreward),
        GC_ROUTE("uniongibu", Union_MyUnionInfo_Window, RES_uniongibu),
        GC_ROUTE("addunionmember", Union_UnionMaster_Window, RES_addunionmember),
        GC_ROUTE("getunionwantjoinlist", Union_UnionMaster_Window, RES_getunionwantjoinlist),
        GC_ROUTE("removewantunionmember", Union_UnionMaster_Window, RES_removewantunionmember),
        GC_ROUTE("removewantunionmemberall", Union_UnionMaster_Window, RES_removewantunionmemberall),
        GC_ROUTE("removeunionmember", Union_Member_Window, RES_removeunionmember),
        GC_ROUTE("getunionmemberlist", Union_Member_Window, RES_getunionmemberlist),
        GC_ROUTE("getunionazittableinfo", UnionAzitMapWindow, RES_getunionazittableinfo),
        GC_ROUTE("getunionraidtableinfo", UnionRaidMapWindow, RES_getunionraidtableinfo),
        GC_ROUTE("raidinfo", DefenseTownWindow, RES_RaidInfo),
        GC_ROUTE("startraid", DefenseTownWindow, RES_StartRaid),
        GC_ROUTE("endraid", DefenseTownWindow, RES_EndRaid),
        GC_ROUTE("getpvpchairlist", PvPWindow, RES_getpvpchairlist),
        GC_ROUTE("resetpvpattacktime", PvPWindow, RES_resetpvpattacktime),
        GC_ROUTE("startpvp", PVPManager, RES_StartPVP),
        GC_ROUTE("endpvp", PVPManager, RES_EndPVP),
        GC_ROUTE("getazittableinfo", AzitMapWindow, RES_getazittableinfo),
        GC_ROUTE("getazitinfo", AzitInfoWindow, RES_getazitinfo),
        GC_ROUTE("startazit", AzitInfoWindow, RES_startazit),
        GC_ROUTE("regazitattack", AzitInfoWindow, RES_regazitattack),
        GC_ROUTE("reportreducehp", AzitInfoWindow, RES_reportreducehp),
        GC_ROUTE("azitattackerinfo", AzitInfoWindow, RES_azitattackerinfo),
        GC_ROUTE("resetlogbridgeattackcnt", LogbridgeWindow, RES_resetlogbridgeattackcnt),
        GC_ROUTE("getlogbridgeinfo", LogbridgeWindow, RES_getlogbridgeinfo),
        GC_ROUTE("getlogbridgereward", LogbridgeWindow, RES_getlogbridgereward),
        GC_ROUTE("getlogbridgeenemycharinfo", LogBridgeManager, RES_getlogbridgeenemycharinfo),
        GC_ROUTE("startlogbridge", LogBridgeManager, RES_startlogbridge),
        GC_ROUTE("endlogbridge", LogBridgeManager, RES_endlogbridge),
        GC_ROUTE("logbridgeranking", LogbridgeSimpleRankingWindow, RES_logbridgeranking),
        GC_ROUTE("reportreducehp_randomraid", RandomRaidInfoWindow, RES_reportreducehp_RandomRaid),
        GC_ROUTE("getrandomraidinfo", RandomRaidInfoWindow, RES_getrandomraidinfo),
        GC_ROUTE("startrandomraid", RandomRaidInfoWindow, RES_startrandomraid),
        GC_ROUTE("regrandomraidattack", RandomRaidInfoWindow, RES_regrandomraidattack),
        GC_ROUTE("randomraidattackerinfo", RandomRaidInfoWindow, RES_randomraidattackerinfo),
        GC_ROUTE("getrandomraidtableinfo", RandomRaidMapWindow, RES_getrandomraidtableinfo),
        GC_ROUTE("getminingkriptonite", KriptoniteMiningManager, RES_GetMiningKriptonite),
        GC_ROUTE("getminingTicket", TicketMiningManager, RES_GetMiningTicket),
        GC_ROUTE("startpasswordchest", PasswordChestWindowManager, RES_StartPasswordChest),
        GC_ROUTE("trypasswordchest", PWChestPlayWindow, RES_TryPasswordChest),
        GC_ROUTE("goldtoticket", TicketMakerWindow, RES_goldtoticket),
        GC_ROUTE("trycardgame", CardGameWindow, RES_TryCardGame),
        GC_ROUTE("getachievementreward", AchievementListWindow, RES_GetAchievementReward),
        GC_ROUTE("summitAchive", AchievementListWindow, RES_summitAchive),
        GC_ROUTE("score", ScoreWindow, RES_Score),
        GC_ROUTE("getfarminfo", FarmWindow, RES_getfarminfo),
        GC_ROUTE("setplant", FarmWindow, RES_setplant),
        GC_ROUTE("cancelplant", FarmWindow, RES_cancelplant),
        GC_ROUTE("getcompleteplantreward", FarmWindow, RES_getcompleteplantreward),
        GC_ROUTE("geteventruby", EventCodeWindow, RES_geteventruby),
        GC_ROUTE("getlevelbonus", LevelBonusWindow, RES_GetLevelBonus),
        GC_ROUTE("getquest", QuestWindow, RES_GetQuest),
        GC_ROUTE("getquestreward", QuestWindow, RES_GetMailBoxReward),
    };
}

#undef GC_ROUTE

}  // namespace

// The vector is const once built, and Find depends on that: its index stores the addresses of the
// elements. Adding or removing routes at run time could move the elements and leave those
// addresses dangling, so a route belongs in BuildRoutes.
const std::vector<CommandRoute>& CommandTable::Routes() {
    // The initialiser runs on the first call, and a second thread that arrives meanwhile waits for
    // it to finish. BuildRoutes must not call Routes or Find, because re-entering this
    // initialisation is undefined behaviour. If building throws, for instance for lack of memory,
    // nothing is kept and the next call tries again.
    static const std::vector<CommandRoute> routes = BuildRoutes();
    return routes;
}

// The pointer returned refers to an element of the vector in Routes, not to a copy. The caller
// does not own it and may keep it until static objects are destroyed at exit. The command is read
// only during the call, so it may view a temporary string.
const CommandRoute* CommandTable::Find(std::string_view command) {
    // The keys view the same literals as the routes, so the index copies no text. A lambda called
    // on the spot fills the map, which lets the finished map be const. Routes completes its vector
    // while this map is still being built, so at exit the map is destroyed first and does not
    // outlive the routes it points to.
    static const std::unordered_map<std::string_view, const CommandRoute*> byCommand = [] {
        std::unordered_map<std::string_view, const CommandRoute*> map;
        // This has to stay a reference. A plain auto would copy the vector, and the map would then
        // hold addresses inside a local copy that is gone when the lambda returns.
        const auto& routes = Routes();
        // Making room for every route up front avoids rehashing while the map fills. It affects
        // speed only; the contents would be the same without it.
        map.reserve(routes.size());
        // The loop variable is a reference for the same reason: by value, &route would be the
        // address of the loop's own copy. emplace leaves an existing key alone, so if two entries
        // shared a command, the one earlier in the table would be found and the later one would
        // appear in Routes only.
        for (const CommandRoute& route : routes) map.emplace(route.command, &route);
        return map;
    }();
    // The whole text must match, including case. "getminingTicket" and "summitAchive" contain a
    // capital letter, so looking up "getminingticket" finds nothing. Similar names stay apart too:
    // "getclanchat" leads to Clan_ClanChatting_Window and "getclanchat2" to
    // RealtimeChatting_Window.
    const auto found = byCommand.find(command);
    // Null has to be tested before the route's call is used; an empty command ends here as well,
    // since no entry has one. This is a different case from the std::nullopt that call can return:
    // null means the table has no such command, std::nullopt means the command is known but its
    // class has no instance at the moment.
    return found == byCommand.end() ? nullptr : found->second;
}

}  // namespace game
