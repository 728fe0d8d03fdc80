/*
 * Keeps a clip playing by adding scaled frame time to a running clock, and sends the scene object
 * a message for clip events the clock passes. Play and SetModel share ResolveTiming, which gives
 * Advance a timing to run on; Stop takes it away. Advance moves the clock before it sends events,
 * because their handlers may call Play or Stop themselves.
 */
#include "engine/Animator.h"

#include <cmath>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"

namespace engine {

namespace {
template <class Map, class T>
void SetParam(Map& map, std::string_view name, T value) {
    auto it = map.find(name);
    if (it == map.end())
        map.emplace(std::string(name), value);
    else
        it->second = value;
}
template <class Map, class T>
T GetParam(const Map& map, std::string_view name, T otherwise) {
    auto it = map.find(name);
    return it == map.end() ? otherwise : it->second;
}
}  // namespace

void Animator::SetModel(std::string_view model) {
    // Copied into the animator's own buffer, which keeps its room across models.
    m_model.assign(model.empty() ? std::string_view(ClipTimings::kDefaultModel) : model);
    // The clock stays in seconds across a model change, so normalized time can jump: at 1 s, going
    // from a 2 s to a 4 s clip turns 0.5 into 0.25.
    if (!m_clip.empty()) ResolveTiming();
}

void Animator::ResolveTiming() {
    m_timing = runtime().clipTimings().Find(m_model, m_clip);
    if (!m_timing) {
        // An unlisted clip still runs, as one second without loop or events, so m_timing is never
        // null after this call.
        m_fallback = ClipTiming{m_clip, 1.0f, false, {}};
        m_timing = &m_fallback;
    }
}

void Animator::Play(std::string_view clip, float normalizedTime) {
    if (clip.empty()) return;
    if (normalizedTime == kKeepTime && clip == m_clip) return;
    m_clip = std::string(clip);
    ResolveTiming();
    // The negated comparison also turns NaN into 0.
    float start = normalizedTime == kKeepTime || !(normalizedTime >= 0) ? 0.0f : normalizedTime;
    m_time = static_cast<double>(start) * m_timing->length;
    m_fresh = true;
    // The new id tells an event loop further up the call stack that its clip was replaced or
    // restarted.
    ++m_playId;
}

void Animator::Stop() {
    m_clip.clear();
    m_timing = nullptr;
    m_time = 0;
    ++m_playId;
}

float Animator::normalizedTime() const {
    if (!m_timing || m_timing->length <= 0) return 0;
    return static_cast<float>(m_time / m_timing->length);
}

void Animator::SetInteger(std::string_view name, int value) { SetParam(m_ints, name, value); }
int Animator::GetInteger(std::string_view name) const { return GetParam(m_ints, name, 0); }
void Animator::SetFloat(std::string_view name, float value) { SetParam(m_floats, name, value); }
float Animator::GetFloat(std::string_view name) const { return GetParam(m_floats, name, 0.0f); }
void Animator::SetBool(std::string_view name, bool value) { SetParam(m_bools, name, value); }
bool Animator::GetBool(std::string_view name) const { return GetParam(m_bools, name, false); }

void Animator::SendEvent(const std::string& name) { gameObject().SendMessage(name); }

void Animator::Advance(float delta) {
    if (!m_timing) return;
    double step = static_cast<double>(delta) * speed;
    if (!(step > 0)) {
        // Running backwards stops at 0 and sends no events. A zero step leaves m_fresh set, so an
        // event at the start is still due on the first forward step.
        if (step < 0) m_time = std::max(0.0, m_time + step);
        return;
    }
    const double t0 = m_time;
    const bool includeStart = m_fresh;
    m_time = t0 + step;
    m_fresh = false;
    if (m_timing->events.empty() || m_timing->length <= 0) return;
    SendEventsPassed(t0, m_time, includeStart);
}

void Animator::SendEventsPassed(double t0, double t1, bool includeStart) {
    const unsigned playId = m_playId;
    const ClipTiming* timing = m_timing;
    const double length = timing->length;
    // The span leaves out t0, so an event on a frame boundary is not sent twice; includeStart lets
    // the first step after Play send one lying exactly at the start.
    auto passed = [&](double at) { return (at > t0 || (includeStart && at >= t0)) && at <= t1; };
    // Still this clip, and still running: an event handler may have changed either.
    auto goOn = [&] { return m_playId == playId && isActiveAndEnabled() && !isBeingDestroyed(); };

    if (!timing->loop) {
        for (std::size_t i = 0; i < timing->events.size(); ++i) {
            if (!passed(timing->events[i].time)) continue;
            std::string name = timing->events[i].name;  // the handler may change the timings
            SendEvent(name);
            if (!goOn()) return;
        }
        return;
    }
    // Looping: events come again in every loop the step covers (a bounded number).
    const long firstLoop = static_cast<long>(std::floor(t0 / length));
    // Bounds the work when a step is huge against the clip length; events of loops beyond the
    // bound are dropped, as m_time has already moved on.
    const long lastLoop = std::min(static_cast<long>(std::floor(t1 / length)), firstLoop + 100);
    for (long loop = firstLoop; loop <= lastLoop; ++loop) {
        for (std::size_t i = 0; i < timing->events.size(); ++i) {
            // With length 2 and an event at 0.5, a step from 1.9 to 2.6 covers loops 0 and 1: 0.5
            // is already past, 2.5 is sent.
            if (!passed(static_cast<double>(loop) * length + timing->events[i].time)) continue;
            std::string name = timing->events[i].name;
            SendEvent(name);
            if (!goOn()) return;
        }
    }
}

void Animator::OnEnable() {
    runtime().AddAnimator(this);
    m_registered = true;
}

void Animator::OnDisable() {
    runtime().RemoveAnimator(this);
    m_registered = false;
}

Animator::~Animator() {
    // Covers destruction without a preceding OnDisable, so the runtime keeps no pointer to a dead
    // animator.
    if (m_registered) runtime().RemoveAnimator(this);
}

}  // namespace engine
