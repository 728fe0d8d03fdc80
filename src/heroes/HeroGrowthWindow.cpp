/*
 * Runs the common course of a hero growth window: build and bind the widgets named by the Shape,
 * open, let the player choose materials, send the request and apply its answer. m_ResourceCharList
 * holds the chosen materials and m_SortingSource the remaining candidates, and both views are
 * rebuilt from them after each change. BuildShape must have created the widgets before OnInitGUI
 * looks them up by id. A request's materials are remembered when it leaves and removed from the
 * inventory when its answer is applied.
 */
#include "heroes/HeroGrowthWindow.h"

#include <algorithm>
#include <utility>

#include "activities/ActivityAnswer.h"
#include "core/LobbyWindowManager.h"
#include "core/Main.h"
#include "data/PlayerCurrency.h"
#include "data/GameTableManager.h"
#include "core/PHPServerLayer.h"
#include "core/WindowWidgets.h"
#include "data/CharacterManager.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/Runtime.h"
#include "heroes/BeforeChar.h"
#include "heroes/CharCardInfoSlot.h"
#include "heroes/CharCardWindow.h"
#include "heroes/INNWindowManager.h"
#include "heroes/InnCharListSlot.h"
#include "text/Split.h"
#include "ui/CommonFuctions.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/Grid.h"
#include "widgets/Label.h"

namespace game {

// An optional part with id 0 is not built. OnInitGUI tests the same ids before binding, so a new
// optional part needs the same check in both places.
engine::SceneObject* HeroGrowthWindow::BuildShape(engine::SceneObject& windowObject, const Shape& shape,
                                                  const char* name) {
    engine::SceneObject* panel = WindowWidgets::AnimatedPanel(windowObject, name, shape.panel);
    WindowWidgets::Widget<widgets::Button>(*panel, "CloseBtn", shape.closeButton);
    const std::string prefab = std::string(name) + "Row";
    BuildList(*panel, {shape.scrollView, shape.grid, shape.slotPrefab}, prefab.c_str(),
              [](engine::SceneObject& row) { InnCharListSlot::Build(row); });
    WindowWidgets::Widget<widgets::Button>(*panel, "SortLevelBtn", shape.sortLevelButton);
    WindowWidgets::Widget<widgets::Button>(*panel, "SortGradeBtn", shape.sortGradeButton);
    if (shape.beforeCard != 0) BeforeChar::Build(*WindowWidgets::Element(*panel, "BeforeChar", shape.beforeCard));
    if (shape.afterCard != 0) BeforeChar::Build(*WindowWidgets::Element(*panel, "AfterChar", shape.afterCard));
    WindowWidgets::Widget<widgets::Label>(*panel, "PriceLabel", shape.priceLabel);
    WindowWidgets::Widget<widgets::Button>(*panel, "EnchantBtn", shape.enchantButton);
    if (shape.rubyPriceLabel != 0) WindowWidgets::Widget<widgets::Label>(*panel, "RubyPriceLabel", shape.rubyPriceLabel);
    if (shape.rubyButton != 0) WindowWidgets::Widget<widgets::Button>(*panel, "RubyEnchantBtn", shape.rubyButton);
    if (shape.autoCollectButton != 0) WindowWidgets::Widget<widgets::Button>(*panel, "AutoCollectBtn", shape.autoCollectButton);
    // Material slots take consecutive ids: with firstMaterialSlot 500 and materialCount 3 they are
    // 500, 501 and 502, so other widgets must keep out of that range.
    for (int i = 0; i < shape.materialCount; ++i)
        InnCharListSlot::Build(*WindowWidgets::Element(*panel, "MaterialSlot", shape.firstMaterialSlot + i));
    return panel;
}

void HeroGrowthWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(m_Shape.panel);
    ids->SetButtonEvent(m_Shape.closeButton, &gameObject(), "CloseWindow");
    BindList(*ids, {m_Shape.scrollView, m_Shape.grid, m_Shape.slotPrefab});
    // Handlers are given by name as text. These names must match the strings registered in
    // GC_MESSAGES, so renaming a handler means changing both.
    ids->SetButtonEvent(m_Shape.sortLevelButton, &gameObject(), "ClickSortLevel");
    ids->SetButtonEvent(m_Shape.sortGradeButton, &gameObject(), "ClickSortGrade");
    if (m_Shape.beforeCard != 0) m_BeforeCharSlot = ids->FindInID<BeforeChar>(m_Shape.beforeCard);
    if (m_Shape.afterCard != 0) m_AfterCharSlot = ids->FindInID<BeforeChar>(m_Shape.afterCard);
    m_EnchantPriceLabel = ids->FindInID<widgets::Label>(m_Shape.priceLabel);
    m_EnchantButton = ids->FindInID<widgets::Button>(m_Shape.enchantButton);
    ids->SetButtonEvent(m_Shape.enchantButton, &gameObject(), "ClickEnchantBtn");
    if (m_Shape.rubyPriceLabel != 0) m_RubyEnchantRubyCntLabel = ids->FindInID<widgets::Label>(m_Shape.rubyPriceLabel);
    if (m_Shape.rubyButton != 0) {
        m_RubyEnchantButton = ids->FindInID<widgets::Button>(m_Shape.rubyButton);
        ids->SetButtonEvent(m_Shape.rubyButton, &gameObject(), "ClickRubyEnchantBtn");
    }
    if (m_Shape.autoCollectButton != 0) ids->SetButtonEvent(m_Shape.autoCollectButton, &gameObject(), "ClickAutoCollectResource");
    // The vector gets its full size first, so an id that is not found leaves a null entry and the
    // other slots keep their positions.
    m_ResourceCharsSlot.assign(static_cast<std::size_t>(m_Shape.materialCount), nullptr);
    for (int i = 0; i < m_Shape.materialCount; ++i) {
        InnCharListSlot* slot = ids->FindInID<InnCharListSlot>(m_Shape.firstMaterialSlot + i);
        if (slot) {
            slot->m_CharSlotIndex = i;
            slot->SetOpenType(m_Shape.materialType);
        }
        m_ResourceCharsSlot[static_cast<std::size_t>(i)] = slot;
    }
    BindOwn(*ids);
}

