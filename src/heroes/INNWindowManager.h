#pragma once
// The inn: the hero inventory window.  It lists every owned hero (filtered by
// class, sorted by level, star grade or option grade), shows the chosen hero
// in its detail panel, puts heroes into the four party slots and moves them
// between slots, switches between three saved decks, buys hero capacity,
// relays the lock toggle and opens the selling window.  Party and deck
// changes are saved in one request ("changeselectedchar") when the inn
// closes, when a deck button is pressed, or before a growth window opens; a
// save the server did not take stays pending and goes again with the next.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activities/PooledListWindow.h"
#include "core/SendGuard.h"
#include "data/CharacterManager.h"
#include "engine/Task.h"
#include "heroes/INNWindowManagerSortingType.h"

namespace widgets {
class Label;
class Toggle;
}  // namespace widgets

namespace game {

class CharCardInfoSlot;
class InnCharListSlot;
class LobbyCharSlot;

enum class INNWindowManagerFilterType : int { All = 0, Knight = 1, Archer = 2, Magician = 3, Healer = 4 };

class INNWindowManager : public PooledListWindow {
public:
    using Record = std::shared_ptr<CharInvenData>;

    static constexpr int kPanelId = 9800;
    static constexpr int kCloseButtonId = 9802;
    static constexpr int kMasterCharButtonId = 9803;
    static constexpr int kChangeCharButtonId = 9804;
    static constexpr int kScrollViewId = 9805;
    static constexpr int kGridId = 9806;
    static constexpr int kInfoSlotId = 9809;
    static constexpr int kFirstPartyCardId = 9810;
    static constexpr int kSellButtonId = 9826;
    static constexpr int kAddSlotButtonId = 9829;
    static constexpr int kFirstDeckToggleId = 9830;
    static constexpr int kMatchValueLabelId = 9841;
    static constexpr int kDeckCostLabelId = 9842;
    static constexpr int kSlotPrefabId = 9899;
    static constexpr int kMaxAddInnSlot = 60;
    static constexpr int kExpandPrice = 1000;
    static constexpr int kSlotLimitMessage = 138;
    static constexpr int kNotEnoughJewelsMessage = 123;
    static constexpr int kExpandQuestionMessage = 127;

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    CharCardInfoSlot* m_CharCardInfoSlot = nullptr;
    std::array<LobbyCharSlot*, CharacterManager::kPartySlots> m_CurCharSlot{};
    int m_CurSelectedCharUniqueIndex = -1;
    INNWindowManagerSortingType m_CurSortType = INNWindowManagerSortingType::Level;
    INNWindowManagerFilterType m_CurFilterType = INNWindowManagerFilterType::All;
    bool m_isChangeData = false;
    bool m_ClickSortBtn = false;
    bool m_UpSort = true;
    Record m_pCharInfoCharInvenData;
    std::array<widgets::Toggle*, CharacterManager::kDeckCount> m_DeckBtnToggle{};
    widgets::Label* m_MatchValueLabel = nullptr;
    // The deck cost label, "{0} / {1}" (cost / limit), written by CharacterManager::SetCharacter.
    widgets::Label* m_DeckCostLabel = nullptr;
    bool m_FirstScroll = true;

    void OpenWindow() override;
    void CloseWindow() override;

    void UpdateCharList();
    // Redraws the four party cards, then refreshes the battle rating.
    void UpdateCharSlot();
    void UpdateCharInfo(Record hero);
    void UpdateCharInfo() { UpdateCharInfo(m_pCharInfoCharInvenData); }
    void SetCurSelectedCharUniqueIndex(int uniqueIndex);
    void UnFocusAllSlot();
    // A tap on a hero slot of the inn (a list row or a party card): every
    // focus marker off; then, with a hero, it is chosen, shown in the detail
    // panel and the slot's marker goes on.
    void ChooseFromSlot(const Record& hero, engine::SceneObject* focusMarker);
    void ClickChangeCharBtn(LobbyCharSlot* slot);
    void FocusCurDeckToggle();
    // Sends the pending party save, if any.
    void isChangeCharExistChange();

