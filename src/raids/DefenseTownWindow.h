#pragma once
// The raid boss window: one row per raid boss of the table, the entry
// confirmation (tickets checked by the message box), the friend picker and the
// raid's three requests: "raidinfo" (clear flags and used friends, once per
// device day of the month), "startraid" (the player's and up to three
// friends' parties against the boss) and "endraid" (reported by the room at
// the end of the battle; its answer opens the result page).

#include <string>
#include <vector>

#include "core/SendGuard.h"
#include "engine/Task.h"
#include "social/FriendData.h"
#include "ui/PooledRowList.h"
#include "ui/WindowBase.h"

namespace game {

struct RaidBossTable;
class RaidListSlot;

// The one result record of the raid window.
struct DefenseTowerBossData {
    int m_isWin = 0;  // 1 = won
};

class DefenseTownWindow : public WindowBase {
public:
    static constexpr int kMainPanelId = 7600;
    static constexpr int kCloseButtonId = 7603;
    static constexpr int kScrollViewId = 7605;
    static constexpr int kGridId = 7606;
    static constexpr int kRowTemplateId = 7699;
    static constexpr int kRaidAchievement = 14;
    static constexpr int kRaidWinAchievement = 15;

    PooledRowList m_Rows;
    // The boss being entered or fought (a row of the table, not owned): set
    // when the friend picker opens, read by the start and end requests and by
    // the room's boss spawning.
    RaidBossTable* m_CurRaidBossTable = nullptr;
    DefenseTowerBossData m_DefenseTowerBossData;
    // Day of the month ("dd", device clock) of the last "raidinfo"; "-1" before the first.
    std::string m_LastCheckDay = "-1";

    void OpenWindow() override;
    void CloseWindow() override;
    void UpdateWindow() override { UpdateBossList(); }
    void Update() override;

    void UpdateBossList();
    void ClickOpenFriendListWindow(RaidBossTable* _RBT);
    // The picker's start button.
    void ClickEnterBattle();
    void OpenRaidStage();
    // Value k of the ','-list belongs to the k-th data line of the boss table
    // (skipped lines counted); an empty value leaves that boss as it was.
    void UpdateRaidCurClearState(const std::string& _State);

    engine::Task REQ_RaidInfo();
    engine::Task REQ_StartRaid();
    engine::Task REQ_EndRaid();
    std::string RES_RaidInfo(const std::string& _Result, const std::string& _text);
    std::string RES_StartRaid(const std::string& _Result, const std::string& _text);
    std::string RES_EndRaid(const std::string& _Result, const std::string& _text);

    static void BuildWidgets(engine::SceneObject& windowObject);

protected:
    void OnInitGUI() override;

private:
    // The player's party and the friends' parties as ally groups 0 to 3.
    void SetUpBattleGroups(const std::vector<FriendData>& _Friends);

    // The boss and the friends of the last "startraid" sent: its answer opens
    // the battle of this boss with these friends, whatever the boss list and
    // the friend picker show by then.
    RaidBossTable* m_PostedRaidBossTable = nullptr;
    std::vector<FriendData> m_PostedFriends;
    SendGuard m_Guard;
};

}  // namespace game
