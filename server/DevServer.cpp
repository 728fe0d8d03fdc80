#include "server/DevServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "text/Split.h"
#include "text/ToText.h"

namespace devserver {

namespace {

constexpr const char* kContentType = "text/plain";
constexpr const char* kNotBase64Body = "this is not Base64 text!";

std::string WithoutQuestionMarksInHeader(const std::string& answer) {
    const auto headerEnd = answer.find('&');
    const std::string header = text::Replace(answer.substr(0, headerEnd), "?", "");
    return headerEnd == std::string::npos ? header : header + answer.substr(headerEnd);
}

}  // namespace

// The HTTP library gives a handler no way to close its connection, so the
// socket is found by its two ends (this server's port, the client's port)
// and shut down: whatever the library writes after that goes nowhere.
void DevServer::CloseBeforeAnswer(int clientPort) const {
    for (int fd = 0; fd < 4096; ++fd) {
        sockaddr_in local{};
        sockaddr_in peer{};
        socklen_t localLength = sizeof local;
        socklen_t peerLength = sizeof peer;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLength) != 0) continue;
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerLength) != 0) continue;
        if (local.sin_family != AF_INET || peer.sin_family != AF_INET) continue;
        if (ntohs(local.sin_port) != m_port || ntohs(peer.sin_port) != clientPort) continue;
        shutdown(fd, SHUT_RDWR);
        return;
    }
}

// What goes back over HTTP for one request.
struct DevServer::Outcome {
    int status = 200;
    std::string body;
    bool dropConnection = false;
    std::chrono::milliseconds delay{0};
    bool dropBeforeAnswer = false;
};

DevServer::DevServer(DevServerSettings settings)
    : m_settings(std::move(settings)), m_cipher(m_settings.keyText) {}

DevServer::~DevServer() { Stop(); }

bool DevServer::Start() {
    if (m_server) return true;
    m_startError.clear();
    if (!m_cipher.valid()) {
        m_startError = "the key text must be 32 bytes";
        return false;
    }
    {
        std::lock_guard lock(m_mutex);
        m_stopping = false;
    }

    auto server = std::make_unique<httplib::Server>();
    const auto threads = static_cast<std::size_t>(m_settings.threads > 0 ? m_settings.threads : 1);
    server->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    // One request per connection unless asked: nothing idles in keep-alive, so Stop is prompt.
    server->set_keep_alive_max_count(m_settings.keepAlive ? 100 : 1);
    if (m_settings.keepAlive) server->set_keep_alive_timeout(1);
    server->set_payload_max_length(m_settings.maxRequestBytes);
    server->Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
        Serve(request, response);
    });

    int port = m_settings.port;
    if (port == 0) {
        port = server->bind_to_any_port(m_settings.host);
    } else if (!server->bind_to_port(m_settings.host, port)) {
        port = -1;
    }
    if (port <= 0) {
        m_startError = "cannot bind " + m_settings.host + ":" + text::ToString(m_settings.port);
        return false;
    }
    m_port = port;
    m_server = std::move(server);
    m_thread = std::thread([server = m_server.get()] { server->listen_after_bind(); });
    // stop() only takes effect once the listen loop runs, so wait for it here.
    for (int i = 0; i < 5000 && !m_server->is_running(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void DevServer::Stop() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    if (m_server) m_server->stop();
    if (m_thread.joinable()) m_thread.join();
    m_server.reset();
}

bool DevServer::running() const { return m_server && m_server->is_running(); }

std::string DevServer::url() const { return "http://" + m_settings.host + ":" + text::ToString(m_port) + "/"; }

void DevServer::Handle(const std::string& command, Handler handler) {
    std::lock_guard lock(m_mutex);
    m_handlers[command] = std::move(handler);
}

void DevServer::RemoveHandler(const std::string& command) {
    std::lock_guard lock(m_mutex);
    m_handlers.erase(command);
}

bool DevServer::HasHandler(const std::string& command) const {
    std::lock_guard lock(m_mutex);
    return m_handlers.contains(command);
}

void DevServer::SetFallback(Handler handler) {
    std::lock_guard lock(m_mutex);
    m_fallback = std::move(handler);
}

void DevServer::InjectFault(Fault fault) {
    std::lock_guard lock(m_mutex);
    m_queuedFaults.push_back(std::move(fault));
}

void DevServer::SetCommandFault(const std::string& command, Fault fault) {
    std::lock_guard lock(m_mutex);
    m_commandFaults[command] = std::move(fault);
}

void DevServer::ClearFaults() {
    std::lock_guard lock(m_mutex);
    m_queuedFaults.clear();
    m_commandFaults.clear();
}

std::vector<ServerRequest> DevServer::Requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

std::vector<ServerRequest> DevServer::RequestsFor(const std::string& command) const {
    std::lock_guard lock(m_mutex);
    std::vector<ServerRequest> found;
    for (const auto& request : m_requests) {
        if (request.ok() && request.command() == command) found.push_back(request);
    }
    return found;
}

std::optional<ServerRequest> DevServer::LastRequest() const {
    std::lock_guard lock(m_mutex);
    if (m_requests.empty()) return std::nullopt;
    return m_requests.back();
}

std::size_t DevServer::RequestCount() const {
    std::lock_guard lock(m_mutex);
    return m_requests.size();
}

void DevServer::ClearRequests() {
    std::lock_guard lock(m_mutex);
    m_requests.clear();
}

bool DevServer::WaitForRequestCount(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [&] { return m_requests.size() >= count; });
}

