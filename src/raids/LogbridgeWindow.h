#pragma once
// The logbridge board: a timed run (3600 s from the server's start) against
// five opponents the server chooses, with 7 attacks per run; the remaining
// time, attacks left, reward, rank and points; the reward claim once all five
// are defeated ("getlogbridgereward") and the paid attack reset
// ("resetlogbridgeattackcnt").  The run is fetched ("getlogbridgeinfo") on the
// first opening, after a claim and once the run is over.

#include <array>
#include <string>

#include "core/SendGuard.h"
#include "engine/Clock.h"
#include "engine/Task.h"
#include "social/FriendData.h"
#include "ui/WindowBase.h"

namespace widgets {
class Button;
class Label;
}  // namespace widgets

namespace game {

class LogBridgeCharSlot;

class LogbridgeWindow : public WindowBase {
public:
    static constexpr int kMainPanelId = 7100;
    static constexpr int kCloseButtonId = 7101;
    static constexpr int kTimeLabelId = 7102;
    static constexpr int kRewardButtonId = 7103;
    static constexpr int kAttackCntLabelId = 7104;
    static constexpr int kResetButtonId = 7105;
    static constexpr int kRewardLabelId = 7106;
    static constexpr int kRankingLabelId = 7107;
    static constexpr int kPointLabelId = 7108;
    static constexpr int kMyCardId = 7110;
    static constexpr int kFirstEnemyCardId = 7120;  // 7120 .. 7124
    static constexpr int kEnemyCount = 5;
    static constexpr int kMaxAttackCnt = 7;
    static constexpr double kRunSeconds = 3600;
    static constexpr int kResetJewels = 100;

    // Seconds since the run began; 0: the timer is stopped.
    double m_BridgeElapsedTime = 0;
    // When the elapsed value was last advanced (device clock).
    engine::LocalDateTime m_LastCheckTime;
    int m_LeftAttackCnt = 0;
    int m_iCurGoldReward = 0;
    int m_CurRanking = 0;  // 0: none
    int m_CurPoint = 0;    // 0: none
    // The five opponents' die flags, ',' between; empty until the first run.
    std::string m_LogBridgeEnemyisDie;
    std::array<std::string, kEnemyCount> m_SortLogBridgeEnemyUserIDList;
    bool m_ReqOnce = true;
    float m_fUpdateTime = 0;

    widgets::Label* m_LeftBattleTimeLabel = nullptr;
    widgets::Label* m_LeftAttackCntLabel = nullptr;
    widgets::Label* m_iCurGoldRewardLabel = nullptr;
    widgets::Label* m_RankingLabel = nullptr;
    widgets::Label* m_PointLabel = nullptr;
    widgets::Button* m_RewardBtn = nullptr;
    widgets::Button* m_ResetAttackCntBtn = nullptr;
    LogBridgeCharSlot* m_LogBridgeMyCharSlot = nullptr;
    std::array<LogBridgeCharSlot*, kEnemyCount> m_LogBridgeEnemyCharSlot{};

    void OpenWindow() override;
    void CloseWindow() override;
    void UpdateWindow() override;
    void Update() override;

    engine::Task Req_Info();
    void ShowMyMasterChar();
    // Flags beyond the text's entries count as alive.
    void SetCurDieState(const std::string& _State);
    void MakeEnemySortIndex(const std::string& _List);
    // The card of the opponent, or -1 when the id is none of the five.
    int GetEnemySortIndex(const std::string& _UserID) const;
    bool isClear() const;
    void ClickRewardBtn();
    void ClickResetAttackCntBtn();
    void ClickEnterBattle(int _Index, const FriendData& _Enemy);
    void UpdateLeftBattleTimeLabel();
    // Writes the elapsed value and restarts the count from now, so that no
    // earlier time is counted a second time.
    void SetElapsedTime(double _Seconds);

    engine::Task REQ_getlogbridgeinfo();
    engine::Task REQ_getlogbridgereward();
    engine::Task REQ_resetlogbridgeattackcnt();
    std::string RES_getlogbridgeinfo(const std::string& _Result, const std::string& _text);
    std::string RES_getlogbridgereward(const std::string& _Result, const std::string& _text);
    std::string RES_resetlogbridgeattackcnt(const std::string& _Result, const std::string& _text);

    static void BuildWidgets(engine::SceneObject& windowObject);

    GC_MESSAGES(WindowBase, engine::Method("ClickRewardBtn", &LogbridgeWindow::ClickRewardBtn),
                engine::Method("ClickResetAttackCntBtn", &LogbridgeWindow::ClickResetAttackCntBtn),
                engine::Method("Req_Info", &LogbridgeWindow::Req_Info))

protected:
    void OnInitGUI() override;

private:
    SendGuard m_Guard;
};

}  // namespace game
