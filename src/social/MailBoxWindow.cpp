#include "social/MailBoxWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string MailBoxWindow::RES_GetMailList(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "MailBoxWindow::RES_GetMailList");
}

std::string MailBoxWindow::RES_GetMailBoxReward(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "MailBoxWindow::RES_GetMailBoxReward");
}

}  // namespace game
