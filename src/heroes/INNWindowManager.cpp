/*
 * Runs the inn window: it builds and binds the widgets, lists the owned heroes sorted and
 * filtered, edits the party and decks, and sends saves, locks and slot purchases to the server. A
 * tap on a row or card sets the selected hero, and the change buttons then act on that selection.
 * Party edits are made on the client at once and marked in m_isChangeData; a deck switch or
 * closing the window sends them. The REQ_ methods send through m_SendGuard, and the RES_ methods
 * write accepted answers into the shared user and hero data. OnInitGUI must have found the widgets
 * before the window can show anything.
 */
#include "heroes/INNWindowManager.h"

#include <algorithm>
#include <optional>

#include "activities/ActivityAnswer.h"
#include "core/LobbyCharSlot.h"
#include "core/LobbyWindowManager.h"
#include "core/Main.h"
#include "data/GameTableManager.h"
#include "core/NumberedMessage.h"
#include "core/PHPServerLayer.h"
#include "core/WindowWidgets.h"
#include "data/FileIO.h"
#include "data/HeroRows.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/Runtime.h"
#include "heroes/CharCardInfoSlot.h"
#include "heroes/InnCharListSlot.h"
#include "heroes/SellCharWindow.h"
#include "platform/Analytics.h"
#include "text/Format.h"
#include "ui/MessageBoxManager.h"
#include "ui/OptionWindow.h"
#include "ui/TutorialType.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/Grid.h"
#include "widgets/Label.h"
#include "widgets/Toggle.h"

namespace game {

namespace {

// The handler string serves twice: as the name of the widget object when the panel is built, and
// as the name of the event to call when it is bound. The id ties the two together.
struct ButtonBinding {
    int id;
    const char* handler;
};

// Both BuildWidgets and OnInitGUI walk this table, so one entry creates a button and connects it.
// The handlers are given as text, so renaming a method means changing its entry here too; the
// compiler does not notice a mismatch.
constexpr ButtonBinding kButtons[] = {
    {9802, "CloseWindow"},     {9803, "ClickMasterCharBtn"}, {9804, "ClickChangeCharBtn"},
    {9807, "ClickSortLevel"},  {9808, "ClickSortGrade"},     {9820, "ClickSortAll"},
    {9821, "ClickSortKnight"}, {9822, "ClickSortArcher"},    {9823, "ClickSortMagician"},
    {9824, "ClickSortHealer"}, {9826, "ClickSellHero"},      {9827, "ClickSortUp"},
    {9828, "ClickSortDown"},   {9829, "ClickAddInvenSlot"},  {9840, "ClickSortBuffGrade"},
};
// Indexed by deck number, so the order matters and there must be an entry for each deck up to
// kDeckCount. Decks stand apart from the table above because they need a toggle besides the
// button.
constexpr const char* kDeckHandlers[] = {"ClickDeck1", "ClickDeck2", "ClickDeck3"};

// Reversed from the usual comparison: 1 when a is smaller. SignOf(100, 500) is 1, which makes a
// sort after b, so the larger value comes first unless the caller negates it.
int SignOf(int a, int b) { return a < b ? 1 : (a > b ? -1 : 0); }

}  // namespace

// Creates the widgets under the ids by which OnInitGUI later looks them up. Party cards and deck
// toggles use consecutive ids counted from a first one, so those ranges must stay clear of other
// widgets.
engine::SceneObject* INNWindowManager::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::AnimatedPanel(windowObject, "INNPanel", kPanelId);
    for (const ButtonBinding& binding : kButtons) WindowWidgets::Widget<widgets::Button>(*panel, binding.handler, binding.id);
    BuildList(*panel, {kScrollViewId, kGridId, kSlotPrefabId}, "InnCharListRow",
              [](engine::SceneObject& row) { InnCharListSlot::Build(row); });
    CharCardInfoSlot::Build(*WindowWidgets::Element(*panel, "CharCardInfoSlot", kInfoSlotId));
    for (int i = 0; i < CharacterManager::kPartySlots; ++i)
        LobbyCharSlot::BuildWidgets(*WindowWidgets::Element(*panel, "PartyCard", kFirstPartyCardId + i), false);
    for (int d = 0; d < CharacterManager::kDeckCount; ++d) {
        engine::SceneObject* deck = WindowWidgets::Element(*panel, kDeckHandlers[d], kFirstDeckToggleId + d);
        // The decks share one toggle group, named by the first deck's id. The toggle shows which
        // deck is current, while the button beside it takes the tap and calls the handler.
        deck->AddComponent<widgets::Toggle>()->SetGroup(kFirstDeckToggleId);
        deck->AddComponent<widgets::Button>();
    }
    WindowWidgets::Widget<widgets::Label>(*panel, "MatchValue", kMatchValueLabelId);
    WindowWidgets::Widget<widgets::Label>(*panel, "DeckCost", kDeckCostLabelId);
    return panel;
}

