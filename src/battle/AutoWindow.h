#pragma once
// The auto-play settings window (registered as Main::m_AutoWindow): which
// battle modes fight automatically, whether finished stages repeat, and per
// princess-skill and hero-skill row three mode switches and a use-timing
// slider.  The settings are kept on the server as one setting string
// ("changeautostate"; login answer item 55):
//   item 0  the three auto-battle switches, "1"/"0" joined by ','
//   item 1  the four auto-repeat switches, the same way
//   2..5    princess skill rows 0..3, 6..9 hero skill rows 0..3 ("t,t,t,slider")
// each item followed by ';'.
//
// UI ids: 4500 the panel; 4501-4504 princess rows; 4505-4508 hero rows; 4510
// save; 4511 close; 4520-4522 auto-battle switches; 4523 the open button;
// 4530-4533 auto-repeat switches.

#include <array>
#include <string>
#include <string_view>

#include "core/SendGuard.h"
#include "engine/Task.h"
#include "stage/StageType.h"
#include "ui/WindowBase.h"

namespace engine {
class SceneObject;
}

namespace game {

class CharAutoSkillSlot;
class PrincessAutoSkillSlot;
class StageAutoRepeatSlot;
class StageAutoSlot;

class AutoWindow : public WindowBase {
public:
    static constexpr int kPanelId = 4500;
    static constexpr int kFirstPrincessRowId = 4501;
    static constexpr int kFirstHeroRowId = 4505;
    static constexpr int kSaveButtonId = 4510;
    static constexpr int kCloseButtonId = 4511;
    static constexpr int kFirstAutoSlotId = 4520;
    static constexpr int kOpenButtonId = 4523;
    static constexpr int kFirstAutoRepeatSlotId = 4530;
    static constexpr int kStageAutoSlotCount = 3;
    static constexpr int kStageAutoRepeatSlotCount = 4;
    static constexpr int kSkillRowCount = 4;

    static engine::SceneObject* BuildWidgets(engine::SceneObject& parent);

    std::array<StageAutoSlot*, kStageAutoSlotCount> m_StageAutoSlot{};
    std::array<StageAutoRepeatSlot*, kStageAutoRepeatSlotCount> m_StageAutoRepeatSlot{};
    std::array<PrincessAutoSkillSlot*, kSkillRowCount> m_PrincessAutoSkillSlot{};
    std::array<CharAutoSkillSlot*, kSkillRowCount> m_CharAutoSkillSlot{};
    std::string m_SaveSettingStr;

    void ClickOpenBtn();
    void OpenWindow() override;
    // Unsaved changes are dropped: the saved string is shown again.
    void CloseWindow() override;
    // Sends the shown settings when they differ from the saved string.
    void ClickSaveBtn();
    // Shows only the auto-battle switch of the mode.
    void SetUI(StageType _StageType);

    std::string GetCurStateString() const;
    std::string GetCurAutoSlotStateString() const;
    std::string GetCurAutoRepeatSlotStateString() const;
    // Applies a setting string (the login answer's, or the saved one); the
    // empty text does nothing.  A malformed item stops the reading there.
    void LoadServerSetting(const std::string& _strSetting);
    bool SettingAutoSlot(std::string_view _State);
    bool SettingAutoRepeatSlot(std::string_view _State);

    engine::Task REQ_ChangeAutoState();
    std::string RES_ChangeAutoState(const std::string& _Result, const std::string& _text);

    GC_MESSAGES(WindowBase, engine::Method("ClickOpenBtn", &AutoWindow::ClickOpenBtn),
                engine::Method("ClickSaveBtn", &AutoWindow::ClickSaveBtn),
                engine::Method("REQ_ChangeAutoState", &AutoWindow::REQ_ChangeAutoState))

protected:
    void OnInitGUI() override;

private:
    static engine::Task SendAutoState(std::string state);
    SendGuard m_Guard;
};

}  // namespace game
