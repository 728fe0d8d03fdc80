/*
 * Keeps the latest lines of what a run goes through and hands each one to an output as it is made.
 * Lines come from log lines that Write picks by their prefix, from texts given to Say, and from
 * changes Observe finds in the open windows and the message box. All of them pass through Emit,
 * which fills a ring of reused strings. A window event only raises a flag, and the comparison
 * waits for the next Observe, so a window that opens and closes in between leaves no line.
 */
#include "core/RoadLog.h"

#include <algorithm>

#include "core/Main.h"
#include "engine/Runtime.h"
#include "text/Split.h"
#include "ui/MessageBoxManager.h"
#include "ui/TalkWindowManager.h"
#include "ui/WindowBase.h"
#include "widgets/Label.h"

namespace game {

namespace {

constexpr std::string_view kStatePrefix = "game flow: ";
constexpr std::string_view kRequestPrefix = "request ";
constexpr std::string_view kAnswerPrefix = "answer ";
constexpr std::string_view kScenePrefix = "scene ";
const std::string kTalkWindow = "TalkWindowManager";

// The windows the road names: every window but the message box (reported by
// its boxes), and the talk window, which shows and hides its panel directly.
bool Named(const engine::Component& component) {
    if (dynamic_cast<const TalkWindowManager*>(&component) != nullptr) return true;
    const auto* window = dynamic_cast<const WindowBase*>(&component);
    return window != nullptr && dynamic_cast<const MessageBoxManager*>(window) == nullptr;
}

// Returns a reference because NameOpenWindows keeps the address of the name, not a copy.
const std::string& NameOf(const engine::Component& window) {
    return dynamic_cast<const TalkWindowManager*>(&window) != nullptr ? kTalkWindow : window.gameObject().name();
}

}  // namespace

RoadLog::RoadLog(Output output) : m_output(std::move(output)), m_lines(kKeptLines) {
    for (std::string& slot : m_lines) slot.reserve(kLineRoom);
    m_subscription = Main::m_WindowEvents.Subscribe([this](engine::Component&, bool) { m_windowsChanged = true; });
}

// The subscribed function holds this object's address, so it must be gone before the object is.
RoadLog::~RoadLog() { Main::m_WindowEvents.Unsubscribe(m_subscription); }

void RoadLog::Write(const engine::LogLine& line) {
    // "game flow: Lobby" becomes "state Lobby"; the other accepted lines are kept whole, and the
    // rest are dropped.
    if (text::StartsWith(line.text, kStatePrefix)) {
        Emit({"state ", std::string_view(line.text).substr(kStatePrefix.size())});
    } else if (text::StartsWith(line.text, kRequestPrefix) || text::StartsWith(line.text, kAnswerPrefix) ||
               text::StartsWith(line.text, kScenePrefix)) {
        Emit({line.text});
    }
}

void RoadLog::Say(const std::string& line) { Emit({line}); }

std::string RoadLog::SceneLine(std::string_view scene) {
    std::string line(kScenePrefix);
    line.append(scene).append(" loading");
    return line;
}

void RoadLog::Emit(std::initializer_list<std::string_view> pieces) {
    std::string& line = NextSlot();
    line.clear();
    for (std::string_view piece : pieces) line.append(piece);
    if (m_output) m_output(line);
}

std::string& RoadLog::NextSlot() {
    // With room for three lines, A, B and C fill slots 0 to 2. D then overwrites slot 0 and the
    // head moves to 1, so lines() reads slots 1, 2, 0 and gives B, C, D.
    if (m_count < kKeptLines) return m_lines[(m_head + m_count++) % kKeptLines];
    std::string& oldest = m_lines[m_head];
    m_head = (m_head + 1) % kKeptLines;
    return oldest;
}

std::vector<std::string> RoadLog::lines() const {
    std::vector<std::string> lines;
    lines.reserve(m_count);
    for (std::size_t i = 0; i < m_count; ++i) lines.push_back(m_lines[(m_head + i) % kKeptLines]);
    return lines;
}

void RoadLog::NameOpenWindows(engine::Runtime& runtime) {
    m_nowOpen.clear();
    Main::m_WindowEvents.ForEachOpen([this, &runtime](const engine::Component& window) {
        // The window events are shared, so windows of another runtime are left out.
        if (&window.runtime() == &runtime && Named(window)) m_nowOpen.push_back(&NameOf(window));
    });
    const auto byName = [](const std::string* a, const std::string* b) { return *a < *b; };
    // The comparisons and binary searches in ReportWindowChanges need sorted names without
    // repeats. Two open windows of one name therefore count as one.
    std::sort(m_nowOpen.begin(), m_nowOpen.end(), byName);
    m_nowOpen.erase(std::unique(m_nowOpen.begin(), m_nowOpen.end(),
                                [](const std::string* a, const std::string* b) { return *a == *b; }),
                    m_nowOpen.end());
}

void RoadLog::Observe(engine::Runtime& runtime) {
    // Polling comes first, so a change it announces is reported in this same call.
    Main::m_WindowEvents.Poll();
    if (m_windowsChanged) ReportWindowChanges(runtime);
    ReportMessageBox();
}

void RoadLog::ReportWindowChanges(engine::Runtime& runtime) {
    m_windowsChanged = false;
    NameOpenWindows(runtime);
    // Only the first m_openCount slots are valid; those after them are spare room with old names.
    const auto openEnd = m_open.begin() + static_cast<std::ptrdiff_t>(m_openCount);
    const bool same = std::equal(m_open.begin(), openEnd, m_nowOpen.begin(), m_nowOpen.end(),
                                 [](const std::string& a, const std::string* b) { return a == *b; });
    if (same) return;
    const auto isOpenNow = [this](const std::string& name) {
        return std::binary_search(m_nowOpen.begin(), m_nowOpen.end(), &name,
                                  [](const std::string* a, const std::string* b) { return *a < *b; });
    };
    // From A, B to B, C this writes "window A closed", then "window C opened". Both loops need the
    // old names, so the copy comes after them.
    for (auto name = m_open.begin(); name != openEnd; ++name)
        if (!isOpenNow(*name)) Emit({"window ", *name, " closed"});
    for (const std::string* name : m_nowOpen)
        if (!std::binary_search(m_open.begin(), openEnd, *name)) Emit({"window ", *name, " opened"});
    // The names are copied into the kept slots, which keep their room.
    if (m_open.size() < m_nowOpen.size()) m_open.resize(m_nowOpen.size());
    for (std::size_t i = 0; i < m_nowOpen.size(); ++i) m_open[i].assign(*m_nowOpen[i]);
    m_openCount = m_nowOpen.size();
}

void RoadLog::ReportMessageBox() {
    const MessageBoxManager* box = Main::m_MessageBoxManager;
    const bool shown = box != nullptr && box->isShow;
    if (!shown) {
        // Forgetting the text lets the same message be reported again when the box is next shown.
        m_boxShown = false;
        m_boxSource.clear();
        m_boxText.clear();
        return;
    }
    // The box's text as set, and its plain form only when that changed: a box
    // stays shown for many frames.
    const std::string& source = box->m_Exp != nullptr ? box->m_Exp->text() : box->m_CurWindowInfo.exp;
    if (m_boxShown && source == m_boxSource) return;
    m_boxSource.assign(source);
    std::string text = box->m_Exp != nullptr ? box->m_Exp->PlainText() : source;
    // A source that changed while its plain text did not gives no second line. Line breaks become
    // " / ", so the message stays on one line.
    if (!m_boxShown || text != m_boxText) Emit({"message box: ", text::Replace(text, "\n", " / ")});
    m_boxShown = true;
    m_boxText = std::move(text);
}

}  // namespace game
