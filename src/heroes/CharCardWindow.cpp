/*
 * Runs the popup that shows one hero, from building its widgets to closing it. BuildWidgets gives
 * each widget a numeric id and OnInitGUI finds it again by that id, so the two must stay in step.
 * OpenWindow hands the record to the info slot, and OpenForResult adds a countdown after which
 * CloseWindow opens a result window in the card's place. The representative-hero button sends its
 * request through a guard, and the answer is written to the user data before the lobby is
 * refreshed.
 */
#include "heroes/CharCardWindow.h"

#include <optional>
#include <vector>

#include "activities/ActivityAnswer.h"
#include "core/LobbyWindowManager.h"
#include "core/Main.h"
#include "core/PHPServerLayer.h"
#include "core/WindowWidgets.h"
#include "data/UserData.h"
#include "engine/Runtime.h"
#include "heroes/CharCardInfoSlot.h"
#include "heroes/CharEnchantWindow.h"
#include "heroes/SpecialSummonWindow.h"
#include "stage/StageResultWindow.h"
#include "ui/SFXManager.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"

namespace game {

engine::SceneObject* CharCardWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::AnimatedPanel(windowObject, "CharCardPanel", kPanelId);
    WindowWidgets::Widget<widgets::Button>(*panel, "Card", kCardButtonId);
    CharCardInfoSlot::Build(*WindowWidgets::Element(*panel, "CharCardInfoSlot", kInfoSlotId));
    WindowWidgets::Widget<widgets::Button>(*panel, "EnchantBtn", kEnchantButtonId);
    // Starts switched off; OpenWindow sets its state anew on each opening.
    WindowWidgets::Element(*panel, "BitEffect", kBitEffectId)->SetActive(false);
    WindowWidgets::Widget<widgets::Button>(*panel, "MasterCharBtn", kMasterCharButtonId);
    return panel;
}

// Without the id manager the widget pointers stay null, which the opening and closing code checks
// for before using them.
void CharCardWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    m_CharCardInfoSlot = ids->FindInID<CharCardInfoSlot>(kInfoSlotId);
    ids->SetButtonEvent(kCardButtonId, &gameObject(), "ClickCard");
    ids->SetButtonEvent(kEnchantButtonId, &gameObject(), "ClickEnchantBtn");
    m_BitEffectRoot = ids->FindObjectInID(kBitEffectId);
    m_MasterCharBtn = ids->FindInID<widgets::Button>(kMasterCharButtonId);
    ids->SetButtonEvent(kMasterCharButtonId, &gameObject(), "ClickMasterChar");
}

// The effect and its sound are handled before the hero is looked at. A null hero still replaces
// the stored one, but nothing is filled and the panel is not brought in.
void CharCardWindow::OpenWindow(std::shared_ptr<CharInvenData> hero, bool showBitEffect, bool showStory) {
    if (m_BitEffectRoot) m_BitEffectRoot->SetActive(showBitEffect);
    if (showBitEffect && Main::m_SFXManager) Main::m_SFXManager->PlaySound("cardopen", false, 1);
    m_pCurCharInvenData = std::move(hero);
    if (m_pCurCharInvenData == nullptr) return;
    if (m_CharCardInfoSlot) {
        m_CharCardInfoSlot->SetData(m_pCurCharInvenData);
        // Has to follow SetData, which switches back to the stat page.
        if (showStory) m_CharCardInfoSlot->ShowStory();
    }
    if (m_MainPanel) m_MainPanel->BringIn();
    m_isVisible = true;
}

// The result state is set after OpenWindow and does not depend on the hero: even with a null hero
// the countdown leads on to the result window.
void CharCardWindow::OpenForResult(std::shared_ptr<CharInvenData> hero, WindowBase& resultWindow) {
    OpenWindow(std::move(hero), true, false);
    m_ResultOpen = true;
    fCloseTime = kResultCloseSeconds;
    m_ResultWindow = &resultWindow;
}