void INNWindowManager::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    // Without the id manager nothing is bound and the members stay as they were, which is why the
    // other methods test the widgets for null before using them.
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    for (const ButtonBinding& binding : kButtons) ids->SetButtonEvent(binding.id, &gameObject(), binding.handler);
    BindList(*ids, {kScrollViewId, kGridId, kSlotPrefabId});
    m_CharCardInfoSlot = ids->FindInID<CharCardInfoSlot>(kInfoSlotId);
    for (int i = 0; i < CharacterManager::kPartySlots; ++i) {
        LobbyCharSlot* card = ids->FindInID<LobbyCharSlot>(kFirstPartyCardId + i);
        if (card) {
            // The card learns its party slot here; ClickChangeCharBtn later uses this number to
            // decide which slot it writes.
            card->m_CharSlotIndex = i;
            card->SetOpenType(InnCharListSlotOpenType::SelectedCharSlot);
        }
        // Stored even when the lookup failed, so that the array index remains the party slot.
        m_CurCharSlot[static_cast<std::size_t>(i)] = card;
    }
    for (int d = 0; d < CharacterManager::kDeckCount; ++d) {
        m_DeckBtnToggle[static_cast<std::size_t>(d)] = ids->FindInID<widgets::Toggle>(kFirstDeckToggleId + d);
        ids->SetButtonEvent(kFirstDeckToggleId + d, &gameObject(), kDeckHandlers[d]);
    }
    m_MatchValueLabel = ids->FindInID<widgets::Label>(kMatchValueLabelId);
    m_DeckCostLabel = ids->FindInID<widgets::Label>(kDeckCostLabelId);
}

// ---- Opening and closing ----

void INNWindowManager::OpenWindow() {
    // Asks the next list rebuild to click its first row, so the flag has to be set before
    // UpdateCharList. The old selection, info card and focus markers are cleared first, so nothing
    // of the last visit is left if the list turns out empty.
    m_ClickSortBtn = true;
    m_CurSelectedCharUniqueIndex = -1;
    UpdateCharInfo(nullptr);
    UnFocusAllSlot();
    // The buttons are hidden because no hero is selected yet. SetCurSelectedCharUniqueIndex shows
    // them again.
    for (LobbyCharSlot* card : m_CurCharSlot)
        if (card && card->m_ChangeBtn) card->m_ChangeBtn->gameObject().SetActive(false);
    UpdateCharSlot();
    UpdateCharList();
    FocusCurDeckToggle();
    if (Main::m_Analytics) Main::m_Analytics->LogScreen("Inn");
    if (m_MainPanel) m_MainPanel->BringIn();
    m_isVisible = true;
    if (Main::m_OptionWindow) Main::m_OptionWindow->ShowTutorialTalk(TutorialType::INN, false);
}

void INNWindowManager::CloseWindow() {
    // The order is: close the info card, store the auto toggles, send a pending party change,
    // refresh the lobby's party display, and then let the base class hide the window. The save is
    // only started here, so its answer can arrive after the window is closed.
    if (m_CharCardInfoSlot) m_CharCardInfoSlot->CloseWindow();
    if (Main::m_FileIO && Main::m_OptionWindow)
        Main::m_FileIO->writeStringToFile(Main::m_OptionWindow->GetAutoToggleString(), OptionWindow::kAutoToggleFileName);
    isChangeCharExistChange();
    if (Main::m_LobbyWindowManager) Main::m_LobbyWindowManager->UpdateCharStateWindow();
    WindowBase::CloseWindow();
}

// ---- The list ----

