/*
 * Steps through a talk script and shows each step on the window's widgets. OpenWindow stores the
 * lines and shows the first step; after that Update turns pass reports into calls of
 * ShowNextSpeech, where ReadStep folds lines into m_TalkWindowState and ShowStep puts that state
 * on screen. When the lines run out, EndScript starts the delayed CloseWindow and runs the action
 * of the talk's kind. BuildWidgets has to make the widgets and InitGUI bind them by id before a
 * talk can be seen. m_TalkSerial and m_Closing keep an old close and a new talk apart.
 */
#include "ui/TalkWindowManager.h"

#include <utility>

#include "activities/DayRawardWindow.h"
#include "battle/AutoWindow.h"
#include "battle/StageAutoRepeatSlot.h"
#include "core/Lobby.h"
#include "core/Main.h"
#include "data/GameTableManager.h"
#include "data/UserData.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "stage/Stage.h"
#include "ui/CommonFuctions.h"
#include "ui/NPCTalkSortOrderController.h"
#include "ui/PrimaryPointer.h"
#include "ui/SFXManager.h"
#include "ui/Vesk_ID.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_TweenPanelManager.h"
#include "widgets/Label.h"
#include "widgets/Panel.h"
#include "widgets/Toggle.h"

namespace game {

namespace {

// One face holder: face root, name and speech labels, two slide panels.
void BuildFaceHolder(engine::SceneObject& panel, const char* name, int id) {
    engine::SceneObject* holderObject = panel.CreateChild(name);
    holderObject->AddComponent<Vesk_ID>(id);
    TalkWindowRightFace* holder = holderObject->AddComponent<TalkWindowRightFace>();

    // The right panel carries the face and the left one the name and speech, so SlideHolder moves
    // both to bring in a whole speaker.
    engine::SceneObject* right = holderObject->CreateChild("RightPanel");
    holder->m_RightPanel = right->AddComponent<Vesk_TweenPanelManager>();
    holder->m_RightPanel->m_CurAction = Vesk_PanelBase::enum_Actions::Right;
    engine::SceneObject* left = holderObject->CreateChild("LeftPanel");
    holder->m_LeftPanel = left->AddComponent<Vesk_TweenPanelManager>();
    holder->m_LeftPanel->m_CurAction = Vesk_PanelBase::enum_Actions::Left;

    engine::SceneObject* faceRoot = right->CreateChild("FaceRoot");
    holder->m_NPCTalkSortOrderController =
        faceRoot->AddComponent<NPCTalkSortOrderController>(TalkWindowManager::kFaceSortOrder, false);
    holder->m_CharName = left->CreateChild("CharName")->AddComponent<widgets::Label>();
    holder->m_Speech = left->CreateChild("Speech")->AddComponent<widgets::Label>();
}

}  // namespace

TalkWindowManager::TalkWindowManager() { Main::m_WindowEvents.Add(*this, m_isVisible); }

// Undoes the constructor's registration, so the window events keep no entry for a destroyed
// manager.
TalkWindowManager::~TalkWindowManager() { Main::m_WindowEvents.Remove(*this); }

engine::SceneObject* TalkWindowManager::BuildWidgets(engine::SceneObject& managerObject) {
    engine::SceneObject* panel = managerObject.CreateChild("TalkWindow");
    panel->AddComponent<Vesk_ID>(kPanelId);
    panel->AddComponent<widgets::Panel>();
    BuildFaceHolder(*panel, "LeftFace", kFirstFaceHolderId);
    BuildFaceHolder(*panel, "RightFace", kFirstFaceHolderId + 1);
    engine::SceneObject* frame = panel->CreateChild("TalkBoxFrame");
    frame->AddComponent<Vesk_ID>(kTalkBoxFrameId);
    // Stays hidden until ShowStep meets a step with a non-empty speech.
    frame->SetActive(false);
    panel->SetActive(false);
    return panel;
}

void TalkWindowManager::InitGUI() {
    if (m_InitGUI) return;
    m_InitGUI = true;
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    // Each lookup may leave a null pointer, which is why the code that uses these widgets checks
    // them first. In the loop, i = 1 gives id 4702, the holder that speaks.
    m_MainPanel = ids->FindObjectInID(kPanelId);
    for (int i = 0; i < kFaceHolderCount; ++i)
        m_TalkWindowRightFace[i] = ids->FindInID<TalkWindowRightFace>(kFirstFaceHolderId + i);
    m_TalkBoxFrameObj = ids->FindObjectInID(kTalkBoxFrameId);
}

void TalkWindowManager::OpenWindow(TalkType _TalkType, std::vector<std::string> _TalkList) {
    // A close still under way belongs to the talk this one replaces.
    ++m_TalkSerial;
    m_Closing = false;
    // A pass reported to the previous talk but not yet used would otherwise skip this talk's first
    // step.
    m_TalkPass = false;
    m_OpenFrame = runtime().time().frameCount;

    m_CurTalkList = std::move(_TalkList);
    m_TalkType = _TalkType;
    m_isVisible = true;
    m_CurCTT_SubIndex = 0;
    m_FirstOldCharIndexisSame = true;
    m_TalkWindowState.Reset();
    // An object or animation line after the last speech of the previous talk
    // belongs to that talk, not to this one.
    m_TalkWindowState.m_LoadFileName.clear();
    m_TalkWindowState.m_SetAniName.clear();
    // The first step is filled in before the panel is activated, so the window does not come up
    // with the last talk's face and text.
    ShowNextSpeech();
    if (m_MainPanel != nullptr) m_MainPanel->SetActive(true);
    SlideHolder(m_TalkWindowRightFace[kSpeakingHolder], true);
}

void TalkWindowManager::ShowNextSpeech() {
    if (m_CurCTT_SubIndex >= static_cast<int>(m_CurTalkList.size())) {
        EndScript();
        return;
    }
    if (SFXManager* sounds = Main::m_SFXManager) sounds->PlaySound(kStepSound, false, 1.0f);
    // Done before the step's lines are read, so the previous step's pass action does not carry
    // over and this step's lines can set their own.
    m_TalkWindowState.ResetPassAction();
    // Lines after the last "speech" line make no step of their own: the talk ends.
    if (!ReadStep()) {
        EndScript();
        return;
    }
    ShowStep();
}

bool TalkWindowManager::ReadStep() {
    const int count = static_cast<int>(m_CurTalkList.size());
    while (m_CurCTT_SubIndex < count) {
        const std::string& line = m_CurTalkList[static_cast<std::size_t>(m_CurCTT_SubIndex)];
        const bool speech = m_TalkWindowState.ApplyScriptLine(line);
        // Moves past the line before returning, so the next step starts after this "speech" line.
        // With five lines and speeches at indices 1 and 3, the calls leave the index at 2, 4 and
        // 5, and the third returns false.
        ++m_CurCTT_SubIndex;
        if (speech) return true;
    }
    return false;
}

void TalkWindowManager::ShowStep() {
    TalkWindowState& state = m_TalkWindowState;
    // Bookkeeping of the previous speaker (read by nothing).
    m_FirstOldCharIndexisSame = false;
    m_OldCharIndex = state.m_CharIndex;

    // Every step speaks through holder 1, whatever side the state held before.
    state.m_CharSide = kSpeakingHolder;
    m_pCurTalkWindowRightFace = m_TalkWindowRightFace[kSpeakingHolder];

    const TalkTable* speaker =
        Main::m_GameTableManager != nullptr ? Main::m_GameTableManager->Find_TKT_Table(state.m_CharIndex) : nullptr;
    state.m_CharName = speaker != nullptr ? InLanguage(speaker->CharName, CommonFuctions::SelectedLanguageIndex()) : std::string();

    // Loading comes first because the step's animation is meant for the object loaded in the same
    // step.
    LoadAnimatedObject();
    PlayAnimation();
    ShowSpeaker();

    const bool speaking = !state.m_Speech.empty();
    if (m_TalkBoxFrameObj != nullptr) m_TalkBoxFrameObj->SetActive(speaking);
    if (m_TalkWindowRightFace[0] != nullptr) m_TalkWindowRightFace[0]->m_isOpen = false;
    if (m_pCurTalkWindowRightFace != nullptr) m_pCurTalkWindowRightFace->m_isOpen = speaking;
}

void TalkWindowManager::LoadAnimatedObject() {
    std::string& name = m_TalkWindowState.m_LoadFileName;
    if (name.empty()) return;
    engine::SceneObject* parent = m_MainPanel != nullptr ? m_MainPanel : &gameObject();
    // If nothing is created, the earlier object and its animator stay current. After a successful
    // load the earlier object also remains in m_LoadedObjects until the close destroys it.
    if (engine::SceneObject* loaded = runtime().resources().Instantiate(name, parent)) {
        m_pCurAnimatorObj = loaded;
        m_LoadedObjects.emplace_back(loaded);
        m_CurAnimatorLink = loaded->GetComponent<AnimatorLink>();
    }
    // Cleared whether or not the load worked, so a later step does not load the same object again.
    name.clear();
}

void TalkWindowManager::PlayAnimation() {
    std::string& state = m_TalkWindowState.m_SetAniName;
    if (state.empty()) return;
    if (m_pCurAnimatorObj.get() != nullptr) {
        const AnimatorLink* link = m_CurAnimatorLink.get();
        if (engine::Animator* animator = link != nullptr ? link->m_AnimatorLink.get() : nullptr)
            animator->CrossFade(state, 0);
    }
    // The request is used up even when no animator could take it, so it does not play on an object
    // loaded by a later step.
    state.clear();
}

void TalkWindowManager::ShowSpeaker() {
    TalkWindowRightFace* holder = m_pCurTalkWindowRightFace;
    if (holder == nullptr) return;
    NPCTalkSortOrderController* faceRoot = holder->m_NPCTalkSortOrderController;
    if (faceRoot != nullptr) {
        // The old face goes first, or faces would pile up under the root. A character index of -1
        // then leaves the root empty: a step without a face.
        Vesk_IDManager::ClearSubObj(&faceRoot->gameObject());
        if (m_TalkWindowState.m_CharIndex != -1) {
            AttachFaceObj(m_TalkWindowState.m_CharIndex, &faceRoot->gameObject());
            faceRoot->UpdateWindow();
        }
    }
    if (holder->m_CharName != nullptr) holder->m_CharName->SetText(m_TalkWindowState.m_CharName);
    if (holder->m_Speech != nullptr) holder->m_Speech->SetText(m_TalkWindowState.m_Speech);
}

void TalkWindowManager::AttachFaceObj(int _CharIndex, engine::SceneObject* _Parent) {
    if (_CharIndex == -1 || _Parent == nullptr || Main::m_GameTableManager == nullptr) return;
    const TalkTable* speaker = Main::m_GameTableManager->Find_TKT_Table(_CharIndex);
    if (speaker == nullptr || speaker->ImageFileName.empty()) return;
    // A missing face resource places nothing.
    runtime().resources().Instantiate(speaker->ImageFileName, _Parent);
}

void TalkWindowManager::SetTalkPassAction(std::string_view _Action, int _Cnt) {
    const TalkWindowState& state = m_TalkWindowState;
    // A report for any other action than the one the step waits for is dropped, not saved for a
    // later step.
    if (_Action != state.m_CurTalkPassActionString) return;
    if (_Action == TalkWindowState::kMouseClick) {
        m_TalkPass = true;
    } else if ((_Action == TalkWindowState::kNormalPiece || _Action == TalkWindowState::kSettingEnd) &&
               _Cnt == state.m_CurTalkPassActionRequireCnt) {
        m_TalkPass = true;
    }
}

int TalkWindowManager::GetPuzzleMatchCnt() const {
    const TalkWindowState& state = m_TalkWindowState;
    return state.m_CurTalkPassActionString == TalkWindowState::kNormalPiece ? state.m_CurTalkPassActionRequireCnt : 1;
}

void TalkWindowManager::Update() {
    // During the slide-out the index already stands at the end of the script, so a tap let through
    // here would run the end action a second time.
    if (!m_isVisible || m_Closing) return;
    // The touch that opened the talk does not also pass its first step.
    if (runtime().time().frameCount != m_OpenFrame && PrimaryPointer::PressedThisFrame(runtime().input()))
        SetTalkPassAction(TalkWindowState::kMouseClick, 1);
    // The timer refills even while auto-repeat is off, so switching it on takes effect at the next
    // expiry, not at once.
    m_ClickInterval -= runtime().time().deltaTime;
    if (m_ClickInterval < 0) {
        m_ClickInterval = kAutoPassSeconds;
        if (isAutoRepeatOn()) SetTalkPassAction(TalkWindowState::kMouseClick, 1);
    }
    if (m_TalkPass) {
        // However many reports came in since the last Update, they set one flag and advance one
        // step.
        m_TalkPass = false;
        ShowNextSpeech();
    }
}

void TalkWindowManager::EndScript() {
    // The end action does not wait for the slide-out: the game moves on while the window is still
    // leaving.
    StartTask(CloseWindow());
    RunEndAction();
}

void TalkWindowManager::RunEndAction() {
    switch (m_TalkType) {
        case TalkType::Intro:
            if (Main::m_Lobby != nullptr) Main::m_Lobby->SetState(LOBBYSTATE::CREATENICKNAME);
            break;
        case TalkType::StageIntro:
            if (Main::m_Stage != nullptr) Main::m_Stage->SetState(GAMEROOMSTATE::PLAYING);
            break;
        case TalkType::StageEnd:
            // A won stage on the tutorial floor skips the level-up display and goes to the lobby.
            if (Stage::GetCurStageTable().m_Floor != Lobby::kTutorialStageFloor) {
                if (Main::m_Stage != nullptr) Main::m_Stage->SetState(GAMEROOMSTATE::SHOWLEVELUP);
            } else if (Main::m_Lobby != nullptr) {
                Main::m_Lobby->SetState(LOBBYSTATE::LOBBY);
            }
            break;
        case TalkType::FirstLobbyTalk: {
            UserData* user = Main::m_UserData;
            // An index of -1 means no reward is pending. It is set back to -1 only after the
            // window was opened, so without that window the reward stays pending.
            if (user != nullptr && user->iGetDayRewardArrayIndex != -1 && Main::m_DayRawardWindow != nullptr) {
                Main::m_DayRawardWindow->OpenWindow(user->iGetDayRewardArrayIndex);
                user->iGetDayRewardArrayIndex = -1;
            }
            break;
        }
        case TalkType::Tutorial:
        case TalkType::TutorialTalk:
            break;
    }
}

engine::Task TalkWindowManager::CloseWindow() {
    // Remembered across the wait to recognise a newer talk. If this close holds 3 and OpenWindow
    // raises the serial to 4 meanwhile, the close ends without touching the panel, the objects or
    // m_Closing, which OpenWindow has already reset.
    const unsigned talk = m_TalkSerial;
    m_Closing = true;
    SlideHolder(m_TalkWindowRightFace[kSpeakingHolder], false);
    co_await engine::Wait(kCloseSeconds);
    // A talk opened meanwhile keeps the window.
    if (talk != m_TalkSerial) co_return;
    m_Closing = false;
    m_isVisible = false;
    if (m_MainPanel != nullptr) m_MainPanel->SetActive(false);
    // References to objects that are already gone yield null and are skipped.
    for (const widgets::ObjectRef& loaded : m_LoadedObjects)
        if (engine::SceneObject* object = loaded.get()) object->Destroy();
    m_LoadedObjects.clear();
    m_pCurAnimatorObj = nullptr;
    m_CurAnimatorLink = nullptr;
    TalkWindowRightFace* holder = m_TalkWindowRightFace[kSpeakingHolder];
    if (holder != nullptr && holder->m_NPCTalkSortOrderController != nullptr)
        Vesk_IDManager::ClearSubObj(&holder->m_NPCTalkSortOrderController->gameObject());
    // Comes last, once the loaded objects and the face have been removed and no longer need their
    // assets.
    runtime().resources().UnloadUnusedAssets();
}

void TalkWindowManager::SlideHolder(TalkWindowRightFace* holder, bool enter) {
    if (holder == nullptr) return;
    for (Vesk_TweenPanelManager* panel : {holder->m_RightPanel, holder->m_LeftPanel}) {
        // Either panel may be unset; the other one still slides.
        if (panel == nullptr) continue;
        if (enter)
            panel->BringIn();
        else
            panel->Dismiss();
    }
}

bool TalkWindowManager::isAutoRepeatOn() {
    const AutoWindow* autoWindow = Main::m_AutoWindow;
    if (autoWindow == nullptr) return false;
    // One switched-on line is enough; an absent slot or toggle counts as off.
    for (int line : {0, 1}) {
        const StageAutoRepeatSlot* slot = autoWindow->m_StageAutoRepeatSlot[static_cast<std::size_t>(line)];
        if (slot != nullptr && slot->m_AutoToggle != nullptr && slot->m_AutoToggle->value()) return true;
    }
    return false;
}

}  // namespace game
