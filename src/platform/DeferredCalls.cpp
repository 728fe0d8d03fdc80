/*
 * Runs the queued calls from a swapped-out list, so calls queued meanwhile wait for the next
 * Deliver.
 */
#include "platform/DeferredCalls.h"

namespace platform {

void DeferredCalls::Deliver() {
    std::vector<std::function<void()>> due;
    due.swap(m_queued);
    for (auto& call : due) {
        if (call) call();
    }
}

void DeferredCalls::Attach(engine::Runtime& runtime) {
    m_poller.Attach(runtime, [this] { Deliver(); });
}

}  // namespace platform
