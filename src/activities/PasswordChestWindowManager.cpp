/*
 * Lets the player choose a try limit and start a password chest game, then hands over to the play
 * window. A choice is kept in m_CurMaxTryCnt until ClickStart launches the request, which sends it
 * to the server. The answer sets the owned chest total, initialises the play window, opens it and
 * closes this one. OpenWindow also goes straight to the play window while that still has tries
 * left.
 */
#include "activities/PasswordChestWindowManager.h"

#include <vector>

#include "activities/AchievementListWindow.h"
#include "activities/ActivityAnswer.h"
#include "activities/PWChestPlayWindow.h"
#include "core/AnswerRecords.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "core/PHPServerLayer.h"
#include "core/SendGuard.h"
#include "core/WindowWidgets.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "text/Format.h"
#include "ui/OptionWindow.h"
#include "ui/TutorialType.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace game {

namespace {

// Positions of the values read from an answer record; position 0 is not read.
enum StartField : std::size_t { kChestTotal = 1, kLeftTries = 2, kTryLimit = 3 };

struct TryButton {
    const char* method;
};
// Order matters: entry i belongs to button id 4210 + i, so 4210 calls ClickTry7 and 4214 calls
// ClickTry3. Each name serves both as the widget's name and as the message its click sends, so it
// must also be registered in GC_MESSAGES.
constexpr TryButton kTryButtons[] = {{"ClickTry7"}, {"ClickTry6"}, {"ClickTry5"}, {"ClickTry4"}, {"ClickTry3"}};

// Null until the user data and its chest controller exist, so callers test it before use.
ValueController* Chests() { return Main::m_UserData ? Main::m_UserData->m_PasswordChestController : nullptr; }

}  // namespace

void PasswordChestWindowManager::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject& panel = *WindowWidgets::AnimatedPanel(windowObject, "PasswordChestPanel", kPanelId);
    WindowWidgets::Widget<widgets::Button>(panel, "CloseBtn", kCloseButtonId);
    WindowWidgets::Widget<widgets::Label>(panel, "LeftPasswordChestCnt", kChestCntLabelId);
    WindowWidgets::Widget<widgets::Label>(panel, "CurRewardRubyCnt", kRewardLabelId);
    for (int i = 0; i < 5; ++i) WindowWidgets::Widget<widgets::Button>(panel, kTryButtons[i].method, kFirstTryButtonId + i);
    WindowWidgets::Widget<widgets::Button>(panel, "StartBtn", kStartButtonId);
}

void PasswordChestWindowManager::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    m_LeftPasswordChestCntLabel = ids->FindInID<widgets::Label>(kChestCntLabelId);
    m_CurRewardRubyCntLabel = ids->FindInID<widgets::Label>(kRewardLabelId);
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
    ids->SetButtonEvent(kStartButtonId, &gameObject(), "ClickStart");
    for (int i = 0; i < 5; ++i) ids->SetButtonEvent(kFirstTryButtonId + i, &gameObject(), kTryButtons[i].method);
    // Runs last because it writes the reward label bound above; the window begins with a limit of
    // 6 and a reward of 50000.
    ClickTry7();
}

// The reward is only displayed here. The start request sends the limit alone, so changing an
// amount in the handlers below changes the label and not what is sent.
void PasswordChestWindowManager::ChooseLimit(int maxTryCnt, long long rewardRubies) {
    m_CurMaxTryCnt = maxTryCnt;
    if (m_CurRewardRubyCntLabel) m_CurRewardRubyCntLabel->SetText(text::Format("{0:N0}", rewardRubies));
}

void PasswordChestWindowManager::ClickTry7() { ChooseLimit(6, 50000); }
void PasswordChestWindowManager::ClickTry6() { ChooseLimit(5, 100000); }
void PasswordChestWindowManager::ClickTry5() { ChooseLimit(4, 1500000); }
void PasswordChestWindowManager::ClickTry4() { ChooseLimit(3, 5000000); }
void PasswordChestWindowManager::ClickTry3() { ChooseLimit(2, 10000000); }

void PasswordChestWindowManager::OpenWindow() {
    InitGUI();
    PWChestPlayWindow* play = Main::m_PWChestPlayWindow;
    // Tries left mean an unfinished game, so the start panel is not brought in and no second game
    // is offered.
    if (play && play->m_LeftTryCnt > 0) {
        play->OpenWindow();
        return;
    }
    UpdateWindow();
    m_isVisible = true;
    if (m_MainPanel) m_MainPanel->BringIn();
    if (Main::m_OptionWindow) Main::m_OptionWindow->ShowTutorialTalk(TutorialType::PWCHAST, false);
}

void PasswordChestWindowManager::UpdateWindow() {
    // Shows 0 while there is no chest controller.
    const long long chests = Chests() ? Chests()->GetValue() : 0;
    if (m_LeftPasswordChestCntLabel) m_LeftPasswordChestCntLabel->SetText(text::Format("{0}", chests));
}

void PasswordChestWindowManager::ClickStart() {
    // Only checks that a chest is owned and does not deduct it; the count changes when the answer
    // brings the new total.
    if (Chests() && Chests()->isEnoughValue(1)) {
        StartTask("REQ_StartPasswordChest");
        return;
    }
    ActivityAnswer::ShowPlain(NumberedMessage::Text(kNoChestMessage));
}

engine::Task PasswordChestWindowManager::REQ_StartPasswordChest() {
    // The hold lives in the coroutine's frame, across the wait below, so another click before the
    // request finishes gets no hold and ends here.
    SendGuard::Hold hold = m_SendGuard.TryHold(SendGuard::Intent("startpasswordchest"));
    if (!hold) co_return;  // a start is under way
    PHPServerLayer* server = Main::m_PHPServerLayer;
    if (!server) co_return;
    PHPServerLayer::Request request;
    request.command = "startpasswordchest";
    // The limit is read when this callback runs, not when the request object is made.
    request.keys = [this](RequestDictionary& keys) {
        keys.Add("MaxTryCnt", m_CurMaxTryCnt);
        AchievementListWindow* achievements = Main::m_AchievementListWindow;
        // Counted before the string is created, so that the string can include this start. Without
        // an achievement window the key is still added, with an empty value.
        if (achievements) achievements->AddAchievementCnt(kStartedAchievement, 1);
        keys.Add("NewAchievementState", achievements ? achievements->CreateAchievementString() : std::string());
    };
    co_await server->SendRequest(std::move(request));
}

std::string PasswordChestWindowManager::RES_StartPasswordChest(const std::string& _Result, const std::string& _text) {
    // A refused start leaves the chest count and both windows as they are.
    if (!ActivityAnswer::Accepted(_Result)) return _Result;
    struct Start {
        std::int64_t chests;
        int leftTries, limit;
    };
    // Every record is read before the first is applied, so unreadable text changes nothing. Values
    // 4, 6, 6 at positions 1 to 3 mean four chests owned and six of six tries left.
    const auto starts = ActivityAnswer::ReadRecords<Start>(_text, [](AnswerRecord& record, Start& start) {
        start = {record.Long(kChestTotal), record.Int(kLeftTries), record.Int(kTryLimit)};
        return true;
    });
    if (!starts) return ActivityAnswer::Damaged();
    PWChestPlayWindow* play = Main::m_PWChestPlayWindow;
    for (const Start& start : *starts) {
        if (Chests()) Chests()->SetValue(start.chests);
        if (play) {
            // init comes before OpenWindow so the window opens on the new game; the empty log
            // starts it without history.
            play->init(start.leftTries, start.limit, "");
            play->OpenWindow();
        }
        CloseWindow();
    }
    return _Result;
}

}  // namespace game
