/*
 * Hooks a client's Poll into the runtime through its poller registration.
 */
#include "platform/HttpClient.h"

namespace platform {

void HttpClient::Attach(engine::Runtime& runtime) {
    m_poller.Attach(runtime, [this] { Poll(); });
}

}  // namespace platform
