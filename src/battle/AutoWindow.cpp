/*
 * Builds the auto-play settings window, binds its elements by id and carries its switches to and
 * from one setting string. GetCurStateString writes the string and LoadServerSetting reads it, so
 * both must keep the same item order. m_SaveSettingStr holds the last string loaded or confirmed
 * by the server, and comparing the shown state with it decides whether there is something to save
 * or to put back. A save runs from ClickSaveBtn through REQ_ChangeAutoState and the send guard to
 * SendAutoState; RES_ChangeAutoState then stores the confirmed string and closes the window.
 */
#include "battle/AutoWindow.h"

#include <type_traits>

#include "battle/CharAutoSkillSlot.h"
#include "battle/StageAutoRepeatSlot.h"
#include "battle/StageAutoSlot.h"
#include "core/AnswerRecords.h"
#include "core/Main.h"
#include "core/PHPServerLayer.h"
#include "core/RequestDictionary.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "text/Parse.h"
#include "text/Split.h"
#include "ui/MessageBoxManager.h"
#include "ui/Vesk_ID.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Panel.h"
#include "widgets/Slider.h"
#include "widgets/Sprite.h"
#include "widgets/Toggle.h"

namespace game {

namespace {

// Two switch lists, four princess rows and four hero rows. The written string ends with ';', so
// this limit also leaves out an empty eleventh item if the split yields one.
constexpr int kSettingItems = 10;

// The id set here is the one OnInitGUI looks the element up by, so both must use the same
// constants.
engine::SceneObject* Child(engine::SceneObject& parent, const char* name, int id) {
    engine::SceneObject* object = parent.CreateChild(name);
    object->AddComponent<Vesk_ID>(id);
    return object;
}

// A switch line: the toggle and a button that taps it (so a tap both flips and saves).
template <class Slot>
Slot* BuildSwitchLine(engine::SceneObject& parent, const char* name, int id) {
    engine::SceneObject* object = Child(parent, name, id);
    Slot* slot = object->AddComponent<Slot>();
    slot->m_AutoToggle = object->AddComponent<widgets::Toggle>();
    object->AddComponent<widgets::Button>();
    slot->m_Label = object->CreateChild("Label")->AddComponent<widgets::Label>();
    return slot;
}

// Row may be any slot type with these member names; the size of its m_AutoToggle array sets how
// many toggles are made.
template <class Row>
void BuildSkillRow(engine::SceneObject& parent, const char* name, int id) {
    engine::SceneObject* object = Child(parent, name, id);
    Row* row = object->AddComponent<Row>();
    for (std::size_t i = 0; i < row->m_AutoToggle.size(); ++i) {
        engine::SceneObject* toggle = object->CreateChild("Toggle" + std::to_string(i));
        row->m_AutoToggle[i] = toggle->AddComponent<widgets::Toggle>();
    }
    row->m_SkillIconSprite = object->CreateChild("Icon")->AddComponent<widgets::Sprite>();
    row->m_UseTimingSlider = object->CreateChild("UseTiming")->AddComponent<widgets::Slider>();
}

std::string JoinSwitches(const auto& slots) {
    std::string text;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (i > 0) text += ",";
        // A missing slot or toggle is written as "0" rather than left out, so the later switches
        // keep their position: on, missing, on gives "1,0,1".
        text += slots[i] && slots[i]->m_AutoToggle && slots[i]->m_AutoToggle->value() ? "1" : "0";
    }
    return text;
}

// Sets the switches from a ','-list; stops at the first item that is not an integer.
bool ReadSwitches(auto& slots, std::string_view state) {
    const std::vector<std::string_view> items = text::SplitViews(state, ',');
    // A short list leaves the remaining switches as they are, and surplus items are ignored.
    // Switches before a bad item stay changed: "1,x,1" turns the first on and then returns false.
    // Any integer other than 1 means off.
    for (std::size_t i = 0; i < slots.size() && i < items.size(); ++i) {
        std::int32_t value = 0;
        if (!text::TryParse(items[i], value)) return false;
        if (slots[i] && slots[i]->m_AutoToggle) slots[i]->m_AutoToggle->SetValue(value == 1);
    }
    return true;
}

}  // namespace

