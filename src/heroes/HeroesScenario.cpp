#include "heroes/HeroesScenario.h"

#include <memory>
#include <string>

#include "core/LOBBYSTATE.h"
#include "core/LobbyCharSlot.h"
#include "core/LobbyWindowManager.h"
#include "core/Main.h"
#include "core/PHPServerLayer.h"
#include "core/ScenarioPlayer.h"
#include "data/CharacterManager.h"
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
#include "heroes/SummonWindowManager.h"
#include "widgets/Button.h"
#include "widgets/PooledList.h"
#include "widgets/Toggle.h"

namespace game {

namespace {

using Record = std::shared_ptr<CharInvenData>;

constexpr int kInnButtonId = 6103;
constexpr int kPortalButtonId = 6101;

bool Idle() { return Main::m_PHPServerLayer != nullptr && !Main::m_PHPServerLayer->isSending(); }

// A tap on a control that carries no id of its own (a list row, a panel button).
bool TapControl(ScenarioPlayer& player, widgets::Button* button, const std::string& what) {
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
    for (std::size_t i = 0; i < list.size(); ++i) {
        engine::SceneObject* row = list.row(i);
        if (!list.isInUse(i) || row == nullptr) continue;
        const InnCharListSlot* slot = row->GetComponent<InnCharListSlot>();
        if (slot && slot->m_pCharInvenData && slot->m_pCharInvenData->m_UniqueIndex == uniqueIndex)
            return row->GetComponent<widgets::Button>();
    }
    return nullptr;
}

// The owned heroes the road works on, found by what they are.
struct Cast {
    Record target;    // a party hero, fed
    Record capped;    // a grade-1 hero at its cap, upgraded
    Record copy;      // another grade-1 hero at its cap, its material
    Record foodA;     // fresh grade-1 heroes, fed
    Record foodB;
    Record joiner;    // a fresh grade-2 hero, put into the party
    Record sold;      // a fresh grade-2 hero, sold
};

bool FindCast(Cast& cast) {
    const CharacterManager* heroes = Main::m_CharacterManager;
    if (heroes == nullptr) return false;
    cast.target = heroes->GetCharacter(0);
    for (const Record& hero : heroes->m_CharInven) {
        if (heroes->isExistSelectedChar(hero->m_UniqueIndex)) continue;
        const bool fresh = hero->m_CurExp == 0;
        Record* role = nullptr;
        if (hero->m_CurGrade == 1 && !fresh) role = cast.capped ? &cast.copy : &cast.capped;
        else if (hero->m_CurGrade == 1) role = cast.foodA ? &cast.foodB : &cast.foodA;
        else if (hero->m_CurGrade == 2 && fresh) role = cast.joiner ? &cast.sold : &cast.joiner;
        if (role != nullptr && *role == nullptr) *role = hero;
    }
    return cast.target && cast.capped && cast.copy && cast.foodA && cast.foodB && cast.joiner && cast.sold;
}

engine::Task CloseCard(ScenarioPlayer& player) {
    engine::Task card = player.WaitFor("the hero card", [] { return Main::m_CharCardWindow && Main::m_CharCardWindow->m_isVisible; });
    co_await std::move(card);
    if (!player.finished()) player.Tap(CharCardWindow::kCardButtonId, "hero card");
}

engine::Task Feed(ScenarioPlayer& player, const Cast& cast) {
    CharEnchantWindow* feeding = Main::m_CharEnchantWindow;
    INNWindowManager* inn = Main::m_INNWindowManager;
    if (!player.Tap(INNWindowManager::kFirstPartyCardId, "party card 1")) co_return;
    if (!TapControl(player, inn->m_CharCardInfoSlot->m_EnchantBtn, "level-up")) co_return;
    engine::Task open = player.WaitFor("the level-up window", [feeding] { return feeding->m_isVisible; });
    co_await std::move(open);
    if (player.finished()) co_return;
    if (!TapControl(player, RowOf(feeding->m_List.pool(), cast.foodA->m_UniqueIndex), "a material")) co_return;
    if (!TapControl(player, RowOf(feeding->m_List.pool(), cast.foodB->m_UniqueIndex), "another material")) co_return;
    const int before = cast.target->m_CurExp;
    if (!player.Tap(2934, "level up")) co_return;
    engine::Task grown = player.WaitFor("the fed hero", [&cast, before] { return cast.target->m_CurExp > before; });
    co_await std::move(grown);
    if (player.finished()) co_return;
    engine::Task card = CloseCard(player);
    co_await std::move(card);
    if (!player.finished()) player.Tap(2902, "close level-up");
}

engine::Task UpgradeStar(ScenarioPlayer& player, const Cast& cast) {
    INNWindowManager* inn = Main::m_INNWindowManager;
    CharUpGradeWindow* upgrade = Main::m_CharUpGradeWindow;
    if (!TapControl(player, RowOf(inn->m_List.pool(), cast.capped->m_UniqueIndex), "the capped hero")) co_return;
    if (!TapControl(player, inn->m_CharCardInfoSlot->m_UpGradeBtn, "star upgrade")) co_return;
    engine::Task open = player.WaitFor("the star-upgrade window", [upgrade] { return upgrade->m_isVisible; });
    co_await std::move(open);
    if (player.finished()) co_return;
    if (!TapControl(player, RowOf(upgrade->m_List.pool(), cast.copy->m_UniqueIndex), "the copy")) co_return;
    if (!player.Tap(3034, "upgrade")) co_return;
    engine::Task grown = player.WaitFor("the upgraded hero", [&cast] { return cast.capped->m_CurGrade == 2; });
    co_await std::move(grown);
    if (player.finished()) co_return;
    engine::Task card = CloseCard(player);
    co_await std::move(card);
}

engine::Task SetStatPoints(ScenarioPlayer& player, const Cast& cast) {
    INNWindowManager* inn = Main::m_INNWindowManager;
    CharPointSettingWindow* points = Main::m_CharPointSettingWindow;
    if (!TapControl(player, RowOf(inn->m_List.pool(), cast.capped->m_UniqueIndex), "the upgraded hero")) co_return;
    if (!TapControl(player, inn->m_CharCardInfoSlot->m_CharPointSettingBtn, "stat points")) co_return;
    engine::Task open = player.WaitFor("the stat-point window", [points] { return points->m_isVisible; });
    co_await std::move(open);
    if (player.finished()) co_return;
    engine::SceneObject* plus = points->m_AfterValue[0] ? points->m_AfterValue[0]->gameObject().Find("ClickPlusBtn") : nullptr;
    widgets::Button* plusButton = plus ? plus->GetComponent<widgets::Button>() : nullptr;
    if (!TapControl(player, plusButton, "plus") || !TapControl(player, plusButton, "plus")) co_return;
    if (!player.Tap(CharPointSettingWindow::kOkButtonId, "stat points OK")) co_return;
    engine::Task spent = player.WaitFor("the spent points", [&cast] { return cast.capped->m_EquipState[0] == 2; });
    co_await std::move(spent);
    if (player.finished()) co_return;
    engine::Task card = CloseCard(player);
    co_await std::move(card);
    if (!player.finished()) player.Tap(CharPointSettingWindow::kCloseButtonId, "close stat points");
}

engine::Task LockAndSell(ScenarioPlayer& player, const Cast& cast) {
    INNWindowManager* inn = Main::m_INNWindowManager;
    SellCharWindow* sell = Main::m_SellCharWindow;
    if (!TapControl(player, RowOf(inn->m_List.pool(), cast.capped->m_UniqueIndex), "the upgraded hero")) co_return;
    widgets::Toggle* lock = inn->m_CharCardInfoSlot->m_LockToggle;
    if (!TapControl(player, lock ? lock->gameObject().GetComponent<widgets::Button>() : nullptr, "lock")) co_return;
    engine::Task locked = player.WaitFor("the locked hero", [&cast] { return cast.capped->m_isLock == 1; });
    co_await std::move(locked);
    if (player.finished() || !player.Tap(INNWindowManager::kSellButtonId, "sell heroes")) co_return;
    if (RowOf(sell->m_List.pool(), cast.capped->m_UniqueIndex) != nullptr) {
        player.Fail("a locked hero is offered for sale");
        co_return;
    }
    if (!TapControl(player, RowOf(sell->m_List.pool(), cast.sold->m_UniqueIndex), "the hero to sell")) co_return;
    if (!player.Tap(1534, "sell")) co_return;
    engine::Task gone = player.WaitFor("the sold hero gone", [&cast] {
        return Main::m_CharacterManager->FindInvenChar(cast.sold->m_UniqueIndex) == nullptr;
    });
    co_await std::move(gone);
    if (!player.finished()) player.Tap(1502, "close selling");
}

engine::Task ChangePartyAndDeck(ScenarioPlayer& player, const Cast& cast) {
    INNWindowManager* inn = Main::m_INNWindowManager;
    CharacterManager* heroes = Main::m_CharacterManager;
    if (!TapControl(player, RowOf(inn->m_List.pool(), cast.joiner->m_UniqueIndex), "a hero for the party")) co_return;
    LobbyCharSlot* card = inn->m_CurCharSlot[0];
    if (!TapControl(player, card ? card->m_ChangeBtn : nullptr, "party card 1's change button")) co_return;
    if (heroes->GetCharacter(0) != cast.joiner) {
        player.Fail("the party did not take the hero");
        co_return;
    }
    if (!player.Tap(INNWindowManager::kFirstDeckToggleId + 1, "deck 2")) co_return;
    engine::Task saved = player.WaitFor("the saved deck", [] { return Idle(); });
    co_await std::move(saved);
    if (player.finished() || !player.Tap(INNWindowManager::kFirstDeckToggleId, "deck 1")) co_return;
    if (heroes->GetCharacter(0) != cast.joiner) {
        player.Fail("deck 1 lost its change");
        co_return;
    }
    engine::Task idle = player.WaitFor("the gate", [] { return Idle(); });
    co_await std::move(idle);
    if (!player.finished()) player.Tap(INNWindowManager::kCloseButtonId, "close the inn");
}

engine::Task RunTimedSummon(ScenarioPlayer& player) {
    SummonManager* summon = Main::m_SummonManager;
    if (!player.Tap(kPortalButtonId, "portal")) co_return;
    engine::Task open = player.WaitFor("the summon stone window", [] { return Main::m_SummonWindowManager->m_isVisible; });
    co_await std::move(open);
    if (player.finished() || !player.Tap(SummonWindowManager::kStartButtonId, "start summon")) co_return;
    engine::Task running = player.WaitFor("the summon started", [summon] { return summon->m_CurSummonStoneGrade != -1; });
    co_await std::move(running);
    if (player.finished()) co_return;
    engine::Task ended = player.WaitFor("the summon's end", [] { return ScenarioPlayer::Shown(SummonManager::kArriveButtonId); });
    co_await std::move(ended);
    if (player.finished() || !player.Tap(SummonWindowManager::kCloseButtonId, "close the summon window")) co_return;
    const std::size_t owned = Main::m_CharacterManager->m_CharInven.size();
    if (!player.Tap(SummonManager::kArriveButtonId, "arrived hero")) co_return;
    engine::Task arrived = player.WaitFor("the summoned hero", [owned] { return Main::m_CharacterManager->m_CharInven.size() > owned; });
    co_await std::move(arrived);
    if (player.finished()) co_return;
    engine::Task card = CloseCard(player);
    co_await std::move(card);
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
    Cast cast;
    if (!FindCast(cast)) {
        player.Fail("the account lacks the heroes of the road");
        co_return;
    }
    if (!player.Tap(kInnButtonId, "inn")) co_return;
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
    engine::Task summon = RunTimedSummon(player);
    co_await std::move(summon);
    if (!player.finished()) player.Finish(true, "a hero grown, sold, placed and summoned");
}

}  // namespace game
