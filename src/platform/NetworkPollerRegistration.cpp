/*
 * Ties one poller to a runtime by the id AddNetworkPoller returned; a null m_runtime means nothing
 * is registered.
 */
#include "platform/NetworkPollerRegistration.h"

#include "engine/Runtime.h"

namespace platform {

void NetworkPollerRegistration::Attach(engine::Runtime& runtime, std::function<void()> poll) {
    // Must come first, while m_id still names the earlier poller.
    Detach();
    m_id = runtime.AddNetworkPoller(std::move(poll));
    m_runtime = &runtime;
}

void NetworkPollerRegistration::Detach() {
    if (!m_runtime) return;
    m_runtime->RemoveNetworkPoller(m_id);
    m_runtime = nullptr;
    m_id = 0;
}

}  // namespace platform
