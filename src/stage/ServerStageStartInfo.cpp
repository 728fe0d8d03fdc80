/*
 * Writes the item drop counts as one line of text, so 3, 0, 2, 1 becomes 3,0,2,1.
 */
#include "stage/ServerStageStartInfo.h"

namespace game {

std::string ServerStageStartInfo::CreateItemDropCntStr() const {
    std::string text;
    for (std::size_t i = 0; i < m_ItemDropCnt.size(); ++i) {
        if (i > 0) text.push_back(',');
        text += std::to_string(m_ItemDropCnt[i]);
    }
    return text;
}

}  // namespace game
