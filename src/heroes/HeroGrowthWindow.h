#pragma once
// The shape the hero growth windows share (feeding, star upgrade, evolution,
// equipment efficiency, option re-roll and selling): a target hero on before
// and after cards; a pooled list of candidate heroes without locked heroes,
// party members, the target and the chosen materials; a fixed row of
// material slots, where a tap on a candidate adds it and a tap on a material
// removes it and each change rebuilds both; a price label and a button
// enabled only when a material is chosen and the currency suffices; requests
// that end without sending when another request is in flight; and the answer
// tail that shows the hero card and redraws the inn and the lobby.
//
// Each window gives its ids and open types in a Shape and adds what is its
// own: which heroes are candidates, their order, the prices, the requests.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activities/ActivityAnswer.h"
#include "activities/PooledListWindow.h"
#include "core/InnCharListSlotOpenType.h"
#include "core/RequestDictionary.h"
#include "core/SendGuard.h"
#include "data/CharInvenData.h"
#include "engine/Task.h"

namespace widgets {
class Button;
class Label;
}  // namespace widgets

namespace game {

class BeforeChar;
class Vesk_IDManager;
class InnCharListSlot;

class HeroGrowthWindow : public PooledListWindow {
public:
    using Record = std::shared_ptr<CharInvenData>;

    struct Shape {
        int panel;
        int closeButton;
        int scrollView;
        int grid;
        int sortLevelButton;
        int sortGradeButton;
        int beforeCard;      // 0: none
        int afterCard;       // 0: none
        int priceLabel;
        int enchantButton;
        int firstMaterialSlot;
        int materialCount;
        int slotPrefab;
        InnCharListSlotOpenType listType;
        InnCharListSlotOpenType materialType;
        float rowScale;      // candidate rows are scaled (x, y) by this
        int materialLevel = 0;      // candidates only of exactly this level; 0: any level
        int rubyButton = 0;         // the jewel button ("ClickRubyEnchantBtn"); 0: none
        int rubyPriceLabel = 0;     // its price label; 0: none
        int autoCollectButton = 0;  // the automatic choice ("ClickAutoCollectResource"); 0: none
    };

    explicit HeroGrowthWindow(const Shape& shape) : m_Shape(shape) {}

    // Builds the window's panel, list, cards, price label, button and material slots.
    static engine::SceneObject* BuildShape(engine::SceneObject& windowObject, const Shape& shape, const char* name);

    std::vector<Record> m_SortingSource;
    BeforeChar* m_BeforeCharSlot = nullptr;
    BeforeChar* m_AfterCharSlot = nullptr;
    widgets::Label* m_EnchantPriceLabel = nullptr;
    widgets::Button* m_EnchantButton = nullptr;
    widgets::Button* m_RubyEnchantButton = nullptr;
    widgets::Label* m_RubyEnchantRubyCntLabel = nullptr;
    std::vector<InnCharListSlot*> m_ResourceCharsSlot;
    std::vector<Record> m_ResourceCharList;
    Record m_TargetCharInvenData;

    void CloseWindow() override;
    void UpdateCharList();
    virtual void UpdateResourceCharList();
    // Adds a candidate while the material row has room (a one-material
    // window takes a material only when none is chosen).
    virtual void AddResourceChar(Record hero);
    void RemoveResourceChar(const Record& hero);
    std::string GetResourceCharUniqueIndexString() const;
    bool isExistResourceList(const CharInvenData& hero) const;
    virtual void ClickSortLevel() {}
    virtual void ClickSortGrade() {}
    virtual void ClickRubyEnchantBtn() {}
    // The automatic choice: walks the candidates from the last up to the
    // second (the first is never taken), skipping heroes above grade 5, with
    // any experience or with a stored option grade above 2, and stops once
    // the materials are full (isAutoChoiceFull).  No message is shown.
    void ClickAutoCollectResource();
    // The inn's list, party cards and panel when it is open, and the lobby party cards.
    static void RedrawInnAndLobby();
    // Sets the button's state and greys its labels with it.
    static void SetButtonEnabled(widgets::Button* button, bool enabled);

