/*
 * Turns a scene name into a load that can wait: LoadScene notes the name and has it processed at
 * once only when destruction is not deferred, and RunPendingLoad later hands it to Load, which
 * swaps the objects.
 */
#include "engine/Scenes.h"

#include <vector>

#include "engine/Runtime.h"

namespace engine {

void Scenes::Register(std::string name, Builder builder) { m_builders[std::move(name)] = std::move(builder); }

bool Scenes::Exists(std::string_view name) const { return m_builders.find(name) != m_builders.end(); }

void Scenes::LoadScene(std::string_view name) {
    if (!Exists(name)) {
        m_runtime.log().Error("Scene '" + std::string(name) + "' is not registered");
        return;
    }
    // A later request replaces one still pending.
    m_pending = std::string(name);
    if (!m_runtime.destructionDeferred()) m_runtime.ProcessPendingWork();
}

void Scenes::RunPendingLoad() {
    if (!m_pending) return;
    std::string name = std::move(*m_pending);
    // Cleared before the load, so that a load requested by the builder stays pending.
    m_pending.reset();
    Load(name);
}

void Scenes::Load(const std::string& name) {
    auto it = m_builders.find(name);
    if (it == m_builders.end()) return;
    Builder builder = it->second;  // the builder may register scenes itself
    std::vector<SceneObject*> leaving;
    for (SceneObject* top : m_runtime.sceneRoot().children())
        if (!top->survivesLoad()) leaving.push_back(top);
    for (SceneObject* top : leaving) top->Destroy();
    m_runtime.FlushDestroyed();
    m_active = name;
    ++m_loadCount;
    builder(m_runtime);
}

}  // namespace engine
