#include "harness/ClientHarness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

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
#include "battle/BattleManager.h"
#include "core/CreateNickName.h"
#include "core/LobbyWindowManager.h"
#include "core/PHPServerLayer.h"
#include "core/SelectLanguage.h"
#include "data/CharacterManager.h"
#include "data/GameTableManager.h"
#include "data/UserData.h"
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
#include "raids/RaidFriendListWindow.h"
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
#include "social/FriendListWindow.h"
#include "social/FriendManager.h"
#include "social/MailBoxWindow.h"
#include "social/NormalChatting_Window.h"
#include "social/OtherFriendListWindow.h"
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
#include "ui/MessageBoxManager.h"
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
#include "engine/Scheduler.h"
#include "platform/Analytics.h"
#include "platform/CurlHttpClient.h"
#include "ui/Vesk_IDManager.h"
#include "ui/WindowBase.h"
#include "widgets/Button.h"
#include "widgets/UIRoot.h"

namespace harness {

namespace {

// Every manager and window the scene holds, each on an object of its name.
#define GC_HARNESS_MANAGERS(X) \
    X(AchievementListWindow) \
    X(CardGameWindow) \
    X(EventCodeWindow) \
    X(FarmWindow) \
    X(KriptoniteMiningManager) \
    X(LevelBonusWindow) \
    X(PWChestPlayWindow) \
    X(PasswordChestWindowManager) \
    X(QuestWindow) \
    X(ScoreWindow) \
    X(TicketMakerWindow) \
    X(TicketMiningManager) \
    X(AutoWindow) \
    X(BattleManager) \
    X(CreateNickName) \
    X(LobbyWindowManager) \
    X(PHPServerLayer) \
    X(SelectLanguage) \
    X(CharacterManager) \
    X(GameTableManager) \
    X(UserData) \
    X(CharCardWindow) \
    X(CharDefaultGradeUpWindow) \
    X(CharEnchantWindow) \
    X(CharPointSettingWindow) \
    X(CharUpGradeWindow) \
    X(EnchantOptionWindow) \
    X(EquipEnchantWindow) \
    X(INNWindowManager) \
    X(SellCharWindow) \
    X(SummonManager) \
    X(DressMakingWindow) \
    X(EquipWindow) \
    X(ExtractRuneWindow) \
    X(RefiningWindow) \
    X(RuneMakeWindow) \
    X(RuneSettingWindow) \
    X(SellMaterialWindow) \
    X(SellSummonStoneWindow) \
    X(ShopWindow) \
    X(UsePotionWindow) \
    X(AzitInfoWindow) \
    X(AzitMapWindow) \
    X(DefenseTownWindow) \
    X(LogBridgeManager) \
    X(LogbridgeSimpleRankingWindow) \
    X(LogbridgeWindow) \
    X(PVPManager) \
    X(PvPWindow) \
    X(RaidFriendListWindow) \
    X(RandomRaidInfoWindow) \
    X(RandomRaidMapWindow) \
    X(ChangeClanNoticeWindow) \
    X(ChangeFriendMessageWindow) \
    X(ChangeNickName) \
    X(ChangePvPMessageWindow) \
    X(ChangeUnionNoticeWindow) \
    X(ChatWindow) \
    X(ClanMessageWindow) \
    X(Clan_ClanChatting_Window) \
    X(Clan_ClanList_Window) \
    X(Clan_ClanMaster_Window) \
    X(Clan_CreateClan_Window) \
    X(Clan_Member_Window) \
    X(Clan_MyClanInfo_Window) \
    X(FriendListWindow) \
    X(FriendManager) \
    X(MailBoxWindow) \
    X(NormalChatting_Window) \
    X(OtherFriendListWindow) \
    X(OtherFriendManager) \
    X(RealtimeChatting_Window) \
    X(SearchFriendListWindow) \
    X(UnionChatting_Window) \
    X(DayDungeonResultWindow) \
    X(DayDungeonWindow) \
    X(InfinityDungeonWindow) \
    X(Stage) \
    X(StageListWindow) \
    X(StageResultWindow) \
    X(StoryQuestWindow) \
    X(WorldMapWindow) \
    X(MessageBoxManager) \
    X(UnionAzitInfoWindow) \
    X(UnionAzitMapWindow) \
    X(UnionRaidInfoWindow) \
    X(UnionRaidMapWindow) \
    X(Union_CreateUnion_Window) \
    X(Union_Member_Window) \
    X(Union_MyUnionInfo_Window) \
    X(Union_UnionList_Window) \
    X(Union_UnionMaster_Window)

}  // namespace

ClientHarness::ClientHarness(ClientHarnessOptions options) {
    game::Main::ResetRegistry();

    devserver::DevServerSettings serverSettings;
    serverSettings.keyText = std::string(kTestKeyText);
    m_server = std::make_unique<devserver::DevServer>(serverSettings);
    if (!m_server->Start()) ADD_FAILURE() << "development server: " << m_server->startError();

    m_runtime = std::make_unique<engine::Runtime>(m_clock);
    m_runtime->log().AddSink(&m_log);
    m_analytics = std::make_unique<platform::Analytics>(&m_runtime->log());

    platform::HttpClientSettings httpSettings;
    httpSettings.connectTimeoutMs = options.httpConnectTimeoutMs;
    httpSettings.totalTimeoutMs = options.httpTotalTimeoutMs;
    m_http = std::make_unique<platform::CurlHttpClient>(httpSettings, &m_runtime->log());
    m_http->Attach(*m_runtime);

    BuildScene();
}

ClientHarness::~ClientHarness() {
    m_tasks.clear();
    m_http->CancelAll();
    m_http->Detach();
    m_runtime.reset();
    m_http.reset();
    m_server->Stop();
    game::Main::ResetRegistry();
}

void ClientHarness::BuildScene() {
    engine::SceneObject* root = m_runtime->CreateObject("marbletop");
    m_main = root->AddComponent<game::Main>();
    m_main->temp_Analytics = m_analytics.get();

    engine::SceneObject* uiRoot = root->CreateChild(game::Vesk_IDManager::kUIRootName);
    uiRoot->AddComponent<widgets::UIRoot>();
    game::PHPServerLayer::BuildLoadingPanel(*uiRoot);

#define GC_HARNESS_ADD(Name) m_main->temp_##Name = root->CreateChild(#Name)->AddComponent<game::Name>();
    GC_HARNESS_MANAGERS(GC_HARNESS_ADD)
#undef GC_HARNESS_ADD

    // The box's widgets live under the UI root; the manager stays on its own
    // object, which is never hidden.
    engine::SceneObject* boxObject = ObjectOf("MessageBoxManager");
    boxObject->SetParent(uiRoot);
    game::MessageBoxManager::BuildWidgets(*boxObject);

    game::PHPServerLayer& layer = *m_main->temp_PHPServerLayer;
    layer.Server1 = m_server->url();
    layer.tempkey = std::string(kTestKeyText);
    layer.m_HttpClient = m_http.get();

    m_main->RegisterInstances();
    game::Main::m_Vesk_IDManager->Init(*m_runtime);
    root->BroadcastMessage("InitGUI");
}

game::PHPServerLayer& ClientHarness::serverLayer() { return *game::Main::m_PHPServerLayer; }
game::MessageBoxManager& ClientHarness::messageBox() { return *game::Main::m_MessageBoxManager; }
game::UserData& ClientHarness::userData() { return *game::Main::m_UserData; }

engine::SceneObject* ClientHarness::ObjectOf(std::string_view className) {
    engine::SceneObject* found = nullptr;
    m_runtime->sceneRoot().Walk([&](engine::SceneObject& object) {
        if (!found && object.name() == className) found = &object;
    });
    return found;
}

void ClientHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        m_clock.Advance(kFrameSeconds);
        m_runtime->Step();
    }
}

