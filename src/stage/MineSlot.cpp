/*
 * Shows a stage mine and reacts to clicks on it. The amount is not counted up anywhere: the static
 * helpers work it out from the mine's start time, the server time and the added levels whenever
 * UpdateUI runs. UpdateUI also sets m_isGetResourceEnable, which ClickBtn reads to choose between
 * collecting and the upgrade offer, so a click follows the last redraw. A start time of 0 marks a
 * closed mine.
 */
#include "stage/MineSlot.h"

#include <algorithm>
#include <cmath>

#include "core/Main.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "data/StageRows.h"
#include "stage/Stage.h"
#include "stage/WorldMapWindow.h"
#include "text/Clamp.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "ui/ItemSlot.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"
#include "widgets/Sprite.h"

namespace game {

namespace {

constexpr int kBaseCapacity = 100;
constexpr int kCapacityPerLevel = 10;

double Elapsed(const MineTable& mine, double serverTime) { return serverTime - mine.m_fMineStartTime; }

}  // namespace

// One unit per 30 s, fractions cut off: 95 s gives 3.
int MineSlot::Units(const MineTable& _Mine, double _ServerTime) {
    const double units = Elapsed(_Mine, _ServerTime) / kSecondsPerUnit;
    // A start time far ahead or behind the clock cannot overflow the count.
    if (!std::isfinite(units)) return 0;
    // Both bounds fit in an int; converting a double outside the int range would be undefined.
    return static_cast<int>(std::clamp(units, -2.0e9, 2.0e9));
}

// Three added levels give 100 + 10 * 3 = 130. The sum is made in 64 bits so that a huge level
// count is clamped instead of overflowing first.
int MineSlot::Capacity(const MineTable& _Mine) {
    return text::ClampToInt(std::int64_t{kBaseCapacity} + std::int64_t{kCapacityPerLevel} * _Mine.m_iAddLevel);
}

int MineSlot::Level(const MineTable& _Mine) {
    return text::AddClamped(_Mine.m_iDefaultLevel, _Mine.m_iAddLevel);
}

// At capacity 100, 4000 s have made 133 units and 100 are shown.
int MineSlot::ShownAmount(const MineTable& _Mine, double _ServerTime) {
    return std::min(Units(_Mine, _ServerTime), Capacity(_Mine));
}

// After 95 s the bar stands at 5 / 30, about 0.17. It stays full once the units exceed the
// capacity; at exactly the capacity it still shows the remainder.
float MineSlot::Progress(const MineTable& _Mine, double _ServerTime) {
    if (Units(_Mine, _ServerTime) > Capacity(_Mine)) return 1;
    const double part = std::fmod(Elapsed(_Mine, _ServerTime), kSecondsPerUnit);
    return std::isfinite(part) ? static_cast<float>(part / kSecondsPerUnit) : 0.0f;
}

MineSlot* MineSlot::BuildWidgets(engine::SceneObject& slotObject) {
    auto* slot = slotObject.AddComponent<MineSlot>();
    slot->m_BG = slotObject.CreateChild("BG")->AddComponent<widgets::Sprite>();
    slot->m_ItemSlot = ItemSlot::BuildWidgets(*slotObject.CreateChild("ItemSlot"), false, false);
    slot->m_CurCntLabel = slotObject.CreateChild("CurCntLabel")->AddComponent<widgets::Label>();
    slot->m_CurLevelLabel = slotObject.CreateChild("CurLevelLabel")->AddComponent<widgets::Label>();
    slot->m_ProgressBar = slotObject.CreateChild("ProgressBar")->AddComponent<widgets::Slider>();
    slotObject.AddComponent<widgets::Button>()->AddOnClick([slot] { slot->ClickBtn(); });
    return slot;
}

void MineSlot::SetData(MineTable* _pMineTable) {
    m_pMineTable = _pMineTable;
    if (m_pMineTable == nullptr) return;
    MaterialItemTable* item = Main::m_GameTableManager ? Main::m_GameTableManager->Find_MIT_Table(m_pMineTable->m_iMITIndex) : nullptr;
    // The item slot is filled before UpdateUI, which then writes the owned count into that slot's
    // label.
    if (item != nullptr && m_ItemSlot != nullptr) m_ItemSlot->SetData(item, ItemSlotOpenType::ShowCurCntOnly, -1);
    UpdateUI();
}

void MineSlot::UpdateUI() {
    if (m_pMineTable == nullptr) return;
    const MineTable& mine = *m_pMineTable;
    // A closed mine returns before the labels are touched, and its flag is cleared so that nothing
    // can be collected.
    if (mine.m_fMineStartTime == 0) {
        if (m_BG) m_BG->SetSpriteName("mine_lock");
        if (m_ProgressBar) m_ProgressBar->gameObject().SetActive(false);
        m_isGetResourceEnable = false;
        return;
    }
    const double now = Main::m_ServerTime;
    const int shown = ShownAmount(mine, now);
    if (m_CurCntLabel) m_CurCntLabel->SetText(text::Format("{0}/{1}", shown, Capacity(mine)));
    if (m_CurLevelLabel) m_CurLevelLabel->SetText(text::Format("Lv.{0}", Level(mine)));
    m_isGetResourceEnable = shown != 0;
    const MaterialItemTable* item = Main::m_GameTableManager ? Main::m_GameTableManager->Find_MIT_Table(mine.m_iMITIndex) : nullptr;
    // This is the player's stock of the material, separate from the amount waiting in the mine.
    if (item != nullptr && m_ItemSlot != nullptr && m_ItemSlot->m_ItemCntLabel != nullptr)
        m_ItemSlot->m_ItemCntLabel->SetText(text::Format("{0:N0}", item->m_CurCnt));
    if (m_BG) m_BG->SetSpriteName("mine_open");
    if (m_ProgressBar) {
        m_ProgressBar->gameObject().SetActive(true);
        m_ProgressBar->SetValue(Progress(mine, now));
    }
}

void MineSlot::ClickBtn() {
    if (m_pMineTable == nullptr) return;
    MessageBoxManager* box = Main::m_MessageBoxManager;
    if (m_pMineTable->m_fMineStartTime == 0) {
        if (box != nullptr) box->Add_Message(GameMessageType::NorMessage, kNotOpenText);
        return;
    }
    WorldMapWindow* map = Main::m_WorldMapWindow;
    // Returns even when there is no map window, so a mine with units waiting never falls through
    // to the upgrade offer.
    if (m_isGetResourceEnable) {
        if (map != nullptr) {
            // Stored before the task starts, so it is in place when the request begins to run.
            map->m_LastClickMineObj = &gameObject();
            StartTask(map->REQ_getmineresource(m_pMineTable->m_Index));
        }
        return;
    }
    GameTableManager* tables = Main::m_GameTableManager;
    const MaterialItemTable* item = tables ? tables->Find_MIT_Table(m_pMineTable->m_iMITIndex) : nullptr;
    const std::string name = item ? InLanguage(item->m_ItemName, CommonFuctions::SelectedLanguageIndex()) : std::string();
    if (box == nullptr) return;
    // The stage row and the mine's index are set before the message is added, so both are ready
    // when the box opens. Without tables the row is null, which replaces one left by an earlier
    // click.
    box->m_EnterSST = tables ? tables->Find_SST_Table(m_pMineTable->m_iOpenStageIndex) : nullptr;
    if (Main::m_Stage != nullptr) Main::m_Stage->m_isMineUpdateStageIndex = m_pMineTable->m_Index;
    box->Add_Message(GameMessageType::EnterStage,
                     text::Format(kUpgradeOfferFormat, name, Level(*m_pMineTable)));
}

}  // namespace game