    // The list order: +-10000 by the sort key (higher first when up), then
    // +-1 by the tie key (higher first in both directions).
    static int Compare(INNWindowManagerSortingType type, bool up, const CharInvenData& a, const CharInvenData& b);
    static bool PassesFilter(INNWindowManagerFilterType filter, const CharInvenData& hero);

    void ClickSortLevel();
    void ClickSortGrade();
    void ClickSortBuffGrade();
    void ClickSortUp();
    void ClickSortDown();
    void ClickSortAll() { SetFilter(INNWindowManagerFilterType::All); }
    void ClickSortKnight() { SetFilter(INNWindowManagerFilterType::Knight); }
    void ClickSortArcher() { SetFilter(INNWindowManagerFilterType::Archer); }
    void ClickSortMagician() { SetFilter(INNWindowManagerFilterType::Magician); }
    void ClickSortHealer() { SetFilter(INNWindowManagerFilterType::Healer); }
    void ClickSellHero();
    void ClickAddInvenSlot();
    void ClickDeck1() { ClickDeck(0); }
    void ClickDeck2() { ClickDeck(1); }
    void ClickDeck3() { ClickDeck(2); }
    void ClickDeck(int deckIndex);

    // A save: with a snapshot, the values taken at the deck switch; without,
    // those of the moment the gate opens.  A save asked for while another is
    // in flight goes after its answer, with the values of that moment.
    engine::Task REQ_ChangeSelectedChar(std::optional<CharacterManager::PartyChangeSnapshot> snapshot);
    engine::Task REQ_ExpandInn();
    engine::Task REQ_setcharlock(int isLock, int uniqueIndex);
    std::string RES_ChangeSelectedChar(const std::string& _Result, const std::string& _text);
    std::string RES_ExpandInn(const std::string& _Result, const std::string& _text);
    std::string RES_setcharlock(const std::string& _Result, const std::string& _text);

    GC_MESSAGES(PooledListWindow,
                engine::Method("ClickSortLevel", &INNWindowManager::ClickSortLevel),
                engine::Method("ClickSortGrade", &INNWindowManager::ClickSortGrade),
                engine::Method("ClickSortBuffGrade", &INNWindowManager::ClickSortBuffGrade),
                engine::Method("ClickSortUp", &INNWindowManager::ClickSortUp),
                engine::Method("ClickSortDown", &INNWindowManager::ClickSortDown),
                engine::Method("ClickSortAll", &INNWindowManager::ClickSortAll),
                engine::Method("ClickSortKnight", &INNWindowManager::ClickSortKnight),
                engine::Method("ClickSortArcher", &INNWindowManager::ClickSortArcher),
                engine::Method("ClickSortMagician", &INNWindowManager::ClickSortMagician),
                engine::Method("ClickSortHealer", &INNWindowManager::ClickSortHealer),
                engine::Method("ClickSellHero", &INNWindowManager::ClickSellHero),
                engine::Method("ClickAddInvenSlot", &INNWindowManager::ClickAddInvenSlot),
                engine::Method("ClickDeck1", &INNWindowManager::ClickDeck1),
                engine::Method("ClickDeck2", &INNWindowManager::ClickDeck2),
                engine::Method("ClickDeck3", &INNWindowManager::ClickDeck3))

protected:
    void OnInitGUI() override;

private:
    engine::Task SendPartySave(std::optional<CharacterManager::PartyChangeSnapshot> snapshot);
    // What a save carries, for telling a newer save from a repeated one.
    static std::string SavedState(const std::optional<CharacterManager::PartyChangeSnapshot>& snapshot);
    static engine::Task SendLock(int isLock, int uniqueIndex);
    void SetSortKey(INNWindowManagerSortingType type);
    void SetFilter(INNWindowManagerFilterType filter);
    std::vector<Record> m_Sorted;  // the list's order, reused by every rebuild
    SendGuard m_SendGuard;  // the party save, the capacity purchase and each hero's lock
};

}  // namespace game
