#pragma once
// The options window: the player's eleven on/off options, which features read
// at the moment they act (GetOptionOnOffState), and the record of the
// first-time tutorial talks already shown.  All of it is kept on the device in
// three one-line files through FileIO:
//   "Option"     the option lines' values in OptionTypeIndex order,
//   "AutoToggle" the battle screen's four skill auto-use toggles, in slot order,
//   "Tutorial"   the 30 tutorial flags, indexed by TutorialType,
// each value "1" or "0", joined by "," without a comma after the last.  On
// reading, 1 means on and any other number off; values beyond the end of the
// line keep their current state, values beyond the items are ignored, and a
// value that is not a decimal number leaves its item unchanged.
//
// At scene start (after every InitGUI) the files are read, the immersive full
// screen is applied and the frame rate and screen sleep follow LowCPU (10 fps
// and the system's sleep when on, 30 fps and no sleep when off).  Closing the
// window saves "Option", applies the music option and the same setting with
// 15 fps for LowCPU.  The panel is shown and hidden directly, without an
// entrance animation.

#include <array>
#include <optional>
#include <string>

#include "ui/OptionTypeIndex.h"
#include "ui/TutorialType.h"
#include "ui/WindowBase.h"

namespace engine {
class SceneObject;
}
namespace platform {
class PlatformSignIn;
}
namespace widgets {
class Label;
}

namespace game {

class OptionLine;

class OptionWindow : public WindowBase {
public:
    static constexpr int kPanelId = 5300;
    static constexpr int kCloseButtonId = 5301;
    static constexpr int kFirstOptionLineId = 5310;  // + OptionTypeIndex
    static constexpr int kReviewButtonId = 5321;
    static constexpr int kMakerPageButtonId = 5322;
    static constexpr int kRecommendCodeLabelId = 5323;
    static constexpr int kQAButtonId = 5324;
    // The battle screen's skill auto-use toggles, one per party slot.
    static constexpr int kFirstSkillAutoToggleId = 8560;
    static constexpr int kSkillAutoToggleCount = 4;

    static constexpr int kNormalFrameRate = 30;
    static constexpr int kLowCPUStartFrameRate = 10;
    static constexpr int kLowCPUFrameRate = 15;

    static constexpr const char* kOptionFileName = "Option";
    static constexpr const char* kAutoToggleFileName = "AutoToggle";
    static constexpr const char* kTutorialFileName = "Tutorial";

    // The panel object (5300), shown and hidden directly; the animated panel
    // of the base stays unused.
    engine::SceneObject* m_MainPanel = nullptr;
    std::array<bool, kTutorialFlagCount> m_ShowedTutorial{};
    std::array<OptionLine*, kOptionTypeCount> m_OptionLines{};
    widgets::Label* m_RecommndCodeLabel = nullptr;

    // Set with the scene: the platform game service the sign-in line drives
    // (none: the line only switches), and the outside pages (configuration;
    // an empty address opens nothing).
    platform::PlatformSignIn* m_PlatformSignIn = nullptr;
    std::string m_QAPageUrl;
    std::string m_ReviewPageUrl;
    std::string m_MakerPageUrl;

    // The value an option has before any file or click changes it.
    static bool DefaultOptionState(OptionTypeIndex option);

    // Scene start: binds the widgets if not yet done, reads the three files,
    // applies the immersive full screen and the LowCPU setting.
    void Start() override;

    void OpenWindow() override;
    void CloseWindow() override;
    // The invitation code label and the sign-in line from the platform service.
    void UpdateWindow() override;

    // True when that line exists and is on.
    bool GetOptionOnOffState(OptionTypeIndex option) const;

    std::string GetOptionString() const;
    std::string GetAutoToggleString() const;
    std::string GetTutorialString() const;

    void LoadOptionFile();
    void LoadAuttoToggleFile();
    void LoadTutorialClearFile();

    // Shows the first-time talk of the type unless it was shown before
    // (force shows it again), then records and saves the flag.
    void ShowTutorialTalk(TutorialType type, bool force);

    // Kept for its callers after sign-in; there is nothing to reset.
    void InitVoidDefaultText() {}

    void ClickQA();
    void ClickReview();
    void ClickQuillmothGames();

    // Builds the window's widgets under the parent: the panel (5300, hidden)
    // with the close button, the eleven option lines, the three page buttons
    // and the invitation code label.  Returns the panel.
    static engine::SceneObject* BuildWidgets(engine::SceneObject& parent);

    GC_MESSAGES(WindowBase,
                engine::Method("ClickQA", &OptionWindow::ClickQA),
                engine::Method("ClickReview", &OptionWindow::ClickReview),
                engine::Method("ClickQuillmothGames", &OptionWindow::ClickQuillmothGames))

protected:
    void OnInitGUI() override;

private:
    OptionLine* Line(OptionTypeIndex option) const;
    // Frame rate, screen sleep and vertical sync after the LowCPU option.
    void ApplyLowCPU(int lowCPUFrameRate);
    void OpenPage(const std::string& address);
    // The text of a local file, or nothing (missing file, or no FileIO).
    std::optional<std::string> ReadFile(const char* name) const;
    void WriteFile(const char* name, const std::string& line);
};

}  // namespace game
