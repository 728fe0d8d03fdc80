#pragma once
// Asynchronous form POSTs.  The game talks to its server only through this
// interface; CurlHttpClient is the real implementation, chosen at start-up.
//
// Post never blocks and never completes a request by itself: completions are
// delivered by Poll, once a frame in the runtime's network phase (Attach
// registers it there).  Poll never blocks either.  Posted bodies are never
// written to the log.

#include <cstddef>
#include <string>

#include "platform/HttpForm.h"
#include "platform/HttpRequest.h"
#include "platform/NetworkPollerRegistration.h"

namespace engine {
class Runtime;
}

namespace platform {

struct HttpClientSettings {
    long connectTimeoutMs = 10000;   // time to establish the connection
    long totalTimeoutMs = 30000;     // time for the whole exchange
    std::size_t maxResponseBytes = 16 * 1024 * 1024;  // a longer answer fails as TooLarge
};

class HttpClient {
public:
    HttpClient() = default;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    virtual ~HttpClient() = default;

    // Starts a POST of the URL-encoded form.  The returned handle completes
    // during a later Poll.
    virtual HttpRequestPtr Post(const std::string& url, const HttpForm& form) = 0;
    // Advances every transfer without waiting and completes the finished ones.
    virtual void Poll() = 0;
    // Completes every pending request as Cancelled (used on shutdown).
    virtual void CancelAll() = 0;
    virtual std::size_t PendingCount() const = 0;

    // Runs Poll in the runtime's network phase until Detach or destruction.
    // Detach before the runtime is destroyed if the client outlives it.
    void Attach(engine::Runtime& runtime);
    void Detach() { m_poller.Detach(); }

private:
    NetworkPollerRegistration m_poller;
};

}  // namespace platform
