/*
 * Links the site window to its map through Main and keeps the opened site's row under its concrete
 * type.
 */
#include "union/UnionAzitInfoWindow.h"

#include "core/Main.h"
#include "data/SiteRows.h"
#include "union/UnionAzitMapWindow.h"

namespace game {

ConquestMapWindow* UnionAzitInfoWindow::MapWindow() const { return Main::m_UnionAzitMapWindow; }

// The cast is unchecked: site.row must point to a UnionAzitTable.
void UnionAzitInfoWindow::KeepSite(const ConquestSite& site) { m_pCurUAZ = static_cast<UnionAzitTable*>(site.row); }

}  // namespace game
