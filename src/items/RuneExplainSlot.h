#pragma once
// Placeholder of the rune line until the rune windows are built: the rune row
// it shows and the hero's rune slot it stands for, which the remove
// confirmation reads.

#include "engine/Component.h"

namespace game {

struct RuneTable;

class RuneExplainSlot : public engine::Component {
public:
    RuneTable* m_pRuneTable = nullptr;  // not owned
    int m_iSlotIndex = 0;
};

}  // namespace game
