/*
 * Passes the battle room's calls to the site window of the war that fights in the given stage
 * type, and drops them when the stage type belongs to no war or the window does not exist.
 */
#include "raids/ConquestWarRoom.h"

#include "core/Main.h"
#include "raids/AzitInfoWindow.h"
#include "raids/RandomRaidInfoWindow.h"
#include "union/UnionAzitInfoWindow.h"
#include "union/UnionRaidInfoWindow.h"

namespace game {

ConquestSiteWindow* ConquestWarRoom::SiteWindowFor(StageType type) {
    const ConquestWarConfig* war = ConquestWarConfig::ForStageType(type);
    if (war == nullptr) return nullptr;
    // The order of this array does not matter: a window is matched by the address of its
    // configuration, which is unique per war.
    ConquestSiteWindow* windows[] = {Main::m_AzitInfoWindow, Main::m_RandomRaidInfoWindow, Main::m_UnionAzitInfoWindow,
                                     Main::m_UnionRaidInfoWindow};
    for (ConquestSiteWindow* window : windows)
        if (window != nullptr && &window->config() == war) return window;
    return nullptr;
}

void ConquestWarRoom::SetPlayerUnit(StageType type, int position, Heron* unit) {
    // The field takes the unit first, and what it returns is what the synchronisation gets.
    if (ConquestSiteWindow* window = SiteWindowFor(type))
        window->m_Battle.SetPlayerUnit(position, window->m_Field.PlayerUnit(position, unit));
}

void ConquestWarRoom::OnBossRegistered(StageType type) {
    if (ConquestSiteWindow* window = SiteWindowFor(type)) window->m_Battle.OnBossRegistered();
}

void ConquestWarRoom::Frame(StageType type, GAMEROOMSTATE roomState, float deltaTime) {
    if (ConquestSiteWindow* window = SiteWindowFor(type)) window->BattleFrame(deltaTime, roomState, type);
}

}  // namespace game