int INNWindowManager::Compare(INNWindowManagerSortingType type, bool up, const CharInvenData& a,
                              const CharInvenData& b) {
    // Works like a comparison function: below zero puts a before b. The key comes from the chosen
    // sort type, and the tie breaks equal keys by buff grade, or by grade when buff grade is the
    // key.
    int key = 0;
    int tie = 0;
    switch (type) {
        case INNWindowManagerSortingType::Level:
            key = SignOf(a.m_CurExp, b.m_CurExp);
            tie = SignOf(a.m_CurBuffGrade, b.m_CurBuffGrade);
            break;
        case INNWindowManagerSortingType::Grade:
            key = SignOf(a.m_CurGrade, b.m_CurGrade);
            tie = SignOf(a.m_CurBuffGrade, b.m_CurBuffGrade);
            break;
        case INNWindowManagerSortingType::BuffGrade:
            key = SignOf(a.m_CurBuffGrade, b.m_CurBuffGrade);
            tie = SignOf(a.m_CurGrade, b.m_CurGrade);
            break;
    }
    // The factor lets the key outweigh the tie, which is -1, 0 or 1. For experience 100 against
    // 500 with up set, the key is 1 and the result at least 9999, so the stronger hero comes
    // first. Without up it is at most -9999. The direction does not turn the tie: higher values
    // stay first there. Heroes equal in both give 0, and their order is then left to std::sort.
    return (up ? key : -key) * 10000 + tie;
}

// The filter values after All are the army types moved up by one, so filter value 1 matches
// m_ArmyType 0. A hero without its table row has no army type and shows only under All.
bool INNWindowManager::PassesFilter(INNWindowManagerFilterType filter, const CharInvenData& hero) {
    if (filter == INNWindowManagerFilterType::All) return true;
    return hero.pCHT != nullptr && hero.pCHT->m_ArmyType == static_cast<int>(filter) - 1;
}

void INNWindowManager::UpdateCharList() {
    // Kept alive to the end of the method, so the rows filled below share the equipment lookups
    // instead of repeating them per hero.
    const TopEquipmentMemo::Scope sameEquipment(Main::m_GameTableManager);
    if (Main::m_LobbyWindowManager) Main::m_LobbyWindowManager->UpdateHeroCntLabel();
    // Returns the old rows before new ones are requested. m_Sorted is rebuilt from the inventory
    // each time and holds shared records, so the list needs no update of its own when a hero
    // changes.
    ClearList<InnCharListSlot>();
    m_Sorted.clear();
    if (const CharacterManager* heroes = Main::m_CharacterManager) {
        for (const Record& hero : heroes->m_CharInven)
            if (hero && PassesFilter(m_CurFilterType, *hero)) m_Sorted.push_back(hero);
    }
    const INNWindowManagerSortingType type = m_CurSortType;
    const bool up = m_UpSort;
    std::sort(m_Sorted.begin(), m_Sorted.end(),
              [type, up](const Record& a, const Record& b) { return Compare(type, up, *a, *b) < 0; });
    for (const Record& hero : m_Sorted) {
        InnCharListSlot* row = GetEmptySlot<InnCharListSlot>();
        // When no further row is available, the list ends here and the remaining heroes in the
        // order are not shown.
        if (row == nullptr) break;
        row->SetOpenType(InnCharListSlotOpenType::Inven);
        row->SetData(hero);
        // A one-time request to click the first row after opening, sorting or filtering. It is
        // cleared before the click, so a rebuild started from within ClickChar would not click
        // again. With no heroes in the list it stays set until a rebuild has one.
        if (m_ClickSortBtn) {
            m_ClickSortBtn = false;
            row->ClickChar();
        }
    }
    // The flag is passed on as it stands and then cleared, so the first rebuild of the window is
    // told apart from later ones.
    FinishRebuild(m_FirstScroll);
    m_FirstScroll = false;
}

// Each tap on a sort key turns the direction, also when the key changes. After a list sorted by
// level with the highest first, a tap on grade sorts by grade with the lowest first.
void INNWindowManager::SetSortKey(INNWindowManagerSortingType type) {
    m_UpSort = !m_UpSort;
    m_CurSortType = type;
    m_ClickSortBtn = true;
    UpdateCharList();
}

void INNWindowManager::ClickSortLevel() { SetSortKey(INNWindowManagerSortingType::Level); }
void INNWindowManager::ClickSortGrade() { SetSortKey(INNWindowManagerSortingType::Grade); }
void INNWindowManager::ClickSortBuffGrade() { SetSortKey(INNWindowManagerSortingType::BuffGrade); }

