#include "items/RuneMakeWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string RuneMakeWindow::RES_MakeRune(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "RuneMakeWindow::RES_MakeRune");
}

std::string RuneMakeWindow::RES_MakePremiumRune(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "RuneMakeWindow::RES_MakePremiumRune");
}

void RuneMakeWindow::LoadRuneStateString(const std::string&) {
    PendingFeature::Call(*this, "RuneMakeWindow::LoadRuneStateString");
}

void RuneMakeWindow::OpenWindow() { PendingFeature::Call(*this, "RuneMakeWindow::OpenWindow"); }

}  // namespace game
