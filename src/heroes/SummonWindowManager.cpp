/*
 * Lets the player choose one of five stones and start a timed or an instant summon with it. The
 * choice is m_pCurSUT; UpdateWindow derives the gold price and the instant slot from it, so a
 * click on a stone stores the row and then refreshes. Both starts check hero room and stone stock
 * before handing a request to the summon manager, and the instant one checks gold too. Automatic
 * repeats need both the toggle and m_AutoOn, which an accepted instant summon sets and Update
 * reads.
 */
#include "heroes/SummonWindowManager.h"

#include "activities/ActivityAnswer.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "core/WindowWidgets.h"
#include "data/CharacterManager.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/Runtime.h"
#include "heroes/SummonManager.h"
#include "heroes/SummonStoneSlot.h"
#include "heroes/SummoningWindowManager.h"
#include "platform/Analytics.h"
#include "text/Format.h"
#include "ui/OptionWindow.h"
#include "ui/TutorialType.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Toggle.h"
#include "widgets/Tweens.h"

namespace game {

// The ids given here are the ones OnInitGUI looks up, so the two methods have to change together.
engine::SceneObject* SummonWindowManager::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::AnimatedPanel(windowObject, "SummonPanel", kPanelId);
    WindowWidgets::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
    WindowWidgets::Element(*panel, "Focus", kFocusId);
    WindowWidgets::Widget<widgets::Button>(*panel, "StartSummonBtn", kStartButtonId);
    WindowWidgets::Widget<widgets::Label>(*panel, "InstantPrice", kInstantPriceLabelId);
    WindowWidgets::Widget<widgets::Button>(*panel, "InstantSummonBtn", kInstantButtonId);
    SummonStoneSlot::Build(*WindowWidgets::Element(*panel, "InstantStone", kInstantStoneSlotId));
    engine::SceneObject* toggle = WindowWidgets::Element(*panel, "AutoToggle", kAutoToggleId);
    toggle->AddComponent<widgets::Toggle>();
    // The toggle object is also a button so that a click can be sent on as ClickAutoSummonToggle.
    toggle->AddComponent<widgets::Button>();
    // The slots take the ids 9611 to 9615 in row order.
    for (int i = 0; i < kStoneSlots; ++i)
        SummonStoneSlot::Build(*WindowWidgets::Element(*panel, "StoneSlot", kFirstStoneSlotId + i));
    return panel;
}

void SummonWindowManager::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
    m_SummonStoneFocusObj = ids->FindObjectInID(kFocusId);
    m_StartSummonBtn = ids->FindInID<widgets::Button>(kStartButtonId);
    ids->SetButtonEvent(kStartButtonId, &gameObject(), "ClickStartSummon");
    m_NeedGoldCntLabel = ids->FindInID<widgets::Label>(kInstantPriceLabelId);
    m_InstantSummonBtn = ids->FindInID<widgets::Button>(kInstantButtonId);
    ids->SetButtonEvent(kInstantButtonId, &gameObject(), "ClickStartInstantSummon");
    m_InstantSummonStoneSlot = ids->FindInID<SummonStoneSlot>(kInstantStoneSlotId);
    m_AutoSummonToggle = ids->FindInID<widgets::Toggle>(kAutoToggleId);
    ids->SetButtonEvent(kAutoToggleId, &gameObject(), "ClickAutoSummonToggle");
    for (int i = 0; i < kStoneSlots; ++i)
        m_SummonStoneSlot[static_cast<std::size_t>(i)] = ids->FindInID<SummonStoneSlot>(kFirstStoneSlotId + i);
}

void SummonWindowManager::StopAuto() {
    if (m_AutoSummonToggle) m_AutoSummonToggle->SetValue(false);
    m_AutoOn = false;
}

void SummonWindowManager::OpenWindow() {
    // A reopened window starts with the repeat off, so no gold is spent until the player presses
    // the instant button again.
    StopAuto();
    UpdateWindow();
    if (Main::m_Analytics) Main::m_Analytics->LogScreen("Summon");
    if (Main::m_SummoningWindowManager) Main::m_SummoningWindowManager->OpenWindow();
    m_isVisible = true;
    if (m_MainPanel) m_MainPanel->BringIn();
    if (Main::m_OptionWindow) Main::m_OptionWindow->ShowTutorialTalk(TutorialType::POTAL, false);
}

void SummonWindowManager::CloseWindow() {
    if (Main::m_SummoningWindowManager) Main::m_SummoningWindowManager->CloseWindow();
    WindowBase::CloseWindow();
}

