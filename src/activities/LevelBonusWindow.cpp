/*
 * Draws the level bonus rows into slots, keeps the lobby badge and takes rewards from the server.
 * The state sits in the shared m_LVB rows: GetLevelBonusStateString writes m_AlreadyGet,
 * LevelRewardSlot::SetData raises m_isGetAble, and UpdateList counts from both. A slot's button
 * starts REQ_GetLevelBonus on this window, and RES_GetLevelBonus reads the answer in full before
 * it applies the grants and redraws once. New state text has to be applied before UpdateList, or
 * the slots and the badge show the old state.
 */
#include "activities/LevelBonusWindow.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "activities/ActivityAnswer.h"
#include "activities/LevelRewardSlot.h"
#include "core/AnswerRecords.h"
#include "core/LobbyFeatureWindows.h"
#include "core/Main.h"
#include "core/PHPServerLayer.h"
#include "core/SendGuard.h"
#include "core/WindowWidgets.h"
#include "data/ActivityRows.h"
#include "data/CellParsers.h"
#include "data/CharInvenData.h"
#include "data/CharacterManager.h"
#include "data/GameTableManager.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/Runtime.h"
#include "text/Format.h"
#include "text/Split.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace game {

namespace {

// One record of a "getlevelbonus" answer, read before anything is applied.
struct LevelBonusGrant {
    // A shared pointer: the inventory and the card window are handed the same hero object.
    CharacterManager::Record hero;
    std::int64_t jewelTotal = 0;
    std::string stateText;
};

}  // namespace

engine::SceneObject* LevelBonusWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::AnimatedPanel(windowObject, "LevelBonusPanel", kPanelId);
    WindowWidgets::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
    for (int i = 0; i < kSlotCount; ++i) {
        // Gives LevelRewardSlot00 to LevelRewardSlot14 with the ids 4410 to 4424; OnInitGUI finds
        // the slots by the same sum.
        const std::string name = text::Format("LevelRewardSlot{0:00}", i);
        LevelRewardSlot::Build(*WindowWidgets::Element(*panel, name.c_str(), kFirstSlotId + i));
    }
    // The lobby's button and its badge belong to the lobby screen; they live with their owner.
    engine::SceneObject* button = WindowWidgets::Element(windowObject, "LobbyLevelBonusBtn", kLobbyButtonId);
    button->AddComponent<widgets::Button>();
    engine::SceneObject* badge = WindowWidgets::Element(*button, "LobbyNoticeCntRoot", kLobbyNoticeRootId);
    WindowWidgets::Widget<widgets::Label>(*badge, "LobbyNoticeCntLabel", kLobbyNoticeLabelId);
    return panel;
}

void LevelBonusWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
    ids->SetButtonEvent(kLobbyButtonId, &gameObject(), "ClickLobbyLevelBonusBtn");
    m_LobbyNoticeCntLabel = ids->FindInID<widgets::Label>(kLobbyNoticeLabelId);
    m_LobbyNoticeCntLabelRoot = ids->FindObjectInID(kLobbyNoticeRootId);
    for (int i = 0; i < kSlotCount; ++i) m_SlotList[i] = ids->FindInID<LevelRewardSlot>(kFirstSlotId + i);
}

void LevelBonusWindow::ClickLobbyLevelBonusBtn() { OpenWindow(); }

void LevelBonusWindow::OpenWindow() {
    // Drawn before the panel comes in, so that it appears with the current rows.
    UpdateList();
    if (m_MainPanel) m_MainPanel->BringIn();
    m_isVisible = true;
}

// Rows and slots are paired by position, and the loop stops at the shorter of the two; a row
// beyond the fifteenth is neither drawn nor counted. It also runs after an answer, so the badge
// changes without the window being reopened.
void LevelBonusWindow::UpdateList() {
    if (Main::m_GameTableManager == nullptr) return;
    auto& rows = Main::m_GameTableManager->m_LVB;
    int reachable = 0;
    for (std::size_t i = 0; i < rows.size() && i < m_SlotList.size(); ++i) {
        // An empty row leaves its slot as it was and adds nothing to the badge.
        if (!rows[i]) continue;
        // This has to precede the count below, because SetData is what raises m_isGetAble; a row
        // that has just come within reach is then counted in the same pass. The slot keeps the
        // address of the row inside the table, so the rows must stay in place while slots point at
        // them.
        if (m_SlotList[i]) m_SlotList[i]->SetData(&rows[i].value());
        if (rows[i]->m_isGetAble && !rows[i]->m_AlreadyGet) ++reachable;
    }
    if (m_LobbyNoticeCntLabel) m_LobbyNoticeCntLabel->SetText(text::Format("{0}", reachable));
}

