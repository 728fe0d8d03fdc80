#pragma once
// The in-battle attacker ranking of the conquest wars: the players attacking
// the same boss with their points, most points first, at most nine rows.  One
// panel serves the four wars; their attacker polls refill it and the battle
// screen shows or hides it by battle type.

#include <cstddef>
#include <vector>

#include "activities/PooledListWindow.h"
#include "raids/RaidTypeRankingData.h"

namespace game {

class RaidTypeRankingWindow : public PooledListWindow {
public:
    static constexpr int kPanelId = 14200;
    static constexpr int kListButtonId = 14204;
    static constexpr int kScrollViewId = 14205;
    static constexpr int kGridId = 14206;
    static constexpr int kSlotPrefabId = 14299;
    static constexpr std::size_t kShownRows = 9;

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    void OpenWindow() override;
    void CloseWindow() override;
    void UpdateWindow() override;
    void ResetUserData();
    void AddUserData(std::string _NickName, std::int64_t _Point);
    // More points first.
    static bool ListPointSort(const RaidTypeRankingData& a, const RaidTypeRankingData& b) {
        return a.m_Point > b.m_Point;
    }

    std::vector<RaidTypeRankingData> m_RankingList;
    engine::SceneObject* m_PanelObject = nullptr;

protected:
    void OnInitGUI() override;
};

}  // namespace game