void SummonWindowManager::UpdateWindow() {
    GameTableManager* tables = Main::m_GameTableManager;
    if (tables == nullptr) return;
    for (std::size_t i = 0; i < m_SummonStoneSlot.size(); ++i) {
        // A slot past the end of the table, or at an empty entry, gets a null row.
        SummonStoneTable* row = i < tables->m_SUT.size() && tables->m_SUT[i] ? &*tables->m_SUT[i] : nullptr;
        if (m_SummonStoneSlot[i]) m_SummonStoneSlot[i]->SetData(row, -1);
    }
    // The first refresh picks the row with index 0; later ones keep the player's choice.
    if (m_pCurSUT == nullptr) m_pCurSUT = tables->Find_SUT_Table(0);
    m_iNeedGoldCnt = m_pCurSUT ? SummonManager::InstantPrice(*m_pCurSUT) : 0;
    if (m_NeedGoldCntLabel) m_NeedGoldCntLabel->SetText(text::Format("{0}", m_iNeedGoldCnt));
    if (m_InstantSummonStoneSlot) m_InstantSummonStoneSlot->SetData(m_pCurSUT, -1);
}

void SummonWindowManager::ClickSummonStone(SummonStoneSlot* slot) {
    if (slot == nullptr) return;
    m_pCurSUT = slot->m_pSUT;
    if (m_SummonStoneFocusObj)
        widgets::Tweens::MoveLocalY(*m_SummonStoneFocusObj, slot->gameObject().transform().localPosition.y, kFocusMoveSeconds)
            .SetEase(widgets::Ease::OutQuint);
    // Refreshes the price and the instant slot, which follow the new choice.
    UpdateWindow();
}

bool SummonWindowManager::HasHeroRoom() {
    const CharacterManager* heroes = Main::m_CharacterManager;
    const UserData* user = Main::m_UserData;
    if (heroes == nullptr || user == nullptr) return false;
    // The limit is strict: with a capacity of 100, 99 heroes leave room and 100 do not.
    return static_cast<std::int64_t>(heroes->m_CharInven.size()) < user->HeroCapacity();
}

void SummonWindowManager::ClickStartSummon() {
    // Room is checked before stock, so a full inventory is the message shown when both fail.
    if (!HasHeroRoom()) return ActivityAnswer::ShowPlain(NumberedMessage::Text(kCapacityMessage));
    if (m_pCurSUT == nullptr || m_pCurSUT->m_CurCnt <= 0) return ActivityAnswer::ShowPlain(NumberedMessage::Text(kNoStoneMessage));
    SummonManager* summon = Main::m_SummonManager;
    if (summon == nullptr) return;
    summon->StartTask(summon->REQ_StartSummon(m_pCurSUT->m_iIndex));
    if (Main::m_Analytics) Main::m_Analytics->LogEvent("소환", "일반소환한 소환석레벨", std::to_string(m_pCurSUT->m_iIndex + 1), 0);
}

void SummonWindowManager::ClickStartInstantSummon() { StartInstantSummon(false); }

void SummonWindowManager::StartInstantSummon(bool automatic) {
    const UserData* user = Main::m_UserData;
    int refusal = 0;
    // The first failing check decides the message; 0 means none failed. The null tests come first
    // in their conditions, so m_pCurSUT is known to be set once the refusal block is passed.
    if (!HasHeroRoom()) refusal = kCapacityMessage;
    else if (m_pCurSUT == nullptr || m_pCurSUT->m_CurCnt <= 0) refusal = kNoStoneMessage;
    else if (user == nullptr || user->m_GoldController == nullptr || !user->m_GoldController->isEnoughValue(m_iNeedGoldCnt))
        refusal = kNotEnoughGoldMessage;
    if (refusal != 0) {
        ActivityAnswer::ShowPlain(NumberedMessage::Text(refusal));
        // Without this, the repeat would show the same message again about once a second.
        StopAuto();
        return;
    }
    // A manual press sets this too; with the toggle on, it is what starts the repeats.
    m_AutoOn = true;
    SummonManager* summon = Main::m_SummonManager;
    if (summon == nullptr) return;
    const int stone = m_pCurSUT->m_iIndex;
    summon->StartTask(automatic ? summon->REQ_AutoInstantSummon(stone) : summon->REQ_InstantSummon(stone));
    if (Main::m_Analytics)
        Main::m_Analytics->LogEvent("소환", "즉시 소환한 소환석 레벨", std::to_string(m_pCurSUT->m_iIndex + 1), 0);
}

// Switching the toggle either way ends the current run; repeats resume with the next accepted
// press of the instant button.
void SummonWindowManager::ClickAutoSummonToggle() { m_AutoOn = false; }

void SummonWindowManager::ClickEndSummon() {
    if (SummonManager* summon = Main::m_SummonManager) summon->StartTask(summon->REQ_Summon());
}

void SummonWindowManager::Update() {
    if (!m_isVisible || !m_AutoOn) return;
    m_fSummonTime -= runtime().time().deltaTime;
    if (m_fSummonTime < 0 && m_AutoSummonToggle && m_AutoSummonToggle->value()) {
        // Set, not added to, so a long frame is not made up for: -0.3 becomes 1, not 0.7, and one
        // summon starts.
        m_fSummonTime = 1;
        StartInstantSummon(true);
    }
}

}  // namespace game
