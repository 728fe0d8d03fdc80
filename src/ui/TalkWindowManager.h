#pragma once
// The story and tutorial talk window: plays a short script over whatever is on
// screen, one step at a time: a speaker's face and name, the speech in a talk
// box, and optionally an animated object loaded for the scene.
//
// A script is a list of key=value lines (see TalkWindowState).  A step is the
// run of lines up to and including the next "speech" line; it waits for its
// pass action: a tap ("mouseclick", also reported once a second while an
// auto-repeat switch of the auto-play window is on) or an action reported by a
// feature ("normalpiece" / "settingend" with a count).  When no step is left the
// window starts closing and the talk's kind moves the game on (TalkType).
//
// UI ids 4700 (panel, shown and hidden directly), 4701 and 4702 (face holders
// 0 and 1; every step uses holder 1), 4703 (talk box frame).

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Task.h"
#include "ui/AnimatorLink.h"
#include "ui/TalkType.h"
#include "ui/TalkWindowRightFace.h"
#include "ui/TalkWindowState.h"
#include "widgets/ComponentRef.h"
#include "widgets/ObjectRef.h"

namespace engine {
class SceneObject;
}

namespace game {

class TalkWindowManager : public engine::Component {
public:
    static constexpr int kPanelId = 4700;
    static constexpr int kFirstFaceHolderId = 4701;  // holder 0; holder 1 is 4702
    static constexpr int kTalkBoxFrameId = 4703;
    static constexpr int kFaceHolderCount = 2;
    static constexpr int kSpeakingHolder = 1;
    static constexpr float kCloseSeconds = 0.25f;
    static constexpr float kAutoPassSeconds = 1;
    static constexpr const char* kStepSound = "talknext_touch";
    // How far a speaker's face is lifted above the UI's sprites.
    static constexpr int kFaceSortOrder = 10;

    // Its open flag is registered with the hub's window events.
    TalkWindowManager();
    ~TalkWindowManager() override;

    engine::SceneObject* m_MainPanel = nullptr;
    bool m_isVisible = false;
    TalkWindowRightFace* m_TalkWindowRightFace[kFaceHolderCount] = {nullptr, nullptr};
    TalkWindowRightFace* m_pCurTalkWindowRightFace = nullptr;
    engine::SceneObject* m_TalkBoxFrameObj = nullptr;
    std::vector<std::string> m_CurTalkList;
    int m_CurCTT_SubIndex = 0;
    TalkWindowState m_TalkWindowState;
    int m_OldCharIndex = 0;
    bool m_FirstOldCharIndexisSame = true;
    TalkType m_TalkType = TalkType::StageIntro;
    widgets::ComponentRef<AnimatorLink> m_CurAnimatorLink;
    widgets::ObjectRef m_pCurAnimatorObj;
    bool m_TalkPass = false;
    bool m_InitGUI = false;
    float m_ClickInterval = 0;

    // Binds the panel, the two face holders and the talk box frame by UI id; once.
    void InitGUI();
    // Starts a talk, replacing one that plays: shows the first step, shows the
    // panel and slides holder 1 in.  An empty script ends at once.
    void OpenWindow(TalkType _TalkType, std::vector<std::string> _TalkList);
    // Shows the next step, or ends the script when no step is left.
    void ShowNextSpeech();
    // Reports an action to the running step (see the pass actions above).
    void SetTalkPassAction(std::string_view _Action, int _Cnt);
    // The count a "normalpiece" step waits for; 1 for any other step.
    int GetPuzzleMatchCnt() const;
    // Slides holder 1 out, and after 0.25 s hides the panel and removes the
    // loaded object and the face.
    engine::Task CloseWindow();
    // Places the face of the speaker's talk-speaker row under the parent.
    void AttachFaceObj(int _CharIndex, engine::SceneObject* _Parent);

    // The pass step, while a talk plays.
    void Update() override;

    // Builds the window's widgets under the manager's object: the panel (4700,
    // hidden), the face holders 4701 and 4702 with their labels, face roots and
    // slide panels, and the talk box frame (4703).  Returns the panel.
    static engine::SceneObject* BuildWidgets(engine::SceneObject& managerObject);

    GC_MESSAGES(engine::Component,
                engine::Method("InitGUI", &TalkWindowManager::InitGUI),
                engine::Method("ShowNextSpeech", &TalkWindowManager::ShowNextSpeech),
                engine::Method("CloseWindow", &TalkWindowManager::CloseWindow))

private:
    // Reads the lines of one step; false when the script ran out before a
    // "speech" line.
    bool ReadStep();
    void ShowStep();
    void LoadAnimatedObject();
    void PlayAnimation();
    void ShowSpeaker();
    void EndScript();
    void RunEndAction();
    // The holder's two slide panels enter (true) or leave (false).
    void SlideHolder(TalkWindowRightFace* holder, bool enter);
    // Whether line 0 or line 1 of the auto-play window's auto-repeat is on.
    static bool isAutoRepeatOn();

    // Counts the talks opened; a close started for an earlier talk leaves a
    // later one alone.
    unsigned m_TalkSerial = 0;
    // A close is under way: the steps no longer pass.
    bool m_Closing = false;
    long m_OpenFrame = -1;
    // Every object loaded in this talk; the close removes them all.
    std::vector<widgets::ObjectRef> m_LoadedObjects;
};

}  // namespace game
