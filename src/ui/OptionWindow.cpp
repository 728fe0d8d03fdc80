/*
 * Runs the options window: it creates the option lines, loads and saves their values, applies them
 * to sound, screen and frame rate, and shows tutorial talks. Settings are stored as
 * comma-separated 1 and 0 values whose position is the option, skill slot or tutorial they belong
 * to. OnInitGUI finds the lines and gives them defaults, then Start loads the files over these and
 * applies the result. Option changes are saved when the window closes, tutorial flags as soon as a
 * talk is shown.
 */
#include "ui/OptionWindow.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

#include "core/Main.h"
#include "data/FileIO.h"
#include "data/GameTableManager.h"
#include "data/UserData.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "platform/PlatformSignIn.h"
#include "text/Format.h"
#include "text/Parse.h"
#include "text/Split.h"
#include "ui/CommonFuctions.h"
#include "ui/OptionLine.h"
#include "ui/SFXManager.h"
#include "ui/TalkWindowManager.h"
#include "ui/Vesk_ID.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Toggle.h"

namespace game {

namespace {

constexpr const char* kRecommendCodeText = "친구 초대 코드 : {0}";

std::string OnOffText(bool on) { return on ? "1" : "0"; }

// Calls apply(i, on) for each value i of a settings line that is below
// itemCount and reads as a decimal number (on when it is 1).
void ForEachOnOffValue(std::string_view line, int itemCount, const std::function<void(int, bool)>& apply) {
    // Values that can't be parsed are skipped and keep their index: "1,x,0" calls apply(0, true)
    // and apply(2, false), leaving item 1 as it was. A short line leaves the remaining items
    // untouched, extra values are ignored, and a number such as 5 counts as off.
    const std::vector<std::string> values = text::Split(line, ',');
    const int count = std::min<int>(itemCount, static_cast<int>(values.size()));
    for (int i = 0; i < count; ++i) {
        int number = 0;
        if (text::TryParse(values[static_cast<std::size_t>(i)], number)) apply(i, number == 1);
    }
}

// Looked up by id at each call instead of being kept; slot 2 is kFirstSkillAutoToggleId + 2.
// BuildWidgets doesn't create these toggles, so callers check for null.
widgets::Toggle* SkillAutoToggle(int slot) {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    return ids != nullptr ? ids->FindInID<widgets::Toggle>(OptionWindow::kFirstSkillAutoToggleId + slot) : nullptr;
}

}  // namespace

// Everything except LowCPU and AutoLock5Grade starts on. That includes HideHomeBtn, so without a
// saved file Start switches to immersive mode.
bool OptionWindow::DefaultOptionState(OptionTypeIndex option) {
    return option != OptionTypeIndex::LowCPU && option != OptionTypeIndex::AutoLock5Grade;
}

engine::SceneObject* OptionWindow::BuildWidgets(engine::SceneObject& parent) {
    engine::SceneObject* panel = parent.CreateChild("OptionPanel");
    panel->AddComponent<Vesk_ID>(kPanelId);

    const struct {
        const char* name;
        int id;
    } buttons[] = {{"CloseBtn", kCloseButtonId},
                   {"ReviewBtn", kReviewButtonId},
                   {"MakerPageBtn", kMakerPageButtonId},
                   {"QABtn", kQAButtonId}};
    for (const auto& button : buttons) {
        engine::SceneObject* object = panel->CreateChild(button.name);
        object->AddComponent<Vesk_ID>(button.id);
        object->AddComponent<widgets::Button>();
    }
    // Option i gets the id kFirstOptionLineId + i, and OnInitGUI uses the same sum. The
    // kOptionTypeCount ids from there on must stay free for the lines.
    for (int i = 0; i < kOptionTypeCount; ++i) OptionLine::Build(*panel, kFirstOptionLineId + i);

    engine::SceneObject* code = panel->CreateChild("RecommendCode");
    code->AddComponent<Vesk_ID>(kRecommendCodeLabelId);
    code->AddComponent<widgets::Label>();

    panel->SetActive(false);
    return panel;
}

void OptionWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindObjectInID(kPanelId);
    m_RecommndCodeLabel = ids->FindInID<widgets::Label>(kRecommendCodeLabelId);
    for (int i = 0; i < kOptionTypeCount; ++i) {
        OptionLine* line = ids->FindInID<OptionLine>(kFirstOptionLineId + i);
        m_OptionLines[static_cast<std::size_t>(i)] = line;
        // Gives the line its identity; without it ClickCheck would treat the GoogleLogin line as
        // BGM and never sign in or out.
        if (line != nullptr) line->m_OptionTypeIndex = static_cast<OptionTypeIndex>(i);
    }
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
    ids->SetButtonEvent(kReviewButtonId, &gameObject(), "ClickReview");
    ids->SetButtonEvent(kMakerPageButtonId, &gameObject(), "ClickQuillmothGames");
    ids->SetButtonEvent(kQAButtonId, &gameObject(), "ClickQA");
    // Defaults go in before Start reads the option file, so an option the file lacks keeps its
    // default.
    for (int i = 0; i < kOptionTypeCount; ++i) {
        if (OptionLine* line = m_OptionLines[static_cast<std::size_t>(i)])
            line->SetIntValue(DefaultOptionState(static_cast<OptionTypeIndex>(i)) ? 1 : 0);
    }
}

