#pragma once
// A hand-driven test bench for one skill: the scene places test units, the
// tester puts them into the battle's unit list when it starts (masters first,
// then targets), and every press of the key F fires skill row 9 from the
// first master at the first target as a projectile.

#include <vector>

#include "engine/Component.h"

namespace game {

class Heron;

class SkillTester : public engine::Component {
public:
    static constexpr int kTestSkillIndex = 9;
    static constexpr const char* kFireKey = "f";

    std::vector<Heron*> m_TestMasterHeron;
    std::vector<Heron*> m_TestTargetHeron;

    void Start() override;
    void Update() override;
};

}  // namespace game
