#pragma once
// The road a played scenario takes, as lines a person can follow: the game
// flow's state entries, every request and answer (command and result only:
// never the key, the request's values or the answer's body), the 3D scenes
// loaded, the windows as they open and close, and the message boxes as they
// show.  It reads the first three from the runtime's log (attach it as a
// sink) and looks at the windows once a frame (Observe).

#include <functional>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace engine {
class Runtime;
}

namespace game {

class RoadLog : public engine::LogSink {
public:
    using Output = std::function<void(const std::string& line)>;

    explicit RoadLog(Output output) : m_output(std::move(output)) {}

    void Write(const engine::LogLine& line) override;
    // Windows opened and closed since the last look, then a box that came up.
    void Observe(engine::Runtime& runtime);
    // A line of the player's own (what it taps, where it is).
    void Say(const std::string& line);

    const std::vector<std::string>& lines() const { return m_lines; }

private:
    void Emit(std::string line);
    // The names of the objects of the open windows, sorted, without repeats,
    // into m_nowOpen (a list kept from frame to frame).
    void FindOpenWindows(engine::Runtime& runtime);

    Output m_output;
    std::vector<std::string> m_lines;
    std::vector<std::string> m_open;           // sorted
    std::vector<const std::string*> m_nowOpen;  // this frame's, sorted
    bool m_boxShown = false;
    std::string m_boxText;
};

}  // namespace game