// Up means the highest values at the top, because SignOf is reversed. The sort key stays as it
// was.
void INNWindowManager::ClickSortUp() {
    m_UpSort = true;
    m_ClickSortBtn = true;
    UpdateCharList();
}

void INNWindowManager::ClickSortDown() {
    m_UpSort = false;
    m_ClickSortBtn = true;
    UpdateCharList();
}

// Changes only which heroes are listed; sort key and direction are kept. The selection moves to
// the first hero that passes.
void INNWindowManager::SetFilter(INNWindowManagerFilterType filter) {
    m_CurFilterType = filter;
    m_ClickSortBtn = true;
    UpdateCharList();
}

// ---- The party ----

void INNWindowManager::UpdateCharSlot() {
    CharacterManager* heroes = Main::m_CharacterManager;
    if (heroes == nullptr) return;
    // Each card's battle point and option grade, and the rating after them,
    // ask the same top equipment; drawing the cards owns nothing new.
    const TopEquipmentMemo::Scope sameEquipment(Main::m_GameTableManager);
    // An empty party slot hands its card a null record, so a card whose hero has left is updated
    // as well.
    for (int i = 0; i < CharacterManager::kPartySlots; ++i)
        if (LobbyCharSlot* card = m_CurCharSlot[static_cast<std::size_t>(i)]) card->SetData(heroes->GetCharacter(i));
    // Comes after the cards and inside the same scope, so the rating can reuse the equipment found
    // while drawing them.
    heroes->UpdateMyBattleRating();
}

// The window keeps its own reference before the record is moved to the card. Null is allowed and
// is how OpenWindow resets the display.
void INNWindowManager::UpdateCharInfo(Record hero) {
    m_pCharInfoCharInvenData = hero;
    if (m_CharCardInfoSlot) m_CharCardInfoSlot->SetData(std::move(hero));
}

void INNWindowManager::UnFocusAllSlot() {
    // Rows and party cards are both cleared, as the marked hero can be in either. Callers run this
    // before they light a new marker, so that a single one is left.
    for (std::size_t i = 0; i < m_List.pool().size(); ++i) {
        if (!m_List.pool().isInUse(i)) continue;
        if (engine::SceneObject* object = m_List.pool().row(i)) {
            if (InnCharListSlot* row = object->GetComponent<InnCharListSlot>(); row && row->m_FocusObj)
                row->m_FocusObj->SetActive(false);
        }
    }
    for (LobbyCharSlot* card : m_CurCharSlot)
        if (card && card->m_FocusObj) card->m_FocusObj->SetActive(false);
}

void INNWindowManager::SetCurSelectedCharUniqueIndex(int uniqueIndex) {
    m_CurSelectedCharUniqueIndex = uniqueIndex;
    const CharacterManager* heroes = Main::m_CharacterManager;
    // Decides the wording on the cards: a hero already in the party is moved between slots, one
    // from outside is put in.
    const bool inParty = heroes != nullptr && heroes->isExistSelectedChar(uniqueIndex);
    for (LobbyCharSlot* card : m_CurCharSlot) {
        if (card == nullptr) continue;
        if (card->m_ChangeBtn) card->m_ChangeBtn->gameObject().SetActive(true);
        if (card->m_ChangeBtnLabel == nullptr) continue;
        card->m_ChangeBtnLabel->SetText(inParty ? "여기로 이동" : "여기넣기");
        card->m_ChangeBtnLabel->SetColor(inParty ? engine::Color(0, 1, 0, 1) : engine::Color(1, 0, 1, 1));
        // Overrides the text set just above for the one card that already holds the selected hero.
        // There the button takes the hero out, shown in grey, while the other cards offer to move
        // it in green or, for a hero outside the party, to insert it in magenta.
        if (card->m_pCharInvenData && card->m_pCharInvenData->m_UniqueIndex == uniqueIndex) {
            card->m_ChangeBtnLabel->SetText("빼기");
            card->m_ChangeBtnLabel->SetColor(engine::Color(0.5f, 0.5f, 0.5f, 1));
        }
    }
}

