#pragma once
// The scroll view of a recycling list (a scroll view of its own type, so that
// the UI registry can tell it apart).

#include "widgets/ScrollView.h"

namespace widgets {

class RecyclingScrollView : public ScrollView {};

}  // namespace widgets
