/*
 * Draws an area icon from its table row and the player's next stage floor, and passes a click on
 * to the world map window. SetData keeps the row and UpdateWindow redraws from it, so new progress
 * appears at the next UpdateWindow call. An area spans ten floors, a factor used in each of the
 * floor calculations here.
 */
#include "stage/MapIcon.h"

#include "activities/PlayerProgress.h"
#include "core/Main.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "data/StageRows.h"
#include "stage/WorldMapWindow.h"
#include "text/Format.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {

MapIcon* MapIcon::BuildWidgets(engine::SceneObject& iconObject) {
    auto* icon = iconObject.AddComponent<MapIcon>();
    icon->m_NameLabel = iconObject.CreateChild("NameLabel")->AddComponent<widgets::Label>();
    icon->m_LockObj2 = iconObject.CreateChild("LockObj2");
    icon->m_MainDropItemImage = iconObject.CreateChild("MainDropItemImage")->AddComponent<widgets::Sprite>();
    icon->m_RubyImageObj = iconObject.CreateChild("RubyImage");
    iconObject.AddComponent<widgets::Button>()->AddOnClick([icon] { icon->ClickBtn(); });
    return icon;
}

void MapIcon::SetData(WorldMapTable* _pWMT) {
    m_pWMT = _pWMT;
    UpdateWindow();
}

void MapIcon::UpdateWindow() {
    if (m_pWMT == nullptr) return;
    GameTableManager* tables = Main::m_GameTableManager;
    const std::int64_t next = PlayerProgress::NextStageFloor();
    const int area = m_pWMT->m_Index;
    if (m_NameLabel) m_NameLabel->SetText(text::Format("{0} Lv.{1}", area + 1, m_pWMT->m_EnterMinLevel));
    if (m_LockObj2) m_LockObj2->SetActive(false);
    auto showDrop = [this](bool shown) {
        if (m_MainDropItemImage) m_MainDropItemImage->gameObject().SetActive(shown);
    };
    // With next at 23, areas 0 to 2 show their drop, while area 3 starts at floor 30 and hides it.
    if (next < std::int64_t{10} * area) {
        showDrop(false);
    } else {
        showDrop(true);
        WorldMapWindow* map = Main::m_WorldMapWindow;
        // The player's marker goes to the area holding the next floor (23 / 10 = 2). Local
        // positions are copied, so marker and icon need matching parent spaces.
        if (area == next / 10 && map != nullptr && map->m_CurPosCharRoot != nullptr)
            map->m_CurPosCharRoot->transform().localPosition = gameObject().transform().localPosition;
        // The drop comes from the area's last floor, row 29 for area 2; a missing row or item
        // hides the picture.
        const StageStateTable* tenth = tables ? tables->Find_SST_Table(10 * area + 9) : nullptr;
        const MaterialItemTable* item = tenth && tables ? tables->Find_MIT_Table(tenth->m_DropItemIndex[0]) : nullptr;
        if (item != nullptr && m_MainDropItemImage != nullptr) m_MainDropItemImage->SetSpriteName(item->m_ItemImageFileName);
        else showDrop(false);
    }
    // An area outside the state table counts as 1, which hides the ruby.
    const int state = tables != nullptr && area >= 0 && area < GameTableManager::kStageMineStateCount
                          ? tables->m_StageMineState[static_cast<std::size_t>(area)]
                          : 1;
    if (m_RubyImageObj) m_RubyImageObj->SetActive(state <= 0);
}

void MapIcon::ClickBtn() {
    if (Main::m_WorldMapWindow != nullptr) Main::m_WorldMapWindow->SetMapFocus(this);
}

}  // namespace game
