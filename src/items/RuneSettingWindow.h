#pragma once
// The rune slots of one hero: the five slot lines, the owned-rune list
// (offered for equipping) and the three commands that change the slots:
// "settingrune", "removerune" (for rubies; the rune returns to the owned
// copies) and "runeslotunlock" (for gold).  The hero detail panel's rune
// button opens it; the message box's Yes of each confirmation calls it.
//
// Usable slots: the option grade opens slots 0 .. grade - 3; a slot above
// them is usable once a "runeslotunlock" answer has opened it for gold (the
// window remembers those slots per hero for the session).  Every other slot
// shows its lock, whatever value the slot list holds for it.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/SendGuard.h"
#include "core/RequestDictionary.h"
#include "engine/Task.h"
#include "items/RuneListWindow.h"

namespace game {

struct CharInvenData;
struct RuneTable;

class RuneSettingWindow : public RuneListWindow {
public:
    static constexpr int kPanelId = 10600;
    static constexpr int kCloseButtonId = 10602;
    static constexpr int kScrollViewId = 10605;
    static constexpr int kGridId = 10606;
    static constexpr int kSlotPrefabId = 10699;
    static constexpr int kSortHighButtonId = 10607;
    static constexpr int kSortLowButtonId = 10608;
    static constexpr int kCharCardId = 10630;
    static constexpr int kFirstSlotLineId = 10631;
    static constexpr int kFirstFilterButtonId = 10640;
    static constexpr int kSlotCount = 5;
    static constexpr char kRowPrefab[] = "RuneSettingLine";

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);
    // The slots opened by an option grade: grade - 2, at least 0, at most 5.
    static int GradeSlotCount(int optionGrade);
    using PaidSlots = std::array<bool, kSlotCount>;
    // Whether slot i may hold a rune with that many grade slots and those slots paid for.
    static bool IsSlotUsable(int i, int gradeSlots, PaidSlots paid);
    // Whether slot i of the hero shown may hold a rune.
    bool IsSlotUsable(int i) const;

    void OpenWindow(std::shared_ptr<CharInvenData> _hero);
    void UpdateCurRuneSettingWindow();
    void ClickRuneSettingBtn(RuneTable* _RNT);
    void ClickRuneRemoveBtn(RuneTable* _RNT, int _SlotIndex);
    void ClickRuneSlotUnLockBtn(int _SlotIndex);

    engine::Task REQ_SettingRune();
    engine::Task REQ_RemoveRune();
    engine::Task REQ_RuneSlotUnLock();
    std::string RES_SettingRune(const std::string& _Result, const std::string& _text);
    std::string RES_RemoveRune(const std::string& _Result, const std::string& _text);
    std::string RES_RuneSlotUnLock(const std::string& _Result, const std::string& _text);

    std::array<RuneExplainSlot*, kSlotCount> m_CurSettingRuneSlot{};
    std::shared_ptr<CharInvenData> m_TargetCharInvenData;
    int m_CurOpenRuneSlotCnt = 0;
    RuneTable* m_LastSettingRuneTable = nullptr;
    RuneTable* m_LastRemoveRuneTable = nullptr;
    int m_LastRemoveRuneSettingSlotArrayIndex = 0;
    int m_LastUnLockSlotArrayIndex = 0;
    // What the slot request in flight acts on, for its answer: the hero whose
    // slots it changes, the rune put on or taken off, the slot unlocked.  A
    // tap that ends unsent (another request in flight) changes the m_Last
    // values above, never these; nor does opening the window on another hero
    // (the answer then redraws the hero the window shows).
    std::shared_ptr<CharInvenData> m_SentHero;
    RuneTable* m_SentRuneTable = nullptr;
    int m_SentSlot = 0;
    SendGuard m_Guard;

protected:
    void OnInitGUI() override;

private:
    // Sends a slot request on the shown hero, which its answer changes; it
    // ends without sending while another request is in flight, and its intent
    // is the command alone.
    engine::Task SendSlotCommand(std::string command, std::function<void(RequestDictionary&)> keys);
    // Replaces the hero's slot list from an answer's ','-list of five values.
    bool ReadSlots(std::string_view text, std::array<int, kSlotCount>& slots) const;
    int UsableSlotCount() const;
    PaidSlots PaidSlotsOf(const CharInvenData& hero) const;
    void RememberPaidSlot(const CharInvenData& hero, int slot);

    // Slots opened for gold, by hero unique index.
    std::map<int, PaidSlots> m_PaidSlots;
};

}  // namespace game