// The materials are emptied before the rebuilds because UpdateCharList leaves chosen heroes out of
// the candidates. A null target leaves the cards as they were and excludes nobody from the list.
void HeroGrowthWindow::OpenOnTarget(Record target) {
    if (Main::m_INNWindowManager) Main::m_INNWindowManager->isChangeCharExistChange();
    m_TargetCharInvenData = std::move(target);
    if (m_BeforeCharSlot && m_TargetCharInvenData) m_BeforeCharSlot->SetData(*m_TargetCharInvenData);
    if (m_AfterCharSlot && m_TargetCharInvenData) m_AfterCharSlot->SetData(*m_TargetCharInvenData);
    m_ResourceCharList.clear();
    UpdateResourceCharList();
    UpdateCharList();
    if (m_MainPanel) m_MainPanel->BringIn();
    // Set only after UpdateCharList has run, since that call takes a hidden window as the sign to
    // scroll the list to its top.
    m_isVisible = true;
}

// Leaves m_TargetCharInvenData and the cards alone, so a target that is still set stays out of the
// candidate list.
void HeroGrowthWindow::OpenLists() {
    if (Main::m_INNWindowManager) Main::m_INNWindowManager->isChangeCharExistChange();
    m_ResourceCharList.clear();
    UpdateResourceCharList();
    UpdateCharList();
    if (m_MainPanel) m_MainPanel->BringIn();
    m_isVisible = true;
}

void HeroGrowthWindow::CloseWindow() {
    if (m_BeforeCharSlot) m_BeforeCharSlot->CloseWindow();
    if (m_AfterCharSlot) m_AfterCharSlot->CloseWindow();
    WindowBase::CloseWindow();
}

// Compares unique indexes and not pointers, so another record object of the same hero also counts
// as chosen.
bool HeroGrowthWindow::isExistResourceList(const CharInvenData& hero) const {
    return std::any_of(m_ResourceCharList.begin(), m_ResourceCharList.end(),
                       [&hero](const Record& m) { return m && m->m_UniqueIndex == hero.m_UniqueIndex; });
}

