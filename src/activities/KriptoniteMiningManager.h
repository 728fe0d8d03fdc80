#pragma once
// Kryptonite mining: one unit per mining interval, at most 48 waiting, shown
// in two lobby labels (no window of its own) and collected with
// "getminingkriptonite".  The login answer sets the base minutes, the mining
// level and the seconds already mined; the mined seconds then follow the
// device's clock and the labels are redrawn once a second.
//
// UI ids: 4601 count label, 4602 time-to-next-unit label, 4603 collect button.

#include <string>

#include "core/SendGuard.h"
#include "engine/Clock.h"
#include "engine/Task.h"
#include "ui/WindowBase.h"

namespace widgets {
class Label;
}

namespace game {

class KriptoniteMiningManager : public WindowBase {
public:
    static constexpr int kCountLabelId = 4601;
    static constexpr int kTimeLabelId = 4602;
    static constexpr int kCollectButtonId = 4603;
    static constexpr int kMaxKriptoniteCnt = 48;
    static constexpr char kNothingToCollect[] = "수거할 크립토 나이트가 없습니다.";

    // Set by the login answer.
    int m_KriptoniteMiningLevel = 0;
    int m_DefaultMiningTimeMin = 0;
    double m_MiningTime = 0;                // seconds mined; 0 before any collect: the timer stands still
    // Set by a collect answer: mining goes on from the seconds it gave, 0 included.
    bool m_MiningRunning = false;
    engine::LocalDateTime m_LastCheckTime;  // the device's local time of the last advance

    float m_fMiningInterval = 0;  // seconds of one unit, recomputed every frame
    float m_fUpdateTime = 0;      // countdown to the next redraw
    int m_iGetKriptoniteCnt = 0;  // units ready to collect
    widgets::Label* m_MiningKriptoniteCntLabel = nullptr;
    widgets::Label* m_MiningOneLeftTimeLabel = nullptr;

    void Update() override;
    void ClickGetKriptonite();
    // Count and time-to-next-unit labels from the mined seconds.
    void UpdateLeftTimeLabel();

    engine::Task REQ_GetMiningKriptonite();
    SendGuard m_SendGuard;  // one collection at a time
    std::string RES_GetMiningKriptonite(const std::string& _Result, const std::string& _text);

    // Builds the labels (4601, 4602) and the collect button (4603) under the object.
    static void BuildWidgets(engine::SceneObject& managerObject);

    GC_MESSAGES(WindowBase, engine::Method("ClickGetKriptonite", &KriptoniteMiningManager::ClickGetKriptonite),
                engine::Method("REQ_GetMiningKriptonite", &KriptoniteMiningManager::REQ_GetMiningKriptonite))

protected:
    void OnInitGUI() override;
};

}  // namespace game
