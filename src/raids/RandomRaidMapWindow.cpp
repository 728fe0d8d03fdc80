#include "raids/RandomRaidMapWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string RandomRaidMapWindow::RES_getrandomraidtableinfo(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "RandomRaidMapWindow::RES_getrandomraidtableinfo");
}

void RandomRaidMapWindow::OpenWindow() { PendingFeature::Call(*this, "RandomRaidMapWindow::OpenWindow"); }

}  // namespace game
