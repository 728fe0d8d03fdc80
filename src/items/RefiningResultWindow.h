#pragma once
// The list of what a refining gained: a ruby line when rubies came, then
// every material with a gain, in table order (the gain of each row is kept in
// its m_RefineCurCnt).

#include <string>
#include <vector>

#include "activities/PooledListWindow.h"

namespace game {

struct MaterialItemTable;

class RefiningResultWindow : public PooledListWindow {
public:
    static constexpr int kPanelId = 8700;
    static constexpr int kCloseButtonId = 8703;
    static constexpr int kScrollViewId = 8705;
    static constexpr int kGridId = 8706;
    static constexpr int kSlotPrefabId = 8799;
    static constexpr char kRowPrefab[] = "RefiningResultRow";

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    void OpenWindow(const std::string& _RefineResult, int _RefineCnt, int _GetRubyCnt);
    void CloseWindow() override;
    void CreateRefineResultItemList(const std::string& _RefineResult);
    void UpdateResultList();

    engine::SceneObject* m_MainPanelObj = nullptr;
    std::vector<MaterialItemTable*> m_RefineResultList;  // not owned
    int m_iGetRubyCnt = 0;

protected:
    void OnInitGUI() override;
};

}  // namespace game