// Common path for a tap on a list row or a party card. A null hero clears the markers and returns,
// which leaves the previous selection and info card in place. The marker is lit last because
// UnFocusAllSlot would put it out.
void INNWindowManager::ChooseFromSlot(const Record& hero, engine::SceneObject* focusMarker) {
    UnFocusAllSlot();
    if (!hero) return;
    SetCurSelectedCharUniqueIndex(hero->m_UniqueIndex);
    UpdateCharInfo(hero);
    if (focusMarker) focusMarker->SetActive(true);
}

void INNWindowManager::ClickChangeCharBtn(LobbyCharSlot* slot) {
    CharacterManager* heroes = Main::m_CharacterManager;
    if (slot == nullptr || heroes == nullptr) return;
    // With nothing selected the party is left alone, and the tap merely selects the hero on the
    // card.
    if (m_CurSelectedCharUniqueIndex != -1) {
        // Tapping the card that already holds the selected hero means removal. The selection
        // becomes -1, so the lookup below asks for no hero and the slot is emptied. With hero 57
        // selected, a card showing 57 is cleared, while a card showing 12 receives 57.
        if (slot->m_pCharInvenData && slot->m_pCharInvenData->m_UniqueIndex == m_CurSelectedCharUniqueIndex) {
            m_CurSelectedCharUniqueIndex = -1;
            if (slot->m_ChangeBtn) slot->m_ChangeBtn->gameObject().SetActive(false);
        }
        heroes->SetCharacter(slot->m_CharSlotIndex, heroes->FindInvenChar(m_CurSelectedCharUniqueIndex), true);
        // Marks the change without sending it. Several edits in a row are thus saved together when
        // the deck is switched or the window closes.
        m_isChangeData = true;
    }
    // Makes whatever the card holds now the selection, so that the button labels fit the new
    // party.
    if (slot->m_pCharInvenData) SetCurSelectedCharUniqueIndex(slot->m_pCharInvenData->m_UniqueIndex);
    UpdateCharList();
    // Must follow UpdateCharList, since a rebuild may click a row and light its marker.
    UnFocusAllSlot();
    if (slot->m_FocusObj) slot->m_FocusObj->SetActive(true);
}

// ---- Decks and the party save ----

void INNWindowManager::FocusCurDeckToggle() {
    // Falls back to the first deck when there is no character manager. An index outside the deck
    // range leaves the toggles untouched.
    const int deck = Main::m_CharacterManager ? Main::m_CharacterManager->m_CurSelectedDeckIndex : 0;
    if (deck >= 0 && deck < CharacterManager::kDeckCount && m_DeckBtnToggle[static_cast<std::size_t>(deck)])
        m_DeckBtnToggle[static_cast<std::size_t>(deck)]->SetValue(true);
}

void INNWindowManager::ClickDeck(int deckIndex) {
    CharacterManager* heroes = Main::m_CharacterManager;
    if (heroes == nullptr || deckIndex < 0 || deckIndex >= CharacterManager::kDeckCount) return;
    // Stays set after the send below. That save describes the deck being left, so closing the
    // window sends once more with the deck selected by then.
    m_isChangeData = true;
    // The save carries the deck being left, as it stands before the switch.
    CharacterManager::PartyChangeSnapshot snapshot = heroes->SwitchDeck(deckIndex);
    StartTask(REQ_ChangeSelectedChar(std::move(snapshot)));
    UpdateCharList();
}

// The flag is cleared before the request starts, so that a failed answer can set it again without
// being overwritten. Passing no snapshot means that the values are read when the request is built.
void INNWindowManager::isChangeCharExistChange() {
    if (!m_isChangeData) return;
    m_isChangeData = false;
    StartTask(REQ_ChangeSelectedChar(std::nullopt));
}

engine::Task INNWindowManager::REQ_ChangeSelectedChar(std::optional<CharacterManager::PartyChangeSnapshot> snapshot) {
    // A save asked for while one is in flight goes after it with the party and
    // decks of that moment, never the values of the tap.
    const std::string intent = SendGuard::Intent("changeselectedchar");
    // Dropping the snapshot makes both the state text and the request read the current party. If
    // the line is free, the snapshot is kept and the deck being left is sent as it was.
    if (m_SendGuard.busy(intent)) snapshot.reset();
    // Captures the snapshot by value, because the request may be made after this method has
    // returned.
    SendGuard::MakeRequest save = [this, snapshot] { return SendPartySave(snapshot); };
    return m_SendGuard.SendNewest(intent, SavedState(snapshot), std::move(save));
}

