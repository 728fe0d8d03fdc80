#include "social/ChatWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string ChatWindow::RES_banchat(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "ChatWindow::RES_banchat");
}

engine::Task ChatWindow::REQ_banchat(std::string _BanUserID) {
    PendingFeature::Call(*this, "ChatWindow::REQ_banchat(" + _BanUserID + ")");
    co_return;
}

}  // namespace game
