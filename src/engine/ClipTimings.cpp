/*
 * Turns the text table into per-model clip entries and looks them up. Parse builds each clip
 * completely before handing it to Set, so a malformed line leaves the stored entries untouched.
 * Set orders the events and stores the clip, and Find reads the result, falling back to the
 * default model.
 */
#include "engine/ClipTimings.h"

#include <algorithm>

#include "engine/Log.h"
#include "text/Parse.h"
#include "text/Split.h"

namespace engine {

namespace {

bool ReadSeconds(std::string_view s, float& out) {
    float value = 0;
    // Written as !(value >= 0) so that NaN is refused as well as negatives; out is left alone on
    // failure.
    if (!text::TryParse(s, value) || !(value >= 0) || value > 1e6f) return false;
    out = value;
    return true;
}

bool ReadFlag(std::string_view s, bool& out) {
    std::string flag = text::Trim(s);
    if (flag == "1" || flag.empty()) {
        out = !flag.empty();
        return true;
    }
    if (flag == "0") {
        out = false;
        return true;
    }
    return text::TryParse(flag, out);
}

}  // namespace

int ClipTimings::Parse(std::string_view table, Log* log) {
    int count = 0;
    int lineNo = 0;
    for (const std::string& rawLine : text::Split(table, '\n')) {
        ++lineNo;
        const std::string line = text::Trim(rawLine);
        if (line.empty() || line.front() == '#') continue;
        const auto fields = text::Split(line, '|');
        ClipTiming clip;
        // The event field may be missing altogether, hence four fields or five.
        bool ok = fields.size() >= 4 && fields.size() <= 5;
        std::string model = ok ? text::Trim(fields[0]) : std::string();
        if (ok) {
            clip.name = text::Trim(fields[1]);
            // ReadSeconds accepts 0, which suits an event at the start but not a length, so length
            // is checked again.
            ok = !model.empty() && !clip.name.empty() && ReadSeconds(fields[2], clip.length) && clip.length > 0 &&
                 ReadFlag(fields[3], clip.loop);
        }
        if (ok && fields.size() == 5 && !text::Trim(fields[4]).empty()) {
            for (const std::string& item : text::Split(fields[4], ',')) {
                auto at = item.find('@');
                ClipEvent event;
                if (at == std::string::npos || !ReadSeconds(std::string_view(item).substr(at + 1), event.time)) {
                    // One bad event rejects the whole line, not just that event.
                    ok = false;
                    break;
                }
                event.name = text::Trim(std::string_view(item).substr(0, at));
                if (event.name.empty()) {
                    ok = false;
                    break;
                }
                clip.events.push_back(std::move(event));
            }
        }
        if (!ok) {
            if (log) log->Warning("Clip timings line " + std::to_string(lineNo) + " skipped: " + line);
            continue;
        }
        Set(model, std::move(clip));
        ++count;
    }
    return count;
}

void ClipTimings::Set(const std::string& model, ClipTiming clip) {
    // Stable, so events sharing a time keep the order they were written in.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    auto& clips = m_models[model];
    auto it = clips.find(clip.name);
    if (it == clips.end())
        clips.emplace(clip.name, std::move(clip));
    else
        it->second = std::move(clip);  // keeps the entry's address: animators hold it
}

const ClipTiming* ClipTimings::Find(std::string_view model, std::string_view clip) const {
    // The fallback is per clip: a model with entries of its own still gets the default's version
    // of a clip it lacks.
    for (std::string_view m : {model, std::string_view(kDefaultModel)}) {
        auto mi = m_models.find(m);
        if (mi == m_models.end()) continue;
        auto ci = mi->second.find(clip);
        if (ci != mi->second.end()) return &ci->second;
    }
    return nullptr;
}

}  // namespace engine
