/*
 * Hands what the battle wants shown to the battle screen that Main::m_StageWindowManager points
 * to. The pointer is read afresh on each call and not kept, so a screen that appears or goes away
 * between two calls needs no notice here.
 */
#include "battle/BattleScreenLink.h"

#include "core/Main.h"
#include "stage/StageWindowManager.h"
#include "ui/ItemSlot.h"
#include "ui/ItemSlotOpenType.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"

namespace game {

bool BattleScreenLink::isVisible() {
    const StageWindowManager* screen = Main::m_StageWindowManager;
    return screen != nullptr && screen->m_isVisible;
}

void BattleScreenLink::UpdateRaidDamageLabel(long long _Total) {
    if (StageWindowManager* screen = Main::m_StageWindowManager) screen->UpdateRaidDamageLabel(_Total);
}

void BattleScreenLink::ShowIntroTip(int _Index) {
    if (StageWindowManager* screen = Main::m_StageWindowManager) screen->ShowIntroTip(_Index);
}

void BattleScreenLink::ShowObtainItem(MaterialItemTable* _pMIT) {
    StageWindowManager* screen = Main::m_StageWindowManager;
    // A screen can exist with no slot assigned, so both pointers are tested before the item is
    // passed on.
    if (screen != nullptr && screen->m_ResultObtainItemSlots != nullptr)
        screen->m_ResultObtainItemSlots->SetData(_pMIT, ItemSlotOpenType::StageResult, 0);
}

void BattleScreenLink::SetMPGauge(float _Value, const std::string& _Text) {
    StageWindowManager* screen = Main::m_StageWindowManager;
    if (screen == nullptr) return;
    // Gauge and label are tested one by one, so either still updates without the other.
    if (screen->m_MPBar[0] != nullptr) screen->m_MPBar[0]->SetValue(_Value);
    if (screen->m_MPLabel[0] != nullptr) screen->m_MPLabel[0]->SetText(_Text);
}

}  // namespace game
