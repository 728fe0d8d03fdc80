/*
 * Gives the map window its partner site window, looked up in Main on each call.
 */
#include "union/UnionAzitMapWindow.h"

#include "core/Main.h"
#include "union/UnionAzitInfoWindow.h"

namespace game {

ConquestSiteWindow* UnionAzitMapWindow::SiteWindow() const { return Main::m_UnionAzitInfoWindow; }

}  // namespace game
