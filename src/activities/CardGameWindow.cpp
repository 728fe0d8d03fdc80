#include "activities/CardGameWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string CardGameWindow::RES_TryCardGame(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "CardGameWindow::RES_TryCardGame");
}

}  // namespace game
