#pragma once
// Scenes by name.  A scene is a builder function registered under its name; loading
// one in single mode destroys every top-level object not marked DontDestroyOnLoad
// (OnDisable and OnDestroy run) and then runs the builder.  A load asked for during
// a frame, or from inside a callback, happens at the end of that frame (after the
// frame's destroyed objects are removed); asked for between frames it happens at once.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Runtime;

class Scenes {
public:
    using Builder = std::function<void(Runtime&)>;

    explicit Scenes(Runtime& runtime) : m_runtime(runtime) {}

    // Registers (or replaces) the builder of a scene.
    void Register(std::string name, Builder builder);
    bool Exists(std::string_view name) const;

    // Single-mode load; an unknown name is logged and changes nothing.
    void LoadScene(std::string_view name);
    const std::string& activeSceneName() const { return m_active; }
    // The scene a load is pending for, if any.
    const std::optional<std::string>& pendingLoad() const { return m_pending; }
    int loadCount() const { return m_loadCount; }

    // Runs a pending load (called by the runtime at the end of the frame).
    void RunPendingLoad();

private:
    void Load(const std::string& name);

    Runtime& m_runtime;
    std::map<std::string, Builder, std::less<>> m_builders;
    std::string m_active;
    std::optional<std::string> m_pending;
    int m_loadCount = 0;
};

}  // namespace engine
