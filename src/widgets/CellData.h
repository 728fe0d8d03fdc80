#pragma once
// One item of a recycling list: the data a line view shows.  Its only
// operation is its position in the list.

namespace widgets {

class CellData {
public:
    virtual ~CellData() = default;
    virtual int Index() const = 0;
    virtual void SetIndex(int index) = 0;
};

}  // namespace widgets
