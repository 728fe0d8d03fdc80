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

void INNWindowManager::OpenWindow() { PendingFeature::Call(*this, "INNWindowManager::OpenWindow"); }

void INNWindowManager::UnFocusAllSlot() { PendingFeature::Call(*this, "INNWindowManager::UnFocusAllSlot"); }

void INNWindowManager::SetCurSelectedCharUniqueIndex(int) { PendingFeature::Call(*this, "INNWindowManager::SetCurSelectedCharUniqueIndex"); }

void INNWindowManager::UpdateCharInfo(std::shared_ptr<CharInvenData>) { PendingFeature::Call(*this, "INNWindowManager::UpdateCharInfo"); }

void INNWindowManager::ClickChangeCharBtn(LobbyCharSlot*) { PendingFeature::Call(*this, "INNWindowManager::ClickChangeCharBtn"); }

}  // namespace game