void LevelBonusWindow::GetLevelBonusStateString(const std::string& _LevelBonusState) {
    if (Main::m_GameTableManager == nullptr) return;
    // The pieces are views into _LevelBonusState and are valid no longer than that string.
    const std::vector<std::string_view> entries = text::SplitViews(_LevelBonusState, ',');
    auto& rows = Main::m_GameTableManager->m_LVB;
    // A position the text does not reach counts as not taken.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Example: "1,0,1" over five rows marks rows 0 and 2 taken and rows 1, 3 and 4 not taken.
        // An empty row still uses up its position, so later rows keep their own piece.
        if (rows[i]) rows[i]->m_AlreadyGet = i < entries.size() && entries[i] == "1";
    }
}

engine::Task LevelBonusWindow::REQ_GetLevelBonus(int _LVBIndex) {
    SendGuard::Hold hold = m_SendGuard.TryHold(SendGuard::Intent("getlevelbonus", _LVBIndex));
    if (!hold) co_return;  // this row's reward is under way; another row's waits at the gate
    if (Main::m_PHPServerLayer == nullptr) co_return;
    PHPServerLayer::Request request;
    request.command = "getlevelbonus";
    // The index is captured by value, so the callback does not depend on this coroutine's
    // parameter.
    request.keys = [_LVBIndex](RequestDictionary& dictionary) { dictionary.Add("LVBIndex", _LVBIndex); };
    co_await Main::m_PHPServerLayer->SendRequest(std::move(request));
}

std::string LevelBonusWindow::RES_GetLevelBonus(const std::string& _Result, const std::string& _text) {
    if (!ActivityAnswer::Accepted(_Result)) return _Result;

    std::string reason;
    // A grant reads only when its option list (field 6) is a number list too,
    // and a hero it grants is a hero of the tables with a grade of 1 to 7.
    const auto readGrant = [](AnswerRecord& record, LevelBonusGrant& grant) {
        // A new object per record, so two grants in one answer never share a hero.
        grant.hero = std::make_shared<CharInvenData>();
        CharInvenData& hero = *grant.hero;
        hero.m_CharIndex = record.Int(1);
        hero.m_UniqueIndex = record.Int(2);
        hero.m_CurGrade = record.Int(3);
        // A hero index of -1 marks a grant without a hero; it passes without the table and grade
        // checks.
        const bool noHero = hero.m_CharIndex == -1;
        // Without a loaded table manager the index cannot be looked up and passes, but the grade
        // is still checked: a hero of grade 8 is refused either way.
        const bool knownHero = noHero || ((Main::m_GameTableManager == nullptr ||
                                           Main::m_GameTableManager->Find_CHT_Table(hero.m_CharIndex) != nullptr) &&
                                          hero.m_CurGrade >= kMinHeroGrade && hero.m_CurGrade <= kMaxHeroGrade);
        hero.m_CurExp = 0;
        grant.jewelTotal = record.Long(4);
        grant.stateText = std::string(record.Text(5));
        std::vector<int> options;
        const bool optionsRead = CellParsers::DotSplit(options, std::string(record.Text(6)));
        // Bounded on both sides: surplus options are dropped, and a short list leaves the
        // remaining buff values as they were constructed.
        for (std::size_t k = 0; k < options.size() && k < hero.m_BuffValue.size(); ++k) hero.m_BuffValue[k] = options[k];
        hero.m_SkillIndexi = record.Int(7);
        return optionsRead && knownHero;
    };
    auto grants = ActivityAnswer::ReadRecords<LevelBonusGrant>(_text, readGrant, &reason);
    if (!grants) {
        // The general reason is swapped for one that names the checks in readGrant. The comparison
        // is by exact text, so it depends on the wording ReadRecords uses.
        if (reason == "a value is out of range") reason = "field 6 is not a number list, or the hero is unknown";
        runtime().log().Warning("answer getlevelbonus refused: " + reason);
        return ActivityAnswer::Damaged();
    }

    UserData* user = Main::m_UserData;
    CharacterManager* heroes = Main::m_CharacterManager;
    for (LevelBonusGrant& grant : *grants) {
        // The answer carries the new total, not an increase, so it replaces the balance; with
        // several grants the last total stands.
        if (user && user->m_JewelController) user->m_JewelController->SetValue(grant.jewelTotal);
        GetLevelBonusStateString(grant.stateText);
        // The jewel total and the taken flags above are applied for a grant without a hero too;
        // just the hero steps are skipped.
        if (grant.hero->m_CharIndex == -1) continue;
        if (heroes) {
            // The album and the inventory are updated before the card window opens on the hero.
            heroes->UpdateCharAlbum(grant.hero->m_CharIndex);
            heroes->AddInvenChar(grant.hero);
        }
        if (Main::m_CharCardWindow != nullptr) Main::m_CharCardWindow->OpenWindow(grant.hero, true, false);
    }
    // One redraw after the loop, when the flags are final: it hides the slot of a row now taken
    // and lowers the badge.
    UpdateList();
    return _Result;
}

}  // namespace game
