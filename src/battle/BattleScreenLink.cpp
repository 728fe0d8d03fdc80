#include "battle/BattleScreenLink.h"

#include "core/Main.h"
#include "core/PendingFeature.h"
#include "stage/StageWindowManager.h"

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

// The battle screen's obtained-item slot and MP gauge are not among its widgets yet.
void BattleScreenLink::ShowObtainItem(MaterialItemTable*) {
    if (StageWindowManager* screen = Main::m_StageWindowManager)
        PendingFeature::Call(*screen, "StageWindowManager::m_ResultObtainItemSlots");
}

void BattleScreenLink::SetMPGauge(float, const std::string&) {
    if (StageWindowManager* screen = Main::m_StageWindowManager)
        PendingFeature::Call(*screen, "StageWindowManager::SetMPGauge");
}

}  // namespace game
