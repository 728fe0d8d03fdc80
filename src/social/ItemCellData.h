#pragma once
// The cell data of one chat line in a recycling list: its position and the line.

#include <cstdint>

#include "social/ChatData.h"
#include "widgets/CellData.h"

namespace game {

class ItemCellData : public widgets::CellData {
public:
    ItemCellData(std::int32_t index, ChatDataPtr chat) : m_Index(index), m_pClanChatData(std::move(chat)) {}

    int Index() const override { return m_Index; }
    void SetIndex(int index) override { m_Index = index; }

    std::int32_t m_Index = 0;
    ChatDataPtr m_pClanChatData;
};

}  // namespace game
