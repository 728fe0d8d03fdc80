#pragma once
// One HTTP request as the game sees it: a shared handle that an HttpClient
// completes during its Poll.  A task waits on it with
//   co_await engine::WaitUntil([request] { return request->IsDone(); });
//
// Every request completes exactly once, successfully or not.  A request that
// failed (refused, timed out, cancelled, broken, or answered with a status
// outside 200..299) completes with an error and an EMPTY text.

#include <memory>
#include <string>

namespace platform {

enum class HttpErrorKind {
    None,          // completed with a 2xx status
    Refused,       // nobody accepted the connection
    Timeout,       // the connect or total time limit ran out
    Status,        // the server answered with a status outside 200..299
    Failed,        // any other transport failure (reset, broken answer, bad address)
    TooLarge,      // the answer exceeded the client's size limit
    Cancelled,     // the client cancelled it (shutdown)
};

class HttpRequest {
public:
    explicit HttpRequest(std::string url) : m_url(std::move(url)) {}

    const std::string& url() const { return m_url; }
    bool IsDone() const { return m_done; }
    bool succeeded() const { return m_done && m_errorKind == HttpErrorKind::None; }
    // The answer body; empty until done and empty after any failure.
    const std::string& text() const { return m_text; }
    // Empty on success, otherwise a short description.
    const std::string& error() const { return m_error; }
    HttpErrorKind errorKind() const { return m_errorKind; }
    // The HTTP status, 0 when no answer arrived.
    long status() const { return m_status; }

    // Called by HttpClient implementations only; a second completion is ignored.
    void CompleteSuccess(long status, std::string text);
    void CompleteFailure(HttpErrorKind kind, std::string error, long status = 0);

private:
    std::string m_url;
    bool m_done = false;
    long m_status = 0;
    std::string m_text;
    std::string m_error;
    HttpErrorKind m_errorKind = HttpErrorKind::None;
};

using HttpRequestPtr = std::shared_ptr<HttpRequest>;

}  // namespace platform
