#pragma once
// Test support: the lobby's part of the main scene on a manual clock.  The
// hub with its registry; a UI root holding the lobby screen, the sky, the
// sign-in background and the message box with their own widgets; the player
// state, the hero inventory, the tables from the sample data (start tables at
// the start-up frame, the login tables right after it), the sounds, the game
// flow (held still, so only its state is read), the stage controller, the
// hero talk timer, the options window and the feature windows that exist.
// Models are prefabs a test registers before Boot.

#include <memory>
#include <string>
#include <string_view>

#include "activities/EventCodeWindow.h"
#include "activities/FarmWindow.h"
#include "activities/LevelBonusWindow.h"
#include "activities/PasswordChestWindowManager.h"
#include "activities/QuestWindow.h"
#include "activities/ScoreWindow.h"
#include "core/CharTalkManager.h"
#include "core/LOBBYSTATE.h"
#include "core/Lobby.h"
#include "core/LobbyBGWindow.h"
#include "core/LobbyCharSlot.h"
#include "core/LobbyPrincessCostumInfo.h"
#include "core/LobbyWindowManager.h"
#include "core/Main.h"
#include "core/MainScene.h"
#include "core/SkyManager.h"
#include "data/CharacterManager.h"
#include "data/GameTableManager.h"
#include "data/UserData.h"
#include "engine/Animator.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "heroes/CharCardWindow.h"
#include "heroes/CharListWindow.h"
#include "heroes/INNWindowManager.h"
#include "heroes/SpecialSummonWindow.h"
#include "heroes/SummonManager.h"
#include "heroes/SummonWindowManager.h"
#include "heroes/SummoningWindowManager.h"
#include "items/EquipWindow.h"
#include "items/MakingWindow.h"
#include "items/MaterialInvenWindow.h"
#include "items/RuneMakeWindow.h"
#include "items/ShopWindow.h"
#include "platform/PlatformSignIn.h"
#include "raids/LogbridgeWindow.h"
#include "raids/RandomRaidMapWindow.h"
#include "social/ChatWindow.h"
#include "social/ClanWindow.h"
#include "union/UnionWindow.h"
#include "social/FriendListWindow.h"
#include "social/MailBoxWindow.h"
#include "stage/DayDungeonWindow.h"
#include "stage/InfinityDungeonWindow.h"
#include "stage/Stage.h"
#include "stage/StoryQuestLobbyWindow.h"
#include "stage/WorldMapWindow.h"
#include "ui/MessageBoxManager.h"
#include "ui/OptionWindow.h"
#include "ui/SFXManager.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Button.h"
#include "widgets/UIRoot.h"

namespace game::lobbytest {

// The feature windows of the scene (each on an object of its name).
#define GC_LOBBY_SCENE_FEATURES(X)                                                                            \
    X(SummonManager) X(INNWindowManager) X(ShopWindow) X(EquipWindow) X(RuneMakeWindow) X(FriendListWindow) \
    X(MailBoxWindow) X(ChatWindow) X(QuestWindow) X(ScoreWindow) X(PasswordChestWindowManager)              \
    X(EventCodeWindow) X(FarmWindow) X(LevelBonusWindow) X(WorldMapWindow) X(InfinityDungeonWindow)          \
    X(DayDungeonWindow) X(LogbridgeWindow) X(RandomRaidMapWindow) X(CharCardWindow) X(ClanWindow)  \
    X(StoryQuestLobbyWindow) X(MakingWindow) X(MaterialInvenWindow) X(UnionWindow) X(SummonWindowManager)  \
    X(SummoningWindowManager) X(SpecialSummonWindow) X(CharListWindow)

class LobbyScene {
public:
    static constexpr double kFrameSeconds = 1.0 / 30.0;
    static constexpr unsigned kPresentationSeed = 7;

    LobbyScene() : runtime(clock, engine::RuntimeConfig{"", 1, kPresentationSeed}) {
        Main::ResetRegistry();
        runtime.log().AddSink(&log);
    }
    ~LobbyScene() {
        signIn.Detach();
        Main::ResetRegistry();
    }
    LobbyScene(const LobbyScene&) = delete;
    LobbyScene& operator=(const LobbyScene&) = delete;

    // A model prefab: an object of that name with one child holding an animation controller.
    void RegisterModel(const std::string& name) {
        runtime.resources().RegisterPrefab(name, [](engine::SceneObject& model) {
            model.CreateChild("Body")->AddComponent<engine::Animator>();
        });
    }

