#include "stage/DayDungeonResultWindow.h"

#include <memory>
#include <vector>

#include "core/AnswerRecords.h"
#include "core/Lobby.h"
#include "core/LobbyWindowManager.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "core/WindowWidgets.h"
#include "data/CharInvenData.h"
#include "data/CharacterManager.h"
#include "data/StageRows.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/Runtime.h"
#include "heroes/CharCardWindow.h"
#include "heroes/SummonStoneManager.h"
#include "heroes/SummonStoneSlot.h"
#include "items/MaterialItemManager.h"
#include "stage/DayDungeonEnterBtn.h"
#include "stage/InGameCharStat.h"
#include "stage/ServerStageStartInfo.h"
#include "stage/Stage.h"
#include "stage/StageListWindow.h"
#include "stage/StageRunResult.h"
#include "stage/WorldMapWindow.h"
#include "text/Format.h"
#include "ui/ItemSlot.h"
#include "ui/MessageBoxManager.h"
#include "ui/SFXManager.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/Tweens.h"

namespace game {

namespace {

void PlainMessage(const std::string& text) {
    if (Main::m_MessageBoxManager != nullptr) Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage, text);
}

struct DayClear {
    std::int64_t gold = 0;
    int startCnt = 0;
    int maxClear = 0;
    std::string stones;
    std::shared_ptr<CharInvenData> hero;
};

}  // namespace

engine::SceneObject* DayDungeonResultWindow::BuildWidgets(engine::SceneObject& windowObject) {
    using W = WindowWidgets;
    engine::SceneObject* panel = W::AnimatedPanel(windowObject, "DayDungeonResultPanel", kPanelId);
    W::Element(*panel, "SuccessRoot", kSuccessRootId);
    W::Element(*panel, "FailRoot", kFailRootId);
    for (int i = 0; i < 4; ++i) InGameCharStat::Build(*W::Element(*panel, "InGameCharStat", kFirstCharStatId + i), false);
    W::Widget<widgets::Label>(*panel, "StageName_VicLabel", kStageNameVicLabelId);
    W::Widget<widgets::Label>(*panel, "StageName_LoseLabel", kStageNameLoseLabelId);
    for (int k = 0; k < 4; ++k)
        ItemSlot::BuildWidgets(*W::Element(*panel, "ResultObtainItemSlot", kFirstObtainItemSlotId + k), false, false);
    W::Widget<widgets::Label>(*panel, "ObtainedCoinLabel", kObtainedCoinLabelId);
    W::Widget<widgets::Button>(*panel, "RetryBtn", kRetryButtonId);
    W::Widget<widgets::Button>(*panel, "StageListBtn", kStageListButtonId);
    W::Widget<widgets::Button>(*panel, "LobbyBtn", kLobbyButtonId);
    SummonStoneSlot::Build(*W::Element(*panel, "DropSummonStoneSlot", kDropSummonStoneSlotId));
    W::Widget<widgets::Sprite>(*panel, "ObtainGoldBG", kObtainGoldBGId);
    return panel;
}

void DayDungeonResultWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    m_SuccessRoot = ids->FindObjectInID(kSuccessRootId);
    m_FailRoot = ids->FindObjectInID(kFailRootId);
    m_StageName_VicLabel = ids->FindInID<widgets::Label>(kStageNameVicLabelId);
    m_StageName_LoseLabel = ids->FindInID<widgets::Label>(kStageNameLoseLabelId);
    for (int k = 0; k < 4; ++k) m_ResultObtainItemSlots[static_cast<std::size_t>(k)] = ids->FindInID<ItemSlot>(kFirstObtainItemSlotId + k);
    m_ObtainedCoinLabel = ids->FindInID<widgets::Label>(kObtainedCoinLabelId);
    for (int i = 0; i < 4; ++i) m_InGameCharStatSlots[static_cast<std::size_t>(i)] = ids->FindInID<InGameCharStat>(kFirstCharStatId + i);
    m_DropSummonStoneSlot = ids->FindInID<SummonStoneSlot>(kDropSummonStoneSlotId);
    ids->SetButtonEvent(kRetryButtonId, &gameObject(), "ClickRetryBtn");
    ids->SetButtonEvent(kStageListButtonId, &gameObject(), "ClickStageListBtn");
    ids->SetButtonEvent(kLobbyButtonId, &gameObject(), "ClickLobbyBtn");
}

