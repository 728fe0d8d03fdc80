#pragma once
// A UI panel: the draw group of the widgets below it.  Its alpha fades the whole
// group; depth and sorting order place it among other panels; the starting
// render queue is the first material queue its draw calls take (renderers of 3D
// objects shown inside it are ordered relative to it).  A clipping panel (the
// one of a scroll view) also has a clip offset.

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class SceneObject;
}

namespace widgets {

class Panel : public engine::Component {
public:
    // Kept within 0..1.
    float alpha() const { return m_alpha; }
    void SetAlpha(float alpha);

    int depth() const { return m_depth; }
    void SetDepth(int depth) { m_depth = depth; }

    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    int startingRenderQueue() const { return m_startingRenderQueue; }
    void SetStartingRenderQueue(int queue) { m_startingRenderQueue = queue; }

    const engine::Vector2& clipOffset() const { return m_clipOffset; }
    void SetClipOffset(const engine::Vector2& offset) { m_clipOffset = offset; }

    // The panel on the object itself (when includeSelf) or on its nearest parent
    // that has one; null when there is none.
    static Panel* FindNearest(const engine::SceneObject& object, bool includeSelf = true);

private:
    float m_alpha = 1;
    int m_depth = 0;
    int m_sortingOrder = 0;
    int m_startingRenderQueue = 3000;
    engine::Vector2 m_clipOffset;
};

}  // namespace widgets