// Serves both the tap and the countdown. The flag and the stored window are cleared before the
// result window opens, so one award opens it once and a later ordinary close does not. Without a
// stored window the stage result window is used.
void CharCardWindow::CloseWindow() {
    if (m_CharCardInfoSlot) m_CharCardInfoSlot->CloseWindow();
    WindowBase::CloseWindow();
    if (!m_ResultOpen) return;
    m_ResultOpen = false;
    WindowBase* result = m_ResultWindow != nullptr ? m_ResultWindow : Main::m_StageResultWindow;
    m_ResultWindow = nullptr;
    if (result != nullptr) result->OpenWindow();
}

// The time runs down on every update but counts only while a result is pending; OpenForResult sets
// it back to 3 seconds. With 0.02 s left, a frame of 0.03 s takes it below zero and closes the
// card.
void CharCardWindow::Update() {
    fCloseTime -= runtime().time().deltaTime;
    if (m_ResultOpen && fCloseTime < 0) CloseWindow();
}

// A tap also stops automatic summoning, which the timed close does not do.
void CharCardWindow::ClickCard() {
    if (SpecialSummonWindow* special = Main::m_SpecialSummonWindow) special->StopAutoSummon();
    CloseWindow();
}

void CharCardWindow::ClickEnchantBtn() {
    // Holds its own reference to the hero across CloseWindow, then passes it to the enchant
    // window.
    std::shared_ptr<CharInvenData> hero = m_pCurCharInvenData;
    CloseWindow();
    if (Main::m_CharEnchantWindow && hero) Main::m_CharEnchantWindow->OpenWindow(hero);
}

void CharCardWindow::ClickMasterChar() { StartTask(REQ_setmasterchar()); }

// Without a hero an empty task is returned and nothing is sent. The hero index also serves as the
// text that tells one choice from another in the guard.
engine::Task CharCardWindow::REQ_setmasterchar() {
    if (m_pCurCharInvenData == nullptr) return engine::Task();
    // The representative hero is a state of the player: a tap on another
    // hero's card while one is in flight is sent after its answer.
    const int heroIndex = m_pCurCharInvenData->m_CharIndex;
    // Captures the index by value, so a request sent later still names the hero that was tapped,
    // even if the card shows another by then.
    SendGuard::MakeRequest send = [heroIndex] { return SendMasterChar(heroIndex); };
    return m_Guard.SendNewest(SendGuard::Intent("setmasterchar"), std::to_string(heroIndex), std::move(send));
}

// Static, with the index as a by-value parameter, so the coroutine does not depend on the window
// while it is suspended.
engine::Task CharCardWindow::SendMasterChar(int heroIndex) {
    if (Main::m_PHPServerLayer == nullptr) co_return;
    PHPServerLayer::Request request;
    request.command = "setmasterchar";
    request.keys = [heroIndex](RequestDictionary& keys) { keys.Add("CharIndex", heroIndex); };
    engine::Task send = Main::m_PHPServerLayer->SendRequest(std::move(request));
    co_await std::move(send);
}

// Returns the result code unchanged in every case; only "1" leads to any change. If the records do
// not read, a warning is logged and the user data keeps its old hero.
std::string CharCardWindow::RES_setmasterchar(const std::string& _Result, const std::string& _text) {
    if (_Result != "1") return _Result;
    const std::optional<std::vector<int>> heroes =
        ActivityAnswer::ReadRecords<int>(_text, [](AnswerRecord& record, int& heroIndex) {
            // The hero index is taken from field 1 of the record.
            heroIndex = record.Int(1);
            return true;
        });
    if (!heroes) {
        runtime().log().Warning("answer setmasterchar refused: a record does not read");
        return _Result;
    }
    // Each record overwrites the same field, so with several the last one stands, and an empty
    // list changes nothing. The lobby is refreshed after the write so that it can pick up the new
    // value.
    for (int heroIndex : *heroes) {
        if (Main::m_UserData) Main::m_UserData->m_UserInfo.m_CurExpCharTableIndex = heroIndex;
        if (Main::m_LobbyWindowManager) Main::m_LobbyWindowManager->UpdateUserInfo();
    }
    return _Result;
}

}  // namespace game