std::string DayDungeonResultWindow::RES_DayDungeonClear(const std::string& _Result, const std::string& _text) {
    if (_Result != "1") {
        PlainMessage("RES_DayDungeonClear " + _Result);
        return _Result;
    }
    AnswerRecords records = AnswerRecords::Parse(_text);
    std::vector<DayClear> clears;
    for (AnswerRecord& record : records) {
        if (!record.Require(10)) break;
        DayClear clear;
        clear.gold = record.Long(1);
        clear.startCnt = record.Int(2);
        clear.maxClear = record.Int(3);
        clear.stones = record.Text(4);
        if (record.Int(5) == 1) {
            clear.hero = std::make_shared<CharInvenData>();
            clear.hero->m_CharIndex = record.Int(6);
            clear.hero->m_UniqueIndex = record.Int(7);
            clear.hero->m_CurGrade = record.Int(8);
            clear.hero->m_CurExp = record.Int(9);
        }
        if (record.failed()) break;
        clears.push_back(std::move(clear));
    }
    if (clears.size() != records.size()) {
        runtime().log().Warning("answer daydungeonclear refused: " + records.firstError());
        PlainMessage("RES_DayDungeonClear 0");
        return "0";
    }
    UserData* user = Main::m_UserData;
    for (DayClear& clear : clears) {
        if (user != nullptr) {
            if (user->m_GoldController) user->m_GoldController->SetValue(clear.gold);
            user->m_UserInfo.m_StageStartCnt = clear.startCnt;
            user->m_UserInfo.m_iMaxClearStageIndex = clear.maxClear;
            if (user->m_SummonStoneManager) user->m_SummonStoneManager->LoadStatString(clear.stones);
        }
        if (Main::m_Stage != nullptr && Main::m_Stage->m_CurStageTable != nullptr) {
            Main::m_Stage->m_CurStageTable->m_DropItemIndex[2] = kClearDropMaterial;
            Main::m_Stage->m_CurStageTable->m_DropItemIndex[3] = -1;
        }
        StageRunResult::ShowDrops(m_ResultObtainItemSlots, Stage::GetCurStageTable(), true);
        if (clear.hero != nullptr) {
            if (Main::m_CharacterManager != nullptr) Main::m_CharacterManager->AddInvenChar(clear.hero);
            // The result follows the card when it closes, as after a normal stage.
            if (Main::m_CharCardWindow != nullptr) Main::m_CharCardWindow->OpenForResult(clear.hero, *this);
        } else {
            OpenWindow();
        }
    }
    if (Main::m_SFXManager != nullptr) Main::m_SFXManager->ActiveBGM(false);
    return _Result;
}

void DayDungeonResultWindow::OpenWindow() {
    ServerStageStartInfo* counted = StageRunResult::Counted();
    if (counted == nullptr) return;
    WindowBase::OpenWindow();
    if (Main::m_LobbyWindowManager != nullptr) Main::m_LobbyWindowManager->ShowGoldPanel(true);
    StageRunResult::ApplyWinGrant();
    StageRunResult::GiveExperience();
    const StageStateTable& row = Stage::GetCurStageTable();
    StageRunResult::ShowDrops(m_ResultObtainItemSlots, row, false);
    if (Main::m_MaterialItemManager != nullptr) Main::m_MaterialItemManager->UpdateTotalMITCnt();
    if (m_ObtainedCoinLabel) m_ObtainedCoinLabel->SetText(text::Format("{0:N0}", counted->m_DropCoinCnt));
    if (m_StageName_VicLabel) m_StageName_VicLabel->SetText(text::Format("{0}", row.m_StageName));
    if (m_StageName_LoseLabel) m_StageName_LoseLabel->SetText(text::Format("{0}", row.m_StageName));
    m_isClear = counted->m_isClear;
    const bool won = m_isClear == 1;
    if (Main::m_SFXManager != nullptr) Main::m_SFXManager->PlaySound(won ? "victory_2" : "stagefail_2", false, 1);
    if (m_SuccessRoot) m_SuccessRoot->SetActive(won);
    if (m_FailRoot) m_FailRoot->SetActive(!won);
    StageRunResult::ShowGetExp(m_InGameCharStatSlots);
    Invoke("ProgressAuto", 0);
    StageRunResult::SetAutoProgress(0, 0);
    StageRunResult::SetAutoProgress(1, 0);
    StageRunResult::ShowSummonStone(m_DropSummonStoneSlot, row.m_iMonsterLevel);
    if (Vesk_IDManager* ids = Main::m_Vesk_IDManager)
        if (auto* gold = ids->FindInID<widgets::Sprite>(kObtainGoldBGId))
            gold->SetSpriteName(text::Format("box_{0}grade", StageRunResult::GoldFrameGrade(row.m_iMonsterLevel)));
}

void DayDungeonResultWindow::CloseWindow() {
    widgets::Tweens::StopAll(gameObject());
    CancelInvoke("ProgressAuto");
    WindowBase::CloseWindow();
}

void DayDungeonResultWindow::LinkStateWindow(Heron* _Unit, int _Index) {
    StageRunResult::LinkStateWindow(m_InGameCharStatSlots, _Unit, _Index);
}

void DayDungeonResultWindow::ProgressAuto() {
    // The day-of-week dungeon always replays, whichever switch is on.
    StageRunResult::StartCountdown(gameObject(), [this] {
        if (m_isVisible && (StageRunResult::AutoSwitchOn(0) || StageRunResult::AutoSwitchOn(1))) ClickRetryBtn();
    });
}

void DayDungeonResultWindow::ClickRetryBtn() {
    const ValueController* tickets = Main::m_UserData ? Main::m_UserData->m_RaidTicketController : nullptr;
    if (tickets == nullptr || !tickets->isEnoughValue(DayDungeonEnterBtn::kNeedTickets)) {
        PlainMessage(NumberedMessage::Text(DayDungeonEnterBtn::kNoTicketMessage));
        return;
    }
    Stage* stage = Main::m_Stage;
    if (stage == nullptr || !Stage::CheckEnterStageEnable(stage->m_CurStageTable)) return;
    CloseWindow();
    stage->SetState(GAMEROOMSTATE::READY);
}

void DayDungeonResultWindow::ClickStageListBtn() {
    CloseWindow();
    StageRunResult::GoToStageList();
}

void DayDungeonResultWindow::ClickLobbyBtn() {
    CloseWindow();
    StageRunResult::GoToLobby();
}

}  // namespace game
