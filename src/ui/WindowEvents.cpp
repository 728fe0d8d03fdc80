/*
 * Detects windows opening and closing by comparing each registered flag with the value last seen,
 * and tells the listeners of the differences.
 */
#include "ui/WindowEvents.h"

#include <algorithm>

namespace game {

void WindowEvents::Add(engine::Component& window, const bool& open) {
    m_windows.push_back(Entry{&window, &open, false});
}

void WindowEvents::Remove(engine::Component& window) {
    const auto at = std::find_if(m_windows.begin(), m_windows.end(),
                                 [&window](const Entry& entry) { return entry.window == &window; });
    if (at == m_windows.end()) return;
    const bool seenOpen = at->seenOpen;
    m_windows.erase(at);
    if (seenOpen) m_listeners.Tell(window, false);
}

void WindowEvents::Poll() {
    // By index: a listener may open a window (made now, it joins the list).
    for (std::size_t i = 0; i < m_windows.size(); ++i) {
        Entry& entry = m_windows[i];
        if (*entry.open == entry.seenOpen) continue;
        // Stored before Tell, because a listener that makes a window can reallocate m_windows and
        // leave entry dangling.
        entry.seenOpen = *entry.open;
        m_listeners.Tell(*entry.window, entry.seenOpen);
    }
}

}  // namespace game
