/*
 * Links each listener to a move-only handle that removes it by id when it goes; the handle keeps a
 * plain pointer to its IntentEvents, which must therefore outlive it.
 */
#include "core/IntentEvents.h"

#include <utility>

namespace game {

IntentEvents::Subscription& IntentEvents::Subscription::operator=(Subscription&& other) noexcept {
    if (this == &other) return *this;
    Unsubscribe();
    m_events = other.m_events;
    m_id = other.m_id;
    other.m_events = nullptr;
    return *this;
}

void IntentEvents::Subscription::Unsubscribe() {
    if (m_events == nullptr) return;
    m_events->m_listeners.Remove(m_id);
    m_events = nullptr;
}

IntentEvents::Subscription IntentEvents::Subscribe(Listener listener) {
    return Subscription(*this, m_listeners.Add(std::move(listener)));
}

}  // namespace game