// Describes in one text what a save would carry, for the send guard to tell saves apart. It has to
// cover the same three values that SendPartySave sends; a value added there belongs here too.
std::string INNWindowManager::SavedState(const std::optional<CharacterManager::PartyChangeSnapshot>& snapshot) {
    CharacterManager* heroes = Main::m_CharacterManager;
    const CharacterManager::PartyChangeSnapshot values =
        snapshot ? *snapshot : (heroes ? heroes->TakePartyChangeSnapshot() : CharacterManager::PartyChangeSnapshot{});
    return values.ChangeSelectedCharString + "|" + values.Deck + "|" + std::to_string(values.CurSelectedDeckIndex);
}

engine::Task INNWindowManager::SendPartySave(std::optional<CharacterManager::PartyChangeSnapshot> snapshot) {
    if (Main::m_PHPServerLayer == nullptr) co_return;
    PHPServerLayer::Request request;
    request.command = "changeselectedchar";
    // Runs when the request's keys are filled in, not when the request is set up. Without a
    // snapshot the party is therefore read at that later moment and includes edits made in
    // between.
    request.keys = [snapshot](RequestDictionary& keys) {
        CharacterManager::PartyChangeSnapshot values =
            snapshot ? *snapshot
                     : (Main::m_CharacterManager ? Main::m_CharacterManager->TakePartyChangeSnapshot()
                                                 : CharacterManager::PartyChangeSnapshot{});
        keys.Add("ChangeSelectedCharString", values.ChangeSelectedCharString);
        keys.Add("Deck", values.Deck);
        keys.Add("CurSelectedDeckIndex", values.CurSelectedDeckIndex);
    };
    // A save the server did not take (refused, damaged or lost) stays pending.
    request.onResult = [](const std::string& result) {
        if (result != "1" && Main::m_INNWindowManager) Main::m_INNWindowManager->m_isChangeData = true;
    };
    engine::Task send = Main::m_PHPServerLayer->SendRequest(std::move(request));
    co_await std::move(send);
}

std::string INNWindowManager::RES_ChangeSelectedChar(const std::string& _Result, const std::string&) {
    if (!ActivityAnswer::Accepted(_Result)) return _Result;
    return _Result;
}

// ---- Hero capacity ----

void INNWindowManager::ClickSellHero() {
    if (Main::m_SellCharWindow) Main::m_SellCharWindow->OpenWindow();
}

void INNWindowManager::ClickAddInvenSlot() {
    UserData* user = Main::m_UserData;
    MessageBoxManager* box = Main::m_MessageBoxManager;
    if (user == nullptr || box == nullptr) return;
    // The slot limit is tested before the jewels, so a full inn says so even to a player who could
    // not pay.
    if (user->m_AddInnSlot >= kMaxAddInnSlot)
        return box->Add_Message(GameMessageType::NorMessage, NumberedMessage::Text(kSlotLimitMessage));
    // A missing jewel controller is treated like too few jewels. Passing both tests only asks the
    // question: no jewels are taken and nothing is sent here.
    if (user->m_JewelController == nullptr || !user->m_JewelController->isEnoughValue(kExpandPrice))
        return box->Add_Message(GameMessageType::NorMessage, NumberedMessage::Text(kNotEnoughJewelsMessage));
    box->Add_Message(GameMessageType::ExpandINN, text::Format(NumberedMessage::Text(kExpandQuestionMessage), kExpandPrice));
}

engine::Task INNWindowManager::REQ_ExpandInn() {
    // The hold lives in the coroutine's frame until the answer is in, so a second request during
    // that time ends at the next line. Unlike locks and party saves, a repeat is dropped and not
    // queued, because each one would buy another slot expansion.
    SendGuard::Hold hold = m_SendGuard.TryHold(SendGuard::Intent("expandinn"));
    if (!hold || Main::m_PHPServerLayer == nullptr) co_return;
    PHPServerLayer::Request request;
    request.command = "expandinn";
    engine::Task send = Main::m_PHPServerLayer->SendRequest(std::move(request));
    co_await std::move(send);
}

namespace {

struct ExpandAnswer {
    std::int64_t jewels = 0;
    int addInnSlot = 0;
};

}  // namespace

