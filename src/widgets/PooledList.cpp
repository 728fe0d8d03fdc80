/*
 * Reuses list rows through an in-use flag and clones the template only when no free row is left.
 * Taking and freeing both start by dropping destroyed rows, so the loops after that can use the
 * row pointers unchecked.
 */
#include "widgets/PooledList.h"

#include <algorithm>

#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "widgets/Panel.h"

namespace widgets {

void PooledList::DropDestroyed() {
    std::erase_if(m_rows, [](const Row& r) {
        engine::SceneObject* o = r.object.get();
        return o == nullptr || o->isDestroyed();
    });
}

void PooledList::FreeAll() {
    DropDestroyed();
    for (Row& r : m_rows) {
        r.inUse = false;
        r.object->SetActive(false);
    }
}

engine::SceneObject* PooledList::Take() {
    DropDestroyed();
    for (Row& r : m_rows)
        if (!r.inUse) {
            r.inUse = true;
            r.object->SetActive(true);
            return r.object.get();
        }
    engine::SceneObject* original = m_template.get();
    if (original == nullptr) return nullptr;
    engine::SceneObject* clone = original->runtime().resources().Instantiate(*original, m_parent.get());
    if (clone == nullptr) return nullptr;
    // With a panel of its own, the row would be what Panel::FindNearest returns for it, instead of
    // the list's panel.
    if (auto* panel = clone->GetComponent<Panel>()) clone->RemoveComponent(panel);
    clone->SetActive(true);
    m_rows.push_back({clone, true});
    return clone;
}

// Nothing is dropped here, so destroyed rows are skipped in the count.
std::size_t PooledList::inUseCount() const {
    return static_cast<std::size_t>(std::count_if(m_rows.begin(), m_rows.end(), [](const Row& r) {
        return r.inUse && r.object.get() != nullptr;
    }));
}

}  // namespace widgets
