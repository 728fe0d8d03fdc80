#include "platform/CurlHttpClient.h"

#include <string>

#include <curl/curl.h>

#include "engine/Log.h"
#include "text/ToText.h"

namespace platform {

struct CurlHttpClient::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpRequestPtr request;
    std::string body;
    std::size_t limit = 0;
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

namespace {

CURLM* AsMulti(void* multi) { return static_cast<CURLM*>(multi); }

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
}

CurlHttpClient::~CurlHttpClient() {
    Detach();
    CancelAll();
    if (m_multi) curl_multi_cleanup(AsMulti(m_multi));
    curl_global_cleanup();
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
    if (m_log) m_log->Debug("HTTP POST " + url);

    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    transfer->limit = m_settings.maxResponseBytes;
    transfer->easy = curl_easy_init();
    if (!m_multi || !transfer->easy) {
        request->CompleteFailure(HttpErrorKind::Failed, "HTTP client unavailable");
        Report(*request);
        return request;
    }

    CURL* easy = transfer->easy;
    const std::string body = form.Encode();
    // "Expect:" stops libcurl from waiting for a 100-continue on longer bodies.
    transfer->headers = curl_slist_append(nullptr, "Expect:");
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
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

    if (curl_multi_add_handle(AsMulti(m_multi), easy) != CURLM_OK) {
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
        transfer->request->CompleteFailure(HttpErrorKind::Cancelled, "cancelled");
    }
}

void CurlHttpClient::Report(const HttpRequest& request) const {
    if (!m_log) return;
    if (request.succeeded()) {
        m_log->Debug("HTTP POST " + request.url() + " -> " + text::ToString(request.status()));
    } else {
        m_log->Warning("HTTP POST " + request.url() + " failed: " + request.error());
    }
}

}  // namespace platform
