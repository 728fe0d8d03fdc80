/*
 * Creates, finds and fills the result page of a war battle. Build places the widgets under ids
 * counted from the panel id, and OnInitGUI later finds them by the same ids, so both need the same
 * Ids and the same view-button flag. ShowResult writes the figures, and GoBack leaves the page for
 * the lobby, the map and the last site.
 */
#include "raids/ConquestResultWindow.h"

#include "core/Lobby.h"
#include "core/Main.h"
#include "core/WindowWidgets.h"
#include "raids/ConquestMapWindow.h"
#include "raids/ConquestRegListSlot.h"
#include "raids/ConquestSiteWindow.h"
#include "raids/ConquestWarConfig.h"
#include "raids/ConquestWarRoom.h"
#include "text/Format.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"

namespace game {

// With the panel at 6500 the share label gets 6502, the back button 6511 and the gauge 6520, so
// that range of ids has to be free for the page.
void ConquestResultWindow::Build(engine::SceneObject& windowObject, Ids ids, bool hasViewButton) {
    engine::SceneObject* panel = WindowWidgets::AnimatedPanel(windowObject, "ResultPanel", ids.panel);
    WindowWidgets::Widget<widgets::Label>(*panel, "MyShareLabel", ids.Share());
    WindowWidgets::Widget<widgets::Label>(*panel, "MyDamageLabel", ids.Damage());
    WindowWidgets::Widget<widgets::Button>(*panel, "GoBackBtn", ids.BackButton());
    if (hasViewButton) WindowWidgets::Widget<widgets::Button>(*panel, "GoViewBtn", ids.ViewButton());
    WindowWidgets::Widget<widgets::Slider>(*panel, "ConquerGauge", ids.Gauge());
    WindowWidgets::Widget<widgets::Label>(*panel, "ConquerPercentLabel", ids.Percent());
    WindowWidgets::Widget<widgets::Label>(*panel, "LeftHPLabel", ids.HP());
}

void ConquestResultWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(m_Ids.panel);
    m_MyShareLabel = ids->FindInID<widgets::Label>(m_Ids.Share());
    m_MyDamageLabel = ids->FindInID<widgets::Label>(m_Ids.Damage());
    // The handler is named by a string, which has to match its entry in the class's GC_MESSAGES
    // list.
    ids->SetButtonEvent(m_Ids.BackButton(), &gameObject(), "GoBack");
    if (m_HasViewButton) ids->SetButtonEvent(m_Ids.ViewButton(), &gameObject(), "GoView");
    m_ConquerGauge = ids->FindInID<widgets::Slider>(m_Ids.Gauge());
    m_ConquerPercentLabel = ids->FindInID<widgets::Label>(m_Ids.Percent());
    m_LeftHPLabel = ids->FindInID<widgets::Label>(m_Ids.HP());
}

// InitGUI comes first because the widget pointers are null until OnInitGUI has looked them up.
void ConquestResultWindow::ShowResult(std::int64_t leftHP, std::int64_t maxHP, std::int64_t attackPoint) {
    InitGUI();
    if (m_MainPanel) m_MainPanel->BringIn();
    m_isVisible = true;
    // A record without full HP shows nothing beaten and no share rather than a division by zero.
    const float beaten = ConquestRegListSlot::ConquestRatio(leftHP, maxHP);
    // Already a percentage, unlike beaten, which stays a 0 .. 1 ratio for the gauge: 250 damage
    // against 1000 full HP gives 25.
    const float share = maxHP > 0 ? static_cast<float>(attackPoint) / static_cast<float>(maxHP) * 100.0f : 0.0f;
    if (m_ConquerGauge) m_ConquerGauge->SetValue(beaten);
    if (m_ConquerPercentLabel) m_ConquerPercentLabel->SetText(text::Format("{0:N0}%", beaten * 100.0f));
    if (m_MyShareLabel) m_MyShareLabel->SetText(text::Format("{0:N0}", share));
    if (m_MyDamageLabel) m_MyDamageLabel->SetText(text::Format("{0:N0}", attackPoint));
    if (m_LeftHPLabel) m_LeftHPLabel->SetText(text::Format("{0:N0} / {1:N0}", leftHP, maxHP));
}

// The lobby state is set before the map opens, and the map before the site window. If the war has
// no site window, the player simply ends up in the lobby.
void ConquestResultWindow::GoBack() {
    CloseWindow();
    if (Main::m_Lobby) Main::m_Lobby->SetState(LOBBYSTATE::LOBBY);
    ConquestSiteWindow* site = ConquestWarRoom::SiteWindowFor(m_War.stageType);
    if (site == nullptr) return;
    if (ConquestMapWindow* map = site->MapWindow()) map->OpenWindow();
    // The site window kept its last site when it closed.
    if (site->m_Site) site->OpenSite(site->m_Site);
}

}  // namespace game
