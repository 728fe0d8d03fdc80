#pragma once
// Completions of the local platform stand-ins are not delivered inside the
// call that started them but on a later poll, as a real service would deliver
// them on a later frame.  Deliver runs the calls queued before it began; calls
// queued while it runs wait for the next Deliver.

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/NetworkPollerRegistration.h"

namespace engine {
class Runtime;
}

namespace platform {

class DeferredCalls {
public:
    void Queue(std::function<void()> call) { m_queued.push_back(std::move(call)); }
    void Deliver();
    std::size_t pending() const { return m_queued.size(); }

    // Runs Deliver in the runtime's network phase until Detach or destruction.
    void Attach(engine::Runtime& runtime);
    void Detach() { m_poller.Detach(); }

private:
    std::vector<std::function<void()>> m_queued;
    NetworkPollerRegistration m_poller;
};

}  // namespace platform
