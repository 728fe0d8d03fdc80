/*
 * Reads text files below the asset folder and builds scene objects from builders registered by
 * name. Cloning uses the same builders: CanClone checks the tree down to its prefab-built parts,
 * then CloneInto rebuilds those parts, recurses through plain objects and copies the source's own
 * state on top. Since the check comes before any building, a refused clone leaves nothing half
 * made in the scene.
 */
#include "engine/Resources.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "text/Split.h"

namespace engine {

namespace {

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    // An empty file sets the fail bit on out, not on in, so it comes back as an empty string and
    // not as nullopt.
    if (in.bad()) return std::nullopt;
    return std::move(out).str();
}

}  // namespace

Resources::Resources(Runtime& runtime, std::string assetDir) : m_runtime(runtime), m_assetDir(std::move(assetDir)) {}

bool Resources::IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    // A NUL would end the name early in the system call, and a backslash separates folders on
    // Windows, which the split at '/' below would not see.
    if (path.find('\0') != std::string_view::npos || path.find('\\') != std::string_view::npos) return false;
    // Whole segments are compared, so "a..b/c" passes while "a/../b" is refused.
    for (const std::string& segment : text::Split(path, '/'))
        if (segment == "..") return false;
    return true;
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
    if (!IsSafeRelativePath(path)) {
        m_runtime.log().Warning("Text asset path refused: " + std::string(path));
        return std::nullopt;
    }
    std::string full = m_assetDir + "/" + std::string(path);
    if (auto text = ReadFile(full)) return text;
    return ReadFile(full + ".txt");
}

void Resources::RegisterPrefab(std::string name, PrefabBuilder build) { m_prefabs[std::move(name)] = std::move(build); }

bool Resources::Exists(std::string_view name) const { return m_prefabs.find(name) != m_prefabs.end(); }

SceneObject* Resources::Instantiate(std::string_view name, SceneObject* parent) {
    auto it = m_prefabs.find(name);
    if (it == m_prefabs.end()) return nullptr;
    // Registering this same name again would otherwise replace the function while it runs.
    PrefabBuilder build = it->second;  // the builder may register prefabs itself
    SceneObject& under = parent ? *parent : m_runtime.sceneRoot();
    SceneObject* made = under.CreateChild(std::string(name));
    made->SetPrefabName(std::string(name));
    build(*made);
    return made;
}

bool Resources::CanClone(const SceneObject& object) const {
    // A registered prefab is enough by itself: the children are not examined, because the builder
    // makes them anew.
    if (!object.prefabName().empty() && Exists(object.prefabName())) return true;
    if (!object.components().empty()) return false;
    for (const SceneObject* child : object.children())
        if (!CanClone(*child)) return false;
    return true;
}

SceneObject* Resources::CloneInto(const SceneObject& source, SceneObject& parent) {
    SceneObject* copy = nullptr;
    if (!source.prefabName().empty() && Exists(source.prefabName())) {
        copy = Instantiate(source.prefabName(), &parent);
    } else {
        copy = parent.CreateChild(source.name());
        // A snapshot: the copy may sit inside the source's own subtree.
        std::vector<SceneObject*> children = source.children();
        for (const SceneObject* child : children) CloneInto(*child, *copy);
    }
    // Set after the builder has run, so the source's present values win over the ones the builder
    // chose.
    copy->SetName(source.name());
    copy->transform() = source.transform();
    copy->SetLayer(source.layer());
    copy->SetActive(source.activeSelf());
    return copy;
}

SceneObject* Resources::Instantiate(SceneObject& templateObject, SceneObject* parent) {
    if (!CanClone(templateObject)) {
        m_runtime.log().Error("Cannot clone '" + templateObject.name() +
                              "': it carries components and was not built by a prefab");
        return nullptr;
    }
    return CloneInto(templateObject, parent ? *parent : m_runtime.sceneRoot());
}

}  // namespace engine
