/*
 * Ties the shared site window to the clan azit map and row type.
 */
#include "raids/AzitInfoWindow.h"

#include "core/Main.h"
#include "data/SiteRows.h"
#include "raids/AzitMapWindow.h"

namespace game {

ConquestMapWindow* AzitInfoWindow::MapWindow() const { return Main::m_AzitMapWindow; }

// site.row must really be an AzitTable; static_cast does not check.
void AzitInfoWindow::KeepSite(const ConquestSite& site) { m_pCurAZT = static_cast<AzitTable*>(site.row); }

}  // namespace game
