/*
 * Plays a signed-in guest through the item screens by tapping widgets and waiting for the game's
 * state to change, then compares that state with the server's. Play awaits one coroutine per stage
 * for equipment, dress, crafting, rune and rune slot, and does refining, selling, the potion and
 * the shop itself. The stages hand nothing to each other directly: they read the managers in Main,
 * and report trouble to the player, whose finished() is tested after each await. Their order
 * matters, because a stage starts on the screen the previous one left open and may need what it
 * made.
 */
#include "items/ItemsScenario.h"

#include <functional>
#include <string>

#include "activities/CommonRewardWindow.h"
#include "core/LobbyWindowManager.h"
#include "core/Main.h"
#include "core/ScenarioGoal.h"
#include "core/ScenarioPlayer.h"
#include "data/CharacterManager.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/SceneObject.h"
#include "items/DressMakingWindow.h"
#include "items/EquipMakingWindow.h"
#include "items/EquipSlotWindow.h"
#include "items/EquipWindow.h"
#include "items/MakingItemSlot.h"
#include "items/MakingWindow.h"
#include "items/MaterialItemManager.h"
#include "items/MaterialInvenSlot.h"
#include "items/MaterialInvenWindow.h"
#include "items/RefiningResultWindow.h"
#include "items/RefiningWindow.h"
#include "items/RuneMakeWindow.h"
#include "items/RuneSettingWindow.h"
#include "items/SellMaterialWindow.h"
#include "items/ShopWindow.h"
#include "items/BuyGoldSlot.h"
#include "items/UsePotionWindow.h"
#include "ui/CommonFuctions.h"
#include "ui/MessageBoxManager.h"
#include "text/Format.h"
#include "text/Split.h"
#include "text/ToText.h"
#include "widgets/Button.h"

