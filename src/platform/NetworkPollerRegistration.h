#pragma once
// Keeps one function registered as a network poller of an engine::Runtime
// (frame phase 9) and removes it again on Detach or destruction.  The owner
// must be detached (or destroyed) before the runtime goes away.

#include <functional>

namespace engine {
class Runtime;
}

namespace platform {

class NetworkPollerRegistration {
public:
    NetworkPollerRegistration() = default;
    NetworkPollerRegistration(const NetworkPollerRegistration&) = delete;
    NetworkPollerRegistration& operator=(const NetworkPollerRegistration&) = delete;
    ~NetworkPollerRegistration() { Detach(); }

    // Replaces any earlier registration.
    void Attach(engine::Runtime& runtime, std::function<void()> poll);
    void Detach();
    bool attached() const { return m_runtime != nullptr; }

private:
    engine::Runtime* m_runtime = nullptr;
    int m_id = 0;
};

}  // namespace platform
