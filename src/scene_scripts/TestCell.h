#pragma once
// A row of a recycling list with a label; it shows nothing of its item.

#include "widgets/ComponentRef.h"
#include "widgets/Label.h"
#include "widgets/LineView.h"

namespace game {

class TestCell : public widgets::LineView {
public:
    widgets::ComponentRef<widgets::Label> label;

    void UpdateData(widgets::CellData* /*data*/) override {}
};

}  // namespace game
