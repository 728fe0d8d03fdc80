/*
 * Drives a signed-in client through the hero screens by tapping its real buttons, then compares
 * the result with what the server holds. FindCast first gives owned heroes their roles from the
 * account's data. The inn steps then run one after another on that shared Cast, and the timed
 * summon follows once the inn is closed. A step taps, waits until the client's own data shows the
 * effect, and stops early when the player is finished, so its caller must check finished() after
 * awaiting it. The order matters: the inn steps need the inn open, and the final comparison needs
 * the saves answered.
 */
#include "heroes/HeroesScenario.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/LOBBYSTATE.h"
#include "core/LobbyCharSlot.h"
#include "core/LobbyWindowManager.h"
#include "core/Main.h"
#include "core/PHPServerLayer.h"
#include "core/ScenarioGoal.h"
#include "core/ScenarioPlayer.h"
#include "data/CharacterManager.h"
#include "data/ItemRows.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "heroes/CharCardInfoSlot.h"
#include "heroes/CharCardWindow.h"
#include "heroes/CharEnchantWindow.h"
#include "heroes/CharPointLine.h"
#include "heroes/CharPointSettingWindow.h"
#include "heroes/CharUpGradeWindow.h"
#include "heroes/INNWindowManager.h"
#include "heroes/InnCharListSlot.h"
#include "heroes/SellCharWindow.h"
#include "heroes/SummonManager.h"
#include "heroes/SummonStoneSlot.h"
#include "heroes/SummonWindowManager.h"
#include "heroes/SummoningWindowManager.h"
#include "text/Split.h"
#include "text/ToText.h"
#include "widgets/Button.h"
#include "widgets/PooledList.h"
#include "widgets/Toggle.h"

