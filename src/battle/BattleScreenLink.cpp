#include "battle/BattleScreenLink.h"

#include "core/Main.h"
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

void BattleScreenLink::ShowObtainItem(MaterialItemTable* _pMIT) {
    if (StageWindowManager* screen = Main::m_StageWindowManager) screen->ShowObtainItem(_pMIT);
}

void BattleScreenLink::SetMPGauge(float _Value, const std::string& _Text) {
    if (StageWindowManager* screen = Main::m_StageWindowManager) screen->SetMPGauge(_Value, _Text);
}

}  // namespace game
