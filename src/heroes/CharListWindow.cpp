/*
 * Fills the hero album from the hero table, leaving out monster rows, and counts how many of the
 * listed heroes are in the album. OpenWindow rebuilds the list before the panel comes in. Since
 * the shared slots expect inventory records, UpdateList makes a display record for each row and
 * keeps these records for the next rebuild.
 */
#include "heroes/CharListWindow.h"

#include "core/Main.h"
#include "core/WindowWidgets.h"
#include "data/GameTableManager.h"
#include "data/HeroRows.h"
#include "heroes/InnCharListSlot.h"
#include "items/EquipListWindow.h"
#include "platform/Analytics.h"
#include "text/Format.h"
#include "ui/OptionWindow.h"
#include "ui/TutorialType.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/Grid.h"
#include "widgets/Label.h"

namespace game {

engine::SceneObject* CharListWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::AnimatedPanel(windowObject, "CharListPanel", kPanelId);
    WindowWidgets::Widget<widgets::Label>(*panel, "HeroCnt", kCounterLabelId);
    WindowWidgets::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
    WindowWidgets::Widget<widgets::Button>(*panel, "EquipListBtn", kEquipListButtonId);
    widgets::Grid* grid = BuildList(*panel, {kScrollViewId, kGridId, kSlotPrefabId}, "CollectionRow",
                                    [](engine::SceneObject& row) { InnCharListSlot::Build(row); });
    // The slots are named by their hero's default grade: the album shows the
    // lowest grades first, heroes of one grade in table order.
    if (grid) grid->sorting = widgets::Grid::Sorting::ByName;
    return panel;
}

void CharListWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    m_CurHeroCntLabel = ids->FindInID<widgets::Label>(kCounterLabelId);
    BindList(*ids, {kScrollViewId, kGridId, kSlotPrefabId});
    // Clicks are delivered by method name, so the string has to match the name registered in
    // GC_MESSAGES, including its spelling.
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
    ids->SetButtonEvent(kEquipListButtonId, &gameObject(), "ClickOpenEqipListWindow");
}

void CharListWindow::OpenWindow() {
    UpdateList();
    if (Main::m_Analytics) Main::m_Analytics->LogScreen("Collection");
    if (m_MainPanel) m_MainPanel->BringIn();
    m_isVisible = true;
    if (Main::m_OptionWindow) Main::m_OptionWindow->ShowTutorialTalk(TutorialType::COLLECTION, false);
}

void CharListWindow::UpdateList() {
    // Has to be a named local: it then lasts until the function returns and covers the SetData
    // calls in the loop, while a temporary would end at once.
    const TopEquipmentMemo::Scope sameEquipment(Main::m_GameTableManager);
    ClearList<InnCharListSlot>();
    m_SeenCount = 0;
    m_TotalCount = 0;
    GameTableManager* tables = Main::m_GameTableManager;
    if (tables == nullptr) return;
    std::size_t used = 0;
    for (auto& slot : tables->m_CHT) {
        if (!slot || slot->m_isMonster != 0) continue;
        CharTable& row = *slot;
        InnCharListSlot* view = GetEmptySlot<InnCharListSlot>();
        // Rows left over when no slot can be had are neither shown nor counted.
        if (view == nullptr) break;
        // The record list grows only when a rebuild needs more records than before. A reused
        // record is reset to defaults first, so nothing from its former row stays behind.
        if (used == m_Records.size()) m_Records.push_back(std::make_shared<CharInvenData>());
        std::shared_ptr<CharInvenData>& record = m_Records[used++];
        *record = CharInvenData{};
        record->m_CharIndex = row.m_Index;
        // The record stands for a table row and not for an owned hero, so it gets -1 in place of
        // an inventory index.
        record->m_UniqueIndex = -1;
        record->m_CurGrade = row.m_DefaultGrade;
        record->pCHT = &row;
        view->SetOpenType(InnCharListSlotOpenType::Collection);
        view->SetData(record);
        if (row.m_InAlbum > 0) ++m_SeenCount;
        ++m_TotalCount;
        // Zero padding makes the order by name match the order by number: grade 3 becomes "00003"
        // and comes before "00010", while a plain "10" would sort before "3".
        view->gameObject().SetName(text::Format("{0:00000}", row.m_DefaultGrade));
    }
    if (m_CurHeroCntLabel) m_CurHeroCntLabel->SetText(text::Format("{0} / {1}", m_SeenCount, m_TotalCount));
    FinishRebuild();
}

void CharListWindow::ClickOpenEqipListWindow() {
    if (Main::m_EquipListWindow) Main::m_EquipListWindow->OpenWindow();
}

}  // namespace game
