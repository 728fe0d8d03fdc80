/*
 * Lays out fixed places for a boss and its ally groups and makes them known to the battle map
 * manager. Awake fills the list and Start then publishes the map and its markers, so the markers
 * exist before others can find them. OnDestroy takes both back.
 */
#include "battle/RaidMapMarkers.h"

#include <string>

#include "battle/BattleMapManager.h"
#include "core/Main.h"
#include "core/SceneManagerEx.h"
#include "engine/Runtime.h"

namespace game {

namespace {

constexpr float kBossX = 6;
constexpr float kAllyFrontX = -2;
constexpr float kPositionSpacing = 1.2f;
constexpr float kGroupSpacing = 0.8f;

}  // namespace

bool RaidMapMarkers::isRaidMap(const std::string& _SceneName) {
    return _SceneName == SceneManagerEx::kRaidSceneName || _SceneName == SceneManagerEx::kAzitSceneName ||
           _SceneName == SceneManagerEx::kUnionBattleSceneName || _SceneName == SceneManagerEx::kAllianceRaidSceneName;
}

// Group 1, position 2 lands at index 1 + 5 * 1 + 2 = 8, with x = -2 - 1.2 * 2 = -4.4 and z = 0.8.
void RaidMapMarkers::Awake() {
    m_Markers.m_Positions.clear();
    m_Markers.m_Positions.reserve(1 + kAllyGroups * kUnitsPerGroup);
    m_Markers.m_Positions.push_back(engine::Vector3{kBossX, 0, 0});
    // Each group stands in its own row; position 4 (the princess) at the back.
    for (int group = 0; group < kAllyGroups; ++group)
        for (int position = 0; position < kUnitsPerGroup; ++position)
            m_Markers.m_Positions.push_back(engine::Vector3{kAllyFrontX - kPositionSpacing * static_cast<float>(position), 0,
                                                            kGroupSpacing * static_cast<float>(group)});
}

void RaidMapMarkers::Start() {
    m_Holder = Main::m_BattleMapManager;
    if (BattleMapManager* map = m_Holder.get()) map->m_LoadedRaidMap = this;
    Register();
}

void RaidMapMarkers::OnDestroy() {
    BattleMapManager* map = m_Holder.get();
    if (map == nullptr) return;
    // Clears only what is still its own, so another map that has registered since keeps its place.
    if (map->m_LoadedRaidMap == this) map->m_LoadedRaidMap = nullptr;
    if (map->m_RaidPosition == &m_Markers) map->m_RaidPosition = nullptr;
}

void RaidMapMarkers::Register() {
    BattleMapManager* map = Main::m_BattleMapManager;
    if (map == nullptr || map->m_RaidPosition != nullptr) return;
    map->m_RaidPosition = &m_Markers;
    runtime().log().Info("set Main.m_BattleMapManager.m_RaidPosition");
}

}  // namespace game
