#include "ui/Vesk_IDManager.h"

#include <algorithm>
#include <unordered_set>

#include "engine/Runtime.h"
#include "widgets/Button.h"
#include "widgets/ClickMessageSender.h"

namespace game {

Vesk_IDManager::~Vesk_IDManager() {
    for (Vesk_ID* id : m_IDList) id->m_registry = nullptr;
}

void Vesk_IDManager::Init(engine::Runtime& runtime) {
    if (m_Init) return;
    engine::SceneObject* root = runtime.FindActive(kUIRootName);
    if (root == nullptr) return;
    // The ids already registered, so that each element is checked without a walk of the list.
    std::unordered_set<int> taken;
    for (const Vesk_ID* registered : m_IDList) taken.insert(registered->m_ID);
    for (Vesk_ID* id : root->GetComponentsInChildren<Vesk_ID>(true)) {
        if (id->m_ID == -1) continue;
        engine::SceneObject& obj = id->gameObject();
        obj.SetName(obj.name() + "  " + std::to_string(id->m_ID));
        if (taken.contains(id->m_ID) || id->m_registry != nullptr) continue;
        taken.insert(id->m_ID);
        id->m_registry = this;
        m_IDList.push_back(id);
    }
    m_Init = true;
}

void Vesk_IDManager::SetButtonEvent(int _Index, engine::SceneObject* _Target, std::string _functionName) {
    auto* button = FindInID<widgets::Button>(_Index);
    if (button == nullptr) return;
    button->gameObject().AddComponent<widgets::ClickMessageSender>(_Target, std::move(_functionName));
}

void Vesk_IDManager::ClearSubObj(engine::SceneObject* _Root) {
    if (_Root != nullptr) _Root->DestroyChildren();
}

void Vesk_IDManager::Remove(Vesk_ID* id) {
    // An element is registered at most once (Init skips one that has a
    // registry): the walk stops at it.
    auto registered = std::find(m_IDList.begin(), m_IDList.end(), id);
    if (registered != m_IDList.end()) m_IDList.erase(registered);
}

}  // namespace game
