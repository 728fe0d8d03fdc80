#pragma once
// The achievements: keeper of the achievement counters and the achievement
// window.  Features raise counters (AddAchievementCnt) before they build a
// request and send every counter as "NewAchievementState"
// (CreateAchievementString).  The window lists every achievement with its
// progress, claims rewards ("getachievementreward"), reports the counters
// ("summitAchive") each time it opens, and keeps the lobby badge with the
// number of rewards that can be claimed.
//
// The counter texts address rows by their position in the ACV table; the
// raise and the claim address a row by its index column.

#include <string>

#include "activities/PooledListWindow.h"
#include "core/SendGuard.h"
#include "engine/Task.h"

namespace engine {
class SceneObject;
}

namespace game {

class AchievementListSlot;
struct AchievementTable;

class AchievementListWindow : public PooledListWindow {
public:
    static constexpr int kPanelId = 7400;
    static constexpr int kScrollViewId = 7401;
    static constexpr int kGridId = 7402;
    static constexpr int kCloseButtonId = 7403;
    static constexpr int kLobbyNoticeLabelId = 7404;
    static constexpr int kLobbyNoticeRootId = 7405;
    static constexpr int kLobbyButtonId = 7406;  // the lobby's achievement button: opens the window
    static constexpr int kSlotPrefabId = 7499;

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    // Counters.
    void AddAchievementCnt(int _iAchievementType, int _AddCnt);
    std::string CreateAchievementString();
    void LoadDBAchievementState(const std::string& _strState);
    void LoadDBAchievementGetRewardState(const std::string& _strState);
    void UpdateNoticeOnly();

    // Window.
    void OpenWindow() override;
    void CloseWindow() override;
    void UpdateList();
    void UpdateLobbyNoticeCnt();
    void ClickRewardBtn(AchievementListSlot* _Slot);
    void SummitAchievement();

    engine::Task REQ_GetAchievementReward();
    engine::Task REQ_summitAchive();
    // One claim per row and one report at a time; a claim tapped while the
    // opening's report is in flight waits for it at the request gate.
    SendGuard m_SendGuard;
    std::string RES_GetAchievementReward(const std::string& _Result, const std::string& _text);
    std::string RES_summitAchive(const std::string& _Result, const std::string& _text);

    AchievementListSlot* m_CurSelectedUpdateSlot = nullptr;
    // The index of the row whose claim was sent last (-1: none); its answer
    // credits that row, whichever row is selected by then.
    int m_SentACVIndex = -1;
    int m_LobbyNoticeCnt = 0;

    GC_MESSAGES(PooledListWindow, engine::Method("SummitAchievement", &AchievementListWindow::SummitAchievement))

protected:
    void OnInitGUI() override;

private:
    // Sets every positioned row's field from the ','-list; see the readers.
    // Redraws the listed rows that show the row.
    void RefreshSlotsOf(const AchievementTable* row);
    void LoadPositionalCounts(const std::string& text, int AchievementTable::*field, const char* what);
};

}  // namespace game
