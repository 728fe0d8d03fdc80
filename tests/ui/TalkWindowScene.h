/*
 * Builds a small running game around a manual clock, so that a test decides when each frame
 * happens. The constructor makes the object tree, hands its components to Main, which publishes
 * them as a global registry, then starts them and loads the tables. After that a test acts through
 * Step, Tap and SetAutoRepeat and reads results through accessors such as Speech and Faces. The
 * registry is static and is reset when a scene is built and when it is destroyed, so two scenes
 * must not be alive at once.
 */
#pragma once
// Test support: a small main scene for the talk window, the tips window and
// the item slot, on a manual clock: the hub with its registry, a UI root with
// the windows' own widgets, the tables of the sample data in one language, the
// player state, the sounds, the game flow and stage room, the auto-play
// window's four auto-repeat switches, the attendance window, the message box,
// the options window with its files in a fresh folder, and a face resource for
// every talk speaker but the merchant (row 8).

#include <array>
#include <string>
#include <vector>

#include "activities/DayRawardWindow.h"
#include "core/MainScene.h"
#include "battle/AutoWindow.h"
#include "battle/StageAutoRepeatSlot.h"
#include "core/Lobby.h"
#include "core/Main.h"
#include "data/FileIO.h"
#include "data/GameTableManager.h"
#include "data/UserData.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "platform/TempFolder.h"
#include "stage/Stage.h"
#include "ui/MessageBoxManager.h"
#include "ui/NPCTalkSortOrderController.h"
#include "ui/OptionWindow.h"
#include "ui/SFXManager.h"
#include "ui/TalkWindowManager.h"
#include "ui/TipWindow.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Toggle.h"
#include "widgets/UIRoot.h"

namespace game::talktest {

inline constexpr int kEnglish = 1;
// Compared with a table row's m_Index, not with its position in the table. RegisterFaces skips
// that row, which lets a test run a talk whose speaker has no face prefab.
inline constexpr int kSpeakerWithoutFace = 8;
inline constexpr int kFaceSortingOrder = 2;

class TalkWindowScene {
public:
    static constexpr double kFrameSeconds = 1.0 / 30.0;

    explicit TalkWindowScene(int language = kEnglish) : runtime(clock) {
        // The registry outlives a single scene, so entries left by an earlier test in the same
        // process are dropped before new objects register.
        Main::ResetRegistry();
        runtime.log().AddSink(&log);
        root = runtime.CreateObject("marbletop");
        main = root->AddComponent<Main>();
        uiRoot = root->CreateChild(Vesk_IDManager::kUIRootName);
        uiRoot->AddComponent<widgets::UIRoot>();

        engine::SceneObject* talkObject = uiRoot->CreateChild("TalkWindowManager");
        talk = talkObject->AddComponent<TalkWindowManager>();
        TalkWindowManager::BuildWidgets(*talkObject);
        engine::SceneObject* tipObject = uiRoot->CreateChild("TipWindow");
        tips = tipObject->AddComponent<TipWindow>();
        TipWindow::BuildWidgets(*tipObject);
        // The tip buttons and, below, the option widgets are built straight under the UI root, not
        // under the object of their own window.
        TipWindow::BuildTipButtons(*uiRoot);
        engine::SceneObject* boxObject = uiRoot->CreateChild("MessageBoxManager");
        messageBox = boxObject->AddComponent<MessageBoxManager>();
        MessageBoxManager::BuildWidgets(*boxObject);
        OptionWindow::BuildWidgets(*uiRoot);

        tables = root->CreateChild("GameTableManager")->AddComponent<GameTableManager>();
        user = root->CreateChild("UserData")->AddComponent<UserData>();
        // IntroTalk indexes scripts by this field, while the tables are loaded with the
        // constructor argument. Changing the field later switches the script picked but does not
        // reload the tables.
        user->m_SelectedLanguageIndex = language;
        // The file component works inside this scene's own temporary folder, so files written by
        // one test do not reach the next.
        fileIO = root->CreateChild("FileIO")->AddComponent<FileIO>(platform::LocalFileFolder(folder.path()));
        sounds = root->CreateChild("SFXManager")->AddComponent<SFXManager>();
        lobby = root->CreateChild("Lobby")->AddComponent<Lobby>();
        stage = root->CreateChild("Stage")->AddComponent<Stage>();
        dayReward = MainScene::AddToScene<DayRawardWindow>(*root, *uiRoot, "DayRawardWindow");
        options = root->CreateChild("OptionWindow")->AddComponent<OptionWindow>();
        autoWindow = root->CreateChild("AutoWindow")->AddComponent<AutoWindow>();
        // The toggle is attached and linked by hand for each slot, because SetAutoRepeat
        // dereferences both the slot and its m_AutoToggle without a check.
        for (int line = 0; line < AutoWindow::kStageAutoRepeatSlotCount; ++line) {
            engine::SceneObject* slotObject = autoWindow->gameObject().CreateChild("StageAutoRepeatSlot");
            StageAutoRepeatSlot* slot = slotObject->AddComponent<StageAutoRepeatSlot>();
            slot->m_AutoToggle = slotObject->AddComponent<widgets::Toggle>();
            autoWindow->m_StageAutoRepeatSlot[static_cast<std::size_t>(line)] = slot;
        }

        main->temp_TalkWindowManager = talk;
        main->temp_TipWindow = tips;
        main->temp_MessageBoxManager = messageBox;
        main->temp_GameTableManager = tables;
        main->temp_UserData = user;
        main->temp_FileIO = fileIO;
        main->temp_SFXManager = sounds;
        main->temp_Lobby = lobby;
        main->temp_Stage = stage;
        main->temp_DayRawardWindow = dayReward;
        main->temp_OptionWindow = options;
        main->temp_AutoWindow = autoWindow;
        // Needs the temp_ pointers above to be filled first. The ID manager is used through Main's
        // static pointer on the next line, so registration cannot move below it.
        main->RegisterInstances();
        Main::m_Vesk_IDManager->Init(runtime);
        // The message is sent from the root, which is why the windows and managers are attached
        // somewhere beneath it before this point.
        root->BroadcastMessage("InitGUI");
        Step();  // start-up
        tables->LoadGameTable(language);
        // Must follow LoadGameTable, since the face names are read from the loaded m_TKT rows.
        RegisterFaces();
        // Forgets sounds played during start-up, so StepSounds counts from zero when a test
        // begins.
        runtime.audio().ClearPlayed();
    }
    // The body runs before the members are destroyed, so the sink is detached and the registry
    // emptied while the log, the runtime and its objects still exist.
    ~TalkWindowScene() {
        runtime.log().RemoveSink(&log);
        Main::ResetRegistry();
    }
    TalkWindowScene(const TalkWindowScene&) = delete;
    TalkWindowScene& operator=(const TalkWindowScene&) = delete;

