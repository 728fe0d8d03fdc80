/*
 * Links the site window to its map through Main and keeps the opened site's row under its concrete
 * type.
 */
#include "union/UnionRaidInfoWindow.h"

#include "core/Main.h"
#include "data/SiteRows.h"
#include "union/UnionRaidMapWindow.h"

namespace game {

ConquestMapWindow* UnionRaidInfoWindow::MapWindow() const { return Main::m_UnionRaidMapWindow; }

// The cast is unchecked: site.row must point to a UnionRaidTable.
void UnionRaidInfoWindow::KeepSite(const ConquestSite& site) { m_pCurURT = static_cast<UnionRaidTable*>(site.row); }

}  // namespace game
