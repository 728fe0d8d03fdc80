#pragma once
// Elements built ahead of a pool that only grows (the projectiles, the damage
// numbers): each joins the pool when the pool needs one more, with the room
// its constructor gave it, so the pool grows up to the count built without
// allocating.  Beyond it, a new element is built as before.

#include <cstddef>
#include <utility>
#include <vector>

namespace game {

template <class T>
class BuiltAhead {
public:
    void Build(std::size_t count) { m_elements.resize(count); }

    // The next element to join the pool.
    T Take() {
        if (m_elements.empty()) return T();
        T element = std::move(m_elements.back());
        m_elements.pop_back();
        return element;
    }

private:
    std::vector<T> m_elements;
};

}  // namespace game