engine::SceneObject* AutoWindow::BuildWidgets(engine::SceneObject& parent) {
    engine::SceneObject* root = parent.CreateChild("AutoWindow");
    engine::SceneObject* panel = Child(*root, "Panel", kPanelId);
    panel->AddComponent<widgets::Panel>();
    panel->AddComponent<Vesk_MyPanelManager>();
    for (int i = 0; i < kSkillRowCount; ++i) {
        // Row 2 gets ids 4503 and 4507. The two ranges touch, so a fifth row would give a princess
        // row 4505, the id of the first hero row.
        BuildSkillRow<PrincessAutoSkillSlot>(*panel, "PrincessAutoSkillSlot", kFirstPrincessRowId + i);
        BuildSkillRow<CharAutoSkillSlot>(*panel, "CharAutoSkillSlot", kFirstHeroRowId + i);
    }
    Child(*panel, "SaveBtn", kSaveButtonId)->AddComponent<widgets::Button>();
    Child(*panel, "CloseBtn", kCloseButtonId)->AddComponent<widgets::Button>();
    for (int i = 0; i < kStageAutoSlotCount; ++i)
        BuildSwitchLine<StageAutoSlot>(*panel, "StageAutoSlot", kFirstAutoSlotId + i);
    for (int i = 0; i < kStageAutoRepeatSlotCount; ++i) {
        StageAutoRepeatSlot* slot =
            BuildSwitchLine<StageAutoRepeatSlot>(*panel, "StageAutoRepeatSlot", kFirstAutoRepeatSlotId + i);
        slot->m_AutoRepeatProgress = slot->gameObject().CreateChild("Progress")->AddComponent<widgets::Slider>();
    }
    // The open button hangs under the root, not the panel, so it stays usable while the panel is
    // inactive.
    Child(*root, "OpenBtn", kOpenButtonId)->AddComponent<widgets::Button>();
    panel->SetActive(false);
    return root;
}

void AutoWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    // Elements set with the scene stay when the registry has none of the id.
    auto bind = [ids](auto*& field, int id) {
        using T = std::remove_pointer_t<std::remove_reference_t<decltype(field)>>;
        // T is taken from the field's own pointer type, so this one lambda serves the panel and
        // all four kinds of slot.
        if (T* found = ids->FindInID<T>(id)) field = found;
    };
    bind(m_MainPanel, kPanelId);
    for (int i = 0; i < kSkillRowCount; ++i) {
        bind(m_PrincessAutoSkillSlot[i], kFirstPrincessRowId + i);
        bind(m_CharAutoSkillSlot[i], kFirstHeroRowId + i);
    }
    for (int i = 0; i < kStageAutoSlotCount; ++i) {
        bind(m_StageAutoSlot[i], kFirstAutoSlotId + i);
        if (m_StageAutoSlot[i]) ids->SetButtonEvent(kFirstAutoSlotId + i, &m_StageAutoSlot[i]->gameObject(), "ClickBtn");
    }
    for (int i = 0; i < kStageAutoRepeatSlotCount; ++i) {
        bind(m_StageAutoRepeatSlot[i], kFirstAutoRepeatSlotId + i);
        if (m_StageAutoRepeatSlot[i])
            ids->SetButtonEvent(kFirstAutoRepeatSlotId + i, &m_StageAutoRepeatSlot[i]->gameObject(), "ClickBtn");
    }
    // Buttons reach their handlers by method name, so a handler renamed in the class must be
    // renamed here and in GC_MESSAGES too.
    ids->SetButtonEvent(kSaveButtonId, &gameObject(), "ClickSaveBtn");
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
    ids->SetButtonEvent(kOpenButtonId, &gameObject(), "ClickOpenBtn");
}

void AutoWindow::ClickOpenBtn() { OpenWindow(); }

void AutoWindow::OpenWindow() {
    // Binding comes first because m_MainPanel may still be null until OnInitGUI has run.
    InitGUI();
    m_isVisible = true;
    if (m_MainPanel) m_MainPanel->gameObject().SetActive(true);
}

void AutoWindow::CloseWindow() {
    // The comparison is of the text, so reloading is skipped when nothing was changed since the
    // last load or confirmed save.
    if (GetCurStateString() != m_SaveSettingStr) LoadServerSetting(m_SaveSettingStr);
    m_isVisible = false;
    if (m_MainPanel) m_MainPanel->gameObject().SetActive(false);
}

void AutoWindow::ClickSaveBtn() {
    // While a save is on its way, a switch turned back to the confirmed
    // settings is a newer state too: it must follow the save out, or the
    // server would keep the one the player undid.
    const bool saveUnderway = m_Guard.busy(SendGuard::Intent("changeautostate"));
    if (saveUnderway || GetCurStateString() != m_SaveSettingStr) StartTask("REQ_ChangeAutoState");
}

void AutoWindow::SetUI(StageType _StageType) {
    // The value is an index into m_StageAutoSlot, and so also the position of that switch in item
    // 0 of the setting string. PVP and LogBridge share switch 2. Any other stage type returns
    // before the loop, leaving the visible switch as it was.
    int shown = -1;
    switch (_StageType) {
        case StageType::Normal: shown = 0; break;
        case StageType::Raid: shown = 1; break;
        case StageType::PVP:
        case StageType::LogBridge: shown = 2; break;
        default: return;
    }
    for (int i = 0; i < kStageAutoSlotCount; ++i)
        if (m_StageAutoSlot[i]) m_StageAutoSlot[i]->gameObject().SetActive(i == shown);
}

