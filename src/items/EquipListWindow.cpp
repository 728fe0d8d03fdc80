/*
 * Fills a pooled grid with one card per crafting row and counts how many of them the player owns.
 * OpenWindow and UpdateWindow both lead to UpdateList, which clears the old cards, takes a slot
 * from the pool for each row, and finishes the rebuild once the names and the counter are set. The
 * order on screen comes from the card names, not from the order in which the cards are made.
 */
#include "items/EquipListWindow.h"

#include "core/Main.h"
#include "core/WindowWidgets.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "engine/SceneObject.h"
#include "items/EquipAlbumInfoWindow.h"
#include "items/EquipAlbumSlot.h"
#include "items/EquipOwnership.h"
#include "items/EquipWindow.h"
#include "platform/Analytics.h"
#include "text/Format.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/Grid.h"
#include "widgets/Label.h"

namespace game {

engine::SceneObject* EquipListWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::AnimatedPanel(windowObject, "EquipListPanel", kPanelId);
    WindowWidgets::Widget<widgets::Label>(*panel, "CounterLabel", kCounterLabelId);
    WindowWidgets::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
    widgets::Grid* grid = BuildList(*panel, {kScrollViewId, kGridId, kSlotPrefabId}, kRowPrefab, &EquipAlbumSlot::BuildRow);
    // The cards are named by kind and grade; the grid lays them out by name.
    if (grid) grid->sorting = widgets::Grid::Sorting::ByName;
    return panel;
}

void EquipListWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    m_CurEquipCntLabel = ids->FindInID<widgets::Label>(kCounterLabelId);
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
    // These are the same three ids as in BuildWidgets, so that the list binds to the grid built
    // there.
    BindList(*ids, {kScrollViewId, kGridId, kSlotPrefabId});
}

void EquipListWindow::OpenWindow() {
    InitGUI();
    UpdateList();
    if (Main::m_Analytics) Main::m_Analytics->LogScreen("Collection");
    if (m_MainPanel) m_MainPanel->BringIn();
    m_isVisible = true;
}

void EquipListWindow::CloseWindow() {
    // The detail window is opened from a card of this album, so it goes away with it.
    if (Main::m_EquipAlbumInfoWindow) Main::m_EquipAlbumInfoWindow->CloseWindow();
    WindowBase::CloseWindow();
}

void EquipListWindow::UpdateList() {
    InitGUI();
    ClearList<EquipAlbumSlot>();
    int owned = 0;
    int cards = 0;
    if (Main::m_GameTableManager) {
        for (auto& row : Main::m_GameTableManager->m_MIX) {
            if (!row) continue;
            EquipAlbumSlot* card = GetEmptySlot<EquipAlbumSlot>();
            if (card == nullptr) continue;
            card->SetData(&*row, EqipSlotOpenType::EquipAlbum, ArmyType::Knight, -1);
            // A smaller name sorts first, so a larger key comes earlier: a grade 1 dress has key
            // 1600 and name 098399, a grade 2 dress has name 098499, and other equipment of grade
            // 1 has key 600 and name 099399.
            const int key = 700 - 100 * row->m_Grade + (row->m_iResultType == EquipWindow::kDressResultType ? 1000 : 0);
            // Six digits: rows above grade 7 pass 99999, and five-digit names
            // would then sort them before every dress.
            card->gameObject().SetName(text::Format("{0:000000}", 99999 - key));
            // Both counts cover only rows that got a card.
            ++cards;
            if (EquipOwnership::OwnedLevel(*row) > 0) ++owned;
        }
    }
    if (m_CurEquipCntLabel) m_CurEquipCntLabel->SetText(text::Format("{0} / {1}", owned, cards));
    FinishRebuild();
}

}  // namespace game
