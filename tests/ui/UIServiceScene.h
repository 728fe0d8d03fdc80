#pragma once
// Test support: a small main scene for the options window, the floating
// notices and the sounds, on a manual clock: the hub with its registry, a UI
// root holding the windows' own widgets and the battle screen's four skill
// auto-use toggles, the local files in a fresh folder, the tables from the
// sample data and the player state.  Files can be written, and the scene
// built, before Boot runs its start-up frame.

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "core/Main.h"
#include "data/FileIO.h"
#include "data/GameTableManager.h"
#include "data/UserData.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "platform/PlatformSignIn.h"
#include "platform/TempFolder.h"
#include "ui/OptionWindow.h"
#include "ui/RewardTextManager.h"
#include "ui/SFXManager.h"
#include "ui/TalkWindowManager.h"
#include "ui/Vesk_ID.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Toggle.h"
#include "widgets/UIRoot.h"

namespace game::uitest {

class UIServiceScene {
public:
    static constexpr double kFrameSeconds = 1.0 / 30.0;

    explicit UIServiceScene(unsigned gameSeed = 1) : runtime(clock, engine::RuntimeConfig{"", gameSeed, 2}) {
        Main::ResetRegistry();
        runtime.log().AddSink(&log);
    }
    ~UIServiceScene() {
        signIn.Detach();
        Main::ResetRegistry();
    }
    UIServiceScene(const UIServiceScene&) = delete;
    UIServiceScene& operator=(const UIServiceScene&) = delete;

    // Builds the scene (once) and runs its start-up frame.
    void Boot() {
        if (main == nullptr) Build();
        Step();  // start-up: tables, option files, screen settings
    }

    // Builds the scene and binds every window; nothing has started yet.
    void Build() {
        engine::SceneObject* root = runtime.CreateObject("marbletop");
        main = root->AddComponent<Main>();
        uiRoot = root->CreateChild(Vesk_IDManager::kUIRootName);
        uiRoot->AddComponent<widgets::UIRoot>();
        OptionWindow::BuildWidgets(*uiRoot);
        RewardTextManager::BuildWidgets(*uiRoot);
        for (int slot = 0; slot < OptionWindow::kSkillAutoToggleCount; ++slot) {
            engine::SceneObject* toggle = uiRoot->CreateChild("SkillAutoToggle");
            toggle->AddComponent<Vesk_ID>(OptionWindow::kFirstSkillAutoToggleId + slot);
            autoToggles[static_cast<std::size_t>(slot)] = toggle->AddComponent<widgets::Toggle>();
        }

        main->temp_GameTableManager = root->CreateChild("GameTableManager")->AddComponent<GameTableManager>();
        main->temp_UserData = root->CreateChild("UserData")->AddComponent<UserData>();
        main->temp_FileIO =
            root->CreateChild("FileIO")->AddComponent<FileIO>(platform::LocalFileFolder(folder.path()));
        main->temp_SFXManager = root->CreateChild("SFXManager")->AddComponent<SFXManager>();
        main->temp_RewardTextManager = root->CreateChild("RewardTextManager")->AddComponent<RewardTextManager>();
        engine::SceneObject* talkObject = uiRoot->CreateChild("TalkWindowManager");
        main->temp_TalkWindowManager = talkObject->AddComponent<TalkWindowManager>();
        TalkWindowManager::BuildWidgets(*talkObject);
        options = root->CreateChild("OptionWindow")->AddComponent<OptionWindow>();
        options->m_PlatformSignIn = &signIn;
        options->m_QAPageUrl = "https://qa.example/board";
        options->m_ReviewPageUrl = "https://store.example/game";
        options->m_MakerPageUrl = "https://store.example/maker";
        main->temp_OptionWindow = options;
        signIn.Attach(runtime);
        signIn.Activate();

        main->RegisterInstances();
        Main::m_Vesk_IDManager->Init(runtime);
        root->BroadcastMessage("InitGUI");
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            clock.Advance(kFrameSeconds);
            runtime.Step();
        }
    }
    // Steps whole frames until at least the given seconds have passed.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds / kFrameSeconds + 0.5)); }

    void WriteFile(const std::string& name, const std::string& content) {
        std::filesystem::create_directories(folder.path());
        std::ofstream(folder.path() / name, std::ios::binary) << content;
    }
    // The first line of a local file, or nothing when it was never written.
    std::optional<std::string> ReadFile(const std::string& name) const {
        std::ifstream in(folder.path() / name, std::ios::binary);
        if (!in) return std::nullopt;
        std::string line;
        std::getline(in, line);
        return line;
    }

    SFXManager& sounds() { return *Main::m_SFXManager; }
    RewardTextManager& notices() { return *Main::m_RewardTextManager; }
    GameTableManager& tables() { return *Main::m_GameTableManager; }
    UserData& user() { return *Main::m_UserData; }

    platform::testing::TempFolder folder;
    engine::ManualClock clock;
    engine::MemoryLogSink log;
    engine::Runtime runtime;
    platform::PlatformSignIn signIn;
    Main* main = nullptr;
    engine::SceneObject* uiRoot = nullptr;
    OptionWindow* options = nullptr;
    std::array<widgets::Toggle*, OptionWindow::kSkillAutoToggleCount> autoToggles{};
};

}  // namespace game::uitest