void OptionWindow::Start() {
    // Must come first: the loaders write into m_OptionLines, which OnInitGUI fills.
    InitGUI();
    LoadOptionFile();
    LoadAuttoToggleFile();
    LoadTutorialClearFile();
    // Only at start: a later change of the option waits for the next start.
    if (GetOptionOnOffState(OptionTypeIndex::HideHomeBtn)) runtime().screen().SetImmersive(true);
    // Runs after loading because it reads the LowCPU line. Start and CloseWindow pass different
    // low rates; the normal rate is the same for both.
    ApplyLowCPU(kLowCPUStartFrameRate);
}

void OptionWindow::OpenWindow() {
    if (m_MainPanel != nullptr) m_MainPanel->SetActive(true);
    m_isVisible = true;
    UpdateWindow();
}

// Saves and applies the options together. Until then a click has changed only its line, apart from
// signing in or out, so BGM and LowCPU take effect here.
void OptionWindow::CloseWindow() {
    if (m_MainPanel != nullptr) m_MainPanel->SetActive(false);
    m_isVisible = false;
    WriteFile(kOptionFileName, GetOptionString());
    if (Main::m_SFXManager != nullptr) Main::m_SFXManager->ActiveBGM(GetOptionOnOffState(OptionTypeIndex::BGM));
    ApplyLowCPU(kLowCPUFrameRate);
}

void OptionWindow::UpdateWindow() {
    if (m_RecommndCodeLabel != nullptr) {
        // Without user data the label shows code 0.
        const int code = Main::m_UserData != nullptr ? Main::m_UserData->m_UserInfo.m_RecomCode : 0;
        m_RecommndCodeLabel->SetText(text::Format(kRecommendCodeText, code));
    }
    if (OptionLine* line = Line(OptionTypeIndex::GoogleLogin)) {
        // The service decides, not the saved value: a sign-in that failed after a click leaves the
        // line on until this switches it off. No service counts as signed out.
        const bool signedIn = m_PlatformSignIn != nullptr && m_PlatformSignIn->IsSignedIn();
        line->SetIntValue(signedIn ? 1 : 0);
    }
}

// Null for an index out of range and for a line that OnInitGUI didn't find.
OptionLine* OptionWindow::Line(OptionTypeIndex option) const {
    const int index = static_cast<int>(option);
    if (index < 0 || index >= kOptionTypeCount) return nullptr;
    return m_OptionLines[static_cast<std::size_t>(index)];
}

// A missing line counts as off, whatever the option's default is.
bool OptionWindow::GetOptionOnOffState(OptionTypeIndex option) const {
    const OptionLine* line = Line(option);
    return line != nullptr && line->m_isEnable;
}

// A missing line still writes "0", because dropping it would shift the later values onto the wrong
// options when the file is read. Values come from the toggles, which SetIntValue keeps equal to
// m_isEnable.
std::string OptionWindow::GetOptionString() const {
    std::vector<std::string> values;
    for (const OptionLine* line : m_OptionLines) values.push_back(line != nullptr ? line->GetIntValue() : "0");
    return text::Join(values, ",");
}

// As in GetOptionString, a missing toggle holds its place with "0".
std::string OptionWindow::GetAutoToggleString() const {
    std::vector<std::string> values;
    for (int slot = 0; slot < kSkillAutoToggleCount; ++slot) {
        const widgets::Toggle* toggle = SkillAutoToggle(slot);
        values.push_back(OnOffText(toggle != nullptr && toggle->value()));
    }
    return text::Join(values, ",");
}

std::string OptionWindow::GetTutorialString() const {
    std::vector<std::string> values;
    for (bool shown : m_ShowedTutorial) values.push_back(OnOffText(shown));
    return text::Join(values, ",");
}

