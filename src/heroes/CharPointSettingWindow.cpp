#include "heroes/CharPointSettingWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string CharPointSettingWindow::RES_charpointsetting(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "CharPointSettingWindow::RES_charpointsetting");
}

}  // namespace game
