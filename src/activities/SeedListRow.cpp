#include "activities/SeedListRow.h"

#include "activities/FarmWindow.h"
#include "activities/SeedListWindow.h"
#include "core/Main.h"
#include "data/ActivityRows.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "data/UserData.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "widgets/Button.h"
#include "widgets/ClickMessageSender.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {

void SeedListRow::RegisterPrefab(engine::Resources& resources) {
    if (resources.Exists(kRowPrefab)) return;
    resources.RegisterPrefab(kRowPrefab, [](engine::SceneObject& row) {
        row.CreateChild("ItemImage")->AddComponent<widgets::Sprite>();
        for (const char* name : {"Name", "Cnt", "NeedTime"}) row.CreateChild(name)->AddComponent<widgets::Label>();
        row.AddComponent<widgets::Button>();
        row.AddComponent<widgets::ClickMessageSender>(&row, "ClickBtn");
        row.AddComponent<SeedListRow>();
    });
}

void SeedListRow::Awake() {
    engine::SceneObject& row = gameObject();
    if (engine::SceneObject* image = row.Find("ItemImage")) m_ItemImage = image->GetComponent<widgets::Sprite>();
    if (engine::SceneObject* name = row.Find("Name")) m_NameLabel = name->GetComponent<widgets::Label>();
    if (engine::SceneObject* count = row.Find("Cnt")) m_CntLabel = count->GetComponent<widgets::Label>();
    if (engine::SceneObject* time = row.Find("NeedTime")) m_NeedTimeLabel = time->GetComponent<widgets::Label>();
}

void SeedListRow::SetData(MaterialItemTable* _Row) {
    m_pMaterialItemTable = _Row;
    if (_Row == nullptr) return;
    const int language = CommonFuctions::SelectedLanguageIndex();
    if (m_ItemImage) m_ItemImage->SetSpriteName(_Row->m_ItemImageFileName);
    if (m_NameLabel) m_NameLabel->SetText(text::Format("{0}", InLanguage(_Row->m_ItemName, language)));
    if (m_CntLabel) m_CntLabel->SetText(text::Format("{0}", _Row->m_CurCnt));
    const FarmTable* plant =
        Main::m_GameTableManager ? Main::m_GameTableManager->Find_FAT_Table_by_MITIndex(_Row->m_iIndex) : nullptr;
    if (m_NeedTimeLabel && plant)
        m_NeedTimeLabel->SetText(text::Format("필요시간 : [22ff22]{0}분[-]", plant->PlantNeedMin));
}

void SeedListRow::ClickBtn() {
    if (m_pMaterialItemTable == nullptr) return;
    if (Main::m_FarmWindow) Main::m_FarmWindow->SetCurSeed(m_pMaterialItemTable);
    if (Main::m_SeedListWindow) Main::m_SeedListWindow->CloseWindow();
}

}  // namespace game
