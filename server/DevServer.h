#pragma once
// The development game server: an HTTP server on a loopback port, on its own
// threads, that speaks the game protocol.  It reads the form field "data"
// (Base64 of the AES-256-CBC cipher text of the request JSON), parses the JSON
// keeping its member order, dispatches on "select" to the handler installed
// for that command, and answers "command?result&records" encrypted the same
// way.
//
// Tests install handlers, read the log of every request received and inject
// faults; the program installs the default game (DefaultGame).  Handlers run
// on the server's threads, one at a time; everything else here may be called
// from any thread.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "server/Fault.h"
#include "server/Reply.h"
#include "server/ServerRequest.h"
#include "server/WireCipher.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}

namespace devserver {

struct DevServerSettings {
    std::string keyText;            // the shared key text, exactly 32 bytes
    std::string host = "127.0.0.1";
    int port = 0;                   // 0: the system picks a free port (see port())
    int threads = 4;
    std::size_t maxRequestBytes = 1024 * 1024;
    // Connections stay open for further requests (a client that reuses them
    // can be shown a connection closed between two requests).
    bool keepAlive = false;
};

class DevServer {
public:
    using Handler = std::function<Reply(const ServerRequest&)>;

    explicit DevServer(DevServerSettings settings);
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;
    ~DevServer();

    // Binds the port and starts serving.  False (with startError()) for a key
    // text of the wrong length or a port that cannot be bound.
    bool Start();
    // Ends the waits of delayed answers and stops serving; safe to repeat.
    void Stop();
    bool running() const;
    int port() const { return m_port; }
    // "http://<host>:<port>/", the address the client posts to.
    std::string url() const;
    const std::string& startError() const { return m_startError; }

    // Handlers by command ("select").  A command without one goes to the
    // fallback, which by default answers "<command>?0&".
    void Handle(const std::string& command, Handler handler);
    void RemoveHandler(const std::string& command);
    bool HasHandler(const std::string& command) const;
    void SetFallback(Handler handler);

    // A fault for the next readable request, whatever its command; several
    // queue up, one per request, in order.  Each is spent on its request even
    // when the handler's own fault is played instead.
    void InjectFault(Fault fault);
    // A fault for every request of that command until cleared.  A fault that a
    // handler returns wins over a queued one, which wins over this.
    void SetCommandFault(const std::string& command, Fault fault);
    void ClearFaults();

    // Every request received, readable or not, in arrival order.
    std::vector<ServerRequest> Requests() const;
    std::vector<ServerRequest> RequestsFor(const std::string& command) const;
    std::optional<ServerRequest> LastRequest() const;
    std::size_t RequestCount() const;
    void ClearRequests();
    // Waits (at most the timeout) until at least that many requests arrived.
    bool WaitForRequestCount(std::size_t count, std::chrono::milliseconds timeout) const;

private:
    struct Outcome;

    void Serve(const httplib::Request& request, httplib::Response& response);
    Outcome Exchange(const std::optional<std::string>& data);
    Outcome Render(const ServerRequest& request, const Reply& reply, const Fault& fault) const;
    void CloseBeforeAnswer(int clientPort) const;
    void Record(ServerRequest request);
    bool WaitUnlessStopping(std::chrono::milliseconds delay);

    DevServerSettings m_settings;
    WireCipher m_cipher;
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;
    std::string m_startError;

    mutable std::mutex m_mutex;  // everything below
    mutable std::condition_variable m_changed;
    bool m_stopping = false;
    std::map<std::string, Handler> m_handlers;
    Handler m_fallback;
    std::deque<Fault> m_queuedFaults;
    std::map<std::string, Fault> m_commandFaults;
    std::vector<ServerRequest> m_requests;

    std::mutex m_dispatchMutex;  // handlers run one at a time
};

}  // namespace devserver
