#pragma once
// The PvP arena: nine seats, one per band of account levels, each held by
// another player ("getpvpchairlist"); the player's own card; the attack
// cooldown (1800 s from the start of a fight, counted on the device clock)
// and its paid reset ("resetpvpattacktime").  A challenge hands the seat to
// PVPManager, which builds the enemy party and opens the battle.

#include <array>
#include <string>

#include "core/SendGuard.h"
#include "engine/Clock.h"
#include "engine/Task.h"
#include "ui/WindowBase.h"

namespace widgets {
class Label;
}

namespace game {

class NewPVPCharSlot;

class PvPWindow : public WindowBase {
public:
    static constexpr int kMainPanelId = 3800;
    static constexpr int kCloseButtonId = 3801;
    static constexpr int kCoolTimeLabelId = 3802;
    static constexpr int kMyCardId = 3803;
    static constexpr int kResetButtonId = 3804;
    static constexpr int kFirstSeatId = 3820;  // 3820 .. 3828
    static constexpr int kSeatCount = 9;
    static constexpr int kResetJewels = 100;
    static constexpr int kMinAttackLevel = 26;
    // Written by the "startpvp" answer: the single-precision 0.01, widened.
    static constexpr double kStartedElapsed = static_cast<double>(0.01f);
    static constexpr double kResetElapsed = 99999;

    // Seconds since the player's last fight started; 0: the timer is stopped.
    double m_LastPvPElapsedTime = 0;
    // When the elapsed value was last advanced (device clock).
    engine::LocalDateTime m_LastCheckTime;
    int m_AttackCoolTime = 1800;
    float m_fUpdateTime = 0;
    std::array<NewPVPCharSlot*, kSeatCount> m_NewPVPCharSlot{};
    NewPVPCharSlot* m_PvPMyCharSlot = nullptr;
    widgets::Label* m_LeftAttackCoolTimeLabel = nullptr;
    engine::SceneObject* m_ResetAttackTimeBtnObj = nullptr;

    void OpenWindow() override;
    void CloseWindow() override;
    void UpdateWindow() override { ShowMyMasterChar(); }
    void Update() override;

    engine::Task Req_Info();
    void ShowMyMasterChar();
    void ClickResetAttackTime();
    void ClickEnterBattle(NewPVPCharSlot* _Slot);
    void UpdateLeftTimeLabel();
    // Writes the elapsed value and restarts the count from now, so that no
    // earlier time is counted a second time.
    void SetElapsedTime(double _Seconds);

    engine::Task REQ_getpvpchairlist();
    engine::Task REQ_resetpvpattacktime();
    std::string RES_getpvpchairlist(const std::string& _Result, const std::string& _text);
    std::string RES_resetpvpattacktime(const std::string& _Result, const std::string& _text);

    // The player's level: that of the account experience.
    static int PlayerLevel();

    static void BuildWidgets(engine::SceneObject& windowObject);

    GC_MESSAGES(WindowBase, engine::Method("ClickResetAttackTime", &PvPWindow::ClickResetAttackTime),
                engine::Method("Req_Info", &PvPWindow::Req_Info))

protected:
    void OnInitGUI() override;

private:
    SendGuard m_Guard;
};

}  // namespace game
