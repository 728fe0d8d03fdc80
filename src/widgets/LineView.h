#pragma once
// A reused line view of a recycling list.  The list calls UpdateData whenever
// it binds the view to an item; a concrete line overrides it to show the item.

#include "engine/Component.h"
#include "widgets/CellData.h"

namespace widgets {

class LineView : public engine::Component {
public:
    virtual void UpdateData(CellData* /*data*/) {}
};

}  // namespace widgets