    // Builds the scene, binds every window, runs the start-up frame and loads the login tables.
    void Boot() {
        engine::SceneObject* root = runtime.CreateObject("marbletop");
        main = root->AddComponent<Main>();
        uiRoot = root->CreateChild(Vesk_IDManager::kUIRootName);
        uiRoot->AddComponent<widgets::UIRoot>();

        OptionWindow::BuildWidgets(*uiRoot);  // its lines hold the sound options
        engine::SceneObject* lobbyObject = uiRoot->CreateChild("LobbyWindowManager");
        lobby = lobbyObject->AddComponent<LobbyWindowManager>();
        LobbyWindowManager::BuildWidgets(*lobbyObject);
        lobby->m_PlatformSignIn = &signIn;
        main->temp_LobbyWindowManager = lobby;

        engine::SceneObject* skyObject = uiRoot->CreateChild("SkyManager");
        sky = skyObject->AddComponent<SkyManager>();
        SkyManager::BuildWidgets(*skyObject);
        main->temp_SkyManager = sky;

        engine::SceneObject* backgroundObject = uiRoot->CreateChild("LobbyBGWindow");
        background = backgroundObject->AddComponent<LobbyBGWindow>();
        LobbyBGWindow::BuildWidgets(*backgroundObject);
        main->temp_LobbyBGWindow = background;

        engine::SceneObject* boxObject = uiRoot->CreateChild("MessageBoxManager");
        main->temp_MessageBoxManager = boxObject->AddComponent<MessageBoxManager>();
        MessageBoxManager::BuildWidgets(*boxObject);

        main->temp_GameTableManager = root->CreateChild("GameTableManager")->AddComponent<GameTableManager>();
        main->temp_UserData = root->CreateChild("UserData")->AddComponent<UserData>();
        main->temp_CharacterManager = root->CreateChild("CharacterManager")->AddComponent<CharacterManager>();
        main->temp_SFXManager = root->CreateChild("SFXManager")->AddComponent<SFXManager>();
        main->temp_Stage = root->CreateChild("Stage")->AddComponent<Stage>();
        main->temp_OptionWindow = root->CreateChild("OptionWindow")->AddComponent<OptionWindow>();
        flow = root->CreateChild("Lobby")->AddComponent<Lobby>();
        flow->SetEnabled(false);  // only its state is read here
        main->temp_Lobby = flow;
        talk = root->CreateChild("CharTalkManager")->AddComponent<CharTalkManager>();
        main->temp_CharTalkManager = talk;
#define GC_LOBBY_SCENE_ADD(Name) main->temp_##Name = MainScene::AddToScene<Name>(*root, *uiRoot, #Name);
        GC_LOBBY_SCENE_FEATURES(GC_LOBBY_SCENE_ADD)
#undef GC_LOBBY_SCENE_ADD

        signIn.Attach(runtime);
        signIn.Activate();
        main->RegisterInstances();
        Main::m_Vesk_IDManager->Init(runtime);
        root->BroadcastMessage("InitGUI");
        Step();  // start-up: start tables, counters, the sky tables
        tables().LoadGameTable(0);
        log.Clear();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            clock.Advance(kFrameSeconds);
            runtime.Step();
        }
    }
    // Steps whole frames until at least the given seconds have passed.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds / kFrameSeconds + 0.999)); }

    // Taps the button under the UI id as a touch would; false when it cannot be tapped.
    bool Tap(int id) {
        widgets::Button* button = ids().FindInID<widgets::Button>(id);
        if (button == nullptr || !button->gameObject().activeInHierarchy() || !button->isEnabled()) return false;
        button->Click();
        return true;
    }

    // A hero record of the inventory, linked to its row.
    CharacterManager::Record Own(int heroIndex, int uniqueIndex, int grade = 1, int exp = 0) {
        auto record = std::make_shared<CharInvenData>();
        record->m_CharIndex = heroIndex;
        record->m_UniqueIndex = uniqueIndex;
        record->m_CurGrade = grade;
        record->m_CurExp = exp;
        heroes().AddInvenChar(record);
        return record;
    }
    void SetParty(int slot, CharacterManager::Record record) {
        heroes().m_MYChars[static_cast<std::size_t>(slot)] = std::move(record);
    }
    void EnterLobbyState() { flow->m_CurState = LOBBYSTATE::LOBBY; }

    Vesk_IDManager& ids() { return *Main::m_Vesk_IDManager; }
    GameTableManager& tables() { return *Main::m_GameTableManager; }
    UserData& user() { return *Main::m_UserData; }
    CharacterManager& heroes() { return *Main::m_CharacterManager; }
    MessageBoxManager& box() { return *Main::m_MessageBoxManager; }
    LobbyCharSlot& card(int slot) { return *lobby->m_CurCharSlot[static_cast<std::size_t>(slot)]; }
    LobbyPrincessCostumInfo& princess() { return *lobby->m_LobbyPrincessCostumInfo; }
    engine::Random& presentationRandom() { return runtime.presentationRandom(); }

    engine::ManualClock clock;
    engine::MemoryLogSink log;
    engine::Runtime runtime;
    platform::PlatformSignIn signIn;
    Main* main = nullptr;
    engine::SceneObject* uiRoot = nullptr;
    LobbyWindowManager* lobby = nullptr;
    SkyManager* sky = nullptr;
    LobbyBGWindow* background = nullptr;
    Lobby* flow = nullptr;
    CharTalkManager* talk = nullptr;
};

}  // namespace game::lobbytest
