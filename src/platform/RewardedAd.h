#pragma once
// The rewarded video advertisement service as this build has it: a local
// stand-in whose support and outcome are set by configuration or a test.  The
// outcome of Show reaches its callback on a later Poll, as when the video ends.

#include <functional>
#include <string>

#include "platform/DeferredCalls.h"

namespace engine {
class Log;
class Runtime;
}

namespace platform {

enum class AdResult { Finished, Skipped, Failed };

struct RewardedAdSettings {
    bool supported = true;
    AdResult outcome = AdResult::Finished;
};

class RewardedAd {
public:
    explicit RewardedAd(RewardedAdSettings settings = {}, engine::Log* log = nullptr)
        : m_settings(settings), m_log(log) {}

    void SetSettings(RewardedAdSettings settings) { m_settings = settings; }
    const RewardedAdSettings& settings() const { return m_settings; }

    bool IsSupported() const { return m_settings.supported; }
    void AllowPreload(bool allow) { m_preloadAllowed = allow; }
    bool preloadAllowed() const { return m_preloadAllowed; }
    void Initialize();
    bool initialized() const { return m_initialized; }

    // Shows the default placement.  An unsupported or uninitialised service,
    // or a second Show while one is playing, reports Failed.
    void Show(std::function<void(AdResult)> callback);
    bool IsShowing() const { return m_showing; }
    int shows() const { return m_shows; }

    void Poll() { m_deliveries.Deliver(); }
    void Attach(engine::Runtime& runtime) { m_deliveries.Attach(runtime); }
    void Detach() { m_deliveries.Detach(); }

private:
    RewardedAdSettings m_settings;
    engine::Log* m_log;
    bool m_preloadAllowed = false;
    bool m_initialized = false;
    bool m_showing = false;
    int m_shows = 0;
    DeferredCalls m_deliveries;
};

}  // namespace platform