bool ClientHarness::StepUntil(const std::function<bool()>& condition, int frameLimit) {
    for (int i = 0; i < frameLimit; ++i) {
        if (condition()) return true;
        // The server answers in real time: give it a moment while a request is out.
        if (m_http->PendingCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Step();
    }
    return condition();
}

bool ClientHarness::StepUntilIdle(int frameLimit) {
    return StepUntil([this] { return !serverLayer().isSending() && RunningTaskCount() == 0; }, frameLimit);
}

bool ClientHarness::Tap(int id) {
    game::Vesk_IDManager* ids = game::Main::m_Vesk_IDManager;
    widgets::Button* button = ids ? ids->FindInID<widgets::Button>(id) : nullptr;
    if (button == nullptr || !button->gameObject().activeInHierarchy() || !button->isEnabled()) return false;
    button->Click();
    return true;
}

std::vector<std::string> ClientHarness::VisibleWindows() {
    std::vector<std::string> names;
    m_runtime->sceneRoot().Walk([&](engine::SceneObject& object) {
        for (const auto& component : object.components()) {
            if (auto* window = dynamic_cast<game::WindowBase*>(component.get()); window && window->m_isVisible)
                names.push_back(object.name());
        }
    });
    if (game::Main::m_MessageBoxManager && game::Main::m_MessageBoxManager->isShow) names.push_back("MessageBox");
    return names;
}

engine::TaskHandle ClientHarness::StartTask(engine::Task task) {
    engine::TaskHandle handle = m_main->StartTask(std::move(task));
    m_tasks.push_back(handle);
    return handle;
}

std::size_t ClientHarness::RunningTaskCount() {
    std::erase_if(m_tasks, [](const engine::TaskHandle& task) { return !task.IsRunning(); });
    return m_tasks.size();
}

}  // namespace harness
