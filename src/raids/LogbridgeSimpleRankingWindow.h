#pragma once
// The logbridge ranking panel beside the board: every player's rank,
// nickname, points and the jewel reward of the rank ("logbridgeranking"),
// fetched on the first opening and on the refresh button, at most once per 2 s.

#include <string>
#include <vector>

#include "core/SendGuard.h"
#include "engine/Task.h"
#include "raids/SimpleRankingData.h"
#include "ui/PooledRowList.h"
#include "ui/WindowBase.h"

namespace game {

class SimpleRankingSlot;

class LogbridgeSimpleRankingWindow : public WindowBase {
public:
    static constexpr int kMainPanelId = 8300;
    static constexpr int kRefreshButtonId = 8304;
    static constexpr int kScrollViewId = 8305;
    static constexpr int kGridId = 8306;
    static constexpr int kRowTemplateId = 8399;
    static constexpr float kRefreshSeconds = 2.0f;

    PooledRowList m_Rows;
    std::vector<SimpleRankingData> m_RankingList;  // answer order, best first
    // Game time of the last accepted refresh press.
    float fLastReflashTime = 0;
    bool m_CallOnce = true;

    void OpenWindow() override;
    void CloseWindow() override;
    void UpdateWindow() override;
    void Update() override;

    void ClickListReflash();
    void ClearList();
    SimpleRankingSlot* GetEmptySlot();
    engine::Task Req_Ranking();

    engine::Task REQ_logbridgeranking();
    std::string RES_logbridgeranking(const std::string& _Result, const std::string& _text);

    static void BuildWidgets(engine::SceneObject& windowObject);

    GC_MESSAGES(WindowBase, engine::Method("ClickListReflash", &LogbridgeSimpleRankingWindow::ClickListReflash),
                engine::Method("Req_Ranking", &LogbridgeSimpleRankingWindow::Req_Ranking))

protected:
    void OnInitGUI() override;

private:
    SendGuard m_Guard;
};

}  // namespace game