void DevServer::Record(ServerRequest request) {
    {
        std::lock_guard lock(m_mutex);
        m_requests.push_back(std::move(request));
    }
    m_changed.notify_all();
}

bool DevServer::WaitUnlessStopping(std::chrono::milliseconds delay) {
    std::unique_lock lock(m_mutex);
    return !m_changed.wait_for(lock, delay, [this] { return m_stopping; });
}

void DevServer::Serve(const httplib::Request& request, httplib::Response& response) {
    std::optional<std::string> data;
    if (request.has_param("data")) data = request.get_param_value("data");
    Outcome outcome = Exchange(data);

    if (outcome.delay.count() > 0 && !WaitUnlessStopping(outcome.delay)) {
        response.status = 503;
        response.set_content("stopping", kContentType);
        return;
    }
    if (outcome.dropBeforeAnswer) {
        CloseBeforeAnswer(request.remote_port);
        response.status = 500;
        return;
    }
    response.status = outcome.status;
    if (outcome.dropConnection) {
        // The headers promise a body; the provider fails before the first byte,
        // and the server closes the connection.
        response.set_content_provider(
            64, kContentType, [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        return;
    }
    response.set_content(outcome.body, kContentType);
}

DevServer::Outcome DevServer::Exchange(const std::optional<std::string>& data) {
    if (!data) {
        Record(ServerRequest::Unreadable("no form field \"data\""));
        return {400, "no data", false, {}};
    }
    auto plain = m_cipher.Decrypt(*data);
    if (!plain) {
        Record(ServerRequest::Unreadable("the field \"data\" does not decrypt"));
        return {400, "cannot decrypt", false, {}};
    }
    ServerRequest request = ServerRequest::Parse(*plain);
    Record(request);
    if (!request.ok()) return {400, "bad request", false, {}};

    Handler handler;
    std::optional<Fault> queuedFault;
    std::optional<Fault> commandFault;
    {
        std::lock_guard lock(m_mutex);
        if (auto found = m_handlers.find(request.command()); found != m_handlers.end()) {
            handler = found->second;
        } else {
            handler = m_fallback;
        }
        if (!m_queuedFaults.empty()) {
            queuedFault = std::move(m_queuedFaults.front());
            m_queuedFaults.pop_front();
        }
        if (auto found = m_commandFaults.find(request.command()); found != m_commandFaults.end()) {
            commandFault = found->second;
        }
    }

    std::optional<Reply> reply;
    {
        std::lock_guard dispatch(m_dispatchMutex);
        try {
            if (handler) reply = handler(request);
        } catch (const std::exception& error) {
            return {500, std::string("handler failed: ") + error.what(), false, {}};
        }
    }
    if (!reply) reply = Reply::Answer("0");

    Fault fault;
    if (reply->fault()) {
        fault = *reply->fault();
    } else if (queuedFault) {
        fault = *queuedFault;
    } else if (commandFault) {
        fault = *commandFault;
    }
    return Render(request, *reply, fault);
}

DevServer::Outcome DevServer::Render(const ServerRequest& request, const Reply& reply, const Fault& fault) const {
    const std::string answer = reply.Text(request.command());
    Outcome outcome;
    outcome.delay = fault.delay;
    switch (fault.kind) {
    case FaultKind::None:
        outcome.body = m_cipher.Encrypt(answer).value_or(std::string());
        break;
    case FaultKind::HttpStatus:
        outcome.status = fault.httpStatus;
        outcome.body = "server fault " + text::ToString(fault.httpStatus);
        break;
    case FaultKind::DropConnection:
        outcome.dropConnection = true;
        break;
    case FaultKind::DropBeforeAnswer:
        outcome.dropBeforeAnswer = true;
        break;
    case FaultKind::NotBase64:
        outcome.body = kNotBase64Body;
        break;
    case FaultKind::WrongKey:
        outcome.body = m_cipher.Mismatched().Encrypt(answer).value_or(std::string());
        break;
    case FaultKind::BadHeader:
        outcome.body = m_cipher.Encrypt(WithoutQuestionMarksInHeader(answer)).value_or(std::string());
        break;
    case FaultKind::RawAnswer:
        outcome.body = m_cipher.Encrypt(fault.text).value_or(std::string());
        break;
    case FaultKind::PlainText:
        outcome.body = fault.text.empty() ? answer : fault.text;
        break;
    }
    return outcome;
}

}  // namespace devserver
