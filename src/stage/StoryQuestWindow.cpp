/*
 * Shows one story chapter in a popup and collects its reward from the server. OpenWindow keeps the
 * chapter's table row in m_pCurSQT, fills the labels and decides between the reward button and the
 * close button. The reward button starts a guarded request that notes the chapter sent in
 * m_PostedSQTIndex. The answer handler parses all records first, then sets the user's counters,
 * tells the lobby window and closes the popup if it still shows that chapter.
 */
#include "stage/StoryQuestWindow.h"

#include <vector>

#include "core/AnswerRecords.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "core/PHPServerLayer.h"
#include "core/WindowWidgets.h"
#include "data/ActivityRows.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/Runtime.h"
#include "stage/StoryQuestLobbyWindow.h"
#include "text/Format.h"
#include "text/Split.h"
#include "ui/CommonFuctions.h"
#include "ui/MessageBoxManager.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace game {

namespace {

void PlainMessage(const std::string& text) {
    if (Main::m_MessageBoxManager != nullptr) Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage, text);
}

// The value replaces the counter's old one and is not added to it, so the answer has to carry
// totals.
void SetCounter(ValueController* counter, std::int64_t total) {
    if (counter != nullptr) counter->SetValue(total);
}

}  // namespace

engine::SceneObject* StoryQuestWindow::BuildWidgets(engine::SceneObject& windowObject) {
    using W = WindowWidgets;
    engine::SceneObject* panel = W::AnimatedPanel(windowObject, "StoryQuestPanel", kPanelId);
    W::Widget<widgets::Label>(*panel, "TitleLabel", kTitleLabelId);
    W::Widget<widgets::Label>(*panel, "SimpleStoryLabel", kStoryLabelId);
    // The four reward labels share one name; only their ids, 7810 to 7813, tell them apart when
    // OnInitGUI looks them up.
    for (int i = 0; i < 4; ++i) W::Widget<widgets::Label>(*panel, "RewardCntLabel", kFirstRewardLabelId + i);
    W::Widget<widgets::Button>(*panel, "GetRewardBtn", kRewardButtonId);
    W::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
    return panel;
}

void StoryQuestWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    m_TitleLabel = ids->FindInID<widgets::Label>(kTitleLabelId);
    m_SimpleStoryLabel = ids->FindInID<widgets::Label>(kStoryLabelId);
    for (int i = 0; i < 4; ++i) m_RewardCntLabels[static_cast<std::size_t>(i)] = ids->FindInID<widgets::Label>(kFirstRewardLabelId + i);
    m_GetRewardBtnObj = ids->FindObjectInID(kRewardButtonId);
    m_CloseBtnObj = ids->FindObjectInID(kCloseButtonId);
    // The text must match the name registered in GC_MESSAGES, since the click is bound by name and
    // not by a function pointer.
    ids->SetButtonEvent(kRewardButtonId, &gameObject(), "GetRewardBtn");
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
}

void StoryQuestWindow::OpenWindow(StoryQuestTable* _pSQT) {
    // Stored before the null check: opening with null forgets the chapter, and a reward request
    // then ends at once.
    m_pCurSQT = _pSQT;
    if (_pSQT == nullptr) return;
    const int language = CommonFuctions::SelectedLanguageIndex();
    // Chapter indexes start at zero, so index 0 is shown as chapter 1.
    if (m_TitleLabel) m_TitleLabel->SetText(text::Format("챕터{0}. {1}", _pSQT->m_Index + 1, InLanguage(_pSQT->m_Title, language)));
    if (m_SimpleStoryLabel) m_SimpleStoryLabel->SetText(InLanguage(_pSQT->m_SimpleStory, language));
    SetRewardCntString(_pSQT->m_Rewards);
    const int maxClear = Main::m_UserData ? Main::m_UserData->m_UserInfo.m_iMaxClearStageIndex : 0;
    // Without a lobby window -1 stands for nothing collected yet, which lies below chapter index
    // 0.
    const int rewarded = Main::m_StoryQuestLobbyWindow ? Main::m_StoryQuestLobbyWindow->m_ServerLastGetRewardSQTIndex : -1;
    // With a needed stage of 10, a highest clear of 12 and a last rewarded chapter of 2, chapter 3
    // is collectable (10 <= 12 and 2 < 3), while chapter 2 is not (2 < 2 fails).
    const bool collectable = _pSQT->m_NeedClearStageIndex <= maxClear && rewarded < _pSQT->m_Index;
    if (m_GetRewardBtnObj) m_GetRewardBtnObj->SetActive(collectable);
    // The close button is the exact opposite of the reward button, so one of the two is offered,
    // never both.
    if (m_CloseBtnObj) m_CloseBtnObj->SetActive(!collectable);
    WindowBase::OpenWindow();
}

