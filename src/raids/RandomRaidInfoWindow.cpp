/*
 * Ties the shared conquest site window to the random raid's map and keeps the shown site's row.
 */
#include "raids/RandomRaidInfoWindow.h"

#include "core/Main.h"
#include "data/SiteRows.h"
#include "raids/RandomRaidMapWindow.h"

namespace game {

ConquestMapWindow* RandomRaidInfoWindow::MapWindow() const { return Main::m_RandomRaidMapWindow; }

// The cast is unchecked, so site.row must point to a RandomRaidTable.
void RandomRaidInfoWindow::KeepSite(const ConquestSite& site) { m_pCurRRD = static_cast<RandomRaidTable*>(site.row); }

}  // namespace game
