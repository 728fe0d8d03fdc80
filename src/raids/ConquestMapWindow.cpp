/*
 * Runs a conquest war's map from its configuration. Build creates the widgets under the configured
 * ids, and OnInitGUI later finds them by the same ids, so the two must agree. OpenWindow draws the
 * map from the rows already in the game tables and requests fresh ones; RES_TableInfo checks the
 * answer completely, then writes the schedule, the player's registration and the site rows, and
 * redraws. Independently, Update refreshes the countdown from m_Schedule and the server time. A
 * touched icon leads through SetMapFocus to the war's site window.
 */
#include "raids/ConquestMapWindow.h"

#include <utility>

#include "core/AnswerRecords.h"
#include "core/LobbyWindowManager.h"
#include "core/Main.h"
#include "core/PHPServerLayer.h"
#include "core/WindowWidgets.h"
#include "engine/Runtime.h"
#include "data/GameTableManager.h"
#include "data/UserData.h"
#include "platform/Analytics.h"
#include "raids/ConquestPlayer.h"
#include "raids/ConquestRequest.h"
#include "raids/ConquestSiteIcon.h"
#include "raids/ConquestSiteValues.h"
#include "raids/ConquestSiteWindow.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "ui/OptionWindow.h"
#include "raids/ConquestAnswer.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Tweens.h"

namespace game {

engine::SceneObject* ConquestMapWindow::Build(engine::SceneObject& windowObject, const ConquestWarConfig& config) {
    engine::SceneObject* panel = WindowWidgets::AnimatedPanel(windowObject, "MapPanel", config.mapPanelId);
    WindowWidgets::Widget<widgets::Button>(*panel, "CloseBtn", config.mapCloseId);
    WindowWidgets::Widget<widgets::Label>(*panel, "LeftBattleTimeLabel", config.mapCountdownId);
    engine::SceneObject* tab = WindowWidgets::Element(*panel, "LobbyLeftTime", config.mapTabId);
    tab->AddComponent<widgets::Button>();
    // An id of 0 means the war has no tab label; the label pointer then stays null and the
    // countdown skips it.
    if (config.mapTabLabelId != 0) WindowWidgets::Widget<widgets::Label>(*tab, "LobbyLeftTimeLabel", config.mapTabLabelId);
    // Icon ids run on from mapFirstIconId: icon 3 is named "Icon03" and has that id plus 3. The
    // siteCount ids from there on must therefore be free for icons.
    for (int i = 0; i < config.siteCount; ++i) {
        const std::string name = text::Format("Icon{0:00}", i);
        ConquestSiteIcon::Build(*WindowWidgets::Element(*panel, name.c_str(), config.mapFirstIconId + i));
    }
    return panel;
}

void ConquestMapWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(m_Config.mapPanelId);
    ids->SetButtonEvent(m_Config.mapCloseId, &gameObject(), "ClickCloseBtn");
    ids->SetButtonEvent(m_Config.mapTabId, &gameObject(), "ClickLobbyLeftTime");
    m_LeftBattleTimeLabel = ids->FindInID<widgets::Label>(m_Config.mapCountdownId);
    if (m_LeftBattleTimeLabel) m_LeftBattleTimeLabel->SetText("");
    // The label was just blanked. Without this reset an unchanged countdown would count as already
    // shown and leave it blank.
    m_ShownCountdown.reset();
    if (m_Config.mapTabLabelId != 0) m_LobbyLeftTimeLabel = ids->FindInID<widgets::Label>(m_Config.mapTabLabelId);
    // Cleared first so that binding again does not append a second set. The list index is also the
    // table row, so an icon that is not found must keep its null place.
    m_MapIcons.clear();
    for (int i = 0; i < m_Config.siteCount; ++i) m_MapIcons.push_back(ids->FindInID<ConquestSiteIcon>(m_Config.mapFirstIconId + i));
    if (m_Config.slidesLobbyTab()) {
        m_LobbyLeftTimeObj = ids->FindObjectInID(m_Config.mapTabId);
        // Starts the tab at its hidden place, matching m_isLobbyLeftTimeShow, which is false at
        // first.
        ShowLobbyLeftTimePanel(false);
    }
}

void ConquestMapWindow::OpenWindow() {
    // Must come first: the redraw and BringIn below use the pointers it binds.
    InitGUI();
    StartTask(REQ_TableInfo());
    // Shows the rows held now without waiting for the answer; RES_TableInfo draws again once the
    // new ones are in.
    UpdateWindow();
    if (Main::m_Analytics) Main::m_Analytics->LogScreen(m_Config.analyticsScreen);
    if (Main::m_LobbyWindowManager) Main::m_LobbyWindowManager->ShowGoldPanel(false);
    if (m_MainPanel) m_MainPanel->BringIn();
    m_isVisible = true;
    if (m_Config.tutorialOnOpen && Main::m_OptionWindow) Main::m_OptionWindow->ShowTutorialTalk(TutorialType::AZIT, false);
}

void ConquestMapWindow::CloseWindow() {
    if (Main::m_LobbyWindowManager) Main::m_LobbyWindowManager->ShowGoldPanel(true);
    if (m_MainPanel) m_MainPanel->Dismiss();
    m_isVisible = false;
}

void ConquestMapWindow::UpdateWindow() {
    GameTableManager* tables = Main::m_GameTableManager;
    if (tables == nullptr) return;
    // Icon i shows the i-th row of the table; rows past the last icon have none.
    for (std::size_t i = 0; i < m_MapIcons.size(); ++i) {
        if (m_MapIcons[i] == nullptr) continue;
        m_MapIcons[i]->SetData(this, m_Config.SiteAt(*tables, i));
    }
}

