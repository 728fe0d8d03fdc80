#pragma once
// The popup that breaks a chosen number of copies of one rune into rune
// pieces with "extractrune": n copies of grade g cost n x g x g x 10,000 gold
// and yield about n x g^4 pieces (the answer brings the real totals).

#include <cstdint>
#include <string>

#include "core/SendGuard.h"
#include "engine/Task.h"
#include "items/CountPopupWindow.h"

namespace widgets {
class Label;
}

namespace game {

struct RuneTable;
class RuneExplainSlot;

class ExtractRuneWindow : public CountPopupWindow {
public:
    static constexpr int kPanelId = 10800;
    static constexpr int kRuneLineId = 10801;
    static constexpr int kExplainLabelId = 10802;
    static constexpr int kChosenLabelId = 10804;
    static constexpr int kSliderId = 10805;
    static constexpr int kPriceLabelId = 10807;
    static constexpr int kExtractButtonId = 10808;
    static constexpr int kCloseButtonId = 10809;
    static constexpr int kPiecesLabelId = 10810;

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);
    static std::int64_t ExtractGold(int count, int grade);
    static std::int64_t ExtractPieces(int count, int grade);

    void OpenWindow(RuneTable* _pRNT);
    void UpdateWindow() override;
    void ClickBtn();

    engine::Task REQ_ExtractRune();
    std::string RES_ExtractRune(const std::string& _Result, const std::string& _text);

    RuneExplainSlot* m_RuneExplainSlot = nullptr;
    widgets::Label* m_ExtractCntLabel = nullptr;
    RuneTable* m_pRNT = nullptr;  // not owned
    std::int64_t m_iNeedGold = 0;
    SendGuard m_Guard;

    GC_MESSAGES(CountPopupWindow, engine::Method("ClickBtn", &ExtractRuneWindow::ClickBtn))

protected:
    void OnInitGUI() override;
};

}  // namespace game
