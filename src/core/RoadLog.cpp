#include "core/RoadLog.h"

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

}  // namespace

void RoadLog::Write(const engine::LogLine& line) {
    if (text::StartsWith(line.text, kStatePrefix)) {
        Emit("state " + line.text.substr(kStatePrefix.size()));
    } else if (text::StartsWith(line.text, kRequestPrefix) || text::StartsWith(line.text, kAnswerPrefix) ||
               text::StartsWith(line.text, kScenePrefix)) {
        Emit(line.text);
    }
}

void RoadLog::Say(const std::string& line) { Emit(line); }

void RoadLog::Emit(std::string line) {
    if (m_output) m_output(line);
    m_lines.push_back(std::move(line));
}

std::set<std::string> RoadLog::OpenWindows(engine::Runtime& runtime) {
    std::set<std::string> open;
    runtime.sceneRoot().Walk([&](engine::SceneObject& object) {
        for (const auto& component : object.components()) {
            const auto* window = dynamic_cast<const WindowBase*>(component.get());
            // The message box is reported by its boxes.
            if (window != nullptr && window->m_isVisible && dynamic_cast<const MessageBoxManager*>(window) == nullptr)
                open.insert(object.name());
        }
    });
    // The talk window shows and hides its panel directly.
    if (Main::m_TalkWindowManager != nullptr && Main::m_TalkWindowManager->m_isVisible)
        open.insert("TalkWindowManager");
    return open;
}

void RoadLog::Observe(engine::Runtime& runtime) {
    const std::set<std::string> open = OpenWindows(runtime);
    for (const std::string& name : m_open)
        if (!open.contains(name)) Emit("window " + name + " closed");
    for (const std::string& name : open)
        if (!m_open.contains(name)) Emit("window " + name + " opened");
    m_open = open;

    const MessageBoxManager* box = Main::m_MessageBoxManager;
    const bool shown = box != nullptr && box->isShow;
    const std::string text =
        !shown ? std::string() : box->m_Exp != nullptr ? box->m_Exp->PlainText() : box->m_CurWindowInfo.exp;
    if (shown && (!m_boxShown || text != m_boxText)) Emit("message box: " + text::Replace(text, "\n", " / "));
    m_boxShown = shown;
    m_boxText = text;
}

}  // namespace game
