#include "items/ExtractRuneWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string ExtractRuneWindow::RES_ExtractRune(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "ExtractRuneWindow::RES_ExtractRune");
}

}  // namespace game