std::string INNWindowManager::RES_ExpandInn(const std::string& _Result, const std::string& _text) {
    MessageBoxManager* box = Main::m_MessageBoxManager;
    if (_Result != "1") {
        if (box) box->Add_Message(GameMessageType::NorMessage, "RES_ExpandInn " + _Result);
        return _Result;
    }
    // All records are read before any is applied, so an answer that does not read leaves jewels
    // and slots as they were. It is then reported as "0", although the server's result was "1".
    const std::optional<std::vector<ExpandAnswer>> answers =
        ActivityAnswer::ReadRecords<ExpandAnswer>(_text, [](AnswerRecord& record, ExpandAnswer& answer) {
            answer.jewels = record.Long(1);
            answer.addInnSlot = UserData::AnsweredAddInnSlot(record.Int(2));
            return true;
        });
    if (!answers) {
        runtime().log().Warning("answer expandinn refused: a record does not read");
        if (box) box->Add_Message(GameMessageType::NorMessage, "RES_ExpandInn " + _Result);
        return "0";
    }
    UserData* user = Main::m_UserData;
    // The answer holds new totals, not differences: a value of 450 jewels replaces the balance and
    // is not subtracted from it. Applying the same answer twice therefore gives the same state.
    for (const ExpandAnswer& answer : *answers) {
        if (user && user->m_JewelController) user->m_JewelController->SetValue(answer.jewels);
        if (user) user->m_AddInnSlot = answer.addInnSlot;
    }
    // The label is refreshed after m_AddInnSlot has its new value, since the capacity has changed
    // although the number of heroes has not.
    if (Main::m_LobbyWindowManager) Main::m_LobbyWindowManager->UpdateHeroCntLabel();
    if (box) box->Add_Message(GameMessageType::NorMessage, "슬롯이 확장되었습니다.");
    return _Result;
}

// ---- Lock ----

engine::Task INNWindowManager::REQ_setcharlock(int isLock, int uniqueIndex) {
    // Each tap carries the toggle's new state: a second tap while the first
    // is in flight is sent after its answer, so the server ends on the state
    // the toggle shows.  Each hero has its own chain.
    SendGuard::MakeRequest send = [isLock, uniqueIndex] { return SendLock(isLock, uniqueIndex); };
    // The hero's index is part of the intent, so taps on two heroes do not hold each other up. The
    // wanted state is passed as "0" or "1".
    return m_SendGuard.SendNewest(SendGuard::Intent("setcharlock", uniqueIndex), std::to_string(isLock), std::move(send));
}

// Uses no window state: both values were fixed at the tap and travel with the request. The hero's
// record is changed when the answer comes, in RES_setcharlock.
engine::Task INNWindowManager::SendLock(int isLock, int uniqueIndex) {
    if (Main::m_PHPServerLayer == nullptr) co_return;
    PHPServerLayer::Request request;
    request.command = "setcharlock";
    request.keys = [isLock, uniqueIndex](RequestDictionary& keys) {
        keys.Add("isLock", isLock);
        keys.Add("UniqueIndex", uniqueIndex);
    };
    engine::Task send = Main::m_PHPServerLayer->SendRequest(std::move(request));
    co_await std::move(send);
}

namespace {

struct LockAnswer {
    int uniqueIndex = 0;
    int isLock = 0;
};

}  // namespace

std::string INNWindowManager::RES_setcharlock(const std::string& _Result, const std::string& _text) {
    if (_Result != "1") return _Result;
    const std::optional<std::vector<LockAnswer>> answers =
        ActivityAnswer::ReadRecords<LockAnswer>(_text, [](AnswerRecord& record, LockAnswer& answer) {
            answer.uniqueIndex = record.Int(1);
            // The lock state is read with the limits 0 and 1, the two values the rest of the code
            // compares against.
            answer.isLock = record.IntInRange(2, 0, 1);
            return true;
        });
    if (!answers) {
        runtime().log().Warning("answer setcharlock refused: a record does not read");
        return _Result;
    }
    // The lock is written into the existing record, so other holders of that record see it as
    // well. A hero no longer in the inventory is passed over, and the info card is refreshed in
    // either case.
    for (const LockAnswer& answer : *answers) {
        if (Record hero = Main::m_CharacterManager ? Main::m_CharacterManager->FindInvenChar(answer.uniqueIndex) : nullptr)
            hero->m_isLock = answer.isLock;
        if (m_CharCardInfoSlot) m_CharCardInfoSlot->UpdateWindow();
    }
    return _Result;
}

}  // namespace game
