#include "core/ClientScreens.h"

#include <cctype>
#include <functional>
#include <memory>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/LobbyWindowManager.h"
#include "core/Main.h"
#include "data/CharacterManager.h"
#include "data/GameTableManager.h"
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
#include "raids/ConquestSiteWindow.h"
#include "raids/ConquestWarConfig.h"
#include "raids/ConquestWarRoom.h"
#include "stage/Stage.h"
#include "stage/StageResultWindow.h"
#include "stage/WorldMapWindow.h"
#include "engine/Runtime.h"
#include "ui/Vesk_ID.h"
#include "ui/WindowBase.h"
#include "widgets/Button.h"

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
        for (WindowBase* window : Windows())
            if (window->m_isVisible) m_Under.insert(window);
        screen.setUp(h);
        h.Step(3);
        h.StepUntilIdle();
    }
    h.server().ClearRequests();
}

std::vector<int> SceneClient::Controls(bool withTheLobby) {
    std::set<int> ids;
    for (WindowBase* window : Windows()) {
        const std::string& name = window->gameObject().name();
        if (!window->m_isVisible || m_Under.count(window) == 1 || name == "LobbyBGWindow" || (!withTheLobby && name == "LobbyWindowManager")) continue;
        for (widgets::Button* button : window->gameObject().GetComponentsInChildren<widgets::Button>(false))
            if (const Vesk_ID* id = button->gameObject().GetComponent<Vesk_ID>()) ids.insert(id->m_ID);
    }
    return {ids.begin(), ids.end()};
}

std::map<std::string, int> SceneClient::SentPerCommand() {
    std::map<std::string, int> sent;
    for (const devserver::ServerRequest& request : h.Requests()) ++sent[request.command()];
    return sent;
}

std::vector<WindowBase*> SceneClient::Windows() { return h.runtime().sceneRoot().GetComponentsInChildren<WindowBase>(true); }

}  // namespace game::screens
