/*
 * Hands the shared map code the site window a touched site opens.
 */
#include "raids/AzitMapWindow.h"

#include "core/Main.h"
#include "raids/AzitInfoWindow.h"

namespace game {

ConquestSiteWindow* AzitMapWindow::SiteWindow() const { return Main::m_AzitInfoWindow; }

}  // namespace game
