/*
 * Shows the ranking board and fetches its entries. Opening the window starts a task that awaits
 * the score request and then the friend list, while RES_Score turns the answer's text into
 * m_ScoreData and redraws the lines. The lines are fixed widgets, made by BuildWidgets and found
 * again by id in OnInitGUI, and redrawing shows as many of them as there are entries to fill them.
 */
#include "activities/ScoreWindow.h"

#include <utility>

#include "activities/ActivityAnswer.h"
#include "activities/FailAnswer.h"
#include "activities/ScoreSlot.h"
#include "core/AnswerRecords.h"
#include "core/Main.h"
#include "core/PHPServerLayer.h"
#include "core/TypedText.h"
#include "core/WindowWidgets.h"
#include "social/FriendManager.h"
#include "text/Format.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {

engine::SceneObject* ScoreWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::AnimatedPanel(windowObject, "ScorePanel", kPanelId);
    WindowWidgets::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
    WindowWidgets::Widget<widgets::Button>(*panel, "AllTabBtn", kAllTabButtonId);
    WindowWidgets::Widget<widgets::Sprite>(*panel, "AllTabSprite", kAllTabSpriteId);
    WindowWidgets::Widget<widgets::Button>(*panel, "FaceBookTabBtn", kFaceBookTabButtonId);
    WindowWidgets::Widget<widgets::Sprite>(*panel, "FaceBookTabSprite", kFaceBookTabSpriteId);
    engine::SceneObject* all = WindowWidgets::Element(*panel, "AllTab", kAllTabContentId);
    // This tab's content is created without lines; the ranking lines go under the other tab.
    WindowWidgets::Element(*panel, "FaceBookTab", kFaceBookTabContentId);
    for (int i = 0; i < kLineCount; ++i) {
        // The two-digit format gives ScoreSlot00 to ScoreSlot15, with ids 4850 to 4865.
        const std::string name = text::Format("ScoreSlot{0:00}", i);
        ScoreSlot::Build(*WindowWidgets::Element(*all, name.c_str(), kFirstLineId + i));
    }
    return panel;
}

void ScoreWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
    ids->SetButtonEvent(kAllTabButtonId, &gameObject(), "ClickAll");
    ids->SetButtonEvent(kFaceBookTabButtonId, &gameObject(), "ClickFaceBook");
    m_TabBtnSprites = {ids->FindInID<widgets::Sprite>(kAllTabSpriteId),
                       ids->FindInID<widgets::Sprite>(kFaceBookTabSpriteId)};
    m_TabRootObjs = {ids->FindObjectInID(kAllTabContentId), ids->FindObjectInID(kFaceBookTabContentId)};
    for (int i = 0; i < kLineCount; ++i) m_ScoreSlots[i] = ids->FindInID<ScoreSlot>(kFirstLineId + i);
    // Selects the first tab. This must follow the filling of both tab arrays, because SelectTab
    // passes over null entries.
    ClickAll();
}

void ScoreWindow::Start() { UpdateWindow(); }

// The panel comes in without waiting for the answer, so entries from an earlier fetch stay visible
// until RES_Score replaces them. While a fetch is still running, opening again starts no second
// one.
void ScoreWindow::OpenWindow() {
    if (!m_SentScorePacket) StartTask(SendAndReceive_ScorePacket());
    if (m_MainPanel) m_MainPanel->BringIn();
    m_isVisible = true;
}

// Hides every line before filling, so a shorter ranking leaves no old lines behind: with 5
// entries, the last 11 lines stay hidden.
void ScoreWindow::UpdateWindow() {
    for (ScoreSlot* slot : m_ScoreSlots) {
        if (slot) slot->gameObject().SetActive(false);
    }
    // Stops at the shorter of the two: 20 entries fill 16 lines, 3 entries fill 3. The rank is the
    // position plus one, so the entries must arrive already in ranking order.
    for (std::size_t i = 0; i < m_ScoreData.size() && i < m_ScoreSlots.size(); ++i) {
        ScoreSlot* slot = m_ScoreSlots[i];
        if (slot == nullptr) continue;
        if (slot->m_RankNumLabel) slot->m_RankNumLabel->SetText(text::Format("{0}", static_cast<int>(i) + 1));
        // A player id may be typed at sign-in: its brackets show as typed, never as colour tags.
        if (slot->m_UserIDLabel)
            slot->m_UserIDLabel->SetText(text::Format("{0}", TypedText::EscapeMarkup(m_ScoreData[i].m_UserID)));
        slot->gameObject().SetActive(true);
    }
}

// Index 0 is the list of all players and 1 the social friends, matching the order of both arrays.
// The chosen tab's sprite gets depth 2 and the other -1, and just the chosen content is active.
void ScoreWindow::SelectTab(int tab) {
    for (int i = 0; i < 2; ++i) {
        if (m_TabBtnSprites[i]) m_TabBtnSprites[i]->SetDepth(i == tab ? 2 : -1);
        if (m_TabRootObjs[i]) m_TabRootObjs[i]->SetActive(i == tab);
    }
}

void ScoreWindow::ClickAll() { SelectTab(0); }

void ScoreWindow::ClickFaceBook() { SelectTab(1); }

// The flag stays set through both waits, so the friend list must also have finished before another
// opening can fetch again.
engine::Task ScoreWindow::SendAndReceive_ScorePacket() {
    m_SentScorePacket = true;
    if (Main::m_PHPServerLayer) co_await Main::m_PHPServerLayer->REQ_Score();
    if (Main::m_FriendManager) co_await Main::m_FriendManager->GetFriendServerInfo();
    m_SentScorePacket = false;
}

std::string ScoreWindow::RES_Score(const std::string& _Result, const std::string& _text) {
    if (!FailAnswer::Accepted(_Result)) return _Result;

    std::string reason;
    auto entries = ActivityAnswer::ReadRecords<ScoreData>(
        _text,
        [](AnswerRecord& record, ScoreData& entry) {
            // Fields 0 to 2 are the player id, floor and play time. The last two are stored, but
            // UpdateWindow does not show them.
            entry.m_UserID = std::string(record.Text(0));
            entry.m_FloorNum = record.Int(1);
            entry.m_PlayTime = record.Int(2);
            return true;
        },
        &reason);
    if (!entries) return FailAnswer::Damaged(*this, "score", reason);
    // The old entries are replaced only after the whole answer has been read, so a damaged one
    // leaves the board as it was.
    m_ScoreData = std::move(*entries);
    UpdateWindow();
    return _Result;
}

}  // namespace game
