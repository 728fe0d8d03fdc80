/*
 * Gives the map window its partner site window, looked up in Main on each call.
 */
#include "union/UnionRaidMapWindow.h"

#include "core/Main.h"
#include "union/UnionRaidInfoWindow.h"

namespace game {

ConquestSiteWindow* UnionRaidMapWindow::SiteWindow() const { return Main::m_UnionRaidInfoWindow; }

}  // namespace game
