/*
 * Shows one area's stages in ten rows, starts a battle from a tapped row and claims the area's
 * clear reward. BuildWidgets registers the widgets under fixed ids and OnInitGUI finds them by the
 * same ids. OpenWindow sets the current area, and UpdateList fills the rows and decides
 * m_RewardGetAble, which ClickGetClearReward checks before it sends the request. The answer
 * handler stores the new state and reopens the window on the same area, which refreshes the rows
 * and the reward button.
 */
#include "stage/StageListWindow.h"

#include <vector>

#include "core/AnswerRecords.h"
#include "core/LobbyWindowManager.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "core/PHPServerLayer.h"
#include "items/EquipWindow.h"
#include "core/WindowWidgets.h"
#include "data/GameTableManager.h"
#include "data/StageRows.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/Runtime.h"
#include "stage/Stage.h"
#include "stage/StageListSlot.h"
#include "stage/WorldMapWindow.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "ui/MessageBoxManager.h"
#include "ui/OptionWindow.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace game {

namespace {

void PlainMessage(const std::string& text) {
    if (Main::m_MessageBoxManager != nullptr) Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage, text);
}

void ShowDiffRoot(bool shown) {
    if (Main::m_WorldMapWindow != nullptr && Main::m_WorldMapWindow->m_DiffRoot != nullptr)
        Main::m_WorldMapWindow->m_DiffRoot->SetActive(shown);
}

}  // namespace

engine::SceneObject* StageListWindow::BuildWidgets(engine::SceneObject& windowObject) {
    using W = WindowWidgets;
    engine::SceneObject* panel = W::AnimatedPanel(windowObject, "StageListPanel", kPanelId);
    W::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
    W::Widget<widgets::Label>(*panel, "AreaNameLabel", kAreaNameLabelId);
    W::Widget<widgets::Label>(*panel, "DifficultyLabel", kDifficultyLabelId);
    W::Widget<widgets::Label>(*panel, "StageClearStateLabel", kStageClearStateLabelId);
    // Button and ruby label hang under one root, so OpenWindow hides or shows both by switching
    // that object.
    engine::SceneObject* reward = W::Element(*panel, "GetRewardRoot", kGetRewardBtnObjId);
    W::Widget<widgets::Button>(*reward, "GetRewardBtn", kGetRewardButtonId);
    W::Widget<widgets::Label>(*reward, "StageClearGetRubyLabel", kClearRubyLabelId);
    // Row i gets id 9310 + i, up to 9319; OnInitGUI uses the same sum, so the two loops must
    // change together.
    for (int i = 0; i < kSlotCount; ++i) StageListSlot::BuildWidgets(*W::Element(*panel, "StageListSlot", kFirstSlotId + i));
    return panel;
}

void StageListWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    m_AreaNameLabel = ids->FindInID<widgets::Label>(kAreaNameLabelId);
    m_DifficultyLabel = ids->FindInID<widgets::Label>(kDifficultyLabelId);
    m_StageClearState = ids->FindInID<widgets::Label>(kStageClearStateLabelId);
    m_GetRewardBtnObj = ids->FindObjectInID(kGetRewardBtnObjId);
    m_StageClearGetRubyLabel = ids->FindInID<widgets::Label>(kClearRubyLabelId);
    for (int i = 0; i < kSlotCount; ++i) m_SlotList[static_cast<std::size_t>(i)] = ids->FindInID<StageListSlot>(kFirstSlotId + i);
    // The handlers are given by name, so renaming a method means changing its string here.
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
    ids->SetButtonEvent(kGetRewardButtonId, &gameObject(), "ClickGetClearReward");
}

void StageListWindow::OpenWindow(WorldMapTable* _pWMT) {
    // Null keeps the last area; RES_getstageclearruby relies on this to redraw after a reward.
    if (_pWMT != nullptr) m_pCurWMT = _pWMT;
    if (m_pCurWMT == nullptr) return;
    UpdateList();
    WindowBase::OpenWindow();
    const int language = CommonFuctions::SelectedLanguageIndex();
    if (m_AreaNameLabel) m_AreaNameLabel->SetText(text::Format("{0}", InLanguage(m_pCurWMT->m_Name, language)));
    if (m_DifficultyLabel)
        m_DifficultyLabel->SetText(text::Format("Lv. {0}~{1}", m_pCurWMT->m_EnterMinLevel, m_pCurWMT->m_EnterMaxLevel));
    if (Main::m_LobbyWindowManager != nullptr) Main::m_LobbyWindowManager->ShowGoldPanel(true);
    ShowDiffRoot(false);
    const GameTableManager* tables = Main::m_GameTableManager;
    const int area = m_pCurWMT->m_Index;
    // A missing table or an area outside the state array counts as 1, which keeps the reward
    // button hidden.
    const int mineState = tables != nullptr && area >= 0 && area < GameTableManager::kStageMineStateCount
                              ? tables->m_StageMineState[static_cast<std::size_t>(area)]
                              : 1;
    // Only the area's state decides whether the button shows; whether all ten stages are cleared
    // is checked on the click.
    if (m_GetRewardBtnObj != nullptr) m_GetRewardBtnObj->SetActive(mineState <= 0);
    if (Main::m_OptionWindow != nullptr) Main::m_OptionWindow->ShowTutorialTalk(TutorialType::STAGELIST, false);
}

