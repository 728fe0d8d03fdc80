#include "items/ItemsScenario.h"

#include <functional>
#include <string>

#include "activities/CommonRewardWindow.h"
#include "core/LobbyWindowManager.h"
#include "core/Main.h"
#include "core/ScenarioPlayer.h"
#include "data/CharacterManager.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/SceneObject.h"
#include "items/DressMakingWindow.h"
#include "items/EquipMakingWindow.h"
#include "items/EquipWindow.h"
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
#include "ui/MessageBoxManager.h"
#include "widgets/Button.h"

namespace game {

namespace {

constexpr int kLobbyEquipButton = 6112;
constexpr int kLobbyMaterialButton = 6115;
constexpr int kLobbyShopButton = 6108;
constexpr int kLobbyRuneButton = 6191;
constexpr int kFirstEquipmentRecipe = 100;
constexpr int kFirstDress = 80;

bool BoxShown() { return Main::m_MessageBoxManager && Main::m_MessageBoxManager->isShow; }

// A list row of a window, found by what it shows.
template <class Row>
Row* FindRow(engine::SceneObject* root, const std::function<bool(Row&)>& wanted) {
    if (root == nullptr) return nullptr;
    for (Row* row : root->GetComponentsInChildren<Row>(false))
        if (row->gameObject().activeInHierarchy() && wanted(*row)) return row;
    return nullptr;
}

bool TapRow(ScenarioPlayer& player, engine::SceneObject* row, const std::string& what) {
    if (row == nullptr || !widgets::Button::Tap(*row)) {
        player.Fail("cannot tap " + what);
        return false;
    }
    player.Say("tap " + what);
    return true;
}

int OwnedLevel(int recipe) {
    const MaterialMixTable* row = Main::m_GameTableManager ? Main::m_GameTableManager->Find_MIX_Table(recipe) : nullptr;
    return row ? row->m_isHave[0] : 0;
}

int OwnedRunes() {
    int owned = 0;
    if (Main::m_GameTableManager)
        for (auto& rune : Main::m_GameTableManager->m_RNT)
            if (rune) owned += rune->m_CurCnt;
    return owned;
}

}  // namespace

engine::Task ItemsScenario::Play(ScenarioPlayer& player) {
    engine::Task signIn = player.SignInAsGuest();
    co_await std::move(signIn);
    if (player.finished()) co_return;
    engine::Task lobby = player.WaitFor("the lobby screen", [] {
        return Main::m_LobbyWindowManager != nullptr && Main::m_LobbyWindowManager->m_isVisible && !BoxShown();
    });
    co_await std::move(lobby);
    if (player.finished()) co_return;

    // An equipment step: the knight's first slot, step 0.
    if (!player.Tap(kLobbyEquipButton, "equipment")) co_return;
    if (!player.Tap(EquipWindow::kFirstTabId + 1, "knight tab")) co_return;
    const int levelBefore = OwnedLevel(kFirstEquipmentRecipe);
    if (!player.Tap(EquipMakingWindow::kMakeButtonId, "make equipment")) co_return;
    engine::Task made = player.WaitFor("the equipment made", [levelBefore] {
        return OwnedLevel(kFirstEquipmentRecipe) > levelBefore && Main::m_CommonRewardWindow && Main::m_CommonRewardWindow->m_isVisible;
    });
    co_await std::move(made);
    if (player.finished()) co_return;
    if (!player.Tap(CommonRewardWindow::kCloseButtonId, "close the crafted item")) co_return;

    // A dress: the first dress is the princess's own.
    if (!player.Tap(EquipWindow::kFirstTabId, "dress tab")) co_return;
    if (!player.Tap(DressMakingWindow::kWearButtonId, "wear the dress")) co_return;
    engine::Task worn = player.WaitFor("the dress worn", [] {
        return Main::m_CharacterManager && Main::m_CharacterManager->m_CurPrincessCostumIndex == kFirstDress && BoxShown();
    });
    co_await std::move(worn);
    if (player.finished()) co_return;
    if (!player.Tap(MessageBoxManager::kOKButtonId, "OK")) co_return;
    if (!player.Tap(EquipWindow::kCloseButtonId, "close equipment")) co_return;

    // A rune from rune pieces.
    if (!player.Tap(kLobbyRuneButton, "runes")) co_return;
    const int runesBefore = OwnedRunes();
    if (!player.Tap(RuneMakeWindow::kMakeButtonId, "make a rune")) co_return;
    engine::Task rune = player.WaitFor("the rune made", [runesBefore] { return OwnedRunes() > runesBefore; });
    co_await std::move(rune);
    if (player.finished()) co_return;
    if (!player.Tap(RuneMakeWindow::kCloseButtonId, "close runes")) co_return;

    // On the first party hero (the hero detail panel's rune button).
    CharacterManager::Record hero = Main::m_CharacterManager ? Main::m_CharacterManager->m_MYChars[0] : nullptr;
    if (!hero || Main::m_RuneSettingWindow == nullptr) {
        player.Fail("no party hero to set a rune on");
        co_return;
    }
    player.Say("open the rune slots of the first party hero");
    Main::m_RuneSettingWindow->OpenWindow(hero);
    RuneExplainSlot* line = FindRow<RuneExplainSlot>(&Main::m_RuneSettingWindow->gameObject(), [](RuneExplainSlot& row) {
        return row.m_RuneExplainSlotType == RuneExplainSlotType::SettingList && row.m_pRuneTable != nullptr;
    });
    if (!TapRow(player, line ? line->m_BtnObj : nullptr, "equip the rune")) co_return;
    engine::Task asked = player.WaitFor("the equip question", [] { return BoxShown(); });
    co_await std::move(asked);
    if (player.finished()) co_return;
    if (!player.Tap(MessageBoxManager::kYesButtonId, "yes")) co_return;
    engine::Task set = player.WaitFor("the rune set", [hero] { return hero->m_RuneIndexes[0] >= 0 && BoxShown(); });
    co_await std::move(set);
    if (player.finished()) co_return;
    if (!player.Tap(MessageBoxManager::kOKButtonId, "OK")) co_return;
    if (!player.Tap(RuneSettingWindow::kCloseButtonId, "close rune slots")) co_return;

    // Refining: the kryptonite of the inventory.
    if (!player.Tap(kLobbyMaterialButton, "materials")) co_return;
    engine::SceneObject* inventory = Main::m_MaterialInvenWindow ? &Main::m_MaterialInvenWindow->gameObject() : nullptr;
    MaterialInvenSlot* krypton = FindRow<MaterialInvenSlot>(inventory, [](MaterialInvenSlot& slot) {
        return slot.m_pMIT && slot.m_pMIT->m_ItemType == MaterialInvenSlot::kKryptoniteItemType;
    });
    if (!TapRow(player, krypton ? &krypton->gameObject() : nullptr, "kryptonite")) co_return;
    if (!player.Tap(RefiningWindow::kRefineButtonId, "refine")) co_return;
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
    const int soldIndex = material && material->m_pMIT ? material->m_pMIT->m_iIndex : -1;
    if (!TapRow(player, material ? &material->gameObject() : nullptr, "a material")) co_return;
    if (!player.Tap(SellMaterialWindow::kSellButtonId, "sell")) co_return;
    engine::Task sold = player.WaitFor("the material sold", [soldIndex] {
        const MaterialItemTable* row = Main::m_GameTableManager ? Main::m_GameTableManager->Find_MIT_Table(soldIndex) : nullptr;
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
    const std::int64_t ticketsBefore =
        Main::m_UserData && Main::m_UserData->m_RaidTicketController ? Main::m_UserData->m_RaidTicketController->GetValue() : 0;
    if (!player.Tap(ShopWindow::kConfirmButtonId, "confirm")) co_return;
    engine::Task bought = player.WaitFor("the tickets bought", [ticketsBefore] {
        return Main::m_UserData && Main::m_UserData->m_RaidTicketController &&
               Main::m_UserData->m_RaidTicketController->GetValue() > ticketsBefore && BoxShown();
    });
    co_await std::move(bought);
    if (player.finished()) co_return;
    player.Finish(true, "made, wore, set, refined, sold, used and bought");
}

}  // namespace game
