#pragma once
// HttpClient over libcurl's multi interface: every request is an easy handle
// added to one multi handle; Poll runs curl_multi_perform (which never waits)
// and completes the transfers that have finished.  The easy handles of
// finished transfers are reset and kept for the next requests, which set all
// their options again: making a handle costs more than setting it up.

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/HttpClient.h"

namespace engine {
class Log;
}

namespace platform {

class CurlHttpClient : public HttpClient {
public:
    // The log (optional) receives one debug line per request and a warning per
    // failure: address, status and error only.
    explicit CurlHttpClient(HttpClientSettings settings = {}, engine::Log* log = nullptr);
    ~CurlHttpClient() override;

    HttpRequestPtr Post(const std::string& url, const HttpForm& form) override;
    void Poll() override;
    void CancelAll() override;
    std::size_t PendingCount() const override { return m_transfers.size(); }

    const HttpClientSettings& settings() const { return m_settings; }

private:
    struct Transfer;

    static std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* transfer);
    void Finish(void* easy, int result);
    void Report(const HttpRequest& request) const;
    // A kept handle, or a new one (nullptr if libcurl cannot make one).
    void* TakeEasyHandle();
    // Resets a handle that is in no multi handle and keeps it, or frees it
    // when enough are kept.
    void KeepEasyHandle(void* easy);

    HttpClientSettings m_settings;
    engine::Log* m_log;
    void* m_multi = nullptr;  // CURLM*
    void* m_headers = nullptr;  // curl_slist*, the same extra headers for every request
    std::unordered_map<void*, std::unique_ptr<Transfer>> m_transfers;  // by CURL*
    std::vector<void*> m_idleEasyHandles;  // CURL*, reset
};

}  // namespace platform