std::string AutoWindow::GetCurAutoSlotStateString() const { return JoinSwitches(m_StageAutoSlot); }

std::string AutoWindow::GetCurAutoRepeatSlotStateString() const { return JoinSwitches(m_StageAutoRepeatSlot); }

// With every slot missing this gives "0,0,0;0,0,0,0;" followed by "0,0,0,0;" eight times. A
// missing row still writes its item, because LoadServerSetting finds rows by position alone.
std::string AutoWindow::GetCurStateString() const {
    std::string state = GetCurAutoSlotStateString() + ";" + GetCurAutoRepeatSlotStateString() + ";";
    for (const PrincessAutoSkillSlot* row : m_PrincessAutoSkillSlot) state += (row ? row->GetCurStateString() : "0,0,0,0") + ";";
    for (const CharAutoSkillSlot* row : m_CharAutoSkillSlot) state += (row ? row->GetCurStateString() : "0,0,0,0") + ";";
    return state;
}

bool AutoWindow::SettingAutoSlot(std::string_view _State) { return ReadSwitches(m_StageAutoSlot, _State); }

bool AutoWindow::SettingAutoRepeatSlot(std::string_view _State) { return ReadSwitches(m_StageAutoRepeatSlot, _State); }

void AutoWindow::LoadServerSetting(const std::string& _strSetting) {
    if (_strSetting.empty()) return;
    InitGUI();
    // CloseWindow passes m_SaveSettingStr itself, which makes this a harmless self-assignment. The
    // views below point into _strSetting, so they are taken only after it.
    m_SaveSettingStr = _strSetting;
    const std::vector<std::string_view> items = text::SplitViews(_strSetting, ';');
    for (int i = 0; i < static_cast<int>(items.size()) && i < kSettingItems; ++i) {
        bool read = true;
        // Items 2..5 go to princess rows 0..3 and items 6..9 to hero rows 0..3, so item 7 sets
        // hero row 1. A missing row counts as read, which lets the rows after it still be set.
        if (i == 0) read = SettingAutoSlot(items[i]);
        else if (i == 1) read = SettingAutoRepeatSlot(items[i]);
        else if (i < 6) read = m_PrincessAutoSkillSlot[i - 2] == nullptr || m_PrincessAutoSkillSlot[i - 2]->SetStateString(items[i]);
        else read = m_CharAutoSkillSlot[i - 6] == nullptr || m_CharAutoSkillSlot[i - 6]->SetStateString(items[i]);
        if (!read) return;
    }
}

engine::Task AutoWindow::REQ_ChangeAutoState() {
    // A save made while another is on its way is sent after its answer.  Each
    // save carries the settings of its tap: closing the window puts the shown
    // settings back to the saved string, and a save waiting at the gate must
    // not send those instead.
    std::string state = GetCurStateString();
    // The lambda copies the string before the next line moves it into the guard; capturing it by
    // reference would leave the delayed send with a dead local.
    SendGuard::MakeRequest save = [state] { return SendAutoState(state); };
    return m_Guard.SendNewest(SendGuard::Intent("changeautostate"), std::move(state), std::move(save));
}

// The string is taken by value so that the coroutine frame owns it; the caller's copy may be gone
// by the time the task runs.
engine::Task AutoWindow::SendAutoState(std::string state) {
    if (Main::m_PHPServerLayer == nullptr) co_return;
    PHPServerLayer::Request request;
    request.command = "changeautostate";
    request.keys = [state = std::move(state)](RequestDictionary& dictionary) { dictionary.Add("AutoState", state); };
    engine::Task send = Main::m_PHPServerLayer->SendRequest(std::move(request));
    co_await std::move(send);
}

std::string AutoWindow::RES_ChangeAutoState(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") {
        if (Main::m_MessageBoxManager) Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage, "");
        return _Result;
    }
    // Any result other than "0" and "1" passes through unchanged, with no message and no change to
    // the settings.
    if (_Result != "1") return _Result;
    AnswerRecords records = AnswerRecords::Parse(_text);
    // A damaged answer applies nothing.
    if (!records.RequireAll(2)) return "0";
    // While a newer save waits, its answer closes the window: closing now
    // would put the shown settings back to this older string.
    const bool newerSaveWaits = m_Guard.hasQueued(SendGuard::Intent("changeautostate"));
    for (AnswerRecord& record : records) {
        // The string is stored before closing because CloseWindow puts the shown switches back to
        // m_SaveSettingStr. In the other order it would bring back the settings from before the
        // save. Switches changed after the save tap are dropped here, unless a newer save waits.
        m_SaveSettingStr = record.Text(1);
        if (!newerSaveWaits) CloseWindow();
    }
    return _Result;
}

}  // namespace game
