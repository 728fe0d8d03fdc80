#pragma once
// Plays animation clips by name, with their lengths and named events taken from the
// runtime's clip timings (see ClipTimings.h) for the animator's model.  The runtime
// advances every active animator in the animation phase by the scaled frame time
// times `speed`; each event whose time is passed is sent by name as a message to
// the animator's object (SendMessage), in time order.  A clip that no timing knows
// plays for 1 s, without events, not looping.  A non-looping clip stays on its end
// (normalizedTime grows past 1, as time goes on); a looping clip's events come
// again every loop.  Parameters are plain values by name; no state machine reads
// them here.

#include <limits>
#include <map>
#include <string>
#include <string_view>

#include "engine/ClipTimings.h"
#include "engine/Component.h"

namespace engine {

class Animator : public Component {
public:
    // As the normalized time of Play: keep the clip's time when it is already playing.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    float speed = 1;
    bool unscaledTime = false;  // advance by real rather than scaled time

    // The model whose clip timings apply ("default" unless set).
    const std::string& model() const { return m_model; }
    void SetModel(std::string_view model);

    // Plays a clip.  With kKeepTime a clip that already plays goes on undisturbed and
    // another starts from 0; with a normalized time (0 restarts) it starts there.
    void Play(std::string_view clip, float normalizedTime = kKeepTime);
    // Blending is not modelled: a cross-fade is a Play.
    void CrossFade(std::string_view clip, float /*transitionSeconds*/, float normalizedTime = kKeepTime) {
        Play(clip, normalizedTime);
    }
    void Stop();

    const std::string& currentClip() const { return m_clip; }
    bool IsPlaying(std::string_view clip) const { return !m_clip.empty() && m_clip == clip; }
    // Seconds into the clip since it started (looping clips count every loop).
    float time() const { return static_cast<float>(m_time); }
    float normalizedTime() const;
    float currentClipLength() const { return m_timing ? m_timing->length : 0.0f; }

    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    // Moves the clip on by delta seconds (times speed) and sends the events passed.
    // Called by the runtime in the animation phase.
    void Advance(float delta);

    void OnEnable() override;
    void OnDisable() override;
    ~Animator() override;

private:
    void ResolveTiming();
    // Sends the clip's events whose times lie in (t0, t1], t0 included for a fresh clip.
    void SendEventsPassed(double t0, double t1, bool includeStart);
    void SendEvent(const std::string& name);

    std::string m_model = ClipTimings::kDefaultModel;
    std::string m_clip;
    const ClipTiming* m_timing = nullptr;
    ClipTiming m_fallback;
    double m_time = 0;
    bool m_fresh = false;  // nothing advanced since Play: an event at the start time fires
    unsigned m_playId = 0;
    bool m_registered = false;
    std::map<std::string, int, std::less<>> m_ints;
    std::map<std::string, float, std::less<>> m_floats;
    std::map<std::string, bool, std::less<>> m_bools;
};

}  // namespace engine
