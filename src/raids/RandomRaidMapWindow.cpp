/*
 * Points the shared map code at the random raid's own info window.
 */
#include "raids/RandomRaidMapWindow.h"

#include "core/Main.h"
#include "raids/RandomRaidInfoWindow.h"

namespace game {

ConquestSiteWindow* RandomRaidMapWindow::SiteWindow() const { return Main::m_RandomRaidInfoWindow; }

}  // namespace game