void HeroGrowthWindow::UpdateCharList() {
    const TopEquipmentMemo::Scope sameEquipment(Main::m_GameTableManager);
    ClearList<InnCharListSlot>();
    // Both the rows and the source are emptied before the manager is checked, so no stale
    // candidates remain when it is absent.
    m_SortingSource.clear();
    const CharacterManager* heroes = Main::m_CharacterManager;
    if (heroes == nullptr) return;
    for (const Record& hero : heroes->m_CharInven) {
        // The null check has to stand first, because the tests after it read the record.
        if (!hero || isExistResourceList(*hero) || hero->m_isLock == 1) continue;
        if (m_TargetCharInvenData && hero->m_UniqueIndex == m_TargetCharInvenData->m_UniqueIndex) continue;
        if (heroes->isExistSelectedChar(hero->m_UniqueIndex) || !IsCandidate(*hero)) continue;
        m_SortingSource.push_back(hero);
    }
    // The source itself is sorted, so ClickAutoCollectResource, which walks it from the end,
    // follows the order shown on screen.
    SortCandidates(m_SortingSource);
    for (const Record& hero : m_SortingSource) {
        InnCharListSlot* row = GetEmptySlot<InnCharListSlot>();
        // Running out of rows ends only the display; m_SortingSource still holds the heroes
        // without a row, and the automatic choice can reach them.
        if (row == nullptr) break;
        row->SetOpenType(m_Shape.listType);
        engine::Vector3& scale = row->gameObject().transform().localScale;
        scale.x = m_Shape.rowScale;
        scale.y = m_Shape.rowScale;
        row->SetData(hero);
    }
    // Only the build at opening (the window still hidden) brings the list to
    // its top; a material tap keeps the place the player scrolled to.
    FinishRebuild(!m_isVisible);
}

void HeroGrowthWindow::UpdateResourceCharList() {
    // Walks the slots and not the materials, so slots past the last material are given null: with
    // two chosen and five slots, slots 2 to 4 receive it.
    for (std::size_t i = 0; i < m_ResourceCharsSlot.size(); ++i) {
        if (m_ResourceCharsSlot[i] == nullptr) continue;
        m_ResourceCharsSlot[i]->SetData(i < m_ResourceCharList.size() ? m_ResourceCharList[i] : nullptr);
    }
}

void HeroGrowthWindow::AddResourceChar(Record hero) {
    // The hero is taken by value, which keeps its record alive while UpdateCharList clears the
    // source it may have come from.
    if (!hero || static_cast<int>(m_ResourceCharList.size()) >= m_Shape.materialCount) return;
    m_ResourceCharList.push_back(std::move(hero));
    UpdateCharList();
    UpdateResourceCharList();
}

bool HeroGrowthWindow::IsCandidate(const CharInvenData& hero) const {
    // The level must match exactly: with materialLevel 30, heroes of level 29 or 31 are both left
    // out.
    return m_Shape.materialLevel == 0 || CharacterManager::GetLevel(hero.m_CurExp) == m_Shape.materialLevel;
}

// Asked only by the automatic choice; AddResourceChar checks materialCount itself, so an override
// here does not limit taps.
bool HeroGrowthWindow::isAutoChoiceFull() const {
    return static_cast<int>(m_ResourceCharList.size()) >= m_Shape.materialCount;
}

void HeroGrowthWindow::ClickAutoCollectResource() {
    // The condition compares before it decrements, so four candidates are visited as 3, 2, 1 and
    // index 0 is never reached. With none or one the body does not run, and the unsigned index is
    // never used after wrapping.
    for (std::size_t i = m_SortingSource.size(); i-- > 1;) {
        const Record& hero = m_SortingSource[i];
        if (hero->m_CurGrade > 5 || hero->m_CurExp != 0 || hero->m_CurBuffGrade > 2) continue;
        if (isAutoChoiceFull()) break;
        // UpdateCharList has to wait until after the loop, because it clears and refills
        // m_SortingSource, which the loop is still indexing and hero refers into.
        m_ResourceCharList.push_back(hero);
        UpdateResourceCharList();
    }
    UpdateCharList();
    UpdateResourceCharList();
}

void HeroGrowthWindow::RemoveResourceChar(const Record& hero) {
    // This compares shared pointers, so the caller must pass the same record that was added. The
    // reference may point at the very entry being erased, so hero must not be read after the
    // erase.
    auto found = std::find(m_ResourceCharList.begin(), m_ResourceCharList.end(), hero);
    if (found != m_ResourceCharList.end()) m_ResourceCharList.erase(found);
    UpdateCharList();
    UpdateResourceCharList();
}

