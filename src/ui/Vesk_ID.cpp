/*
 * Takes the element out of its registry on OnDestroy or destruction, whichever comes first.
 */
#include "ui/Vesk_ID.h"

#include "ui/Vesk_IDManager.h"

namespace game {

Vesk_ID::~Vesk_ID() { Unregister(); }

void Vesk_ID::OnDestroy() { Unregister(); }

void Vesk_ID::Unregister() {
    if (m_registry != nullptr) m_registry->Remove(this);
    // Makes a second call do nothing.
    m_registry = nullptr;
}

}  // namespace game