void ConquestMapWindow::Update() {
    m_UpdatTime -= runtime().time().deltaTime;
    if (m_UpdatTime > 0) return;
    // The overshoot is dropped: with frames of 0.3 s the step ends on the fourth, at 1.2 s. The
    // countdown does not drift, because it is computed from the server time and not from these
    // steps.
    m_UpdatTime = kCountdownStep;
    UpdateLeftBattleTimeLabel();
}

void ConquestMapWindow::UpdateLeftBattleTimeLabel() {
    // The labels' texts follow from the whole seconds alone: they are written
    // again only when those change.
    const ConquestSchedule::Countdown countdown = m_Schedule.CountdownAt(Main::m_ServerTime);
    if (m_ShownCountdown == countdown) return;
    m_ShownCountdown = countdown;
    const std::string text = ConquestSchedule::TextOf(countdown);
    if (m_LeftBattleTimeLabel) m_LeftBattleTimeLabel->SetText(text);
    // During a battle the tab shows a fixed text, while the map's own label goes on counting.
    if (m_LobbyLeftTimeLabel) m_LobbyLeftTimeLabel->SetText(countdown.inBattle ? kTabInBattleText : text);
}

void ConquestMapWindow::ClickLobbyLeftTime() {
    // The flag flips on every map, but only a map whose tab slides acts on it.
    m_isLobbyLeftTimeShow = !m_isLobbyLeftTimeShow;
    if (m_Config.slidesLobbyTab()) ShowLobbyLeftTimePanel(m_isLobbyLeftTimeShow);
}

void ConquestMapWindow::ShowLobbyLeftTimePanel(bool show) {
    if (m_LobbyLeftTimeObj == nullptr) return;
    // A slide replaces the one still under way (a quick second tap).
    widgets::Tweens::StopAll(*m_LobbyLeftTimeObj);
    widgets::Tweens::MoveLocalX(*m_LobbyLeftTimeObj, show ? kLobbyTabShownX : kLobbyTabHiddenX, kLobbyTabSlideSeconds)
        .SetEase(widgets::Ease::InQuart);
}

// Null clears the selection. An icon without a site row is still remembered as selected but opens
// nothing.
void ConquestMapWindow::SetMapFocus(ConquestSiteIcon* icon) {
    m_CurSelectedIcon = icon;
    if (icon == nullptr || !icon->m_Site) return;
    if (ConquestSiteWindow* site = SiteWindow()) site->OpenSite(icon->m_Site);
}

engine::Task ConquestMapWindow::REQ_TableInfo() {
    PHPServerLayer::Request request;
    request.command = m_Config.tableCommand;
    const ConquestWarConfig* config = &m_Config;
    // The key builder captures a pointer to the configuration and not the window, so it relies
    // only on the configuration staying alive.
    request.keys = [config](RequestDictionary& keys) { ConquestPlayer::AddEntrantKey(keys, *config); };
    return ConquestRequest::Send(m_Guard, SendGuard::Intent(m_Config.tableCommand), std::move(request));
}

// The first record is the schedule, each further one a site index followed by its values.
// Everything is read into locals first, so a damaged answer leaves schedule, registration and
// sites as they were. A result that is not accepted is returned unchanged.
std::string ConquestMapWindow::RES_TableInfo(const std::string& _Result, const std::string& _text) {
    if (!ConquestAnswer::Accepted(_Result)) return _Result;
    GameTableManager* tables = Main::m_GameTableManager;
    UserData* user = ConquestPlayer::User();
    AnswerRecords records = AnswerRecords::Parse(_text);
    if (records.empty() || tables == nullptr || user == nullptr) return ConquestAnswer::Damaged(*this, m_Config.tableCommand, "no schedule");

    const ConquestRegistration registration = m_Config.Registration(*user);
    AnswerRecord& head = records[0];
    // Wars with a stored registration carry the registered war and site in fields 4 and 5, so
    // their first record needs six fields.
    head.Require(registration.stored ? 6 : 4);
    ConquestSchedule schedule;
    schedule.state = head.Int(0);
    schedule.uniqueIndex = head.Int(1);
    schedule.startTime = CommonFuctions::strToTime(head.Text(2));
    schedule.endTime = CommonFuctions::strToTime(head.Text(3));
    const std::int32_t war = registration.stored ? head.Int(4) : 0;
    const std::int32_t site = registration.stored ? head.Int(5) : 0;

    std::vector<std::pair<int, ConquestSiteValues>> sites;
    for (std::size_t i = 1; i < records.size(); ++i) {
        auto& entry = sites.emplace_back();
        records[i].Require(1);
        entry.first = records[i].Int(0);
        entry.second.Read(records[i], 1, m_Config.mapSiteFields);
    }
    // Has to stand after the last read and before the first write, as reading is what records the
    // errors.
    if (records.anyFailed()) return ConquestAnswer::Damaged(*this, m_Config.tableCommand, records.firstError());

    // Assigned in place, so references to its members, such as those AzitMapWindow holds, stay
    // valid and see the new values.
    m_Schedule = schedule;
    if (registration.stored) {
        *registration.war = war;
        *registration.site = site;
    }
    for (auto& [index, values] : sites) {
        ConquestSite row = m_Config.FindSite(*tables, index);
        if (row) values.Apply(row);  // a site the table lacks is skipped
    }
    // Comes after the registration and the rows are written, since the icons draw from them. The
    // countdown labels follow at the next step of Update.
    UpdateWindow();
    return _Result;
}

}  // namespace game
