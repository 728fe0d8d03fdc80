#include "social/ClanMessageWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string ClanMessageWindow::RES_sendmail(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "ClanMessageWindow::RES_sendmail");
}

}  // namespace game
