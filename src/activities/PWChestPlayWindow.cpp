/*
 * Runs a password guessing game: the player sets digits on wheels, sends them as a try and sees
 * the result lines in a list. init loads the tries left and the earlier result lines, and
 * OpenWindow draws them, so init has to come first for a new round. A tap goes through
 * REQ_TryPasswordChest to RES_TryPasswordChest, which updates m_LeftTryCnt, m_PlayResultList and
 * m_Clear. UpdateWindow derives the list, the status text and the try button from those three.
 */
#include "activities/PWChestPlayWindow.h"

#include "activities/ActivityAnswer.h"
#include "activities/PasswardChestPlayingbtn.h"
#include "activities/PasswordChestPalySlot.h"
#include "core/AnswerRecords.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "core/PHPServerLayer.h"
#include "core/SendGuard.h"
#include "core/WindowWidgets.h"
#include "engine/Runtime.h"
#include "platform/Analytics.h"
#include "text/Format.h"
#include "text/Split.h"
#include "ui/CommonFuctions.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace game {

namespace {

// Positions of the values in an answer record; position 0 is not read here.
enum TryField : std::size_t { kLeftTries = 1, kResultLine = 2, kCleared = 3, kRewardRubies = 4 };

constexpr char kAnalyticsCategory[] = "비번상자";

}  // namespace

void PWChestPlayWindow::BuildWidgets(engine::SceneObject& windowObject) {
    // The row prefab is registered before the list is built, since the list refers to it by name.
    PasswordChestPalySlot::RegisterPrefab(windowObject.runtime().resources());
    engine::SceneObject& panel = *WindowWidgets::AnimatedPanel(windowObject, "PWChestPlayPanel", kPanelId);
    PooledRowList::BuildWidgets(panel, kScrollViewId, kGridId, kRowTemplateId, PasswordChestPalySlot::kRowPrefab);
    for (int i = 0; i < kWheels; ++i) {
        PasswardChestPlayingbtn* wheel =
            WindowWidgets::Widget<PasswardChestPlayingbtn>(panel, "PasswardChestPlayingbtn", kFirstWheelId + i);
        PasswardChestPlayingbtn::BuildWidgets(wheel->gameObject());
    }
    WindowWidgets::Widget<widgets::Button>(panel, "TryBtn", kTryButtonId);
    WindowWidgets::Widget<widgets::Label>(panel, "LeftTryCnt", kStatusLabelId);
    WindowWidgets::Widget<widgets::Button>(panel, "CloseBtn", kCloseButtonId);
}

void PWChestPlayWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    m_List.Bind(*ids, kScrollViewId, kGridId, kRowTemplateId);
    // A wheel that is not found stays null; the loops over the wheels check for that.
    for (int i = 0; i < kWheels; ++i) m_PasswardChestPlayingbtns[i] = ids->FindInID<PasswardChestPlayingbtn>(kFirstWheelId + i);
    m_TryBtn = ids->FindInID<widgets::Button>(kTryButtonId);
    m_LeftTryCntLabel = ids->FindInID<widgets::Label>(kStatusLabelId);
    m_CloseBtn = ids->FindInID<widgets::Button>(kCloseButtonId);
    ids->SetButtonEvent(kTryButtonId, &gameObject(), "ClickTryBtn");
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
}

void PWChestPlayWindow::init(int _LeftTryCnt, int _MaxTryCnt, const std::string& _Log) {
    // The widgets have to be bound first: the loop at the end of this method goes through the
    // wheel pointers.
    InitGUI();
    m_LeftTryCnt = _LeftTryCnt;
    m_MaxTryCnt = _MaxTryCnt;
    // Emptied even when the log is empty, so no line of an earlier round is left over.
    m_PlayResultList.clear();
    if (!_Log.empty()) {
        // The loop below starts at 1 and so skips the piece before the first '^': "x^A^B" offers A
        // and B, and a log without '^' offers nothing.
        const std::vector<std::string> entries = text::Split(_Log, '^');
        // Scratch space for the reader; here just its yes or no counts, and the line itself is
        // stored as text.
        std::array<int, 2 * PasswordChestPalySlot::kDigits> values{};
        // Entries that are not result lines are left out of the history.
        for (std::size_t i = 1; i < entries.size(); ++i)
            if (PasswordChestPalySlot::ReadResultLine(entries[i], values)) m_PlayResultList.push_back(entries[i]);
    }
    // A round is loaded as not won. If it has no tries left, UpdateWindow shows it as lost.
    m_Clear = false;
    for (int i = 0; i < kWheels; ++i)
        if (m_PasswardChestPlayingbtns[i]) m_PasswardChestPlayingbtns[i]->SetLastState(i, 0);
}

void PWChestPlayWindow::OpenWindow() {
    InitGUI();
    if (Main::m_Analytics) Main::m_Analytics->LogScreen("PWChest");
    // Drawn before the panel comes in, so that it appears with the loaded round.
    UpdateWindow();
    if (m_MainPanel) m_MainPanel->BringIn();
    m_isVisible = true;
}