void StageListWindow::UpdateList() {
    GameTableManager* tables = Main::m_GameTableManager;
    if (tables == nullptr || m_pCurWMT == nullptr) return;
    const int maxClear = Main::m_UserData ? Main::m_UserData->m_UserInfo.m_iMaxClearStageIndex : 0;
    std::size_t next = 0;
    int cleared = 0;
    for (auto& row : tables->m_SST) {
        if (next >= m_SlotList.size()) break;
        // The area is the floor divided by ten: area 2 takes floors 20 to 29. Empty table entries
        // are skipped.
        if (!row || row->m_Floor / 10 != m_pCurWMT->m_Index) continue;
        if (StageListSlot* slot = m_SlotList[next]) slot->SetData(&*row);
        ++next;
        if (row->m_Floor <= maxClear) ++cleared;
    }
    // With ten rows this needs all of them: in area 2, a highest clear of 24 gives 5 and no
    // reward, and 29 gives 10.
    m_RewardGetAble = cleared > 9;
    if (m_StageClearState) m_StageClearState->SetText(text::Format("스테이지클리어보상 {0}/10", cleared));
    // The shown amount grows by 100 an area: area 3 shows 3 * 100 + 2000 = 2300. The jewel value
    // stored later comes from the answer, not from this sum.
    if (m_StageClearGetRubyLabel) m_StageClearGetRubyLabel->SetText(text::Format("{0:N0}", m_pCurWMT->m_Index * 100 + 2000));
}

void StageListWindow::ClickEnterStage(StageStateTable* _SST) {
    // There is one battle: none starts while another loads or runs.
    if (_SST == nullptr || Stage::isBattleUnderway()) return;
    const ValueController* tickets = Main::m_UserData ? Main::m_UserData->m_RaidTicketController : nullptr;
    if (tickets == nullptr || !tickets->isEnoughValue(_SST->m_NeedTicketCnt)) {
        PlainMessage(NumberedMessage::Text(Stage::kNoTicketMessage));
        return;
    }
    if (!Stage::CheckEnterStageEnable(_SST)) return;
    if (Main::m_Stage == nullptr) return;
    // Set before OpenStage because m_StageType may still hold the mode of the last battle.
    Main::m_Stage->m_StageType = StageType::Normal;
    Main::m_Stage->OpenStage(_SST);
    CloseWindow();
    if (Main::m_EquipWindow != nullptr) Main::m_EquipWindow->CloseWindow();
}

void StageListWindow::CloseWindow() {
    if (Main::m_LobbyWindowManager != nullptr) Main::m_LobbyWindowManager->ShowGoldPanel(false);
    if (Main::m_WorldMapWindow != nullptr) Main::m_WorldMapWindow->SetResetFocus();
    WindowBase::CloseWindow();
    ShowDiffRoot(true);
}

void StageListWindow::ClickGetClearReward() {
    if (!m_RewardGetAble) {
        PlainMessage(kNotAllClearedText);
        return;
    }
    if (m_pCurWMT != nullptr) StartTask(REQ_getstageclearruby(m_pCurWMT->m_Index));
}

engine::Task StageListWindow::REQ_getstageclearruby(int _WMTIndex) {
    // The hold is a local of the coroutine and lasts until the awaited send has finished; a call
    // that gets none ends without sending.
    SendGuard::Hold hold = m_Guard.TryHold(SendGuard::Intent("getstageclearruby", _WMTIndex));
    if (!hold) co_return;
    if (Main::m_PHPServerLayer == nullptr) co_return;
    PHPServerLayer::Request request;
    request.command = "getstageclearruby";
    request.keys = [_WMTIndex](RequestDictionary& dictionary) { dictionary.Add("WMTIndex", _WMTIndex); };
    engine::Task sending = Main::m_PHPServerLayer->SendRequest(std::move(request));
    co_await std::move(sending);
}

std::string StageListWindow::RES_getstageclearruby(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") {
        PlainMessage("");
        return _Result;
    }
    // Any result other than "0" and "1" goes back without a message or a change.
    if (_Result != "1") return _Result;
    AnswerRecords records = AnswerRecords::Parse(_text);
    struct Reward {
        std::string mineStates;
        std::int64_t jewels = 0;
    };
    // All records are checked before the first is applied. A bad one ends the loop, so the counts
    // differ: with three records and a bad second, one reward stands against three and nothing is
    // stored.
    std::vector<Reward> rewards;
    for (AnswerRecord& record : records) {
        if (!record.Require(3)) break;
        Reward reward{record.Text(1), record.Long(2)};
        // A trial split: the numbers are thrown away, and the string itself is loaded below once
        // it is known to parse.
        std::vector<int> check;
        if (record.failed() || !GameTableManager::DotSplit(check, reward.mineStates)) break;
        rewards.push_back(std::move(reward));
    }
    if (rewards.size() != records.size()) {
        runtime().log().Warning("answer getstageclearruby refused: " + records.firstError());
        PlainMessage("");
        return "0";
    }
    for (const Reward& reward : rewards) {
        if (Main::m_GameTableManager != nullptr) Main::m_GameTableManager->LoadServerStageMineState(reward.mineStates);
        if (Main::m_UserData != nullptr && Main::m_UserData->m_JewelController != nullptr)
            Main::m_UserData->m_JewelController->SetValue(reward.jewels);
    }
    // Runs after the new mine state is loaded, since OpenWindow reads it to hide or show the
    // reward button.
    OpenWindow(nullptr);
    return _Result;
}

}  // namespace game
