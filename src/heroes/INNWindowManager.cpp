#include "heroes/INNWindowManager.h"

#include "core/Main.h"
#include "core/PendingFeature.h"
#include "data/CharacterManager.h"

namespace game {

std::string INNWindowManager::RES_ExpandInn(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "INNWindowManager::RES_ExpandInn");
}

std::string INNWindowManager::RES_ChangeSelectedChar(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "INNWindowManager::RES_ChangeSelectedChar");
}

std::string INNWindowManager::RES_setcharlock(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "INNWindowManager::RES_setcharlock");
}

engine::Task INNWindowManager::REQ_ExpandInn() {
    PendingFeature::Call(*this, "INNWindowManager::REQ_ExpandInn");
    co_return;
}

void INNWindowManager::UpdateCharSlot() {
    PendingFeature::Call(*this, "INNWindowManager::UpdateCharSlot (party cards)");
    if (Main::m_CharacterManager) Main::m_CharacterManager->UpdateMyBattleRating();
}

}  // namespace game
