#pragma once
// Clip lengths and named animation events, per model, read from a text asset.
// One clip per line, fields separated by '|':
//   model|clip|length|loop|event@time,event@time
// length and times in seconds, loop 1/0 (or true/false); the event list may be
// empty.  Blank lines and lines starting with '#' are skipped.  The model
// "default" answers for every model that has no entry of its own for a clip.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log;

struct ClipEvent {
    std::string name;
    float time = 0;
};

struct ClipTiming {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<ClipEvent> events;  // in time order
};

class ClipTimings {
public:
    static constexpr const char* kDefaultModel = "default";

    // Adds the lines of a table (replacing clips already known); malformed lines
    // are logged and skipped.  Returns the number of clips read.
    int Parse(std::string_view table, Log* log = nullptr);
    void Set(const std::string& model, ClipTiming clip);
    // The model's clip, else the default model's, else null.
    const ClipTiming* Find(std::string_view model, std::string_view clip) const;
    bool empty() const { return m_models.empty(); }

private:
    using Clips = std::map<std::string, ClipTiming, std::less<>>;
    std::map<std::string, Clips, std::less<>> m_models;
};

}  // namespace engine