    GC_MESSAGES(PooledListWindow,
                engine::Method("ClickSortLevel", &HeroGrowthWindow::ClickSortLevel),
                engine::Method("ClickSortGrade", &HeroGrowthWindow::ClickSortGrade),
                engine::Method("ClickRubyEnchantBtn", &HeroGrowthWindow::ClickRubyEnchantBtn),
                engine::Method("ClickAutoCollectResource", &HeroGrowthWindow::ClickAutoCollectResource))

protected:
    void OnInitGUI() override;
    // Binds what the window has beyond the shape.
    virtual void BindOwn(Vesk_IDManager&) {}
    // A hero that passed the shared exclusions is a candidate of this window
    // (by default: of the shape's material level, when it has one).
    virtual bool IsCandidate(const CharInvenData& hero) const;
    // The automatic choice takes no more materials.
    virtual bool isAutoChoiceFull() const;
    virtual void SortCandidates(std::vector<Record>&) const {}

    // The opening shared by the windows with a target: pending party save,
    // cards, materials cleared, both rebuilds, panel in.
    void OpenOnTarget(Record target);
    // The opening of the list and materials alone (a pending party save first).
    void OpenLists();

    // Sends a request that ends without sending when another is in flight;
    // its intent is the command alone, so a repeat while it is under way
    // sends nothing either.  `materials` are the chosen heroes the request
    // names (none for a jewel growth): its answer takes those, whatever the
    // window has chosen by the time it arrives.
    engine::Task SendGrowthRequest(std::string command, std::string materials,
                                   std::function<void(RequestDictionary&)> keys);
    // After an applied answer: the hero card with its burst effect (when the
    // hero is owned), the inn's list, party cards and panel when it is open,
    // and the lobby party cards.
    static void ShowGrownHero(int uniqueIndex);
    // The start of an applied answer: the materials its request named leave
    // the inventory (a jewel growth names none).
    void ConsumeMaterials();
    // The tail of an applied answer: the currency's new total, the grown hero
    // on the card, the inn and the lobby redrawn.
    static void ShowGrowth(int uniqueIndex, std::int64_t total, bool paidInJewels);
    // The answer most growths share: records of the target (field 1), the
    // window's own value (read by `read`, field 2) and the currency's new
    // total (field 3); nothing applies unless every record reads.  Each record
    // takes the materials its request named, lets the window `apply` its value
    // (false: nothing to show), shows the growth and closes the window.
    template <class Answer, class Read, class Apply>
    std::string ApplyPaidAnswer(const std::string& _Result, const std::string& _text, const char* command,
                                bool paidInJewels, Read read, Apply apply) {
        if (!ActivityAnswer::Accepted(_Result)) return _Result;
        const std::optional<std::vector<Answer>> answers =
            ActivityAnswer::ReadRecords<Answer>(_text, [&read](AnswerRecord& record, Answer& answer) {
                answer.target = record.Int(1);
                const bool valueRead = read(record, answer);
                answer.total = record.Long(3);
                return valueRead;
            });
        if (!answers) return Refused(command, "a record does not read");
        for (const Answer& answer : *answers) {
            ConsumeMaterials();
            if (!apply(answer)) continue;
            ShowGrowth(answer.target, answer.total, paidInJewels);
            CloseWindow();
        }
        return _Result;
    }
    // The gold and jewel counters.
    static bool HasGold(std::int64_t amount);
    static bool HasJewels(std::int64_t amount);
    // Logs why an answer was refused and shows the empty box; returns "0".
    std::string Refused(const char* command, const std::string& why);

    Shape m_Shape;
    SendGuard m_Guard;

private:
    // The materials of the request in flight, as its keys name them; its
    // answer takes them once.
    std::string m_SentMaterials;
};

}  // namespace game
