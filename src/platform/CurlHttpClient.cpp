#include "platform/CurlHttpClient.h"

#include <string>

#include <curl/curl.h>

#include "engine/Log.h"
#include "text/ToText.h"

namespace platform {

// One request under way.  Its easy handle belongs to the client, which takes
// it back when the transfer ends.
struct CurlHttpClient::Transfer {
    CURL* easy = nullptr;
    HttpRequestPtr request;
    std::string form;  // the encoded form, sent from here without a copy
    std::string body;
    std::size_t limit = 0;
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace {

CURLM* AsMulti(void* multi) { return static_cast<CURLM*>(multi); }

// Enough for the requests a game has under way at once.
constexpr std::size_t kMaxIdleEasyHandles = 4;

HttpErrorKind KindOf(CURLcode code) {
    switch (code) {
    case CURLE_COULDNT_CONNECT: return HttpErrorKind::Refused;
    case CURLE_OPERATION_TIMEDOUT: return HttpErrorKind::Timeout;
    default: return HttpErrorKind::Failed;
    }
}

}  // namespace

CurlHttpClient::CurlHttpClient(HttpClientSettings settings, engine::Log* log)
    : m_settings(settings), m_log(log) {
    // Reference counted and thread-safe in the libcurl versions we build with.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_multi = curl_multi_init();
    // "Expect:" stops libcurl from waiting for a 100-continue on longer bodies.
    m_headers = curl_slist_append(nullptr, "Expect:");
}

CurlHttpClient::~CurlHttpClient() {
    Detach();
    CancelAll();
    for (void* easy : m_idleEasyHandles) curl_easy_cleanup(easy);
    if (m_multi) curl_multi_cleanup(AsMulti(m_multi));
    curl_slist_free_all(static_cast<curl_slist*>(m_headers));
    curl_global_cleanup();
}

void* CurlHttpClient::TakeEasyHandle() {
    if (m_idleEasyHandles.empty()) return curl_easy_init();
    void* easy = m_idleEasyHandles.back();
    m_idleEasyHandles.pop_back();
    return easy;
}

// curl_easy_reset brings every option back to its default and drops the
// pointers into the finished transfer; what it keeps (TLS session ids) the
// next request turns off, so a kept handle sends what a new one would.
void CurlHttpClient::KeepEasyHandle(void* easy) {
    if (m_idleEasyHandles.size() >= kMaxIdleEasyHandles) {
        curl_easy_cleanup(easy);
        return;
    }
    curl_easy_reset(easy);
    m_idleEasyHandles.push_back(easy);
}

std::size_t CurlHttpClient::WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer.body.size() + bytes > transfer.limit) {
        transfer.tooLarge = true;
        return 0;  // makes libcurl abort the transfer with CURLE_WRITE_ERROR
    }
    transfer.body.append(data, bytes);
    return bytes;
}

HttpRequestPtr CurlHttpClient::Post(const std::string& url, const HttpForm& form) {
    auto request = std::make_shared<HttpRequest>(url);
    if (m_log) m_log->WriteJoined(engine::LogLevel::Debug, {"HTTP POST ", url});

    CURL* easy = TakeEasyHandle();
    if (!m_multi || !easy) {
        if (easy) KeepEasyHandle(easy);
        request->CompleteFailure(HttpErrorKind::Failed, "HTTP client unavailable");
        Report(*request);
        return request;
    }

    auto transfer = std::make_unique<Transfer>();
    transfer->easy = easy;
    transfer->request = request;
    transfer->limit = m_settings.maxResponseBytes;
    transfer->form = form.Encode();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->form.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->form.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, m_headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlHttpClient::WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, m_settings.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, m_settings.totalTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // A game request goes out once.  libcurl posts a request again by itself
    // when a reused connection closes before the answer's first byte, and the
    // server would then apply it twice; a fresh connection that is never
    // reused is never retried, so a dropped request fails like any other.
    curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    // A handle keeps the TLS session ids of its earlier connections; a kept
    // handle would resume them where a new one starts afresh.
    curl_easy_setopt(easy, CURLOPT_SSL_SESSIONID_CACHE, 0L);

    if (curl_multi_add_handle(AsMulti(m_multi), easy) != CURLM_OK) {
        KeepEasyHandle(easy);
        request->CompleteFailure(HttpErrorKind::Failed, "HTTP client could not start the request");
        Report(*request);
        return request;
    }
    m_transfers.emplace(easy, std::move(transfer));
    return request;
}

void CurlHttpClient::Poll() {
    if (!m_multi || m_transfers.empty()) return;
    int running = 0;
    curl_multi_perform(AsMulti(m_multi), &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(AsMulti(m_multi), &left)) {
        if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
    }
}

void CurlHttpClient::Finish(void* easyHandle, int resultCode) {
    auto found = m_transfers.find(easyHandle);
    if (found == m_transfers.end()) return;
    std::unique_ptr<Transfer> transfer = std::move(found->second);
    m_transfers.erase(found);

    CURL* easy = transfer->easy;
    const auto result = static_cast<CURLcode>(resultCode);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl_multi_remove_handle(AsMulti(m_multi), easy);
    KeepEasyHandle(easy);

    HttpRequest& request = *transfer->request;
    if (transfer->tooLarge) {
        request.CompleteFailure(HttpErrorKind::TooLarge, "answer larger than the size limit", status);
    } else if (result != CURLE_OK) {
        std::string error = transfer->errorBuffer[0] ? transfer->errorBuffer : curl_easy_strerror(result);
        request.CompleteFailure(KindOf(result), std::move(error), status);
    } else if (status < 200 || status > 299) {
        request.CompleteFailure(HttpErrorKind::Status, "HTTP status " + text::ToString(status), status);
    } else {
        request.CompleteSuccess(status, std::move(transfer->body));
    }
    Report(request);
}

void CurlHttpClient::CancelAll() {
    auto transfers = std::move(m_transfers);
    m_transfers.clear();
    for (auto& [easy, transfer] : transfers) {
        if (m_multi) curl_multi_remove_handle(AsMulti(m_multi), transfer->easy);
        KeepEasyHandle(transfer->easy);
        transfer->request->CompleteFailure(HttpErrorKind::Cancelled, "cancelled");
    }
}

void CurlHttpClient::Report(const HttpRequest& request) const {
    if (!m_log) return;
    if (!request.succeeded()) {
        m_log->WriteJoined(engine::LogLevel::Warning, {"HTTP POST ", request.url(), " failed: ", request.error()});
    } else if (m_log->Takes(engine::LogLevel::Debug)) {
        m_log->WriteJoined(engine::LogLevel::Debug,
                           {"HTTP POST ", request.url(), " -> ", text::ToString(request.status())});
    }
}

}  // namespace platform
