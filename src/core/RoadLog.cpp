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

void RoadLog::FindOpenWindows(engine::Runtime& runtime) {
    static const std::string kTalkWindow = "TalkWindowManager";
    m_nowOpen.clear();
    runtime.sceneRoot().Walk([this](engine::SceneObject& object) {
        for (const auto& component : object.components()) {
            const auto* window = dynamic_cast<const WindowBase*>(component.get());
            // The message box is reported by its boxes.
            if (window != nullptr && window->m_isVisible && dynamic_cast<const MessageBoxManager*>(window) == nullptr)
                m_nowOpen.push_back(&object.name());
        }
    });
    // The talk window shows and hides its panel directly.
    if (Main::m_TalkWindowManager != nullptr && Main::m_TalkWindowManager->m_isVisible) m_nowOpen.push_back(&kTalkWindow);
    const auto byName = [](const std::string* a, const std::string* b) { return *a < *b; };
    std::sort(m_nowOpen.begin(), m_nowOpen.end(), byName);
    m_nowOpen.erase(std::unique(m_nowOpen.begin(), m_nowOpen.end(),
                                [](const std::string* a, const std::string* b) { return *a == *b; }),
                    m_nowOpen.end());
}

void RoadLog::Observe(engine::Runtime& runtime) {
    FindOpenWindows(runtime);
    const bool same = std::equal(m_open.begin(), m_open.end(), m_nowOpen.begin(), m_nowOpen.end(),
                                 [](const std::string& a, const std::string* b) { return a == *b; });
    if (!same) {
        const auto isOpenNow = [this](const std::string& name) {
            return std::binary_search(m_nowOpen.begin(), m_nowOpen.end(), &name,
                                      [](const std::string* a, const std::string* b) { return *a < *b; });
        };
        for (const std::string& name : m_open)
            if (!isOpenNow(name)) Emit("window " + name + " closed");
        for (const std::string* name : m_nowOpen)
            if (!std::binary_search(m_open.begin(), m_open.end(), *name)) Emit("window " + *name + " opened");
        m_open.clear();
        for (const std::string* name : m_nowOpen) m_open.push_back(*name);
    }

    const MessageBoxManager* box = Main::m_MessageBoxManager;
    const bool shown = box != nullptr && box->isShow;
    const std::string text =
        !shown ? std::string() : box->m_Exp != nullptr ? box->m_Exp->PlainText() : box->m_CurWindowInfo.exp;
    if (shown && (!m_boxShown || text != m_boxText)) Emit("message box: " + text::Replace(text, "\n", " / "));
    m_boxShown = shown;
    m_boxText = text;
}

}  // namespace game