// Keeps the order in which the materials were chosen: heroes 12, 7 and 30 give "12,7,30".
std::string HeroGrowthWindow::GetResourceCharUniqueIndexString() const {
    std::vector<std::string> pieces;
    for (const Record& hero : m_ResourceCharList)
        if (hero) pieces.push_back(std::to_string(hero->m_UniqueIndex));
    return text::Join(pieces, ",");
}

void HeroGrowthWindow::SetButtonEnabled(widgets::Button* button, bool enabled) {
    if (button == nullptr) return;
    button->SetIsEnabled(enabled);
    CommonFuctions::ActiveSubBtnState(button);
}

// The arguments are taken by value so that they live in the coroutine's frame and survive the wait
// for the send.
engine::Task HeroGrowthWindow::SendGrowthRequest(std::string command, std::string materials,
                                                 std::function<void(RequestDictionary&)> keys) {
    // The hold is a local of the coroutine, so it lasts until the awaited send is over. The intent
    // is built from command here, before command is moved into the request.
    SendGuard::Hold hold = m_Guard.TryHold(SendGuard::Intent(command));
    if (!hold || Main::m_PHPServerLayer == nullptr) co_return;
    PHPServerLayer::Request request;
    request.command = std::move(command);
    // Run only when the request leaves, so a request that ends unsent leaves
    // the materials of the one in flight.
    request.keys = [this, materials = std::move(materials), keys = std::move(keys)](RequestDictionary& dictionary) {
        // The lambda writes to a member through this, so the window must still exist when the
        // request runs it.
        m_SentMaterials = materials;
        keys(dictionary);
    };
    request.kind = RequestKind::NoWait;
    engine::Task send = Main::m_PHPServerLayer->SendRequest(std::move(request));
    co_await std::move(send);
}

void HeroGrowthWindow::ShowGrownHero(int uniqueIndex) {
    CharacterManager* heroes = Main::m_CharacterManager;
    if (heroes == nullptr) return;
    if (Record hero = heroes->FindInvenChar(uniqueIndex); hero && Main::m_CharCardWindow)
        Main::m_CharCardWindow->OpenWindow(hero, true, false);
}

void HeroGrowthWindow::ConsumeMaterials() {
    // The field is emptied as it is read, so when one answer carries several records, only the
    // first hands the materials over and they are not taken twice.
    const std::string taken = std::exchange(m_SentMaterials, {});
    if (Main::m_CharacterManager) Main::m_CharacterManager->RemoveResourceChar(taken);
}

void HeroGrowthWindow::ShowGrowth(int uniqueIndex, std::int64_t total, bool paidInJewels) {
    // The total is the new balance and not a difference: after spending 200 of 1000 it is 800 and
    // is set as it stands.
    if (paidInJewels) PlayerCurrency::SetJewels(total);
    else PlayerCurrency::SetGold(total);
    ShowGrownHero(uniqueIndex);
    RedrawInnAndLobby();
}

void HeroGrowthWindow::RedrawInnAndLobby() {
    // The inn is redrawn only while it is open, but the lobby's party cards are refreshed either
    // way.
    if (INNWindowManager* inn = Main::m_INNWindowManager; inn && inn->m_isVisible) {
        inn->UpdateCharList();
        inn->UpdateCharSlot();
        inn->UpdateCharInfo();
    }
    if (Main::m_LobbyWindowManager) Main::m_LobbyWindowManager->UpdateCharStateWindow();
}

bool HeroGrowthWindow::HasGold(std::int64_t amount) {
    const UserData* user = Main::m_UserData;
    // A missing user or counter counts as not enough, so the check fails instead of reading
    // through null. HasJewels follows the same rule.
    return user && user->m_GoldController && user->m_GoldController->isEnoughValue(amount);
}

bool HeroGrowthWindow::HasJewels(std::int64_t amount) {
    const UserData* user = Main::m_UserData;
    return user && user->m_JewelController && user->m_JewelController->isEnoughValue(amount);
}

// ApplyPaidAnswer returns this value as its own result before it touches any record, so a refused
// answer leaves materials, currency and window unchanged.
std::string HeroGrowthWindow::Refused(const char* command, const std::string& why) {
    runtime().log().Warning(std::string("answer ") + command + " refused: " + why);
    return ActivityAnswer::Damaged();
}

}  // namespace game
