/*
 * Builds and fills a seed's row and passes a touch on to the farm. BuildParts creates the children
 * under fixed names, Awake finds them by those names, and SetData then writes the material's
 * values into them. The row keeps a pointer to the material it was given, which a touch hands to
 * the farm window before closing the list.
 */
#include "activities/SeedListRow.h"

#include <algorithm>
#include <cmath>

#include "activities/FarmWindow.h"
#include "activities/SeedListWindow.h"
#include "core/Main.h"
#include "data/ActivityRows.h"
#include "data/CellParsers.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "data/UserData.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "items/MaterialItemManager.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "widgets/Button.h"
#include "widgets/ClickMessageSender.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {

void SeedListRow::RegisterPrefab(engine::Resources& resources) {
    // Makes repeated calls harmless: a prefab already registered under this name is kept.
    if (resources.Exists(kRowPrefab)) return;
    resources.RegisterPrefab(kRowPrefab, [](engine::SceneObject& row) {
        // The parts come before the SeedListRow component, so they exist when its Awake looks for
        // them.
        BuildParts(row);
        row.AddComponent<widgets::Button>();
        // The touch is sent to the row itself by name, so the text must match the method name
        // listed in GC_MESSAGES.
        row.AddComponent<widgets::ClickMessageSender>(&row, "ClickBtn");
        row.AddComponent<SeedListRow>();
    });
}

// These child names are the ones Awake searches for; rename them in both places.
void SeedListRow::BuildParts(engine::SceneObject& row) {
    row.CreateChild("ItemImage")->AddComponent<widgets::Sprite>();
    for (const char* name : {"Name", "Cnt", "NeedTime", "CompleteGold"}) row.CreateChild(name)->AddComponent<widgets::Label>();
}

std::int64_t SeedListRow::UnitSellPrice(const MaterialItemTable& row) { return MaterialItemManager::UnitSellPrice(row); }

std::int64_t SeedListRow::HarvestGold(const MaterialItemTable& row, int plantNeedMin) {
    // Grade 3 with 20 minutes and a unit price of 50 gives 3 x 20 x 100 + 10 x 50 = 6500. Widening
    // the grade first keeps the whole product in 64 bits.
    return std::int64_t{row.m_Grade} * plantNeedMin * 100 + 10 * UnitSellPrice(row);
}

// A part that is not found leaves its pointer null, and SetData then skips that part.
void SeedListRow::Awake() {
    engine::SceneObject& row = gameObject();
    if (engine::SceneObject* image = row.Find("ItemImage")) m_ItemImage = image->GetComponent<widgets::Sprite>();
    if (engine::SceneObject* name = row.Find("Name")) m_NameLabel = name->GetComponent<widgets::Label>();
    if (engine::SceneObject* count = row.Find("Cnt")) m_CntLabel = count->GetComponent<widgets::Label>();
    if (engine::SceneObject* time = row.Find("NeedTime")) m_NeedTimeLabel = time->GetComponent<widgets::Label>();
    if (engine::SceneObject* gold = row.Find("CompleteGold")) m_CompleteGoldLabel = gold->GetComponent<widgets::Label>();
}

// Null forgets the material, which makes ClickBtn do nothing, but leaves the texts and picture as
// they were.
void SeedListRow::SetData(MaterialItemTable* _Row) {
    m_pMaterialItemTable = _Row;
    if (_Row == nullptr) return;
    const int language = CommonFuctions::SelectedLanguageIndex();
    if (m_ItemImage) m_ItemImage->SetSpriteName(_Row->m_ItemImageFileName);
    if (m_NameLabel) m_NameLabel->SetText(text::Format("{0}", InLanguage(_Row->m_ItemName, language)));
    if (m_CntLabel) m_CntLabel->SetText(text::Format("{0}", _Row->m_CurCnt));
    // Growth time comes from the farm table, not the material. Without a matching farm row, the
    // time and gold labels keep their earlier text.
    const FarmTable* plant =
        Main::m_GameTableManager ? Main::m_GameTableManager->Find_FAT_Table_by_MITIndex(_Row->m_iIndex) : nullptr;
    if (m_NeedTimeLabel && plant)
        m_NeedTimeLabel->SetText(text::Format("필요시간 : [22ff22]{0}분[-]", plant->PlantNeedMin));
    if (m_CompleteGoldLabel && plant)
        m_CompleteGoldLabel->SetText(text::Format("수확시 골드 : [FFED00]{0}[-]", HarvestGold(*_Row, plant->PlantNeedMin)));
}

void SeedListRow::ClickBtn() {
    if (m_pMaterialItemTable == nullptr || m_isSelectedSeedSlot) return;
    if (Main::m_FarmWindow) Main::m_FarmWindow->SetCurSeed(m_pMaterialItemTable);
    if (Main::m_SeedListWindow) Main::m_SeedListWindow->CloseWindow();
}

}  // namespace game
