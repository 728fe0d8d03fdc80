#include "battle/BattleScreenLink.h"

#include "core/Main.h"
#include "core/PendingCall.h"
#include "ui/ItemSlotOpenType.h"
#if __has_include("stage/StageWindowManager.h")
#include "stage/StageWindowManager.h"
#endif

namespace game {

namespace {

// Runs the call on the screen when its class offers what the call uses.  A
// built screen that lacks it writes one debug line per call; while the class
// is only declared no screen can be set.
template <class Call>
void OnScreen(const char* operation, Call&& call) {
    [&]<class Screen>(Screen* screen) {
        if (screen == nullptr) return;
        if constexpr (requires { call(*screen); }) {
            call(*screen);
        } else if constexpr (requires { sizeof(Screen); }) {
            PendingCall::Report(*screen, operation);
        }
    }(Main::m_StageWindowManager);
}

}  // namespace

bool BattleScreenLink::isVisible() {
    bool visible = false;
    OnScreen("StageWindowManager::m_isVisible", [&](auto& screen) -> decltype(void(screen.m_isVisible)) {
        visible = screen.m_isVisible;
    });
    return visible;
}

void BattleScreenLink::UpdateRaidDamageLabel(long long _Total) {
    OnScreen("StageWindowManager::UpdateRaidDamageLabel",
             [&](auto& screen) -> decltype(screen.UpdateRaidDamageLabel(_Total)) {
                 return screen.UpdateRaidDamageLabel(_Total);
             });
}

void BattleScreenLink::ShowIntroTip(int _Index) {
    OnScreen("StageWindowManager::ShowIntroTip",
             [&](auto& screen) -> decltype(screen.ShowIntroTip(_Index)) { return screen.ShowIntroTip(_Index); });
}

void BattleScreenLink::ShowObtainItem(MaterialItemTable* _pMIT) {
    OnScreen("StageWindowManager::m_ResultObtainItemSlots",
             [&](auto& screen) -> decltype(void(screen.m_ResultObtainItemSlots->SetData(_pMIT, ItemSlotOpenType::StageResult, 0))) {
                 if (screen.m_ResultObtainItemSlots)
                     screen.m_ResultObtainItemSlots->SetData(_pMIT, ItemSlotOpenType::StageResult, 0);
             });
}

void BattleScreenLink::SetMPGauge(float _Value, const std::string& _Text) {
    OnScreen("StageWindowManager::SetMPGauge",
             [&](auto& screen) -> decltype(void(screen.m_MPBar[0]->SetValue(_Value)), void(screen.m_MPLabel[0]->SetText(_Text))) {
                 if (screen.m_MPBar[0]) screen.m_MPBar[0]->SetValue(_Value);
                 if (screen.m_MPLabel[0]) screen.m_MPLabel[0]->SetText(_Text);
             });
}

}  // namespace game
