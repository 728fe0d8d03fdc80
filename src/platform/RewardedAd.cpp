/*
 * Decides the result of a Show at the call and reports it on a later delivery. m_showing spans the
 * time between, which is what makes an overlapping Show fail.
 */
#include "platform/RewardedAd.h"

#include "engine/Log.h"

namespace platform {

namespace {

const char* NameOf(AdResult result) {
    switch (result) {
    case AdResult::Finished: return "finished";
    case AdResult::Skipped: return "skipped";
    case AdResult::Failed: return "failed";
    }
    return "failed";
}

}  // namespace

void RewardedAd::Initialize() {
    if (m_settings.supported) m_initialized = true;
}

void RewardedAd::Show(std::function<void(AdResult)> callback) {
    ++m_shows;
    const bool playable = m_settings.supported && m_initialized && !m_showing;
    const AdResult result = playable ? m_settings.outcome : AdResult::Failed;
    if (playable) m_showing = true;
    m_deliveries.Queue([this, playable, result, callback = std::move(callback)] {
        // Only the Show that set the flag clears it, and before the callback, so the callback can
        // start the next one.
        if (playable) m_showing = false;
        if (m_log) m_log->Debug(std::string("rewarded ad: ") + NameOf(result));
        if (callback) callback(result);
    });
}

}  // namespace platform