    // The clock moves before the runtime steps, so each frame already sees its own time.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            clock.Advance(kFrameSeconds);
            runtime.Step();
        }
    }
    // Steps whole frames until at least the given seconds have passed.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds / kFrameSeconds + 0.999)); }

    // A touch anywhere: down in one frame, up in the next.
    void Tap() {
        // The press gets a full frame, but no frame runs here after the release. A test that needs
        // the release processed must call Step afterwards.
        runtime.input().PointerDown(engine::Vector3(100, 100));
        Step();
        runtime.input().PointerUp(engine::Vector3(100, 100));
    }

    // The intro talk script of the stage row of that floor, in the scene's language.
    std::vector<std::string> IntroTalk(int floor) {
        // A floor without a row gives an empty script instead of a failure. The result is a copy,
        // so callers may keep it while the tables change.
        const StageStateTable* row = tables->Find_SST_Table(floor);
        return row != nullptr ? row->StageIntroTalk[static_cast<std::size_t>(user->m_SelectedLanguageIndex)]
                              : std::vector<std::string>{};
    }

    TalkWindowRightFace& speakingHolder() { return *talk->m_TalkWindowRightFace[TalkWindowManager::kSpeakingHolder]; }
    const std::string& Speech() { return speakingHolder().m_Speech->text(); }
    const std::string& Name() { return speakingHolder().m_CharName->text(); }
    engine::SceneObject& FaceRoot() { return speakingHolder().m_NPCTalkSortOrderController->gameObject(); }
    // The faces under holder 1's face root that are not being removed.
    std::vector<std::string> Faces() {
        std::vector<std::string> names;
        // A child marked as destroyed can still be in the list, so it is filtered out here. Names
        // come back in child order, and two faces with the same sprite name appear twice.
        for (engine::SceneObject* child : FaceRoot().children())
            if (!child->isDestroyed()) names.push_back(child->name());
        return names;
    }
    bool TalkBoxShown() { return talk->m_TalkBoxFrameObj->activeSelf(); }
    bool PanelShown() { return talk->m_MainPanel->activeSelf(); }
    // The line must lie from 0 to kStageAutoRepeatSlotCount - 1.
    void SetAutoRepeat(int line, bool on) {
        autoWindow->m_StageAutoRepeatSlot[static_cast<std::size_t>(line)]->m_AutoToggle->SetValue(on);
    }
    std::size_t StepSounds() { return runtime.audio().PlayCount(TalkWindowManager::kStepSound); }

    // Declaration order matters here. The runtime is constructed from the clock, so the clock must
    // come first, and since members are destroyed in reverse, the runtime goes before the log,
    // clock and folder it was given.
    platform::testing::TempFolder folder;
    engine::ManualClock clock;
    engine::MemoryLogSink log;
    engine::Runtime runtime;
    engine::SceneObject* root = nullptr;
    engine::SceneObject* uiRoot = nullptr;
    Main* main = nullptr;
    TalkWindowManager* talk = nullptr;
    TipWindow* tips = nullptr;
    MessageBoxManager* messageBox = nullptr;
    GameTableManager* tables = nullptr;
    UserData* user = nullptr;
    FileIO* fileIO = nullptr;
    SFXManager* sounds = nullptr;
    Lobby* lobby = nullptr;
    Stage* stage = nullptr;
    DayRawardWindow* dayReward = nullptr;
    OptionWindow* options = nullptr;
    AutoWindow* autoWindow = nullptr;

private:
    void RegisterFaces() {
        for (const auto& slot : tables->m_TKT) {
            // Table entries may be null, so the pointer is tested before its index is read.
            if (!slot || slot->m_Index == kSpeakerWithoutFace) continue;
            const std::string sprite = slot->ImageFileName;
            // The sprite name is captured by value because the callback is stored and can run long
            // after this loop's local string is gone.
            runtime.resources().RegisterPrefab(sprite, [sprite](engine::SceneObject& face) {
                auto* renderer = face.AddComponent<engine::Renderer>();
                renderer->spriteName = sprite;
                renderer->sortingOrder = kFaceSortingOrder;
            });
        }
    }
};

}  // namespace game::talktest
