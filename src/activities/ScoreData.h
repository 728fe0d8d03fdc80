#pragma once
// One entry of the lobby ranking board.

#include <string>

namespace game {

struct ScoreData {
    std::string m_UserID;
    int m_FloorNum = 0;
    int m_PlayTime = 0;
    int m_FaceIndex = 0;
    int m_TitleIndex = 0;
};

}  // namespace game
