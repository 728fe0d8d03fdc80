/*
 * Runs one farm plot: it counts growth, draws the plot's state and passes taps on. SetData plants
 * or clears, and m_pCurFarmTable being null is what marks a plot as empty in the other methods.
 * Grow adds device time each frame and at intervals calls Redraw, which shows either the harvest
 * button or the time left. Taps that need a request or touch other plots go to the farm window,
 * which later calls SetData with the server's answer.
 */
#include "activities/FarmSlot.h"

#include <algorithm>

#include "activities/ActivityAnswer.h"
#include "activities/DeviceClockCounter.h"
#include "activities/FarmWindow.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "data/ActivityRows.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "data/StageRows.h"
#include "data/UserData.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "text/Clamp.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Button.h"
#include "widgets/ClickMessageSender.h"
#include "widgets/Label.h"
#include "widgets/Panel.h"
#include "widgets/Slider.h"
#include "widgets/Sprite.h"

namespace game {

namespace {

// The click message goes to target, not to the button's own parent. CancelBtn sits inside the info
// panel, yet its message must reach the plot object that carries the FarmSlot.
engine::SceneObject* AddButton(engine::SceneObject& parent, const char* name, engine::SceneObject& target,
                               const char* method) {
    engine::SceneObject* object = parent.CreateChild(name);
    object->AddComponent<widgets::Button>();
    object->AddComponent<widgets::ClickMessageSender>(&target, method);
    return object;
}

}  // namespace

void FarmSlot::BuildWidgets(engine::SceneObject& plotObject) {
    FarmSlot* slot = plotObject.GetComponent<FarmSlot>();
    widgets::Panel* panel = plotObject.AddComponent<widgets::Panel>();
    plotObject.AddComponent<widgets::Button>();
    plotObject.AddComponent<widgets::ClickMessageSender>(&plotObject, "ClickInfoBtn");
    widgets::Sprite* image = plotObject.CreateChild("PlantImage")->AddComponent<widgets::Sprite>();
    engine::SceneObject* plant = AddButton(plotObject, "SetPlantBtn", plotObject, "ClickSetPlantBtn");
    widgets::Sprite* seed = plant->CreateChild("SeedImage")->AddComponent<widgets::Sprite>();
    engine::SceneObject* complete = AddButton(plotObject, "CompleteBtn", plotObject, "ClickCompleteBtn");
    engine::SceneObject* info = plotObject.CreateChild("InfoPanel");
    widgets::Slider* bar = info->CreateChild("ProgressBar")->AddComponent<widgets::Slider>();
    widgets::Label* name = info->CreateChild("PlantName")->AddComponent<widgets::Label>();
    widgets::Label* left = info->CreateChild("PlantLeftTime")->AddComponent<widgets::Label>();
    widgets::Label* gold = info->CreateChild("RewardGoldCnt")->AddComponent<widgets::Label>();
    AddButton(*info, "CancelBtn", plotObject, "CancelBtn");
    info->SetActive(false);
    complete->SetActive(false);
    plant->SetActive(false);
    // Without a FarmSlot on the object the widgets still exist, but nothing refers to them.
    if (slot == nullptr) return;
    slot->m_MainPanel = panel;
    slot->m_PlantImageSprite = image;
    slot->m_SetPlantBtnObj = plant;
    slot->m_SetPlantSeedBtnSprite = seed;
    slot->m_CompleteBtnObj = complete;
    slot->m_InfoPanelObj = info;
    slot->m_ProgressBar = bar;
    slot->m_PlantNameLabel = name;
    slot->m_PlantLeftTimeLabel = left;
    slot->m_RewardGoldCntLabel = gold;
    // Needs m_PlantImageSprite to be set already, since ShowImage does nothing without it.
    slot->ShowImage(kLockedImage);
}

void FarmSlot::Start() {
    // Plots lower on the screen draw above those higher up.
    const int y = static_cast<int>(gameObject().transform().localPosition.y);
    // A plot at y 400 gets depth 21 and one at y -80 gets 480 / 24 + 21 = 41. The division is
    // whole, so plots less than 24 units apart can share a depth.
    if (m_MainPanel) m_MainPanel->SetDepth((400 - y) / 24 + 21);
}

void FarmSlot::Grow(float frameSeconds, bool windowVisible) {
    if (m_pCurFarmTable == nullptr) return;
    DeviceClockCounter::Advance(m_PlatingTime, m_LastCheckTime, runtime().clock().LocalNow());
    // The test order matters: with the window closed RedrawDue is not called, so the countdown
    // stands still while growth goes on.
    if (windowVisible && DeviceClockCounter::RedrawDue(m_fUpdateTime, frameSeconds, 1.0f)) Redraw();
}

void FarmSlot::Redraw() {
    if (isComplte()) {
        if (m_CompleteBtnObj) m_CompleteBtnObj->SetActive(true);
        // The row can be used without a check here because isComplte is false for an empty plot.
        ShowImage(m_pCurFarmTable->StepImages[kRipeStep]);
        CloseInfoWindow();
    } else {
        if (m_CompleteBtnObj) m_CompleteBtnObj->SetActive(false);
        UpdateLeftTimeLabel();
    }
}

bool FarmSlot::isComplte() const {
    // The need is in minutes and growth in seconds: a need of 30 is reached at 1800.
    return m_pCurFarmTable != nullptr && m_PlatingTime >= m_pCurFarmTable->PlantNeedMin * 60.0;
}

void FarmSlot::UpdateLeftTimeLabel() {
    if (m_pCurFarmTable == nullptr) return;
    const double need = m_pCurFarmTable->PlantNeedMin * 60.0;
    const int s = text::ClampToInt(need - m_PlatingTime);
    // 3725 seconds give 1 hour, 62 - 60 = 2 minutes and 5 seconds, shown as "01 : 02 : 05".
    const int hours = s / 3600;
    if (m_PlantLeftTimeLabel)
        m_PlantLeftTimeLabel->SetText(text::Format("{0:00} : {1:00} : {2:00}", hours, s / 60 - hours * 60, s % 60));
    // Clamped before it becomes a float: a growth far outside the need has no float.
    const float progress = need > 0 ? static_cast<float>(std::clamp(m_PlatingTime / need, 0.0, 1.0)) : 1.0f;
    if (m_ProgressBar) m_ProgressBar->SetValue(progress);
    const float shown = m_ProgressBar ? m_ProgressBar->value() : std::clamp(progress, 0.0f, 1.0f);
    // Each third of the bar is one picture: 0.5 gives step 1, 0.7 gives step 2, and a full bar
    // gives 3, the ripe one. The minimum keeps the index within the pictures.
    const int step = std::min(static_cast<int>(shown * 3), kRipeStep);
    // The picture is set only on a change of step, not on each redraw.
    if (step != m_iOldImageStep) {
        ShowImage(m_pCurFarmTable->StepImages[step]);
        m_iOldImageStep = step;
    }
}

void FarmSlot::SetData(int _PlantIndex, double _PlatingTime, int _GetGoldPrice) {
    // An index without a farm row is treated like -1 and empties the plot.
    FarmTable* row = _PlantIndex == -1 || !Main::m_GameTableManager ? nullptr
                                                                     : Main::m_GameTableManager->Find_FAT_Table(_PlantIndex);
    if (row == nullptr) {
        m_pCurFarmTable = nullptr;
        // No step equals -1, so the record of the last plant's picture cannot match a later one.
        m_iOldImageStep = -1;
        ShowImage(m_isLock ? kLockedImage : kEmptyImage);
        if (m_SetPlantBtnObj) m_SetPlantBtnObj->SetActive(!m_isLock);
        if (m_CompleteBtnObj) m_CompleteBtnObj->SetActive(false);
        CloseInfoWindow();
        return;
    }
    // The clock mark must restart together with the seconds. With an old mark, the next Grow would
    // add the time since that mark on top of the growth just given.
    m_LastCheckTime = runtime().clock().LocalNow();
    m_pCurFarmTable = row;
    m_PlatingTime = _PlatingTime;
    // The step shown is step 0, so the next redraw changes it when needed.
    m_iOldImageStep = 0;
    ShowImage(row->StepImages[0]);
    if (m_SetPlantBtnObj) m_SetPlantBtnObj->SetActive(false);
    // The harvest button stays hidden even if the given growth is already enough; the next Redraw
    // brings it up.
    if (m_CompleteBtnObj) m_CompleteBtnObj->SetActive(false);
    if (m_ProgressBar) m_ProgressBar->SetValue(0);
    if (m_PlantNameLabel) m_PlantNameLabel->SetText(text::Format("{0}", InLanguage(row->PlantName, CommonFuctions::SelectedLanguageIndex())));
    if (m_RewardGoldCntLabel)
        m_RewardGoldCntLabel->SetText(text::Format("{0}", static_cast<long long>(_GetGoldPrice) * 2));
}

void FarmSlot::LockUpdate() {
    if (m_pCurFarmTable != nullptr) return;
    ShowImage(m_isLock ? kLockedImage : kEmptyImage);
    if (m_SetPlantBtnObj) m_SetPlantBtnObj->SetActive(!m_isLock);
}

void FarmSlot::UpdateSetSeed(const MaterialItemTable* _CurSeed) {
    if (m_SetPlantSeedBtnSprite == nullptr) return;
    if (_CurSeed) m_SetPlantSeedBtnSprite->SetSpriteName(_CurSeed->m_ItemImageFileName);
    m_SetPlantSeedBtnSprite->gameObject().SetActive(_CurSeed != nullptr);
}

void FarmSlot::OpenInfoWindow() {
    if (m_InfoPanelObj) m_InfoPanelObj->SetActive(true);
    m_isShowInfoPanel = true;
    // A countdown of 0 makes the next Grow with the window visible redraw at once, so the panel
    // does not show old values for up to a second.
    m_fUpdateTime = 0;
}

void FarmSlot::CloseInfoWindow() {
    if (m_InfoPanelObj) m_InfoPanelObj->SetActive(false);
    m_isShowInfoPanel = false;
}

// A locked plot names the stage that opens it, or stays silent if that stage has no row. A planted
// one asks the window to open its panel, because the window also closes the others. An open, empty
// plot does nothing.
void FarmSlot::ClickInfoBtn() {
    if (m_isLock) {
        StageStateTable* stage =
            Main::m_GameTableManager ? Main::m_GameTableManager->Find_SST_Table(FarmUnLockStageIndex) : nullptr;
        if (stage)
            ActivityAnswer::ShowPlain(
                text::Format(NumberedMessage::Text(kLockedMessage), stage->m_iMonsterLevel, stage->m_StageName));
        return;
    }
    if (m_pCurFarmTable && Main::m_FarmWindow) Main::m_FarmWindow->ClickFarmInfoBtn(this);
}

void FarmSlot::ClickSetPlantBtn() {
    if (Main::m_FarmWindow) Main::m_FarmWindow->ClickSetPlantBtn(this);
}

void FarmSlot::ClickCompleteBtn() {
    if (Main::m_FarmWindow) Main::m_FarmWindow->ClickCompleteBtn(this);
}

void FarmSlot::CancelBtn() {
    MessageBoxManager* box = Main::m_MessageBoxManager;
    if (box == nullptr || m_pCurFarmTable == nullptr) return;
    // Nothing is cancelled yet. The plot is noted before the question is queued, so that the
    // message box knows which one it is about.
    box->m_DeleteFarmSlot = this;
    box->Add_Message(GameMessageType::DeleteFarmSlot,
                     text::Format(NumberedMessage::Text(kCancelMessage), InLanguage(m_pCurFarmTable->PlantName, CommonFuctions::SelectedLanguageIndex())));
}

void FarmSlot::ShowImage(const std::string& name) {
    if (m_PlantImageSprite == nullptr) return;
    m_PlantImageSprite->SetSpriteName(name);
    m_PlantImageSprite->MakePixelPerfect();
}

}  // namespace game
