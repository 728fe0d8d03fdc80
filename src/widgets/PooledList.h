#pragma once
// A pool of list rows for a window's scrolling list.  Rows are never destroyed
// by the pool: FreeAll marks every row free and hides it; Take hands out the
// first free row (in pool order, marked in use and shown), or, when every row is
// in use, clones the row template under the list's parent (the grid) through
// the engine's Instantiate, removes the panel component from the clone, shows
// it and appends it to the pool.  Rows destroyed by other code leave the pool.

#include <cstddef>
#include <vector>

#include "engine/SceneObject.h"
#include "widgets/ObjectRef.h"

namespace widgets {

class PooledList {
public:
    PooledList() = default;
    PooledList(engine::SceneObject* rowTemplate, engine::SceneObject* parent)
        : m_template(rowTemplate), m_parent(parent) {}

    void SetTemplate(engine::SceneObject* rowTemplate) { m_template = rowTemplate; }
    void SetParent(engine::SceneObject* parent) { m_parent = parent; }

    void FreeAll();
    // Null without a template (or when the template cannot be cloned).
    engine::SceneObject* Take();
    // The component T of the row Take gives.
    template <class T>
    T* TakeRow() {
        engine::SceneObject* row = Take();
        return row != nullptr ? row->GetComponent<T>() : nullptr;
    }

    std::size_t size() const { return m_rows.size(); }
    std::size_t inUseCount() const;
    // Row i of the pool (null when it was destroyed) and whether it is in use.
    engine::SceneObject* row(std::size_t i) const { return i < m_rows.size() ? m_rows[i].object.get() : nullptr; }
    bool isInUse(std::size_t i) const { return i < m_rows.size() && m_rows[i].inUse; }

private:
    struct Row {
        ObjectRef object;
        bool inUse = false;
    };
    void DropDestroyed();

    ObjectRef m_template;
    ObjectRef m_parent;
    std::vector<Row> m_rows;
};

}  // namespace widgets
