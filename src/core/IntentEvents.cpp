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
    m_events->Remove(m_id);
    m_events = nullptr;
}

IntentEvents::Subscription IntentEvents::Subscribe(Listener listener) {
    m_listeners.push_back(Entry{m_nextId, std::move(listener)});
    return Subscription(*this, m_nextId++);
}

void IntentEvents::Tell(const std::string& intent) const {
    // By index: a listener may subscribe another.
    for (std::size_t i = 0; i < m_listeners.size(); ++i) m_listeners[i].listener(intent);
}

void IntentEvents::Remove(int id) {
    std::erase_if(m_listeners, [id](const Entry& entry) { return entry.id == id; });
}

}  // namespace game
