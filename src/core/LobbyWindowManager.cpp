#include "core/LobbyWindowManager.h"

#include "core/PendingFeature.h"

namespace game {

void LobbyWindowManager::UpdateUserInfo() { PendingFeature::Call(*this, "LobbyWindowManager::UpdateUserInfo"); }

void LobbyWindowManager::UpdateHeroCntLabel() { PendingFeature::Call(*this, "LobbyWindowManager::UpdateHeroCntLabel"); }

void LobbyWindowManager::UpdateCharStateWindow() {
    PendingFeature::Call(*this, "LobbyWindowManager::UpdateCharStateWindow");
}

void LobbyWindowManager::UpdatePrincessDress() {
    PendingFeature::Call(*this, "LobbyWindowManager::UpdatePrincessDress");
}

void LobbyWindowManager::ShowGoldPanel(bool _isShow) {
    PendingFeature::Call(*this, std::string("LobbyWindowManager::ShowGoldPanel(") + (_isShow ? "true" : "false") + ")");
}

}  // namespace game
