#pragma once
// The numeric UI id of a scene element, set with the scene; -1 marks an element
// that is not registered.  The registry (Vesk_IDManager) collects these once at
// start-up.  When a registered element is destroyed it leaves the registry.

#include "engine/Component.h"

namespace game {

class Vesk_IDManager;

class Vesk_ID : public engine::Component {
public:
    Vesk_ID() = default;
    explicit Vesk_ID(int id) : m_ID(id) {}
    ~Vesk_ID() override;

    void OnDestroy() override;

    int m_ID = -1;

private:
    friend class Vesk_IDManager;
    void Unregister();

    Vesk_IDManager* m_registry = nullptr;
};

}  // namespace game
