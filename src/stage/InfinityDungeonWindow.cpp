#include "stage/InfinityDungeonWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string InfinityDungeonWindow::RES_infinitydungeonranking(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "InfinityDungeonWindow::RES_infinitydungeonranking");
}

std::string InfinityDungeonWindow::RES_StartInfinityDungeon(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "InfinityDungeonWindow::RES_StartInfinityDungeon");
}

std::string InfinityDungeonWindow::RES_EndInfinityDungeon(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "InfinityDungeonWindow::RES_EndInfinityDungeon");
}

engine::Task InfinityDungeonWindow::REQ_StartInfinityDungeon() {
    PendingFeature::Call(*this, "InfinityDungeonWindow::REQ_StartInfinityDungeon");
    co_return;
}

void InfinityDungeonWindow::OpenWindow() { PendingFeature::Call(*this, "InfinityDungeonWindow::OpenWindow"); }

}  // namespace game