void PWChestPlayWindow::UpdateWindow() {
    // Rows are taken from the pool between Begin and End, one for each stored line; the whole list
    // is refilled on each call.
    m_List.Begin();
    for (std::size_t k = 0; k < m_PlayResultList.size(); ++k)
        if (PasswordChestPalySlot* row = m_List.Take<PasswordChestPalySlot>()) {
            row->m_isUse = true;
            // Row numbers start at 1, so the oldest line, k = 0, is number 1.
            row->SetData(static_cast<int>(k + 1), m_PlayResultList[k]);
        }
    const std::string limit = std::to_string(m_MaxTryCnt);
    // Tested before the tries left: a win on the last try leaves m_LeftTryCnt at 0 and must still
    // show as won.
    if (m_Clear) {
        if (m_LeftTryCntLabel) m_LeftTryCntLabel->SetText(kWonText);
        if (m_TryBtn) m_TryBtn->SetIsEnabled(false);
        if (Main::m_Analytics) Main::m_Analytics->LogEvent(kAnalyticsCategory, "성공(도전시도수)", limit, 0);
    } else if (m_LeftTryCnt <= 0) {
        if (m_LeftTryCntLabel) m_LeftTryCntLabel->SetText(kLostText);
        if (m_TryBtn) m_TryBtn->SetIsEnabled(false);
        if (Main::m_Analytics) Main::m_Analytics->LogEvent(kAnalyticsCategory, "실패(도전시도수)", limit, 0);
    } else {
        if (m_LeftTryCntLabel) m_LeftTryCntLabel->SetText(kTryText);
        // The button has to be enabled again here, because an earlier round may have ended with it
        // disabled.
        if (m_TryBtn) m_TryBtn->SetIsEnabled(true);
    }
    CommonFuctions::ActiveSubBtnState(m_TryBtn);
    m_List.End();
}

void PWChestPlayWindow::Update() { m_List.Tick(runtime().time().deltaTime); }

void PWChestPlayWindow::ClickTryBtn() { StartTask("REQ_TryPasswordChest"); }

// The digits are joined in wheel order: wheels at 4, 0 and 7 give "4,0,7". A missing wheel counts
// as 0, so the digits after it keep their places.
std::string PWChestPlayWindow::GetCurTryPasswordString() const {
    std::vector<std::string> digits;
    for (const PasswardChestPlayingbtn* wheel : m_PasswardChestPlayingbtns)
        digits.push_back(std::to_string(wheel ? wheel->m_CurNum : 0));
    return text::Join(digits, ",");
}

engine::Task PWChestPlayWindow::REQ_TryPasswordChest() {
    // A try names the digits the wheels showed at its tap: another password
    // tapped while it is in flight waits at the gate and is sent as it was
    // set, not as the first answer redraws the wheels.
    std::string password = GetCurTryPasswordString();
    // The password is part of the intent, so it is moved into the request after this line and not
    // before.
    SendGuard::Hold hold = m_SendGuard.TryHold(SendGuard::Intent("trypasswordchest", password));
    if (!hold) co_return;  // this password's try is under way
    PHPServerLayer* server = Main::m_PHPServerLayer;
    if (!server) co_return;
    PHPServerLayer::Request request;
    request.command = "trypasswordchest";
    // The callback owns its copy of the password and does not depend on the coroutine's local.
    request.keys = [password = std::move(password)](RequestDictionary& keys) { keys.Add("ClientPassword", password); };
    co_await server->SendRequest(std::move(request));
}

std::string PWChestPlayWindow::RES_TryPasswordChest(const std::string& _Result, const std::string& _text) {
    if (!ActivityAnswer::Accepted(_Result)) return _Result;
    struct Try {
        int leftTries;
        std::string line;
        int cleared;
        int rubies;
    };
    auto tries = ActivityAnswer::ReadRecords<Try>(_text, [](AnswerRecord& record, Try& entry) {
        entry = {record.Int(kLeftTries), record.Text(kResultLine), record.Int(kCleared), record.Int(kRewardRubies)};
        // A result line that does not read is a damaged answer.
        std::array<int, 2 * PasswordChestPalySlot::kDigits> values{};
        // Checked while reading, before the window's state changes, so a refused answer leaves the
        // tries and the history as they were.
        return PasswordChestPalySlot::ReadResultLine(entry.line, values);
    });
    if (!tries) return ActivityAnswer::Damaged();
    // Not const, because the result line is moved out of the entry into the history.
    for (Try& entry : *tries) {
        // Stored first, since the test for a lost round below reads it.
        m_LeftTryCnt = entry.leftTries;
        m_PlayResultList.push_back(std::move(entry.line));
        // A win takes precedence: cleared = 1 with 0 tries left shows the win message and not the
        // loss. The rubies go into the message text; no balance is changed here.
        if (entry.cleared == 1) {
            ActivityAnswer::ShowPlain(text::Format(NumberedMessage::Text(kWonMessage), entry.rubies));
            m_Clear = true;
        } else if (m_LeftTryCnt <= 0) {
            ActivityAnswer::ShowPlain(NumberedMessage::Text(kLostMessage));
        }
    }
    // Comes after the loop, so the new lines, the status and the button are drawn together from
    // the final state.
    UpdateWindow();
    return _Result;
}

}  // namespace game
