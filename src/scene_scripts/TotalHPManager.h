#pragma once
// A current and a maximum HP.  Init copies the kept maximum into the current
// value; its argument is not used.

namespace game {

class TotalHPManager {
public:
    float m_CurHP = 0;
    float m_MaxHP = 0;

    void Init(int /*_MaxHP*/) { m_CurHP = m_MaxHP; }
};

}  // namespace game