// Without a saved line the defaults from OnInitGUI stay in force.
void OptionWindow::LoadOptionFile() {
    const std::optional<std::string> line = ReadFile(kOptionFileName);
    if (!line) return;
    ForEachOnOffValue(*line, kOptionTypeCount, [this](int i, bool on) {
        if (OptionLine* option = m_OptionLines[static_cast<std::size_t>(i)]) option->SetIntValue(on ? 1 : 0);
    });
}

void OptionWindow::LoadAuttoToggleFile() {
    const std::optional<std::string> line = ReadFile(kAutoToggleFileName);
    if (!line) return;
    ForEachOnOffValue(*line, kSkillAutoToggleCount, [](int slot, bool on) {
        if (widgets::Toggle* toggle = SkillAutoToggle(slot)) toggle->SetValue(on);
    });
}

// The position in the file is the TutorialType value, so reordering that enum would assign saved
// flags to other tutorials.
void OptionWindow::LoadTutorialClearFile() {
    const std::optional<std::string> line = ReadFile(kTutorialFileName);
    if (!line) return;
    ForEachOnOffValue(*line, kTutorialFlagCount,
                      [this](int i, bool on) { m_ShowedTutorial[static_cast<std::size_t>(i)] = on; });
}

// Plays the talk of a tutorial once, or again when force is set. Every failure returns before the
// flag is set, so a talk that couldn't open is tried again at the next call.
void OptionWindow::ShowTutorialTalk(TutorialType type, bool force) {
    const int index = static_cast<int>(type);
    // The range test precedes the flag lookup, since the index goes straight into
    // m_ShowedTutorial.
    if (index < 0 || index >= kTutorialFlagCount) {
        runtime().log().Error(text::Format("tutorial talk {0}: no such tutorial", index));
        return;
    }
    if (m_ShowedTutorial[static_cast<std::size_t>(index)] && !force) return;

    // Tutorial talks sit on consecutive stage rows: type 3 uses floor kTutorialTalkFirstFloor + 3,
    // and the row's intro talk in the selected language is shown.
    const int floor = kTutorialTalkFirstFloor + index;
    StageStateTable* row = Main::m_GameTableManager != nullptr ? Main::m_GameTableManager->Find_SST_Table(floor) : nullptr;
    if (row == nullptr) {
        runtime().log().Error(text::Format("tutorial talk {0}: no stage row {1}", index, floor));
        return;
    }
    if (Main::m_TalkWindowManager == nullptr) {
        runtime().log().Error(text::Format("tutorial talk {0}: no talk window", index));
        return;
    }
    Main::m_TalkWindowManager->OpenWindow(TalkType::TutorialTalk, row->IntroTalkIn(CommonFuctions::SelectedLanguageIndex()));

    m_ShowedTutorial[static_cast<std::size_t>(index)] = true;
    // Written at once, not on closing the window, so the talk doesn't repeat after a restart.
    WriteFile(kTutorialFileName, GetTutorialString());
}

void OptionWindow::ClickQA() { OpenPage(m_QAPageUrl); }
void OptionWindow::ClickReview() { OpenPage(m_ReviewPageUrl); }
void OptionWindow::ClickQuillmothGames() { OpenPage(m_MakerPageUrl); }

// A page without a configured address makes its button do nothing.
void OptionWindow::OpenPage(const std::string& address) {
    if (!address.empty()) runtime().application().OpenURL(address);
}

// With LowCPU on, the screen follows the system's sleep setting and the frame rate drops to the
// given value; otherwise the screen stays awake at kNormalFrameRate. Both branches set every
// value, so switching the option off undoes the earlier state.
void OptionWindow::ApplyLowCPU(int lowCPUFrameRate) {
    const bool lowCPU = GetOptionOnOffState(OptionTypeIndex::LowCPU);
    runtime().screen().SetSleepTimeout(lowCPU ? engine::SleepTimeout::SystemSetting : engine::SleepTimeout::NeverSleep);
    runtime().application().SetTargetFrameRate(lowCPU ? lowCPUFrameRate : kNormalFrameRate);
    // Vertical sync is off in both modes, which leaves the pace to the target frame rate.
    runtime().application().SetVSyncCount(0);
}

// No file service looks the same to the loaders as no saved line: they return and keep the current
// values.
std::optional<std::string> OptionWindow::ReadFile(const char* name) const {
    if (Main::m_FileIO == nullptr) return std::nullopt;
    return Main::m_FileIO->readStringFromFile(name);
}

// Without a file service the line is dropped silently and the settings last only for this run.
void OptionWindow::WriteFile(const char* name, const std::string& line) {
    if (Main::m_FileIO != nullptr) Main::m_FileIO->writeStringToFile(line, name);
}

}  // namespace game
