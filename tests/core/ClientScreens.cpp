#include "core/ClientScreens.h"

#include <cctype>
#include <functional>
#include <initializer_list>
#include <memory>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "activities/AchievementListWindow.h"
#include "activities/CardGameWindow.h"
#include "activities/KriptoniteMiningManager.h"
#include "activities/LevelBonusWindow.h"
#include "activities/PWChestPlayWindow.h"
#include "activities/TicketMakerWindow.h"
#include "activities/TicketMiningManager.h"
#include "battle/AutoWindow.h"
#include "core/CreateNickName.h"
#include "core/LobbyWindowManager.h"
#include "core/Main.h"
#include "data/CharacterManager.h"
#include "data/ActivityRows.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "heroes/CharCardWindow.h"
#include "heroes/CharDefaultGradeUpWindow.h"
#include "heroes/CharEnchantWindow.h"
#include "heroes/CharPointSettingWindow.h"
#include "heroes/CharUpGradeWindow.h"
#include "heroes/EnchantOptionWindow.h"
#include "heroes/EquipEnchantWindow.h"
#include "heroes/INNWindowManager.h"
#include "heroes/SellCharWindow.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "items/ExtractRuneWindow.h"
#include "items/RefiningWindow.h"
#include "items/RuneSettingWindow.h"
#include "items/SellMaterialWindow.h"
#include "items/SellSummonStoneWindow.h"
#include "items/UsePotionWindow.h"
#include "raids/ConquestSiteWindow.h"
#include "raids/ConquestWarConfig.h"
#include "raids/ConquestWarRoom.h"
#include "social/ChangeClanNoticeWindow.h"
#include "social/ChangeFriendMessageWindow.h"
#include "social/ChangeNickName.h"
#include "social/ChangePvPMessageWindow.h"
#include "social/ChangeUnionNoticeWindow.h"
#include "social/ClanMessageWindow.h"
#include "social/Clan_ClanChatting_Window.h"
#include "social/Clan_ClanMaster_Window.h"
#include "social/Clan_Member_Window.h"
#include "social/Clan_MyClanInfo_Window.h"
#include "social/FriendData.h"
#include "social/GroupBoardWindow.h"
#include "social/UnionChatting_Window.h"
#include "social/ChatBoard.h"
#include "social/ChatWindow.h"
#include "social/NormalChatting_Window.h"
#include "social/TextEditPopup.h"
#include "stage/Stage.h"
#include "stage/StageListWindow.h"
#include "stage/StageResultWindow.h"
#include "stage/StoryQuestWindow.h"
#include "stage/WorldMapWindow.h"
#include "engine/Runtime.h"
#include "server/Reply.h"
#include "text/Format.h"
#include "ui/MessageBoxManager.h"
#include "ui/Vesk_IDManager.h"
#include "union/UnionMessageWindow.h"
#include "union/UnionWindow.h"
#include "union/Union_CreateUnion_Window.h"
#include "union/Union_MyUnionInfo_Window.h"
#include "ui/Vesk_ID.h"
#include "ui/WindowBase.h"
#include "widgets/Button.h"
#include "widgets/TextInput.h"

