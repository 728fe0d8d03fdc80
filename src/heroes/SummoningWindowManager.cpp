/*
 * Shows the time left and the skip price of the running summon and refreshes both once a second
 * while the window is open. The remaining time, price and stone grade are read from the summon
 * manager, so opening or closing the window does not touch the summon itself. OnInitGUI finds the
 * widgets and hides the summon parts, Update drives the two label methods, and RefreshNow runs
 * them at once. The skip button hands its request to the summon manager.
 */
#include "heroes/SummoningWindowManager.h"

#include "core/Main.h"
#include "core/WindowWidgets.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/Runtime.h"
#include "heroes/HeroGrowthWindow.h"
#include "heroes/SummonManager.h"
#include "platform/Analytics.h"
#include "text/Format.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {

engine::SceneObject* SummoningWindowManager::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* root = WindowWidgets::PlainPanel(windowObject, "SummoningRoot", kRootId);
    WindowWidgets::Widget<widgets::Button>(*root, "CloseBtn", kCloseButtonId);
    WindowWidgets::Widget<widgets::Sprite>(*root, "Stone", kStoneSpriteId);
    WindowWidgets::Widget<widgets::Label>(*root, "LeftTime", kLeftTimeLabelId);
    WindowWidgets::Widget<widgets::Button>(*root, "SkipBtn", kSkipButtonId);
    WindowWidgets::Widget<widgets::Label>(*root, "SkipPrice", kSkipPriceLabelId);
    WindowWidgets::Widget<widgets::Label>(*root, "StoneName", kStoneNameLabelId);
    return root;
}

// Without the id manager no widget is bound and no button event is set.
void SummoningWindowManager::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_Root = ids->FindObjectInID(kRootId);
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
    m_SummonStoneSprite = ids->FindInID<widgets::Sprite>(kStoneSpriteId);
    m_LeftTimelabel = ids->FindInID<widgets::Label>(kLeftTimeLabelId);
    m_SkipSummonBtn = ids->FindInID<widgets::Button>(kSkipButtonId);
    ids->SetButtonEvent(kSkipButtonId, &gameObject(), "ClickSkipSummon");
    m_NeedGoldCntLabel = ids->FindInID<widgets::Label>(kSkipPriceLabelId);
    m_SummonStoneNameLabel = ids->FindInID<widgets::Label>(kStoneNameLabelId);
    // Nothing of a summon shows until one runs (the summon manager shows them).
    ShowCountdown(false);
    if (m_SkipSummonBtn) m_SkipSummonBtn->gameObject().SetActive(false);
    if (m_SummonStoneSprite) SummonManager::BobStone(m_SummonStoneSprite->gameObject(), SummonManager::kWindowBobHeight);
}

void SummoningWindowManager::OpenWindow() {
    m_UpdateLeftTime = 0;  // the labels are written on the next frame
    m_isVisible = true;
    if (m_Root) m_Root->SetActive(true);
}

void SummoningWindowManager::CloseWindow() {
    if (m_Root) m_Root->SetActive(false);
    // Clearing this also stops Update, so the labels are not rewritten while hidden.
    m_isVisible = false;
}

// The stone picture is shown and hidden with the time; the skip button is switched separately.
void SummoningWindowManager::ShowCountdown(bool shown) {
    if (m_LeftTimelabel) m_LeftTimelabel->gameObject().SetActive(shown);
    if (m_SummonStoneSprite) m_SummonStoneSprite->gameObject().SetActive(shown);
}

void SummoningWindowManager::RefreshNow() {
    // A full second, so Update does not repeat the refresh right after this one.
    m_UpdateLeftTime = 1;
    UpdateLeftTimeLabel();
    UpdateNeedJewelCntLabel();
}

void SummoningWindowManager::Update() {
    if (!m_isVisible) return;
    m_UpdateLeftTime -= runtime().time().deltaTime;
    // Zero still waits: after OpenWindow sets 0, the next positive frame time takes it below and
    // refreshes.
    if (m_UpdateLeftTime >= 0) return;
    // A second added, not set: the cadence stays one second whatever the frame times.
    m_UpdateLeftTime += 1;
    UpdateLeftTimeLabel();
    UpdateNeedJewelCntLabel();
}

void SummoningWindowManager::UpdateLeftTimeLabel() {
    const SummonManager* summon = Main::m_SummonManager;
    if (m_LeftTimelabel && summon) m_LeftTimelabel->SetText(SummonManager::WindowTimeText(summon->m_LeftSummonTime));
}

void SummoningWindowManager::UpdateNeedJewelCntLabel() {
    const SummonManager* summon = Main::m_SummonManager;
    if (summon == nullptr) return;
    const int price = summon->GetNeedGoldCnt();
    if (m_NeedGoldCntLabel) m_NeedGoldCntLabel->SetText(text::Format("{0}", price));
    const UserData* user = Main::m_UserData;
    // Checked with the price just shown, so button and label agree; with no user data or gold
    // controller the button is disabled.
    HeroGrowthWindow::SetButtonEnabled(m_SkipSummonBtn,
                                       user && user->m_GoldController && user->m_GoldController->isEnoughValue(price));
}

void SummoningWindowManager::ClickSkipSummon() {
    SummonManager* summon = Main::m_SummonManager;
    if (summon == nullptr) return;
    // Logged before the request starts, with the zero-based grade raised by one.
    if (Main::m_Analytics)
        Main::m_Analytics->LogEvent("소환", "소환시간단축한 소환석레벨", std::to_string(summon->m_CurSummonStoneGrade + 1), 0);
    summon->StartTask(summon->REQ_SkipSummon());
}

}  // namespace game