void StoryQuestWindow::SetRewardCntString(const std::string& _Rewards) {
    const std::vector<std::string> counts = text::Split(_Rewards, ',');
    // Stops at the shorter of labels and entries, so a fifth entry in the list is ignored.
    for (std::size_t i = 0; i < m_RewardCntLabels.size() && i < counts.size(); ++i)
        if (m_RewardCntLabels[i]) m_RewardCntLabels[i]->SetText(text::Format("{0}", counts[i]));
}

void StoryQuestWindow::GetRewardBtn() { StartTask(REQ_getstoryquestreward()); }

engine::Task StoryQuestWindow::REQ_getstoryquestreward() {
    if (Main::m_PHPServerLayer == nullptr || m_pCurSQT == nullptr) co_return;
    // The hold is a local of the coroutine and so lives across the co_await below, until the send
    // has ended. A refused hold ends the task without sending.
    SendGuard::Hold hold = m_Guard.TryHold(SendGuard::Intent("getstoryquestreward", m_pCurSQT->m_Index));
    if (!hold) co_return;
    PHPServerLayer::Request request;
    request.command = "getstoryquestreward";
    // The index is copied into the lambda because m_pCurSQT may point to another chapter by the
    // time the keys are written.
    request.keys = [this, index = m_pCurSQT->m_Index](RequestDictionary& dictionary) {
        // The next answer dispatched is this request's.
        m_PostedSQTIndex = index;
        dictionary.Add("SQTIndex", index);
    };
    engine::Task sending = Main::m_PHPServerLayer->SendRequest(std::move(request));
    co_await std::move(sending);
}

std::string StoryQuestWindow::RES_getstoryquestreward(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") PlainMessage("");
    if (_Result != "1") return _Result;
    AnswerRecords records = AnswerRecords::Parse(_text);
    struct Reward {
        std::int64_t gold, keys, tickets, jewels;
        int chapter;
    };
    // Rewards are gathered here before anything is applied, so a bad record late in the answer
    // cannot leave the counters half updated.
    std::vector<Reward> rewards;
    for (AnswerRecord& record : records) {
        if (!record.Require(6)) break;
        Reward reward{record.Long(1), record.Long(2), record.Long(3), record.Long(4), record.Int(5)};
        if (record.failed()) break;
        rewards.push_back(reward);
    }
    // The sizes differ only when the loop broke off: with two records and a bad second one, 1 != 2
    // refuses both.
    if (rewards.size() != records.size()) {
        runtime().log().Warning("answer getstoryquestreward refused: " + records.firstError());
        PlainMessage("");
        return "0";
    }
    UserData* user = Main::m_UserData;
    for (const Reward& reward : rewards) {
        if (user != nullptr) {
            SetCounter(user->m_GoldController, reward.gold);
            SetCounter(user->m_PasswordChestController, reward.keys);
            SetCounter(user->m_RaidTicketController, reward.tickets);
            SetCounter(user->m_JewelController, reward.jewels);
        }
        if (Main::m_StoryQuestLobbyWindow != nullptr) Main::m_StoryQuestLobbyWindow->SetServerLastGetSQTIndex(reward.chapter);
    }
    // The popup closes when it shows the chapter rewarded: another chapter
    // opened meanwhile stays open for its own answer.
    if (m_pCurSQT != nullptr && m_pCurSQT->m_Index == m_PostedSQTIndex) CloseWindow();
    PlainMessage(NumberedMessage::Text(kRewardedMessage));
    // Comes after the loop, so the lobby window redraws with the new last rewarded chapter already
    // set.
    if (Main::m_StoryQuestLobbyWindow != nullptr) Main::m_StoryQuestLobbyWindow->UpdateWindow();
    return _Result;
}

}  // namespace game
