#pragma once
// Resources by name.
//  - Text assets: LoadText("GameTable/CHT") reads <assetDir>/GameTable/CHT as given,
//    else with ".txt" appended; the raw bytes, or nullopt when missing.  Paths are
//    relative to the asset folder: absolute paths and ".." segments are refused.
//  - Prefabs: builder functions registered by name.  Instantiate makes an object
//    named like the prefab under a parent (the scene root by default) at local
//    position 0, no rotation, scale 1, remembers the prefab name on it and runs the
//    builder on it; a missing name gives null.
//  - Cloning: Instantiate(templateObject) builds a fresh copy by running the
//    template's prefab builder again, then copies the template's name, active flag,
//    local pose and layer.  A tree without a prefab is cloned object by object
//    (names, flags, poses, layers), its prefab-built parts rebuilt by their builders;
//    an object that carries components without a prefab cannot be cloned (null, logged).
//    A clone never shares an object or a component with its template.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Runtime;
class SceneObject;

class Resources {
public:
    using PrefabBuilder = std::function<void(SceneObject&)>;

    Resources(Runtime& runtime, std::string assetDir);

    const std::string& assetDir() const { return m_assetDir; }
    void SetAssetDir(std::string dir) { m_assetDir = std::move(dir); }

    std::optional<std::string> LoadText(std::string_view path) const;

    void RegisterPrefab(std::string name, PrefabBuilder build);
    bool Exists(std::string_view name) const;
    SceneObject* Instantiate(std::string_view name, SceneObject* parent = nullptr);
    SceneObject* Instantiate(SceneObject& templateObject, SceneObject* parent = nullptr);

    // Kept for the callers that release memory after a scene change; nothing to do here.
    void UnloadUnusedAssets() {}

private:
    bool CanClone(const SceneObject& object) const;
    SceneObject* CloneInto(const SceneObject& source, SceneObject& parent);
    static bool IsSafeRelativePath(std::string_view path);

    Runtime& m_runtime;
    std::string m_assetDir;
    std::map<std::string, PrefabBuilder, std::less<>> m_prefabs;
};

}  // namespace engine