namespace game::screens {

namespace {

// The owned hero at that place of the inventory; the sample account owns
// none, so four heroes of the sample table are given to it first, with
// gold and rubies enough for any growth.
std::shared_ptr<CharInvenData> Hero(std::size_t place) {
    std::vector<std::shared_ptr<CharInvenData>>& heroes = Main::m_CharacterManager->m_CharInven;
    Main::m_UserData->m_GoldController->SetValue(50000000);
    Main::m_UserData->m_JewelController->SetValue(50000);
    for (int unique = static_cast<int>(heroes.size()) + 1; heroes.size() < 4; ++unique) {
        auto hero = std::make_shared<CharInvenData>();
        hero->m_UniqueIndex = 900 + unique;
        hero->m_CharIndex = 10 + unique;
        hero->m_CurGrade = 1;
        Main::m_CharacterManager->AddInvenChar(hero);
    }
    return heroes[place];
}

// The growth window shown on a hero with materials chosen, so its request
// button has something to send.
template <typename GrowthWindow>
void OnHero(harness::ClientHarness& h) {
    GrowthWindow* window = nullptr;
    for (WindowBase* candidate : h.runtime().sceneRoot().GetComponentsInChildren<WindowBase>(true))
        if (auto* typed = dynamic_cast<GrowthWindow*>(candidate)) window = typed;
    window->OpenWindow(Hero(0));
    for (std::size_t place = 1; place < 4; ++place) window->AddResourceChar(Hero(place));
}

void WithMaterials(harness::ClientHarness&) {
    SellCharWindow& window = *Main::m_SellCharWindow;
    window.OpenWindow();
    for (std::size_t place = 1; place < 4; ++place) window.AddResourceChar(Hero(place));
}

// A war's first site opened for a player who masters a clan and its union,
// as touching the site's icon opens it.
std::function<void(harness::ClientHarness&)> TapSite(const ConquestWarConfig& war) {
    return [&war](harness::ClientHarness&) {
        UserData& user = *Main::m_UserData;
        Main::m_GameTableManager->LoadGameTable(0);
        user.m_GoldController->SetValue(50000000);
        user.m_MyClanData.m_ClanIndex = 77;
        user.m_MyClanData.m_ClanName = "Wolves";
        user.m_MyClanData.m_MasterUserID = user.m_UserInfo.m_ID;
        user.m_MyUnionData.m_UnionIndex = 55;
        user.m_MyUnionData.m_UnionName = "Pack";
        user.m_MyUnionData.m_MasterUserID = user.m_UserInfo.m_ID;
        ConquestWarRoom::SiteWindowFor(war.stageType)->OpenSite(war.SiteAt(*Main::m_GameTableManager, 0));
    };
}

// The result of a won first stage, as the clear answer opens it.
void ClearedStage(harness::ClientHarness&) {
    Main::m_Stage->m_CurStageTable = Main::m_GameTableManager->Find_SST_Table(1);
    Main::m_Stage->m_StageType = StageType::Normal;
    Main::m_StageResultWindow->RES_StageClear("1", "0`51000`13`11`5,0,0,0,0`0`7`9001`3`0`1,2,3,4`0`1200&");
}

// The chat window on its channel board with a line typed, so its send
// button has something to send.
void LineTyped(harness::ClientHarness&) {
    Main::m_ChatWindow->OpenWindow();
    if (widgets::TextInput* input = Main::m_NormalChatting_Window->m_ChatInput) input->SetValue("hello");
}

// The nickname popup open with a new name typed and jewels enough to pay.
void NameTyped(harness::ClientHarness&) {
    Main::m_UserData->m_JewelController->SetValue(50000);
    Main::m_ChangeNickName->OpenWindow();
    if (widgets::TextInput* input = Main::m_ChangeNickName->m_NameInput) input->SetValue("Renamed");
}

// The greeting, PvP greeting and notice popups open, each with a text typed,
// for a player who masters clan 7 and union 3.
void TextsTyped(harness::ClientHarness&) {
    UserData& user = *Main::m_UserData;
    user.m_MyClanData.m_ClanIndex = 7;
    user.m_MyClanData.m_MasterUserID = user.m_UserInfo.m_ID;
    user.m_MyUnionData.m_UnionIndex = 3;
    user.m_MyUnionData.m_MasterUserID = user.m_UserInfo.m_ID;
    Main::m_ChangeFriendMessageWindow->OpenWindow();
    Main::m_ChangePvPMessageWindow->OpenWindow(2);
    Main::m_ChangeClanNoticeWindow->OpenWindow();
    Main::m_ChangeUnionNoticeWindow->OpenWindow();
    for (TextEditPopup* popup : std::initializer_list<TextEditPopup*>{
             Main::m_ChangeFriendMessageWindow, Main::m_ChangePvPMessageWindow, Main::m_ChangeClanNoticeWindow,
             Main::m_ChangeUnionNoticeWindow})
        if (popup->m_Input != nullptr) popup->m_Input->SetValue("hello");
}

// A player of the sample account's friends, for the rows of the clan lists.
FriendData Member(const char* id) {
    FriendData member;
    member.m_UserID = id;
    member.m_UserName = std::string("nick-") + id;
    member.m_strChar4Infos = "11,100,0,1|";
    member.m_HasChar4Infos = true;
    return member;
}

// The player (given an id, as signing in gives one) masters clan 77 and,
// with `inUnion`, its union 55.
void MasterTheClan(bool inUnion) {
    UserData& user = *Main::m_UserData;
    user.m_UserInfo.m_ID = "player-7";
    Main::m_GameTableManager->LoadGameTable(0);
    user.m_GoldController->SetValue(50000000);
    user.m_MyClanData.m_ClanIndex = 77;
    user.m_MyClanData.m_ClanName = "Wolves";
    user.m_MyClanData.m_ClanSecurityCode = 4242;
    user.m_MyClanData.m_MasterUserID = user.m_UserInfo.m_ID;
    user.m_MyClanData.m_UnionIndex = inUnion ? 55 : -1;
    user.m_MyClanData.m_UnionName = inUnion ? "Pack" : "";
    user.m_MyUnionData.m_UnionIndex = inUnion ? 55 : -1;
    user.m_MyUnionData.m_UnionName = inUnion ? "Pack" : "";
    user.m_MyUnionData.m_MasterUserID = inUnion ? user.m_UserInfo.m_ID : "";
}

// The clan's members tab with two members beside the master, whose rows can
// be expelled.
void ClanMembers(harness::ClientHarness& h) {
    MasterTheClan(false);
    Clan_Member_Window& members = *Main::m_Clan_Member_Window;
    members.OpenWindow();
    h.StepUntilIdle();
    members.AddMemberInfo(Member("pal-a"));
    members.AddMemberInfo(Member("pal-b"));
    members.UpdateWindow();
}

// The clan master's tab with two players asking to join.
void ClanJoinRequests(harness::ClientHarness& h) {
    MasterTheClan(false);
    Clan_ClanMaster_Window& master = *Main::m_Clan_ClanMaster_Window;
    master.OpenWindow();
    h.StepUntilIdle();
    master.AddWantJoinUserInfo(Member("pal-a"));
    master.AddWantJoinUserInfo(Member("pal-b"));
    master.UpdateWindow();
}

// The my-clan and my-union tabs of their master.
void MyClan(harness::ClientHarness&) {
    MasterTheClan(true);
    Main::m_Clan_MyClanInfo_Window->OpenWindow();
}

void MyUnion(harness::ClientHarness&) {
    MasterTheClan(true);
    Main::m_Union_MyUnionInfo_Window->OpenWindow();
}

// A mail to a member, its text typed, from the clan's or the union's list.
template <typename MailWindow>
void MailTyped(MailWindow* const& window) {
    window->OpenWindow(Member("pal-a"));
    if (auto* input = Main::m_Vesk_IDManager->FindInID<widgets::TextInput>(MailWindow::kMessageInputId))
        input->SetValue("see you at the gate");
}

// A row of the union's clan lists: clan `index`, its master seen at the
// server time the set-up gives.
std::string ClanRow(int index) {
    return text::Format("{0}`Clan{0}`2026-01-02`3`40`4`{1}`Master{0}`-1`-1`&", index,
                        static_cast<long long>(Main::m_ServerTime));
}

// A union tab whose list answer holds the player's clan and two others.
std::function<void(harness::ClientHarness&)> UnionClanTab(int tab, const char* listCommand) {
    return [tab, listCommand](harness::ClientHarness& h) {
        MasterTheClan(true);
        Main::m_ServerTime = 1000000.0;
        const std::string rows = ClanRow(77) + ClanRow(81) + ClanRow(82);
        h.server().Handle(listCommand, [rows](const devserver::ServerRequest&) { return devserver::Reply::Answer("1", rows); });
        Main::m_UnionWindow->OpenWindow();
        h.StepUntilIdle();
        h.Tap(UnionWindow::kFirstTabId + tab);
    };
}

// The clan and union chat boards, a line typed on each.
template <typename Board>
void BoardLineTyped(void (ChatWindow::*show)(), Board* const& board) {
    MasterTheClan(true);
    Main::m_ChatWindow->OpenWindow();
    (Main::m_ChatWindow->*show)();
    if (board->m_ChatInput != nullptr) board->m_ChatInput->SetValue("hello");
}

// The sample tables loaded, with materials, stones and runes owned.
GameTableManager& OwnedItems() {
    GameTableManager& tables = *Main::m_GameTableManager;
    tables.LoadGameTable(0);
    Main::m_UserData->m_GoldController->SetValue(50000000);
    Main::m_UserData->m_JewelController->SetValue(50000);
    for (auto& row : tables.m_MIT)
        if (row) row->m_CurCnt = 5;
    for (auto& row : tables.m_SUT)
        if (row) row->m_CurCnt = 3;
    for (auto& row : tables.m_RNT)
        if (row) row->m_CurCnt = 3;
    return tables;
}

template <typename Row>
Row* FirstRow(std::vector<std::optional<Row>>& rows) {
    for (std::optional<Row>& row : rows)
        if (row) return &*row;
    return nullptr;
}

// The first material of the item type (0: any) among the owned ones.
MaterialItemTable* OwnedMaterial(int itemType) {
    for (auto& row : OwnedItems().m_MIT)
        if (row && (itemType == 0 || row->m_ItemType == itemType)) return &*row;
    return nullptr;
}

// The item popups, each on an owned item of the sample tables.
void SellingMaterial(harness::ClientHarness&) { Main::m_SellMaterialWindow->OpenWindow(OwnedMaterial(0)); }
void Refining(harness::ClientHarness&) { Main::m_RefiningWindow->OpenWindow(OwnedMaterial(0)); }
void UsingPotion(harness::ClientHarness&) {
    Main::m_UsePotionWindow->OpenWindow(OwnedItems().Find_MIT_Table(124));
}
void SellingStone(harness::ClientHarness&) { Main::m_SellSummonStoneWindow->OpenWindow(FirstRow(OwnedItems().m_SUT)); }
void ExtractingRune(harness::ClientHarness&) { Main::m_ExtractRuneWindow->OpenWindow(FirstRow(OwnedItems().m_RNT)); }

// A hero's rune slots, all five open and the first holding an owned rune.
void RuneSlots(harness::ClientHarness&) {
    RuneTable* rune = FirstRow(OwnedItems().m_RNT);
    std::shared_ptr<CharInvenData> hero = Hero(0);
    hero->m_BuffValue = {300, 300, 300, 300};
    hero->m_RuneIndexes = {rune != nullptr ? rune->m_iIndex : -1, -1, -1, -1, -1};
    Main::m_RuneSettingWindow->OpenWindow(hero);
}

// The achievements of the sample table, the first two with a reward to claim.
void Achievements(harness::ClientHarness&) {
    int claimable = 0;
    for (auto& row : OwnedItems().m_ACV)
        if (row && claimable++ < 2) row->m_CurCnt = row->NeedCnts;
    Main::m_AchievementListWindow->OpenWindow();
}

// The story quest and the stage list of the first world map row.
void StoryQuest(harness::ClientHarness&) { Main::m_StoryQuestWindow->OpenWindow(FirstRow(OwnedItems().m_SQT)); }
void StageList(harness::ClientHarness&) {
    StageListWindow& window = *Main::m_StageListWindow;
    window.OpenWindow(FirstRow(OwnedItems().m_WMT));
    window.m_RewardGetAble = true;
}

// The nickname creation of a new player, a name typed.
void NewNameTyped(harness::ClientHarness&) {
    CreateNickName& window = *Main::m_CreateNickName;
    window.OpenWindow();
    if (window.m_NameInput != nullptr) window.m_NameInput->SetValue("Hero");
}

// The union creation of a clan master in no union, a name typed.
void UnionNameTyped(harness::ClientHarness&) {
    MasterTheClan(false);
    Main::m_Union_CreateUnion_Window->OpenWindow();
    if (auto* input = Main::m_Vesk_IDManager->FindInID<widgets::TextInput>(Union_CreateUnion_Window::kUnionNameInputId))
        input->SetValue("Pack");
}

// The mining window with both timers well past one interval.
void Mining(harness::ClientHarness& h) {
    const engine::LocalDateTime now = h.runtime().clock().LocalNow();
    TicketMiningManager& tickets = *Main::m_TicketMiningManager;
    tickets.m_DefaultMiningTimeMin = 60;
    tickets.m_TicketMiningLevel = 10;
    tickets.m_MiningTime = 4000;
    tickets.m_LastCheckTime = now;
    KriptoniteMiningManager& krypton = *Main::m_KriptoniteMiningManager;
    krypton.m_DefaultMiningTimeMin = 60;
    krypton.m_KriptoniteMiningLevel = 10;
    krypton.m_MiningTime = 7000;
    krypton.m_MiningRunning = true;
    krypton.m_LastCheckTime = now;
    h.Step();
    h.Tap(TicketMiningManager::kOpenButtonId);
    // The krypton counter has no open state of its own (its widgets always
    // stand); opening it marks it shown, so its collect button is walked.
    krypton.OpenWindow();
}

// The password chest's play with tries left.
void PasswordChestPlay(harness::ClientHarness&) {
    Main::m_PWChestPlayWindow->init(5, 6, "");
    Main::m_PWChestPlayWindow->OpenWindow();
}

}  // namespace

const std::vector<Screen>& Screens() {
    static const std::vector<Screen> screens = {
        {"lobby", {}},
        {"summon", {6101}},
        {"hero list", {6102}},
        {"inn", {6103}},
        {"making room", {6104}},
        {"options", {6105}},
        {"friends", {6106}},
        {"quests", {6107}},
        {"shop", {6108}},
        {"world map", {6109}},
        {"ranking", {6110}},
        {"equipment", {6112}},
        {"mail box", {6114}},
        {"materials", {6115}},
        {"logbridge", {6117}},
        {"password chest", {6118}},
        {"clan", {6119}},
        {"event code", {6159}},
        {"chat", {6181}},
        {"farm", {6182}},
        {"special summon", {6188}},
        {"endless dungeon", {6189}},
        {"day dungeon", {6190}},
        {"rune making", {6191}},
        {"union", {6192}},
        {"random raid", {6195}},
        {"equipment list", {6102, 9110}},
        {"hero selling", {6103, 9826}},
        {"friend search", {6106, 2202}},
        {"friend requests", {6106, 2203}},
        {"equipment slot", {6112, 6711}},
        {"clan list", {6119, 5412}},
        {"clan creation", {6119, 5541}},
        {"seed list", {6182, 2504}},
        {"union list", {6192, 15412}},
        {"raid map", {6109, 9204}},
        {"arena", {6109, 9205}},
        {"clan azit map", {6109, 9206}},
        {"union azit map", {6109, 9207}},
        {"union raid map", {6109, 9208}},
        {"hero card", {6103}, [](harness::ClientHarness&) { Main::m_CharCardWindow->OpenWindow(Hero(0), false, false); }},
        {"hero feeding", {6103}, OnHero<CharEnchantWindow>},
        {"hero star upgrade", {6103}, OnHero<CharUpGradeWindow>},
        {"hero evolution", {6103}, OnHero<CharDefaultGradeUpWindow>},
        {"hero stat points", {6103}, [](harness::ClientHarness&) { Main::m_CharPointSettingWindow->OpenWindow(Hero(0)); }},
        {"hero equipment efficiency", {6103}, OnHero<EquipEnchantWindow>},
        {"hero option re-roll", {6103}, OnHero<EnchantOptionWindow>},
        {"hero selling materials", {6103}, WithMaterials},
        {"clan azit site", {6109, WorldMapWindow::kAzitButtonId}, TapSite(ConquestWarConfig::ClanAzit())},
        {"random raid site", {6195}, TapSite(ConquestWarConfig::RandomRaid())},
        {"union azit site", {6109, WorldMapWindow::kUnionAzitButtonId}, TapSite(ConquestWarConfig::UnionAzit())},
        {"union raid site", {6109, WorldMapWindow::kUnionRaidButtonId}, TapSite(ConquestWarConfig::UnionRaid())},
        {"stage result", {}, ClearedStage},
        {"chat line typed", {}, LineTyped},
        {"nickname typed", {}, NameTyped},
        {"texts typed", {}, TextsTyped},
        {"clan members", {}, ClanMembers},
        {"clan join requests", {}, ClanJoinRequests},
        {"my clan", {}, MyClan},
        {"my union", {}, MyUnion},
        {"clan mail typed", {}, [](harness::ClientHarness&) { MailTyped(Main::m_ClanMessageWindow); }},
        {"union mail typed", {}, [](harness::ClientHarness&) { MailTyped(Main::m_UnionMessageWindow); }},
        {"union member clans", {}, UnionClanTab(GroupBoardWindow::kMemberTab, "getunionmemberlist")},
        {"union join requests", {}, UnionClanTab(GroupBoardWindow::kMasterTab, "getunionwantjoinlist")},
        {"clan chat line typed", {},
         [](harness::ClientHarness&) { BoardLineTyped(&ChatWindow::ClickClanChat, Main::m_Clan_ClanChatting_Window); }},
        {"union chat line typed", {},
         [](harness::ClientHarness&) { BoardLineTyped(&ChatWindow::ClickUnionChat, Main::m_UnionChatting_Window); }},
        {"union creation typed", {}, UnionNameTyped},
        {"material selling", {}, SellingMaterial},
        {"material refining", {}, Refining},
        {"potion use", {}, UsingPotion},
        {"summon stone selling", {}, SellingStone},
        {"rune extraction", {}, ExtractingRune},
        {"rune slots", {}, RuneSlots},
        {"achievements", {}, Achievements},
        {"auto-play settings", {}, [](harness::ClientHarness&) { Main::m_AutoWindow->OpenWindow(); }},
        {"story quest", {}, StoryQuest},
        {"stage list", {}, StageList},
        {"level bonus", {}, [](harness::ClientHarness&) { OwnedItems(); Main::m_LevelBonusWindow->OpenWindow(); }},
        {"card game", {}, [](harness::ClientHarness&) { Main::m_CardGameWindow->OpenWindow(); }},
        {"ticket maker", {}, [](harness::ClientHarness&) { OwnedItems(); Main::m_TicketMakerWindow->OpenWindow(); }},
        {"mining", {}, Mining},
        {"password chest play", {}, PasswordChestPlay},
        {"nickname creation typed", {}, NewNameTyped},
    };
    return screens;
}

std::string TestName(const Screen& screen) {
    std::string name;
    for (char c : std::string(screen.name)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

SceneClient::SceneClient(const Screen& screen) {
    h.Step();
    Main::m_LobbyWindowManager->OpenWindow();
    h.Step();
    for (int tap : screen.taps) {
        h.Tap(tap);
        h.Step(3);
    }
    h.StepUntilIdle();
    if (screen.setUp) {
        for (engine::Component* part : ShownParts()) m_Under.insert(part);
        screen.setUp(h);
        h.Step(3);
        h.StepUntilIdle();
    }
    h.server().ClearRequests();
}

std::vector<engine::Component*> SceneClient::WalkedParts(bool withTheLobby) {
    std::vector<engine::Component*> walked;
    for (engine::Component* part : ShownParts()) {
        const std::string& name = part->gameObject().name();
        if (m_Under.count(part) == 1 || name == "LobbyBGWindow" || (!withTheLobby && name == "LobbyWindowManager")) continue;
        walked.push_back(part);
    }
    return walked;
}

namespace {

// The object's place under the scene root: its index among its parent's
// children at each level, from the top.
std::vector<std::size_t> PlaceOf(engine::SceneObject& object) {
    std::vector<std::size_t> place;
    for (engine::SceneObject* at = &object; at->parent() != nullptr; at = at->parent()) {
        const std::vector<engine::SceneObject*>& siblings = at->parent()->children();
        for (std::size_t i = 0; i < siblings.size(); ++i)
            if (siblings[i] == at) place.insert(place.begin(), i);
    }
    return place;
}

// The names of the objects from the part's object down to the button's.
std::string NamesFrom(engine::SceneObject& part, engine::SceneObject& button) {
    std::string names;
    for (engine::SceneObject* at = &button; at != nullptr && at != &part; at = at->parent())
        names = "/" + at->name() + names;
    return part.name() + names;
}

}  // namespace

std::vector<Control> SceneClient::Controls(bool withTheLobby) {
    std::set<int> ids;
    std::map<std::string, std::vector<std::size_t>> unnamed;  // by the names of their objects: one row of a kind
    for (engine::Component* part : WalkedParts(withTheLobby)) {
        for (widgets::Button* button : part->gameObject().GetComponentsInChildren<widgets::Button>(false)) {
            if (const Vesk_ID* id = button->gameObject().GetComponent<Vesk_ID>()) ids.insert(id->m_ID);
            else unnamed.emplace(NamesFrom(part->gameObject(), button->gameObject()), PlaceOf(button->gameObject()));
        }
    }
    std::vector<Control> controls;
    for (int id : ids) controls.push_back({id, {}, std::to_string(id)});
    for (const auto& [names, place] : unnamed) controls.push_back({0, place, names});
    return controls;
}

bool SceneClient::Tap(const Control& control) {
    if (control.id != 0) return h.Tap(control.id);
    engine::SceneObject* at = &h.runtime().sceneRoot();
    for (std::size_t index : control.place) {
        if (index >= at->children().size()) return false;
        at = at->children()[index];
    }
    return at->GetComponent<widgets::Button>() != nullptr && widgets::Button::Tap(*at);
}

bool SceneClient::ConfirmShownBox() {
    h.Step();  // a box the tap queued shows in the next frame
    if (!h.messageBox().isShow) return false;
    h.messageBox().ClickYes();
    return true;
}

std::map<std::string, int> SceneClient::SentPerCommand() {
    std::map<std::string, int> sent;
    for (const devserver::ServerRequest& request : h.Requests()) ++sent[request.command()];
    return sent;
}

namespace {

template <typename Part>
void AddShown(engine::SceneObject& root, std::vector<engine::Component*>& shown) {
    for (Part* part : root.GetComponentsInChildren<Part>(true))
        if (part->m_isVisible) shown.push_back(part);
}

}  // namespace

bool WithTheLobby(const Screen& screen) { return screen.taps.empty() && !screen.setUp; }

bool IsWalkable(engine::Component& component) {
    return dynamic_cast<WindowBase*>(&component) != nullptr || dynamic_cast<ChatBoard*>(&component) != nullptr ||
           dynamic_cast<TextEditPopup*>(&component) != nullptr;
}

std::vector<engine::Component*> SceneClient::ShownParts() {
    std::vector<engine::Component*> shown;
    engine::SceneObject& root = h.runtime().sceneRoot();
    AddShown<WindowBase>(root, shown);
    AddShown<ChatBoard>(root, shown);
    AddShown<TextEditPopup>(root, shown);
    return shown;
}

}  // namespace game::screens
