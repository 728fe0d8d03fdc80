#include "ui/WindowEvents.h"

#include <algorithm>

namespace game {

int WindowEvents::Subscribe(Listener listener) {
    m_listeners.push_back(Subscription{m_nextId, std::move(listener)});
    return m_nextId++;
}

void WindowEvents::Unsubscribe(int id) {
    std::erase_if(m_listeners, [id](const Subscription& entry) { return entry.id == id; });
}

void WindowEvents::Add(engine::Component& window, const bool& open) {
    m_windows.push_back(Entry{&window, &open, false});
}

void WindowEvents::Remove(engine::Component& window) {
    const auto at = std::find_if(m_windows.begin(), m_windows.end(),
                                 [&window](const Entry& entry) { return entry.window == &window; });
    if (at == m_windows.end()) return;
    const bool seenOpen = at->seenOpen;
    m_windows.erase(at);
    if (seenOpen) Tell(window, false);
}

void WindowEvents::Poll() {
    // By index: a listener may open a window (made now, it joins the list).
    for (std::size_t i = 0; i < m_windows.size(); ++i) {
        Entry& entry = m_windows[i];
        if (*entry.open == entry.seenOpen) continue;
        entry.seenOpen = *entry.open;
        Tell(*entry.window, entry.seenOpen);
    }
}

void WindowEvents::Tell(engine::Component& window, bool open) {
    for (std::size_t i = 0; i < m_listeners.size(); ++i) m_listeners[i].listener(window, open);
}

}  // namespace game
