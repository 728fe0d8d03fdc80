#include "stage/WorldMapWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string WorldMapWindow::RES_openminestageclear(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "WorldMapWindow::RES_openminestageclear");
}

std::string WorldMapWindow::RES_upgrademinestageclear(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "WorldMapWindow::RES_upgrademinestageclear");
}

std::string WorldMapWindow::RES_getmineresource(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "WorldMapWindow::RES_getmineresource");
}

void WorldMapWindow::LoadServerMineAddLevels(const std::string&) {
    PendingFeature::Call(*this, "WorldMapWindow::LoadServerMineAddLevels");
}

void WorldMapWindow::LoadServerMineStartTime(const std::string&) {
    PendingFeature::Call(*this, "WorldMapWindow::LoadServerMineStartTime");
}

void WorldMapWindow::OpenWindow() { PendingFeature::Call(*this, "WorldMapWindow::OpenWindow"); }

void WorldMapWindow::CloseWindow() { PendingFeature::Call(*this, "WorldMapWindow::CloseWindow"); }

}  // namespace game