namespace game {

namespace {

constexpr int kLobbyEquipButton = 6112;
constexpr int kLobbyMaterialButton = 6115;
constexpr int kLobbyShopButton = 6108;
constexpr int kLobbyRuneButton = 6191;
constexpr int kLobbyCraftingButton = 6104;
// The class tabs are numbered 1 to 4 from EquipWindow::kFirstTabId; offset 0 is the dress tab,
// which WearADress uses.
constexpr int kClassTabs = 4;
constexpr int kEquipSlots = 4;
constexpr int kPiecesPerRune = 5;

bool BoxShown() { return Main::m_MessageBoxManager && Main::m_MessageBoxManager->isShow; }

// The crafted-item popup a making answer opens.
bool CraftedItemShown() { return Main::m_CommonRewardWindow && Main::m_CommonRewardWindow->m_isVisible; }

// A list row of a window, found by what it shows.
template <class Row>
Row* FindRow(engine::SceneObject* root, const std::function<bool(Row&)>& wanted) {
    // A window that does not exist simply yields no row, so callers can pass null and let TapRow
    // report the failure.
    if (root == nullptr) return nullptr;
    for (Row* row : root->GetComponentsInChildren<Row>(false))
        if (row->gameObject().activeInHierarchy() && wanted(*row)) return row;
    return nullptr;
}

// Takes the result of a search as it is: a null row is reported as something the account lacks, a
// row that refuses the tap as a separate failure. True means the tap went through and the caller
// may go on.
bool TapRow(ScenarioPlayer& player, engine::SceneObject* row, const std::string& what) {
    if (row == nullptr) {
        player.Fail("the account holds no " + what);
        return false;
    }
    if (!widgets::Button::Tap(*row)) {
        player.Fail("cannot tap " + what);
        return false;
    }
    player.Say("tap " + what);
    return true;
}

// After a request: its outcome, or a message box (a refusal shows one).
// Fails when the box came without the outcome.
engine::Task WaitForAnswer(ScenarioPlayer& player, std::string what, std::function<bool()> done) {
    // Both the text and the condition are parameters taken by value, because a coroutine keeps its
    // own copies across suspension; references to a caller's temporaries could dangle by the time
    // the wait resumes.
    const std::function<bool()> answeredOrRefused = [done] { return done() || BoxShown(); };
    engine::Task answered = player.WaitFor(what, answeredOrRefused);
    co_await std::move(answered);
    // The wait may have ended on the box alone, so the outcome is tested once more. A condition
    // that itself includes BoxShown still tells the cases apart, since a refusal leaves its other
    // half false.
    if (!player.finished() && !done()) player.Fail("the server refused " + what);
}

// An unknown recipe reads as level 0, the same as one not yet made.
int OwnedLevel(int recipe) {
    const MaterialMixTable* row = Main::m_GameTableManager ? Main::m_GameTableManager->Find_MIX_Table(recipe) : nullptr;
    return row ? row->m_isHave[0] : 0;
}

std::string NameOf(const MaterialMixTable& row) { return InLanguage(row.m_ItemName, CommonFuctions::SelectedLanguageIndex()); }

// Without a controller the balance reads 0, so a recipe with a price counts as too expensive.
std::int64_t Gold() {
    return Main::m_UserData && Main::m_UserData->m_GoldController ? Main::m_UserData->m_GoldController->GetValue() : 0;
}

// What a crafting-room product count reads: medals, a summon stone or MP potions.
std::int64_t ProductCount(const MaterialMixTable& recipe) {
    // Read once before and once after the crafting, so that a higher count proves the product
    // arrived. Other result types stay at 0 and could never show a gain, which is why
    // CraftAProduct picks only types 1 to 3.
    UserData* user = Main::m_UserData;
    switch (recipe.m_iResultType) {
        case 1: return user && user->m_MedalController ? user->m_MedalController->GetValue() : 0;
        case 2: {
            const SummonStoneTable* stone =
                Main::m_GameTableManager ? Main::m_GameTableManager->Find_SUT_Table(recipe.m_iResultTypeArryIndex) : nullptr;
            return stone ? stone->m_CurCnt : 0;
        }
        case 3: return user && user->m_MPPotionItemController ? user->m_MPPotionItemController->GetValue() : 0;
        default: return 0;
    }
}

// Negative entries are empty slots while index 0 is a real rune: 3, -1, 0, -1 counts as two runes.
int RunesIn(const CharInvenData& hero) {
    int runes = 0;
    for (int value : hero.m_RuneIndexes)
        if (value >= 0) ++runes;
    return runes;
}

// Adds up copies over all rune rows, so a new rune raises the sum whichever row it lands in: 2
// copies of one and 1 of another give 3.
int OwnedRunes() {
    int owned = 0;
    if (Main::m_GameTableManager)
        for (auto& rune : Main::m_GameTableManager->m_RNT)
            if (rune) owned += rune->m_CurCnt;
    return owned;
}

// The first class slot whose next step the account can make (materials and gold).
engine::Task MakeEquipment(ScenarioPlayer& player) {
    if (!player.Tap(kLobbyEquipButton, "equipment")) co_return;
    EquipMakingWindow* making = Main::m_EquipMakingWindow;
    MaterialMixTable* step = nullptr;
    // Both loops stop as soon as a step is found, without another tap. The slot therefore stays
    // selected, and the make button pressed later acts on the step that was checked.
    for (int tab = 1; tab <= kClassTabs && step == nullptr; ++tab) {
        if (!player.Tap(EquipWindow::kFirstTabId + tab, text::Format("class tab {0}", tab))) co_return;
        for (int slot = 0; slot < kEquipSlots && step == nullptr; ++slot) {
            if (!player.Tap(EquipSlotWindow::kFirstSlotId + slot, text::Format("equipment slot {0}", slot))) co_return;
            // The button and the next recipe are read again after each slot tap, because they
            // describe the slot selected at that moment.
            widgets::Button* make = making ? making->m_MakingBtn : nullptr;
            MaterialMixTable* next = making ? making->m_pBottomItemMIX : nullptr;
            // A usable button is not taken as proof that the gold suffices; the price is compared
            // separately, so a shortage of either kind moves the search on to the next slot.
            if (make && next && make->gameObject().activeInHierarchy() && make->isEnabled() && Gold() >= next->m_NeedGold)
                step = next;
        }
    }
    if (step == nullptr) {
        player.Fail("the account lacks the materials or the gold for the next step of every equipment slot");
        co_return;
    }
    const int index = step->m_iIndex;
    // Taken before the tap, since the recipe row shows the new level once the answer has been
    // applied.
    const int levelBefore = OwnedLevel(index);
    if (!player.Tap(EquipMakingWindow::kMakeButtonId, "make " + NameOf(*step))) co_return;
    const std::function<bool()> shown = CraftedItemShown;
    engine::Task made = WaitForAnswer(player, "the making of " + NameOf(*step), shown);
    co_await std::move(made);
    if (player.finished()) co_return;
    // The popup alone does not prove the making: a recipe at level 1 before must now read 2 or
    // more.
    if (OwnedLevel(index) <= levelBefore) {
        player.Fail("the making answer left " + NameOf(*step) + " unowned");
        co_return;
    }
    // The result of this last tap is not needed here, as Play tests player.finished() right after
    // the stage. The equipment window is left open for WearADress.
    player.Tap(CommonRewardWindow::kCloseButtonId, "close the crafted item");
}

// An owned dress that is not worn, browsed to in the dress room.
engine::Task WearADress(ScenarioPlayer& player) {
    // Needs the equipment window that MakeEquipment left open; no lobby button is tapped first.
    if (!player.Tap(EquipWindow::kFirstTabId, "dress tab")) co_return;
    DressMakingWindow* room = Main::m_DressMakingWindow;
    // A dress can be worn when the wear button is both visible and enabled. The test runs again
    // after each browsing step, so it reads the button afresh through the captured window pointer.
    const auto wearable = [room] {
        return room && room->m_SetDressBtn && room->m_SetDressBtn->gameObject().activeInHierarchy() && room->m_SetDressBtn->isEnabled();
    };
    // The room opens on the owned top dress; the owned ones lie below it.
    for (int browsed = 0; room && !wearable() && room->m_CurDisplayArrayIndex > 0 && browsed < 100; ++browsed)
        if (!player.Tap(DressMakingWindow::kPreButtonId, "previous dress")) co_return;
    // Browsing ends at a wearable dress, at array index 0 or after 100 taps, so this test decides
    // which of them happened. The cap keeps the loop finite even if the index stops falling.
    if (!wearable() || room->m_pTopItemMIX == nullptr) {
        player.Fail("the account owns no dress besides the one worn");
        co_return;
    }
    // The index is copied because the wait compares against the dress chosen now, whatever the
    // room displays later.
    const int dress = room->m_pTopItemMIX->m_iIndex;
    if (!player.Tap(DressMakingWindow::kWearButtonId, "wear " + NameOf(*room->m_pTopItemMIX))) co_return;
    // The box is part of the outcome because the next step taps its OK button; a changed costume
    // alone would let that tap come too early.
    const std::function<bool()> wearing = [dress] {
        return Main::m_CharacterManager && Main::m_CharacterManager->m_CurPrincessCostumIndex == dress && BoxShown();
    };
    engine::Task worn = WaitForAnswer(player, "the dress worn", wearing);
    co_await std::move(worn);
    if (player.finished()) co_return;
    if (!player.Tap(MessageBoxManager::kOKButtonId, "OK")) co_return;
    player.Tap(EquipWindow::kCloseButtonId, "close equipment");
}

// A crafting-room product (summon stone, medals, MP potions) the materials allow.
engine::Task CraftAProduct(ScenarioPlayer& player) {
    if (!player.Tap(kLobbyCraftingButton, "crafting room")) co_return;
    MakingWindow* room = Main::m_MakingWindow;
    MakingItemSlot* recipe = nullptr;
    for (int tab : {0, 3}) {  // summon stones, then the other goods
        // Once a recipe is found the loop ends before another tab is tapped, so its row is still
        // on screen for TapRow.
        if (recipe || !player.Tap(MakingWindow::kFirstTabId + tab, text::Format("crafting tab {0}", tab))) break;
        recipe = FindRow<MakingItemSlot>(room ? &room->gameObject() : nullptr, [room](MakingItemSlot& row) {
            if (!row.m_isUse || row.m_pMIX == nullptr || row.m_pMIX->m_iResultType < 1 || row.m_pMIX->m_iResultType > 3) return false;
            // This popup object is never shown. It carries just the recipe, so that
            // CalculateMakingCnt can tell how many the materials allow by the popup's own rule.
            MakingPopUpWindow probe;
            probe.m_pMIX = row.m_pMIX;
            // One product is enough: the materials must allow a count of at least 1 and the gold
            // must cover a single price.
            return probe.CalculateMakingCnt() >= 1 && Gold() >= row.m_pMIX->m_NeedGold;
        });
    }
    // A failed tab tap also leaves the loop without a recipe. Testing for it first keeps that
    // failure from being reported as missing materials.
    if (player.finished()) co_return;
    if (recipe == nullptr) {
        player.Fail("the account lacks the materials of every summon stone, medal and MP potion recipe");
        co_return;
    }
    const MaterialMixTable& row = *recipe->m_pMIX;
    if (!TapRow(player, &recipe->gameObject(), "the recipe " + NameOf(row))) co_return;
    // The count before the make tap is the baseline: with 10 medals now, the answer must leave at
    // least 11.
    const std::int64_t before = ProductCount(row);
    const MaterialMixTable* made = &row;
    if (!player.Tap(MakingPopUpWindow::kMakeButtonId, "make " + NameOf(row))) co_return;
    const std::function<bool()> shown = CraftedItemShown;
    engine::Task crafted = WaitForAnswer(player, "the crafting of " + NameOf(row), shown);
    co_await std::move(crafted);
    if (player.finished()) co_return;
    if (ProductCount(*made) <= before) {
        player.Fail("the crafting answer did not add " + NameOf(row));
        co_return;
    }
    // The windows are closed from the top down, crafted item, recipe, then room, which brings the
    // lobby back for the next stage's button.
    if (!player.Tap(CommonRewardWindow::kCloseButtonId, "close the crafted item")) co_return;
    if (!player.Tap(MakingPopUpWindow::kCloseButtonId, "close the recipe")) co_return;
    player.Tap(MakingWindow::kCloseButtonId, "close the crafting room");
}

// A rune from rune pieces, when the account has them; some rune is needed.
engine::Task MakeARune(ScenarioPlayer& player) {
    const MaterialItemTable* pieces =
        Main::m_GameTableManager ? Main::m_GameTableManager->Find_MIT_Table(MaterialItemManager::kRunePieceIndex) : nullptr;
    // Too few pieces is a failure only when no rune is owned, since the next stage needs one to
    // equip. With 4 pieces and 2 runes the stage ends quietly without a tap; with 4 pieces and
    // none it fails.
    if (pieces == nullptr || pieces->m_CurCnt < kPiecesPerRune) {
        if (OwnedRunes() == 0) player.Fail("the account owns no rune and lacks the 5 rune pieces to make one");
        co_return;
    }
    if (!player.Tap(kLobbyRuneButton, "runes")) co_return;
    const int runesBefore = OwnedRunes();
    if (!player.Tap(RuneMakeWindow::kMakeButtonId, "make a rune")) co_return;
    // Compares the total over all rune rows, because the stage does not know in advance which rune
    // will come out.
    const std::function<bool()> made = [runesBefore] { return OwnedRunes() > runesBefore; };
    engine::Task rune = WaitForAnswer(player, "the rune made", made);
    co_await std::move(rune);
    if (player.finished()) co_return;
    player.Tap(RuneMakeWindow::kCloseButtonId, "close runes");
}

// The first party hero with a slot its option grade leaves locked: that slot
// is unlocked for gold, then a rune goes into a usable slot.
engine::Task UnlockAndFillARuneSlot(ScenarioPlayer& player) {
    RuneSettingWindow* window = Main::m_RuneSettingWindow;
    if (window == nullptr || Main::m_CharacterManager == nullptr) {
        player.Fail("no rune slot window");
        co_return;
    }
    CharacterManager::Record hero;
    RuneExplainSlot* locked = nullptr;
    // The window is opened on one hero after another because its slot lines describe the hero it
    // was last opened for. When a locked line turns up, the remaining heroes are skipped so that
    // the window does not move on.
    for (const CharacterManager::Record& member : Main::m_CharacterManager->m_MYChars) {
        if (!member || locked) continue;
        window->OpenWindow(member);
        // A line counts as locked while its own unlock object is switched on, whatever the state
        // of its parents; the first such line is kept.
        for (RuneExplainSlot* line : window->m_CurSettingRuneSlot)
            if (!locked && line && line->m_UnLockObj && line->m_UnLockObj->activeSelf()) locked = line;
        if (locked) hero = member;
    }
    // The record stays empty unless a locked line was found, so this one test also covers the use
    // of that line below.
    if (!hero) {
        player.Fail("the account has no party hero with a locked rune slot");
        co_return;
    }
    window->OpenWindow(hero);
    player.Say(text::Format("open the rune slots of hero {0} (option grade {1})", hero->m_UniqueIndex, CharacterManager::GetBuffGrade(*hero)));
    const int slot = locked->m_iSlotIndex;
    // Checked before the tap so that the failure can name the price and the slot.
    if (Gold() < locked->m_iUpgradePrice) {
        player.Fail(text::Format("the account lacks {0} gold to unlock rune slot {1}", locked->m_iUpgradePrice, slot));
        co_return;
    }
    if (!TapRow(player, locked->m_UnLockObj, text::Format("unlock rune slot {0}", slot))) co_return;
    engine::Task asked = player.WaitFor("the unlock question", [] { return BoxShown(); });
    co_await std::move(asked);
    if (player.finished() || !player.Tap(MessageBoxManager::kYesButtonId, "yes")) co_return;
    // The question shown before is a box too, and WaitForAnswer reads a box without the outcome as
    // a refusal. The yes tap must therefore have taken the question down by the time the condition
    // is tested.
    const std::function<bool()> opened = [window, slot] { return window->IsSlotUsable(slot) && BoxShown(); };
    engine::Task unlocked = WaitForAnswer(player, text::Format("the unlock of rune slot {0}", slot), opened);
    co_await std::move(unlocked);
    if (player.finished() || !player.Tap(MessageBoxManager::kOKButtonId, "OK")) co_return;

    // Counted after the unlock and before the equip question, so the difference comes from the
    // rune alone.
    const int runesBefore = RunesIn(*hero);
    // The hero's slot lines and the runes on offer use the same component, so the row type
    // separates them; requiring a rune table row leaves out lines with nothing to equip.
    RuneExplainSlot* offered = FindRow<RuneExplainSlot>(&window->gameObject(), [](RuneExplainSlot& row) {
        return row.m_RuneExplainSlotType == RuneExplainSlotType::SettingList && row.m_pRuneTable != nullptr;
    });
    if (!TapRow(player, offered ? offered->m_BtnObj : nullptr, "rune to equip")) co_return;
    engine::Task question = player.WaitFor("the equip question", [] { return BoxShown(); });
    co_await std::move(question);
    if (player.finished() || !player.Tap(MessageBoxManager::kYesButtonId, "yes")) co_return;
    // The hero record is captured by copy while its rune list is read anew at each test. One
    // filled slot before must become two, and the box must be up for the OK tap that follows.
    const std::function<bool()> filled = [hero, runesBefore] { return RunesIn(*hero) > runesBefore && BoxShown(); };
    engine::Task set = WaitForAnswer(player, "the rune set", filled);
    co_await std::move(set);
    if (player.finished() || !player.Tap(MessageBoxManager::kOKButtonId, "OK")) co_return;
    player.Tap(RuneSettingWindow::kCloseButtonId, "close rune slots");
}

// A ','-list of numbers, as the server's facts write them.
std::string Listed(const auto& values) { return text::JoinValues(values, ","); }

// A table's per-row values in table order (0 for a missing row), as the
// server's positional lists keep them.
template <class Rows, class Value>
std::vector<std::int64_t> InTableOrder(const Rows& rows, Value value) {
    std::vector<std::int64_t> values;
    // A null row still takes its place: counts 5, none, 2 become 5,0,2. Dropping it would shift
    // the later values against the server's list and make matching data look different.
    for (const auto& row : rows) values.push_back(row ? value(*row) : 0);
    return values;
}

// Returns -1 for a missing counter, unlike Gold, so that it cannot pass for a real balance of 0.
std::int64_t Counter(const ValueController* counter) { return counter ? counter->GetValue() : -1; }

// What the road did, as the server keeps it: the crafted levels, the dress
// worn, the materials, runes and currencies the makings, sale, refining,
// potion and purchase left, and the rune slots of the party heroes (the road
// unlocks and fills one of them).
void CheckTheServerKeptIt(ScenarioGoal& goal) {
    // The managers are dereferenced without a test because earlier steps already depend on them:
    // the rune slot stage fails without the character manager, and the waits for the sale and the
    // tickets cannot succeed without the other two.
    const GameTableManager& tables = *Main::m_GameTableManager;
    const UserData& user = *Main::m_UserData;
    goal.Same("the crafted levels", Listed(InTableOrder(tables.m_MIX, [](const MaterialMixTable& r) { return r.m_isHave[0]; })),
              "craftedLevels");
    goal.Same("the dress worn", Main::m_CharacterManager->m_CurPrincessCostumIndex, "wornDress");
    goal.Same("the materials", Listed(InTableOrder(tables.m_MIT, [](const MaterialItemTable& r) { return r.m_CurCnt; })),
              "materials");
    goal.Same("the runes", Listed(InTableOrder(tables.m_RNT, [](const RuneTable& r) { return r.m_CurCnt; })), "runes");
    goal.Same("gold", Counter(user.m_GoldController), "gold");
    goal.Same("rubies", Counter(user.m_JewelController), "jewels");
    goal.Same("raid tickets", Counter(user.m_RaidTicketController), "raidTickets");
    goal.Same("medals", Counter(user.m_MedalController), "medals");
    goal.Same("MP potions", Counter(user.m_MPPotionItemController), "mpPotions");
    // Each hero is compared under its own key, for example hero.7.runes for unique index 7. Empty
    // slots stay in the list as negative numbers, so a rune in the wrong slot shows up as a
    // difference.
    for (const CharacterManager::Record& hero : Main::m_CharacterManager->m_MYChars)
        if (hero)
            goal.Same("the rune slots of hero " + std::to_string(hero->m_UniqueIndex), Listed(hero->m_RuneIndexes),
                      "hero." + std::to_string(hero->m_UniqueIndex) + ".runes");
}

}  // namespace

engine::Task ItemsScenario::Play(ScenarioPlayer& player) {
    engine::Task signIn = player.SignInAsGuest();
    co_await std::move(signIn);
    if (player.finished()) co_return;
    // A box over the lobby keeps this wait going, because the first stage taps a lobby button
    // straight away.
    engine::Task lobby = player.WaitFor("the lobby screen", [] {
        return Main::m_LobbyWindowManager != nullptr && Main::m_LobbyWindowManager->m_isVisible && !BoxShown();
    });
    co_await std::move(lobby);
    if (player.finished()) co_return;

    engine::Task equipment = MakeEquipment(player);
    co_await std::move(equipment);
    if (player.finished()) co_return;
    engine::Task dress = WearADress(player);
    co_await std::move(dress);
    if (player.finished()) co_return;
    engine::Task crafted = CraftAProduct(player);
    co_await std::move(crafted);
    if (player.finished()) co_return;
    // Comes before the rune slot stage, which needs an owned rune to put in.
    engine::Task rune = MakeARune(player);
    co_await std::move(rune);
    if (player.finished()) co_return;
    engine::Task slots = UnlockAndFillARuneSlot(player);
    co_await std::move(slots);
    if (player.finished()) co_return;

    // Refining: the kryptonite of the inventory.
    if (!player.Tap(kLobbyMaterialButton, "materials")) co_return;
    // Read after the tap and then used for the refining, selling and potion searches; the
    // materials window stays open until all three are done.
    engine::SceneObject* inventory = Main::m_MaterialInvenWindow ? &Main::m_MaterialInvenWindow->gameObject() : nullptr;
    MaterialInvenSlot* krypton = FindRow<MaterialInvenSlot>(inventory, [](MaterialInvenSlot& slot) {
        return slot.m_pMIT && slot.m_pMIT->m_ItemType == MaterialInvenSlot::kKryptoniteItemType;
    });
    if (!TapRow(player, krypton ? &krypton->gameObject() : nullptr, "kryptonite")) co_return;
    if (!player.Tap(RefiningWindow::kRefineButtonId, "refine")) co_return;
    // This wait and those for the sale, the potion and the tickets use WaitFor directly, so a
    // message box does not end them as a refusal.
    engine::Task refined = player.WaitFor("the refining result", [] {
        return Main::m_RefiningResultWindow && Main::m_RefiningResultWindow->m_isVisible;
    });
    co_await std::move(refined);
    if (player.finished()) co_return;
    if (!player.Tap(RefiningResultWindow::kCloseButtonId, "close the result")) co_return;
    if (!player.Tap(RefiningWindow::kCloseButtonId, "close refining")) co_return;

    // Selling a material.
    MaterialInvenSlot* material = FindRow<MaterialInvenSlot>(inventory, [](MaterialInvenSlot& slot) {
        return slot.m_pMIT && slot.m_pMIT->m_ItemType == 0 && slot.m_pMIT->m_CurCnt > 0;
    });
    // Copied before the tap, because the wait needs the material's index and not the row, which
    // may show something else after the sale. The -1 never reaches the wait: TapRow fails first on
    // a null row.
    const int soldIndex = material && material->m_pMIT ? material->m_pMIT->m_iIndex : -1;
    if (!TapRow(player, material ? &material->gameObject() : nullptr, "a material")) co_return;
    if (!player.Tap(SellMaterialWindow::kSellButtonId, "sell")) co_return;
    engine::Task sold = player.WaitFor("the material sold", [soldIndex] {
        const MaterialItemTable* row = Main::m_GameTableManager ? Main::m_GameTableManager->Find_MIT_Table(soldIndex) : nullptr;
        // The sale counts as done when the whole stock is gone and the sell window has closed. Of
        // 12 copies none may be left, and the inventory must be free for the potion tap.
        return row && row->m_CurCnt == 0 && Main::m_SellMaterialWindow && !Main::m_SellMaterialWindow->m_isVisible;
    });
    co_await std::move(sold);
    if (player.finished()) co_return;

    // A potion.
    MaterialInvenSlot* potion = FindRow<MaterialInvenSlot>(inventory, [](MaterialInvenSlot& slot) {
        return slot.m_pMIT && slot.m_pMIT->m_iIndex == UsePotionWindow::kSpeedBuffIndex;
    });
    if (!TapRow(player, potion ? &potion->gameObject() : nullptr, "the haste potion")) co_return;
    if (!player.Tap(UsePotionWindow::kUseButtonId, "use")) co_return;
    engine::Task used = player.WaitFor("the haste buff running", [] {
        // Success is judged by the running buff and not by the potion count.
        return Main::m_UsePotionWindow && Main::m_UsePotionWindow->GetPotionState(UsePotionWindow::kSpeedBuffIndex);
    });
    co_await std::move(used);
    if (player.finished()) co_return;
    if (!player.Tap(MaterialInvenWindow::kCloseButtonId, "close materials")) co_return;

    // The shop: raid tickets for jewels.
    if (!player.Tap(kLobbyShopButton, "shop")) co_return;
    engine::SceneObject* shop = Main::m_ShopWindow ? &Main::m_ShopWindow->gameObject() : nullptr;
    BuyGoldSlot* goods = FindRow<BuyGoldSlot>(shop, [](BuyGoldSlot& slot) {
        return slot.m_pSHT && slot.m_pSHT->gettype == 3 && slot.m_FocusFrameObj != nullptr;
    });
    if (!TapRow(player, goods ? &goods->gameObject() : nullptr, "raid tickets")) co_return;
    if (!player.Tap(ShopWindow::kBuyButtonId, "buy")) co_return;
    // Read before the confirm tap, so that the purchase shows as an increase over this number.
    const std::int64_t ticketsBefore =
        Main::m_UserData && Main::m_UserData->m_RaidTicketController ? Main::m_UserData->m_RaidTicketController->GetValue() : 0;
    if (!player.Tap(ShopWindow::kConfirmButtonId, "confirm")) co_return;
    engine::Task bought = player.WaitFor("the tickets bought", [ticketsBefore] {
        return Main::m_UserData && Main::m_UserData->m_RaidTicketController &&
               Main::m_UserData->m_RaidTicketController->GetValue() > ticketsBefore && BoxShown();
    });
    co_await std::move(bought);
    if (player.finished()) co_return;
    // The comparison comes last, when all stages have changed the account, so one pass covers
    // their combined result.
    ScenarioGoal goal(player);
    CheckTheServerKeptIt(goal);
    goal.Finish(player, "made equipment, wore a dress, crafted, unlocked and filled a rune slot, refined, sold, used and bought");
}

}  // namespace game
