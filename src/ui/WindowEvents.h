#pragma once
// Windows opening and closing, told to whoever listens (the program's road
// printer, a test watching the scene).  Every window registers its open flag
// here when it is made and leaves when it goes; a watcher calls Poll when it
// looks, and every listener is told of each flag that changed since the last
// look, so no watcher walks the scene to find the windows.  A window opened
// and closed between two looks is not told.
//
// A window destroyed while seen open is told as closed from its destruction:
// a listener may then use the window's address only.

#include <functional>
#include <utility>
#include <vector>

#include "engine/ListenerList.h"

namespace engine {
class Component;
}

namespace game {

class WindowEvents {
public:
    using Listener = std::function<void(engine::Component& window, bool open)>;

    // The returned id removes the listener.
    int Subscribe(Listener listener) { return m_listeners.Add(std::move(listener)); }
    void Unsubscribe(int id) { m_listeners.Remove(id); }

    // A window and its open flag, which must live as long as the window.
    void Add(engine::Component& window, const bool& open);
    void Remove(engine::Component& window);

    // Tells every listener of each flag changed since the last poll.
    void Poll();
    // Each window seen open at the last poll, in the order they were made.
    template <class Visit>
    void ForEachOpen(Visit&& visit) const {
        for (const Entry& entry : m_windows)
            if (entry.seenOpen) visit(*entry.window);
    }

private:
    struct Entry {
        engine::Component* window;
        const bool* open;
        bool seenOpen;
    };
    std::vector<Entry> m_windows;
    engine::ListenerList<engine::Component&, bool> m_listeners;
};

}  // namespace game
