#pragma once
// Ticket mining: one interval on the device's clock, then a reward of four
// counters (gold, password chests, raid tickets, jewels) offered in a small
// window and collected with "getminingTicket".  The login answer sets the
// base minutes, the level, the seconds already mined and the reward counts.
//
// UI ids: 5102 time label outside the window, 5103 the button that opens the
// window, 6900 the window panel, 6902 time-left text, 6920 reward button,
// 6921 close button (its object hidden while a reward is ready), 6922 reward
// button object (shown only while ready), 6930 to 6933 the reward counts.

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

class TicketMiningManager : public WindowBase {
public:
    static constexpr int kPanelId = 6900;
    static constexpr int kLeftTimeTextLabelId = 6902;
    static constexpr int kOutsideTimeLabelId = 5102;
    static constexpr int kOpenButtonId = 5103;
    static constexpr int kRewardButtonId = 6920;
    static constexpr int kCloseButtonId = 6921;
    static constexpr int kRewardButtonObjId = 6922;
    static constexpr int kFirstRewardCntLabelId = 6930;
    static constexpr int kRewardKinds = 4;
    static constexpr int kCollectedAchievement = 23;
    static constexpr int kRewardMessage = 144;
    static constexpr double kRestartSeconds = 0.01;
    static constexpr char kReadyText[] = "보상받기";

    // Set by the login answer.
    int m_DefaultMiningTimeMin = 0;
    int m_TicketMiningLevel = 0;
    double m_MiningTime = 0;                // seconds mined; 0: the timer stands still
    engine::LocalDateTime m_LastCheckTime;  // the device's local time of the last advance

    float m_fMiningInterval = 0;
    float m_fUpdateTime = 0;
    widgets::Label* m_LeftTimeTextLabel = nullptr;
    widgets::Label* m_MiningOneLeftTimeLabel = nullptr;
    engine::SceneObject* m_GetRewardBtnObj = nullptr;
    engine::SceneObject* m_CloseBtnObj = nullptr;
    std::array<widgets::Label*, kRewardKinds> m_RewardCntLabels{};

    void Update() override;
    // The four reward counts, ','-separated, onto the reward labels in order.
    void SetServerRewardCntString(const std::string& _ServerRewardCntString);
    void GetRewardBtn();
    // The time-left labels and the reward and close buttons from the mined seconds.
    void UpdateLeftTimeLabel();

    engine::Task REQ_GetMiningTicket();
    SendGuard m_SendGuard;  // one collection at a time
    std::string RES_GetMiningTicket(const std::string& _Result, const std::string& _text);

    // Builds the outside label and open button (5102, 5103) and the window
    // (6900, hidden) with its labels and buttons under the object.
    static void BuildWidgets(engine::SceneObject& managerObject);

    GC_MESSAGES(WindowBase, engine::Method("GetRewardBtn", &TicketMiningManager::GetRewardBtn),
                engine::Method("REQ_GetMiningTicket", &TicketMiningManager::REQ_GetMiningTicket))

protected:
    void OnInitGUI() override;
};

}  // namespace game
