#pragma once
// The UI element registry: numeric UI id -> the element's components.
//
// Init fills it once from the active "UI Root (2D)" object: every Vesk_ID on it
// and below it, inactive objects included, depth first with parents before
// children.  Each id other than -1 renames its object to "<name>  <id>" (two
// blanks); the first element of an id in that order is registered, later ones
// are not.  Without the root Init does nothing and may be tried again.
//
// The game has one registry, owned by the hub; windows reach it there.  Tests
// make their own.

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "ui/Vesk_ID.h"

namespace engine {
class Runtime;
}

namespace game {

class Vesk_IDManager {
public:
    static constexpr const char* kUIRootName = "UI Root (2D)";

    Vesk_IDManager() = default;
    Vesk_IDManager(const Vesk_IDManager&) = delete;
    Vesk_IDManager& operator=(const Vesk_IDManager&) = delete;
    ~Vesk_IDManager();

    void Init(engine::Runtime& runtime);

    // The component of type T on the element registered under the id, or null
    // (no such id, or the element has no T).
    template <class T>
    T* FindInID(int _Index) const {
        for (Vesk_ID* id : m_IDList)
            if (id->m_ID == _Index) return id->gameObject().GetComponent<T>();
        return nullptr;
    }

    // The registered element's object itself (its position node), or null.
    engine::SceneObject* FindObjectInID(int _Index) const {
        Vesk_ID* id = FindInID<Vesk_ID>(_Index);
        return id != nullptr ? &id->gameObject() : nullptr;
    }

    // Makes every tap of the button with that id send the method by name to the
    // target; each call adds one more sender.  No button under the id: nothing.
    void SetButtonEvent(int _Index, engine::SceneObject* _Target, std::string _functionName);

    // Destroys every child of the root; nothing for null.
    static void ClearSubObj(engine::SceneObject* _Root);

    // The registered elements, in registration order.
    const std::vector<Vesk_ID*>& IDList() const { return m_IDList; }
    bool m_Init = false;

private:
    friend class Vesk_ID;
    void Remove(Vesk_ID* id);

    std::vector<Vesk_ID*> m_IDList;
};

}  // namespace game
