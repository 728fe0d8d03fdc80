/*
 * Settles a request once: the first completion fixes status, text and error together, and a later
 * one returns before touching them.
 */
#include "platform/HttpRequest.h"

namespace platform {

void HttpRequest::CompleteSuccess(long status, std::string text) {
    if (m_done) return;
    m_done = true;
    m_status = status;
    m_text = std::move(text);
    m_error.clear();
    m_errorKind = HttpErrorKind::None;
}

void HttpRequest::CompleteFailure(HttpErrorKind kind, std::string error, long status) {
    if (m_done) return;
    m_done = true;
    m_status = status;
    m_text.clear();
    m_error = error.empty() ? std::string("request failed") : std::move(error);
    // A failure passed as None would make succeeded() true, so it is kept as Failed.
    m_errorKind = kind == HttpErrorKind::None ? HttpErrorKind::Failed : kind;
}

}  // namespace platform
