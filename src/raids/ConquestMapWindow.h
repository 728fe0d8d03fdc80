#pragma once
// The map of one conquest war: every site with its level, owner and the
// player's registration, the war schedule with a once-a-second countdown, and
// the site window a touched site opens.  The four war maps are this window
// with their configuration.

#include <optional>
#include <vector>

#include "core/SendGuard.h"
#include "engine/Task.h"
#include "raids/ConquestSchedule.h"
#include "raids/ConquestWarConfig.h"
#include "ui/WindowBase.h"

namespace widgets {
class Label;
}

namespace game {

class ConquestSiteIcon;
class ConquestSiteWindow;

class ConquestMapWindow : public WindowBase {
public:
    static constexpr float kCountdownStep = 1.0f;
    static constexpr const char* kRegisteredText = "등록됨";
    static constexpr const char* kInBattleText = "전투중";
    static constexpr const char* kTabInBattleText = "진행중";
    // The lobby countdown tab's local x shown and hidden, and its slide.
    static constexpr float kLobbyTabShownX = -105;
    static constexpr float kLobbyTabHiddenX = 33;
    static constexpr float kLobbyTabSlideSeconds = 0.25f;

    explicit ConquestMapWindow(const ConquestWarConfig& config) : m_Config(config) {}

    // The map's widgets for a war: panel, close button, countdown, tab, icons.
    static engine::SceneObject* Build(engine::SceneObject& windowObject, const ConquestWarConfig& config);

    const ConquestWarConfig& config() const { return m_Config; }
    // The war's site window.
    virtual ConquestSiteWindow* SiteWindow() const = 0;

    void OpenWindow() override;
    void CloseWindow() override;
    void UpdateWindow() override;
    void Update() override;
    void ClickCloseBtn() { CloseWindow(); }
    void ClickLobbyLeftTime();
    // Slides the lobby countdown tab to its shown or hidden place.
    void ShowLobbyLeftTimePanel(bool show);
    void SetMapFocus(ConquestSiteIcon* icon);
    void UpdateLeftBattleTimeLabel();

    engine::Task REQ_TableInfo();
    std::string RES_TableInfo(const std::string& _Result, const std::string& _text);

    ConquestSchedule m_Schedule;
    std::vector<ConquestSiteIcon*> m_MapIcons;
    ConquestSiteIcon* m_CurSelectedIcon = nullptr;
    widgets::Label* m_LeftBattleTimeLabel = nullptr;
    widgets::Label* m_LobbyLeftTimeLabel = nullptr;
    // The sliding tab; bound only on the map whose tab slides.
    engine::SceneObject* m_LobbyLeftTimeObj = nullptr;
    bool m_isLobbyLeftTimeShow = false;
    float m_UpdatTime = kCountdownStep;
    // What the countdown labels show; empty until they are first written and
    // whenever they are bound anew (they are cleared then).
    std::optional<ConquestSchedule::Countdown> m_ShownCountdown;

    GC_MESSAGES(WindowBase, engine::Method("ClickCloseBtn", &ConquestMapWindow::ClickCloseBtn),
                engine::Method("ClickLobbyLeftTime", &ConquestMapWindow::ClickLobbyLeftTime))

protected:
    void OnInitGUI() override;

private:
    const ConquestWarConfig& m_Config;
    SendGuard m_Guard;
};

}  // namespace game
