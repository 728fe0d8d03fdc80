#include "social/ChangePvPMessageWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string ChangePvPMessageWindow::RES_changepvpmessage(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "ChangePvPMessageWindow::RES_changepvpmessage");
}

}  // namespace game
