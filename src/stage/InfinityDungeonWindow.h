#pragma once
// The endless dungeon's lobby window: the ranking, the player's rank, points
// and attack count, and the entry, which costs raid tickets
// ("infinitydungeonranking", "startinfinitydungeon"); the room starts
// "endinfinitydungeon" when the run ends, whose answer opens the result.

#include <cstdint>
#include <string>
#include <vector>

#include "core/SendGuard.h"
#include "engine/Task.h"
#include "ui/PooledRowList.h"
#include "stage/InfinityDungeonBossData.h"
#include "ui/WindowBase.h"

namespace widgets {
class Label;
}

namespace game {

class InfinityDungeonWindow : public WindowBase {
public:
    static constexpr int kPanelId = 8350;
    static constexpr int kScrollViewId = 8351;
    static constexpr int kGridId = 8352;
    static constexpr int kRowTemplateId = 8398;
    static constexpr int kRefreshButtonId = 8353;
    static constexpr int kAttackCntLabelId = 8354;
    static constexpr int kRankingLabelId = 8355;
    static constexpr int kPointLabelId = 8356;
    static constexpr int kStartButtonId = 8357;
    static constexpr int kCloseButtonId = 8358;
    static constexpr int kEnterMessage = 182;
    static constexpr int kNoTicketMessage = 181;
    static constexpr int kRunMonsterLevel = 90;
    static constexpr int kRunMonsterGroup = 999;
    static constexpr float kRefreshSeconds = 2.0f;
    // The ranking list is reset to its top a second after it is rebuilt.
    static constexpr float kRankingRelayoutSeconds = 1.0f;

    struct RankingEntry {
        int m_Ranking = 0;
        std::string m_UserID;
        std::string m_UserNickName;
        std::int64_t m_Point = 0;
    };

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    void OpenWindow() override;
    void UpdateWindow() override;
    void Update() override;
    void ClickListReflash();
    void ClickStartInfinityDungeon();
    void OpenInfinityDungeonStage();
    // The entry cost: attack count × 10 + 10 raid tickets (wide enough for
    // any attack count the server reports).
    std::int64_t EntryCost() const;
    // "{0} 위", or the rank share among the ranked players; "-" when there is none.
    static std::string RankingText(int ranking, int totalCount);

    engine::Task Req_Ranking();
    engine::Task REQ_infinitydungeonranking();
    engine::Task REQ_StartInfinityDungeon();
    engine::Task REQ_EndInfinityDungeon();
    std::string RES_infinitydungeonranking(const std::string& _Result, const std::string& _text);
    std::string RES_StartInfinityDungeon(const std::string& _Result, const std::string& _text);
    std::string RES_EndInfinityDungeon(const std::string& _Result, const std::string& _text);

    InfinityDungeonBossData m_InfinityDungeonBossData;
    std::vector<RankingEntry> m_RankingList;
    widgets::Label* m_LeftAttackCntLabel = nullptr;
    widgets::Label* m_RankingLabel = nullptr;
    widgets::Label* m_PointLabel = nullptr;
    float fLastReflashTime = -1e9f;
    PooledRowList m_List;

    GC_MESSAGES(WindowBase, engine::Method("ClickListReflash", &InfinityDungeonWindow::ClickListReflash),
                engine::Method("ClickStartInfinityDungeon", &InfinityDungeonWindow::ClickStartInfinityDungeon),
                engine::Method("Req_Ranking", &InfinityDungeonWindow::Req_Ranking))

protected:
    void OnInitGUI() override;

private:
    SendGuard m_Guard;
};

}  // namespace game
