#pragma once
// The intents the send guards take, told to whoever listens (a test watching
// which controls are guarded).  A guard tells of each intent as a tap takes
// it; a tap kept to follow a request on its way takes nothing new.  A
// listener keeps what it needs; nothing is kept here.

#include <functional>
#include <string>

#include "engine/ListenerList.h"

namespace game {

class IntentEvents {
public:
    using Listener = std::function<void(const std::string& intent)>;

    // Listening that ends when this goes (or at Unsubscribe), so a listener
    // never outlives what it captured.
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept : m_events(other.m_events), m_id(other.m_id) {
            other.m_events = nullptr;
        }
        Subscription& operator=(Subscription&& other) noexcept;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        ~Subscription() { Unsubscribe(); }

        void Unsubscribe();

    private:
        friend class IntentEvents;
        Subscription(IntentEvents& events, int id) : m_events(&events), m_id(id) {}
        IntentEvents* m_events = nullptr;
        int m_id = 0;
    };

    [[nodiscard]] Subscription Subscribe(Listener listener);
    // Tells every listener of the intent.
    void Tell(const std::string& intent) const { m_listeners.Tell(intent); }

private:
    engine::ListenerList<const std::string&> m_listeners;
};

}  // namespace game