namespace game {

namespace {

using Record = std::shared_ptr<CharInvenData>;

constexpr int kInnButtonId = 6103;
constexpr int kPortalButtonId = 6101;
// The longest timed summon the road waits out; a longer one is skipped for gold.
constexpr int kLongestSummonWait = 30;

// A missing server layer counts as not idle, so a wait built on this keeps waiting instead of
// passing before there is a server connection to speak of.
bool Idle() { return Main::m_PHPServerLayer != nullptr && !Main::m_PHPServerLayer->isSending(); }

// A tap on a control that carries no id of its own (a list row, a panel button).
bool TapControl(ScenarioPlayer& player, widgets::Button* button, const std::string& what) {
    // A null button is an accepted input: callers pass the result of a lookup straight in, and a
    // lookup that found nothing ends the scenario with the control's name in the message. The
    // false result tells the calling step to return at once, since Fail itself does not leave the
    // step.
    if (button == nullptr || !button->gameObject().activeInHierarchy() || !button->isEnabled()) {
        player.Fail("cannot tap " + what);
        return false;
    }
    player.Say("tap " + what);
    button->Click();
    return true;
}

// The row of a pooled list that shows the hero.
widgets::Button* RowOf(const widgets::PooledList& list, int uniqueIndex) {
    // The pool can hold rows that are not in use at the moment, and these are passed over before
    // their slot is looked at. Otherwise a hero left in an unused row could match and the tap
    // would go to a row that is not part of the list.
    for (std::size_t i = 0; i < list.size(); ++i) {
        engine::SceneObject* row = list.row(i);
        if (!list.isInUse(i) || row == nullptr) continue;
        const InnCharListSlot* slot = row->GetComponent<InnCharListSlot>();
        if (slot && slot->m_pCharInvenData && slot->m_pCharInvenData->m_UniqueIndex == uniqueIndex)
            return row->GetComponent<widgets::Button>();
    }
    // Null means the list does not show the hero. TapControl turns that into a failure, while
    // LockAndSell reads it as the wanted answer for the locked hero.
    return nullptr;
}

// The owned heroes the road works on, chosen by the role each plays from
// what the account holds.  Where the account lacks one, `missing` names it.
struct Cast {
    // The roles hold shared ownership of the records, so a hero that has been sold or fed away can
    // still be asked for its unique index after the inventory has dropped it.
    Record target;          // below its level cap, fed
    std::vector<Record> food;  // one or two heroes outside the party, fed to it
    Record upgraded;        // at its level cap, star grade 5 or less: one more star
    Record copy;            // its material: same grade, at its cap, outside the party; none: jewels
    Record pointsHero;      // spends one stat point
    Record locked;          // locked, then never offered for sale
    Record sold;            // outside the party, sold
    Record joiner;          // outside the party, put into party card 1
    std::string missing;
};

// The test for heroes that may be given away or moved: not locked and not in the party. A null
// record fails it, so the result also says that the hero may be dereferenced.
bool Free(const CharacterManager& heroes, const Record& hero) {
    return hero && hero->m_isLock != 1 && !heroes.isExistSelectedChar(hero->m_UniqueIndex);
}

// Compares record pointers, not hero values. The stat-point and lock roles are left out on purpose
// of the rule: they do not use a hero up, so one hero may hold them beside another role. While a
// role is still empty a null hero would compare equal to it, which is why Pick tests for null
// first.
bool Taken(const Cast& cast, const Record& hero) {
    if (hero == cast.target || hero == cast.upgraded || hero == cast.copy || hero == cast.sold || hero == cast.joiner)
        return true;
    return std::find(cast.food.begin(), cast.food.end(), hero) != cast.food.end();
}

// The first owned hero for which the rule holds and that plays no role yet.
Record Pick(const CharacterManager& heroes, const Cast& cast, const std::function<bool(const Record&)>& rule) {
    // Takes the first match in inventory order. Roles filled earlier narrow the choice for later
    // ones, so the order of the Pick calls in FindCast decides which accounts can be cast.
    for (const Record& hero : heroes.m_CharInven)
        if (hero && !Taken(cast, hero) && rule(hero)) return hero;
    return nullptr;
}

// A hero earns one point per level, and m_EquipState holds the points already spent per stat. A
// level 12 hero with 9 points spent has 12 - 9 = 3 left.
int PointsLeft(const CharInvenData& hero) {
    int spent = 0;
    for (int points : hero.m_EquipState) spent += points;
    return CharacterManager::GetLevel(hero.m_CurExp) - spent;
}

// Reads as 0 while the user data or its controller is absent, so a positive price then counts as
// unaffordable instead of crashing the check. Jewels does the same.
std::int64_t Gold() {
    const UserData* user = Main::m_UserData;
    return user && user->m_GoldController ? user->m_GoldController->GetValue() : 0;
}

std::int64_t Jewels() {
    const UserData* user = Main::m_UserData;
    return user && user->m_JewelController ? user->m_JewelController->GetValue() : 0;
}

// Fills the cast; false with `missing` set when the account lacks a role.
bool FindCast(Cast& cast) {
    // Runs before the first tap in the inn and changes nothing but the cast. The roles with the
    // narrowest rules are filled early, because a later, looser rule could otherwise take the one
    // hero that fits them. Prices are checked here too, so an account that falls short is reported
    // before a hero has been spent.
    const CharacterManager* found = Main::m_CharacterManager;
    if (found == nullptr) {
        cast.missing = "heroes";
        return false;
    }
    const CharacterManager& heroes = *found;
    const auto fail = [&cast](std::string what) {
        cast.missing = std::move(what);
        return false;
    };
    // The star upgrade first, its pair being the rarest: a capped hero and a
    // capped copy of its grade outside the party; else the capped hero alone for jewels.
    const auto upgradable = [](const Record& h) { return h->m_CurGrade <= 5 && CharacterManager::isMaxLevel(*h); };
    // The candidate is stored in the cast before Pick runs, so Taken keeps it from being chosen as
    // its own copy. With capped heroes of grades 3, 4 and 4, where the last is free, the first
    // finds no partner and the second takes the third. If no pair exists the loop runs out,
    // leaving the last capped hero as the candidate and the copy null, which selects the jewel
    // upgrade.
    for (const Record& hero : heroes.m_CharInven) {
        if (!hero || !upgradable(hero)) continue;
        cast.upgraded = hero;
        cast.copy = Pick(heroes, cast, [&heroes, &hero](const Record& h) {
            return Free(heroes, h) && h->m_CurGrade == hero->m_CurGrade && CharacterManager::isMaxLevel(*h);
        });
        if (cast.copy) break;
    }
    if (!cast.upgraded) return fail("a hero of star grade 5 or less at its level cap (the star upgrade)");
    if (!cast.copy) {
        // The jewel price is looked up by the grade to be reached, hence the + 1: a grade 4 hero
        // asks for the price of grade 5. The gold price below is asked of the material hero
        // instead.
        const int price = CharUpGradeWindow::RubyPrice(cast.upgraded->m_CurGrade + 1);
        if (Jewels() < price)
            return fail("a second hero of star grade " + std::to_string(cast.upgraded->m_CurGrade) +
                        " at its level cap outside the party, or " + std::to_string(price) +
                        " jewels (the star upgrade)");
    } else if (Gold() < CharUpGradeWindow::GoldPrice(cast.copy.get())) {
        return fail(std::to_string(CharUpGradeWindow::GoldPrice(cast.copy.get())) + " gold (the star upgrade)");
    }
    // Party card 1 takes a hero whose row no other party hero has.
    cast.joiner = Pick(heroes, cast, [&heroes](const Record& h) {
        if (!Free(heroes, h)) return false;
        // Starts at slot 1 because slot 0 is party card 1, whose present member is the one being
        // replaced. A newcomer may therefore share that member's m_CharIndex, but not that of a
        // member in the other slots.
        for (int slot = 1; slot < CharacterManager::kPartySlots; ++slot)
            if (Record member = heroes.GetCharacter(slot); member && member->m_CharIndex == h->m_CharIndex) return false;
        return true;
    });
    if (!cast.joiner) return fail("a hero outside the party for party card 1 (the party change)");
    // Chosen after the joiner, whose rule is stricter: taking just any free hero first could use
    // up the one that fits the party.
    cast.sold = Pick(heroes, cast, [&heroes](const Record& h) { return Free(heroes, h); });
    if (!cast.sold) return fail("a hero outside the party to sell");
    // Feeding: a hero below its cap, a party hero first, and one or two fresh materials.
    cast.target = Pick(heroes, cast, [&heroes](const Record& h) {
        return heroes.isExistSelectedChar(h->m_UniqueIndex) && !CharacterManager::isMaxLevel(*h);
    });
    if (!cast.target) cast.target = Pick(heroes, cast, [](const Record& h) { return !CharacterManager::isMaxLevel(*h); });
    if (!cast.target) return fail("a hero below its level cap (the level-up)");
    // Each hero found goes into cast.food at once, so the second round's Pick sees it as taken and
    // cannot return it again. Heroes without experience are preferred, then any free one. One
    // material is enough; with none left the cast fails.
    for (int i = 0; i < 2; ++i) {
        Record food = Pick(heroes, cast, [&heroes](const Record& h) { return Free(heroes, h) && h->m_CurExp == 0; });
        if (!food) food = Pick(heroes, cast, [&heroes](const Record& h) { return Free(heroes, h); });
        if (food) cast.food.push_back(food);
    }
    if (cast.food.empty()) return fail("a hero outside the party to feed (the level-up)");
    // The price follows from the summed experience of the materials, as they are fed together in
    // one level-up, so it is computed once for the total and not per hero.
    float gain = 0;
    for (const Record& food : cast.food) gain += CharEnchantWindow::MaterialExp(*food);
    if (Gold() < CharEnchantWindow::PriceOf(gain))
        return fail(std::to_string(CharEnchantWindow::PriceOf(gain)) + " gold (the level-up)");
    // Stat points and the lock go to the upgraded hero when they can.
    cast.pointsHero = PointsLeft(*cast.upgraded) > 0 ? cast.upgraded : nullptr;
    // The fallback passes over heroes that hold a role Taken knows, so the points do not go to one
    // that is about to be fed or sold. It has no early exit: if several heroes qualify, the last
    // in the inventory is used.
    if (!cast.pointsHero)
        for (const Record& hero : heroes.m_CharInven)
            if (hero && !Taken(cast, hero) && PointsLeft(*hero) > 0) cast.pointsHero = hero;
    if (!cast.pointsHero) return fail("a hero with stat points left");
    // The lock control is a toggle, so the hero must start unlocked or the tap would unlock it.
    // The fallback goes through Pick, which keeps the locked hero apart from the one to be sold.
    cast.locked = cast.upgraded->m_isLock != 1 ? cast.upgraded : nullptr;
    if (!cast.locked)
        cast.locked = Pick(heroes, cast, [](const Record& h) { return h->m_isLock != 1; });
    if (!cast.locked) return fail("an unlocked hero (the lock)");
    return true;
}

// Shared ending of the steps that show a hero card as their result. The card must be visible
// before it is tapped, and the finished() check keeps the tap from running after a wait that ended
// the scenario.
engine::Task CloseCard(ScenarioPlayer& player) {
    engine::Task card = player.WaitFor("the hero card", [] { return Main::m_CharCardWindow && Main::m_CharCardWindow->m_isVisible; });
    co_await std::move(card);
    if (!player.finished()) player.Tap(CharCardWindow::kCardButtonId, "hero card");
}

// Selecting the row comes first, because the level-up button sits on the info card and acts on the
// hero chosen there. The window is then opened, the materials are tapped in its own list, and the
// result is awaited on the target's record.
engine::Task Feed(ScenarioPlayer& player, const Cast& cast) {
    CharEnchantWindow* feeding = Main::m_CharEnchantWindow;
    INNWindowManager* inn = Main::m_INNWindowManager;
    if (!TapControl(player, RowOf(inn->m_List.pool(), cast.target->m_UniqueIndex), "the hero to feed")) co_return;
    if (!TapControl(player, inn->m_CharCardInfoSlot->m_EnchantBtn, "level-up")) co_return;
    engine::Task open = player.WaitFor("the level-up window", [feeding] { return feeding->m_isVisible; });
    co_await std::move(open);
    if (player.finished()) co_return;
    for (const Record& food : cast.food)
        if (!TapControl(player, RowOf(feeding->m_List.pool(), food->m_UniqueIndex), "a material")) co_return;
    // Read before the tap so that growth can be told from the starting value. The wait watches
    // this very record, so it depends on the answer being written into the existing CharInvenData
    // and not into a new one.
    const int before = cast.target->m_CurExp;
    if (!player.Tap(2934, "level up")) co_return;
    engine::Task grown = player.WaitFor("the fed hero", [&cast, before] { return cast.target->m_CurExp > before; });
    co_await std::move(grown);
    if (player.finished()) co_return;
    engine::Task card = CloseCard(player);
    co_await std::move(card);
    if (!player.finished()) player.Tap(2902, "close level-up");
}

// Follows the same path as Feed, with two ways to pay: a capped copy as material when the cast has
// one, otherwise jewels. It ends with the hero card and taps no close button for the upgrade
// window.
engine::Task UpgradeStar(ScenarioPlayer& player, const Cast& cast) {
    INNWindowManager* inn = Main::m_INNWindowManager;
    CharUpGradeWindow* upgrade = Main::m_CharUpGradeWindow;
    if (!TapControl(player, RowOf(inn->m_List.pool(), cast.upgraded->m_UniqueIndex), "the capped hero")) co_return;
    if (!TapControl(player, inn->m_CharCardInfoSlot->m_UpGradeBtn, "star upgrade")) co_return;
    engine::Task open = player.WaitFor("the star-upgrade window", [upgrade] { return upgrade->m_isVisible; });
    co_await std::move(open);
    if (player.finished()) co_return;
    // The old grade is kept because the record changes in place. The wait then asks for exactly
    // one more star, so a grade 4 hero must read 5.
    const int grade = cast.upgraded->m_CurGrade;
    if (cast.copy) {
        if (!TapControl(player, RowOf(upgrade->m_List.pool(), cast.copy->m_UniqueIndex), "the copy")) co_return;
        if (!player.Tap(3034, "upgrade")) co_return;
    } else if (!player.Tap(CharUpGradeWindow::kRubyButtonId, "upgrade for jewels")) {
        co_return;
    }
    engine::Task grown = player.WaitFor("the upgraded hero", [&cast, grade] { return cast.upgraded->m_CurGrade == grade + 1; });
    co_await std::move(grown);
    if (player.finished()) co_return;
    engine::Task card = CloseCard(player);
    co_await std::move(card);
}

engine::Task SetStatPoints(ScenarioPlayer& player, const Cast& cast) {
    INNWindowManager* inn = Main::m_INNWindowManager;
    CharPointSettingWindow* points = Main::m_CharPointSettingWindow;
    if (!TapControl(player, RowOf(inn->m_List.pool(), cast.pointsHero->m_UniqueIndex), "a hero with stat points")) co_return;
    if (!TapControl(player, inn->m_CharCardInfoSlot->m_CharPointSettingBtn, "stat points")) co_return;
    engine::Task open = player.WaitFor("the stat-point window", [points] { return points->m_isVisible; });
    co_await std::move(open);
    if (player.finished()) co_return;
    // The plus button is looked up by name beneath the first stat line. A missing line or child
    // leaves it null, which TapControl reports as a failed tap.
    engine::SceneObject* plus = points->m_AfterValue[0] ? points->m_AfterValue[0]->gameObject().Find("ClickPlusBtn") : nullptr;
    widgets::Button* plusButton = plus ? plus->GetComponent<widgets::Button>() : nullptr;
    // Index 0 belongs to the same stat as the line whose plus button is tapped. One tap spends one
    // point, so after OK the stored value must be exactly one higher, for instance 3 becoming 4.
    const int before = cast.pointsHero->m_EquipState[0];
    if (!TapControl(player, plusButton, "plus")) co_return;
    if (!player.Tap(CharPointSettingWindow::kOkButtonId, "stat points OK")) co_return;
    engine::Task spent = player.WaitFor("the spent point", [&cast, before] { return cast.pointsHero->m_EquipState[0] == before + 1; });
    co_await std::move(spent);
    if (player.finished()) co_return;
    engine::Task card = CloseCard(player);
    co_await std::move(card);
    if (!player.finished()) player.Tap(CharPointSettingWindow::kCloseButtonId, "close stat points");
}

// The lock must be finished before the sell list is opened, since the check that follows asks
// whether that list leaves the locked hero out.
engine::Task LockAndSell(ScenarioPlayer& player, const Cast& cast) {
    INNWindowManager* inn = Main::m_INNWindowManager;
    SellCharWindow* sell = Main::m_SellCharWindow;
    if (!TapControl(player, RowOf(inn->m_List.pool(), cast.locked->m_UniqueIndex), "the hero to lock")) co_return;
    widgets::Toggle* lock = inn->m_CharCardInfoSlot->m_LockToggle;
    if (!TapControl(player, lock ? lock->gameObject().GetComponent<widgets::Button>() : nullptr, "lock")) co_return;
    // Waits for both the record and the connection: the hero must read as locked and no request
    // may still be under way.
    engine::Task locked = player.WaitFor("the locked hero", [&cast] { return cast.locked->m_isLock == 1 && Idle(); });
    co_await std::move(locked);
    if (player.finished() || !player.Tap(INNWindowManager::kSellButtonId, "sell heroes")) co_return;
    // Here a missing row is the good outcome. Finding one means the sell list ignores the lock,
    // and the scenario ends before anything is sold.
    if (RowOf(sell->m_List.pool(), cast.locked->m_UniqueIndex) != nullptr) {
        player.Fail("a locked hero is offered for sale");
        co_return;
    }
    if (!TapControl(player, RowOf(sell->m_List.pool(), cast.sold->m_UniqueIndex), "the hero to sell")) co_return;
    if (!player.Tap(1534, "sell")) co_return;
    // Success is judged by the inventory, not by the list on screen. The index comes from the
    // cast's own record, which outlives the hero's removal.
    engine::Task gone = player.WaitFor("the sold hero gone", [&cast] {
        return Main::m_CharacterManager->FindInvenChar(cast.sold->m_UniqueIndex) == nullptr;
    });
    co_await std::move(gone);
    if (!player.finished()) player.Tap(1502, "close selling");
}

// Puts the joiner into party card 1, switches to deck 2 and back, and checks that the change
// survived the round trip. The hero has to be chosen in the list first, because the inn hides the
// change buttons on opening and shows them when a hero is selected.
engine::Task ChangePartyAndDeck(ScenarioPlayer& player, const Cast& cast) {
    INNWindowManager* inn = Main::m_INNWindowManager;
    CharacterManager* heroes = Main::m_CharacterManager;
    if (!TapControl(player, RowOf(inn->m_List.pool(), cast.joiner->m_UniqueIndex), "a hero for the party")) co_return;
    LobbyCharSlot* card = inn->m_CurCharSlot[0];
    if (!TapControl(player, card ? card->m_ChangeBtn : nullptr, "party card 1's change button")) co_return;
    // Tested right after the tap without a wait, because the inn writes the party on the client at
    // once and sends it to the server later.
    if (heroes->GetCharacter(0) != cast.joiner) {
        player.Fail("the party did not take the hero");
        co_return;
    }
    // Deck toggles have consecutive ids, so the first id + 1 is deck 2, which is deck index 1.
    // Leaving a deck starts a save of it, and the wait below lets that save finish before the next
    // switch.
    if (!player.Tap(INNWindowManager::kFirstDeckToggleId + 1, "deck 2")) co_return;
    engine::Task saved = player.WaitFor("the saved deck", [] { return Idle(); });
    co_await std::move(saved);
    if (player.finished() || !player.Tap(INNWindowManager::kFirstDeckToggleId, "deck 1")) co_return;
    if (heroes->GetCharacter(0) != cast.joiner) {
        player.Fail("deck 1 lost its change");
        co_return;
    }
    // The inn closes while deck 1's save is still in flight: its own save goes after it.
    if (!player.Tap(INNWindowManager::kCloseButtonId, "close the inn")) co_return;
    // Closing clears m_isChangeData as it starts the save, and an answer other than success sets
    // it again. An idle connection with the flag clear therefore means the server accepted the
    // party; idleness alone would also hold after a refusal.
    engine::Task agreed = player.WaitFor("the server to take the party", [inn] { return Idle() && !inn->m_isChangeData; });
    co_await std::move(agreed);
}

// The first stone kind the account owns, or null.
SummonStoneSlot* OwnedStoneSlot() {
    for (SummonStoneSlot* slot : Main::m_SummonWindowManager->m_SummonStoneSlot)
        if (slot && slot->m_pSUT && slot->m_pSUT->m_CurCnt > 0) return slot;
    return nullptr;
}

// Starts a summon with an owned stone, lets it run or pays to cut it short, and collects the hero.
// The two endings differ in who collects, so the later waits accept either state.
engine::Task RunTimedSummon(ScenarioPlayer& player) {
    SummonManager* summon = Main::m_SummonManager;
    if (!player.Tap(kPortalButtonId, "portal")) co_return;
    engine::Task open = player.WaitFor("the summon stone window", [] { return Main::m_SummonWindowManager->m_isVisible; });
    co_await std::move(open);
    if (player.finished()) co_return;
    SummonStoneSlot* stone = OwnedStoneSlot();
    if (stone == nullptr) {
        player.Fail("the account lacks a summon stone (the timed summon)");
        co_return;
    }
    if (!TapControl(player, stone->gameObject().GetComponent<widgets::Button>(), "an owned stone")) co_return;
    // Counted before the start, so the summoned hero shows as growth: with 40 heroes here, the
    // last wait needs at least 41. The sale and the feeding are over by now and do not disturb the
    // count.
    const std::size_t owned = Main::m_CharacterManager->m_CharInven.size();
    if (!player.Tap(SummonWindowManager::kStartButtonId, "start summon")) co_return;
    // A stone grade of -1 stands for no summon running, so any other value shows that the start
    // was taken.
    engine::Task running = player.WaitFor("the summon started", [summon] { return summon->m_CurSummonStoneGrade != -1; });
    co_await std::move(running);
    if (player.finished()) co_return;
    // The remaining time is read only after this wait. It also ends when the manager has already
    // left the Summoning state, as a short summon may be over by then.
    engine::Task counted = player.WaitFor("the countdown", [summon] {
        return summon->m_SummonState != SummonState::Summoning || !summon->m_StateActionOnce;
    });
    co_await std::move(counted);
    if (player.finished()) co_return;
    // A summon longer than the road waits is cut short for gold.
    if (summon->m_SummonState == SummonState::Summoning && summon->m_LeftSummonTime > kLongestSummonWait) {
        if (Gold() < SummonManager::SkipPrice(summon->m_LeftSummonTime)) {
            player.Fail("the account lacks " + std::to_string(SummonManager::SkipPrice(summon->m_LeftSummonTime)) +
                        " gold to cut a summon of " + std::to_string(summon->m_LeftSummonTime) + " s short");
            co_return;
        }
        // The skip button has to become enabled before it is tapped; the summoning window being
        // open is not enough.
        engine::Task priced = player.WaitFor("the skip price", [] { return Main::m_SummoningWindowManager->m_SkipSummonBtn->isEnabled(); });
        co_await std::move(priced);
        if (player.finished() || !player.Tap(SummoningWindowManager::kSkipButtonId, "skip the summon")) co_return;
    }
    // Covers both endings: the arrive button appears when the time ran out, and the state returns
    // to None when a skip has already collected the hero.
    engine::Task ended = player.WaitFor("the summon's end", [summon] {
        return ScenarioPlayer::Shown(SummonManager::kArriveButtonId) || summon->m_SummonState == SummonState::None;
    });
    co_await std::move(ended);
    if (player.finished() || !player.Tap(SummonWindowManager::kCloseButtonId, "close the summon window")) co_return;
    // A skip collects the hero by itself; a summon that ran out waits for the arrive button.
    if (summon->m_SummonState != SummonState::None && !player.Tap(SummonManager::kArriveButtonId, "arrived hero")) co_return;
    // Both conditions are needed: the state must be back at None and the hero must be in the
    // inventory before the card is looked for.
    engine::Task arrived = player.WaitFor("the summoned hero", [owned, summon] {
        return summon->m_SummonState == SummonState::None && Main::m_CharacterManager->m_CharInven.size() > owned;
    });
    co_await std::move(arrived);
    if (player.finished()) co_return;
    engine::Task card = CloseCard(player);
    co_await std::move(card);
}

// A ','-list of numbers, as the server's facts write them.
std::string Listed(const auto& values) { return text::JoinValues(values, ","); }

// What the road did, as the server keeps it: every hero the client shows
// with its grade, experience, lock and stat points (the sold and fed ones
// gone, the summoned one added), the party and decks the inn saved, and no
// timed summon left running.
void CheckTheServerKeptIt(ScenarioGoal& goal) {
    // Each Same call pairs a value shown by the client with a named server fact. The lists must
    // have the same order and separator as the server writes, so changing the order of the values
    // here would make equal data look different.
    const CharacterManager& heroes = *Main::m_CharacterManager;
    goal.Same("heroes owned", static_cast<std::int64_t>(heroes.m_CharInven.size()), "heroCount");
    for (const Record& hero : heroes.m_CharInven) {
        if (!hero) continue;
        const std::string fact = "hero." + std::to_string(hero->m_UniqueIndex);
        // A hero of grade 4 with 1200 experience that is locked becomes "4,1200,1". The stat
        // points are compared under a fact of their own.
        const std::vector<int> shown{hero->m_CurGrade, hero->m_CurExp, hero->m_isLock};
        goal.Same(fact + " (grade, exp, lock)", Listed(shown), fact);
        goal.Same(fact + " stat points", Listed(hero->m_EquipState), fact + ".statPoints");
    }
    std::vector<int> party;
    for (int slot = 0; slot < CharacterManager::kPartySlots; ++slot) {
        const Record member = heroes.GetCharacter(slot);
        // An empty party slot is written as -1 and not left out, so the position in the list still
        // tells the slot.
        party.push_back(member ? member->m_UniqueIndex : -1);
    }
    goal.Same("the party", Listed(party), "party");
    goal.Same("the decks", Listed(heroes.m_CurDeckCharUniqueIndex12), "decks");
    goal.Same("the deck chosen", heroes.m_CurSelectedDeckIndex, "deckIndex");
    // Expects the client's value after collecting, when the stone grade is back at the one for no
    // running summon, to match the server's.
    goal.Same("the timed summon", Main::m_SummonManager->m_CurSummonStoneGrade, "summonStone");
}

}  // namespace

engine::Task HeroesScenario::Play(ScenarioPlayer& player) {
    engine::Task signIn = player.SignInAsGuest();
    co_await std::move(signIn);
    if (player.finished()) co_return;
    engine::Task lobby = player.WaitFor("the lobby screen", [] {
        return ScenarioPlayer::InState(LOBBYSTATE::LOBBY) && Main::m_LobbyWindowManager && Main::m_LobbyWindowManager->m_isVisible;
    });
    co_await std::move(lobby);
    if (player.finished()) co_return;
    // Lives in this coroutine's frame. The steps and their wait conditions hold it by reference,
    // which works because Play awaits each step to its end before it goes on or returns.
    Cast cast;
    // The roles are fixed once, before anything is spent, and are not chosen again later. A step
    // added between the existing ones must leave the heroes of later roles in the state their
    // rules asked for.
    if (!FindCast(cast)) {
        player.Fail("the account lacks " + cast.missing);
        co_return;
    }
    if (!player.Tap(kInnButtonId, "inn")) co_return;
    // Waits for the connection as well as the window, so the first tap does not fall into a
    // request still under way.
    engine::Task inn = player.WaitFor("the inn", [] { return Main::m_INNWindowManager->m_isVisible && Idle(); });
    co_await std::move(inn);
    if (player.finished()) co_return;
    engine::Task feed = Feed(player, cast);
    co_await std::move(feed);
    if (player.finished()) co_return;
    engine::Task upgrade = UpgradeStar(player, cast);
    co_await std::move(upgrade);
    if (player.finished()) co_return;
    engine::Task points = SetStatPoints(player, cast);
    co_await std::move(points);
    if (player.finished()) co_return;
    engine::Task sell = LockAndSell(player, cast);
    co_await std::move(sell);
    if (player.finished()) co_return;
    engine::Task party = ChangePartyAndDeck(player, cast);
    co_await std::move(party);
    if (player.finished()) co_return;
    // Comes after the party step because that one closes the inn, and the portal button is tapped
    // from the lobby.
    engine::Task summon = RunTimedSummon(player);
    co_await std::move(summon);
    if (player.finished()) co_return;
    // Reached only when all the steps ran through. The goal collects the comparisons, and Finish
    // ends the scenario with them.
    ScenarioGoal goal(player);
    CheckTheServerKeptIt(goal);
    goal.Finish(player, "a hero grown, sold, placed and summoned");
}

}  // namespace game
