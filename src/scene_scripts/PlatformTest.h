#pragma once
// Removes its whole object at creation when m_isiOS is set (a scene setting;
// the running platform is not consulted).

#include "engine/Component.h"

namespace game {

class PlatformTest : public engine::Component {
public:
    PlatformTest() = default;
    PlatformTest(bool isAndroid, bool isiOS) : m_isAndroid(isAndroid), m_isiOS(isiOS) {}

    bool m_isAndroid = false;
    bool m_isiOS = false;

    void Awake() override;
};

}  // namespace game
