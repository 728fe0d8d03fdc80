/*
 * Passes gold and jewel totals to the player's value controllers; a total that comes before the
 * user data or its controller exists is dropped, not kept.
 */
#include "data/PlayerCurrency.h"

#include "core/Main.h"
#include "data/UserData.h"
#include "data/ValueController.h"

namespace game {

void PlayerCurrency::SetGold(std::int64_t total) {
    if (Main::m_UserData != nullptr && Main::m_UserData->m_GoldController != nullptr)
        Main::m_UserData->m_GoldController->SetValue(total);
}

void PlayerCurrency::SetJewels(std::int64_t total) {
    if (Main::m_UserData != nullptr && Main::m_UserData->m_JewelController != nullptr)
        Main::m_UserData->m_JewelController->SetValue(total);
}

}  // namespace game
