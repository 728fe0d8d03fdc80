#pragma once
// The road a played scenario takes, as lines a person can follow: the game
// flow's state entries, every request and answer (command and result only:
// never the key, the request's values or the answer's body), the 3D scenes
// loaded, the windows as they open and close, and the message boxes as they
// show.  It reads the first three from the runtime's log (attach it as a
// sink), is told of windows opening and closing by the hub's window events
// (which it polls when it looks), and reports what changed once a frame
// (Observe).
//
// It keeps the latest kKeptLines lines in a ring whose slots are made once,
// so a long run does not grow its memory.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace engine {
class Runtime;
}

namespace game {

class RoadLog : public engine::LogSink {
public:
    using Output = std::function<void(const std::string& line)>;

    static constexpr std::size_t kKeptLines = 512;
    // Each kept line's room, made up front; a longer line grows its slot.
    static constexpr std::size_t kLineRoom = 96;

    explicit RoadLog(Output output);
    ~RoadLog() override;
    RoadLog(const RoadLog&) = delete;
    RoadLog& operator=(const RoadLog&) = delete;

    void Write(const engine::LogLine& line) override;
    // Windows opened and closed since the last look, then a box that came up.
    void Observe(engine::Runtime& runtime);
    // A line of the player's own (what it taps, where it is).
    void Say(const std::string& line);

    // The log line (Debug level) that names a scene whose load is asked for;
    // the road shows it.
    static std::string SceneLine(std::string_view scene);

    // The latest kKeptLines lines, oldest first.
    std::vector<std::string> lines() const;

private:
    // Writes the line made of the pieces into the ring's next slot and passes it on.
    void Emit(std::initializer_list<std::string_view> pieces);
    // The slot the next line goes into: a free one, or else the oldest line's.
    std::string& NextSlot();
    // The names of the runtime's open windows, sorted, without repeats, into m_nowOpen.
    void NameOpenWindows(engine::Runtime& runtime);
    void ReportWindowChanges(engine::Runtime& runtime);
    void ReportMessageBox();

    Output m_output;
    std::vector<std::string> m_lines;  // the ring's slots
    std::size_t m_head = 0;            // the slot of the oldest line
    std::size_t m_count = 0;
    int m_subscription = 0;
    bool m_windowsChanged = true;              // told of a change since the last report
    std::vector<std::string> m_open;           // the first m_openCount: sorted, as last reported
    std::size_t m_openCount = 0;
    std::vector<const std::string*> m_nowOpen;  // sorted
    bool m_boxShown = false;
    std::string m_boxSource;  // the shown box's text as set, tags and all
    std::string m_boxText;    // its plain form, as last reported
};

}  // namespace game
