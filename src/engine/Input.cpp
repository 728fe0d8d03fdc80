/*
 * Queues injected key, pointer and touch events and turns them into per-frame state. Injection
 * only appends to a queue or sets the pending back flag; BeginFrame then replays each queue in
 * order, so what readers see holds still until the next frame. Held state carries over from frame
 * to frame, while edges are rebuilt each time.
 */
#include "engine/Input.h"

#include <algorithm>

namespace engine {

bool Input::Contains(const std::vector<std::string>& list, std::string_view key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

void Input::PressBack() { m_backPending = true; }
void Input::PressKey(std::string_view key) { m_keyEvents.push_back({std::string(key), true}); }
void Input::ReleaseKey(std::string_view key) { m_keyEvents.push_back({std::string(key), false}); }
void Input::PointerDown(const Vector3& p) { m_pointerEvents.push_back({EventKind::Down, p}); }
void Input::PointerMove(const Vector3& p) { m_pointerEvents.push_back({EventKind::Move, p}); }
void Input::PointerUp(const Vector3& p) { m_pointerEvents.push_back({EventKind::Up, p}); }
void Input::TouchDown(int id, const Vector3& p) { m_touchEvents.push_back({EventKind::Down, id, p}); }
void Input::TouchMove(int id, const Vector3& p) { m_touchEvents.push_back({EventKind::Move, id, p}); }
void Input::TouchUp(int id, const Vector3& p) { m_touchEvents.push_back({EventKind::Up, id, p}); }

bool Input::GetKeyDown(std::string_view key) const { return Contains(m_keysDown, key); }
bool Input::GetKey(std::string_view key) const { return Contains(m_keysHeld, key); }
bool Input::GetKeyUp(std::string_view key) const { return Contains(m_keysUp, key); }

void Input::BeginFrame() {
    // Several presses between two frames merge into one, seen for a single frame.
    m_backDown = m_backPending;
    m_backPending = false;
    // Cleared even when no event came, or last frame's edges would show again.
    m_keysDown.clear();
    m_keysUp.clear();
    m_pointerPressed = m_pointerReleased = false;
    // Most frames nothing was injected and no finger is down: nothing else changes.
    if (!m_keyEvents.empty()) ApplyKeyEvents();
    if (!m_pointerEvents.empty()) ApplyPointerEvents();
    // Touches already down need the pass without events too: Began has to become Stationary and
    // Ended ones have to go.
    if (!m_touches.empty() || !m_touchEvents.empty()) ApplyTouchEvents();
}

void Input::ApplyKeyEvents() {
    for (auto& e : m_keyEvents) {
        // Looked up anew for each event, since an earlier one may have changed it: a press and
        // release in one batch leave the key in both edge lists but not held.
        bool held = Contains(m_keysHeld, e.key);
        if (e.down && !held) {
            m_keysHeld.push_back(e.key);
            m_keysDown.push_back(e.key);
        } else if (!e.down && held) {
            std::erase(m_keysHeld, e.key);
            m_keysUp.push_back(e.key);
        }
    }
    m_keyEvents.clear();
}

void Input::ApplyPointerEvents() {
    for (auto& e : m_pointerEvents) {
        // Every kind of event moves the pointer, even a Down while it is already held.
        m_pointerPosition = e.position;
        if (e.kind == EventKind::Down && !m_pointerHeld) {
            m_pointerHeld = true;
            m_pointerPressed = true;
        } else if (e.kind == EventKind::Up && m_pointerHeld) {
            m_pointerHeld = false;
            m_pointerReleased = true;
        }
    }
    m_pointerEvents.clear();
}

void Input::ApplyTouchEvents() {
    // Touches that ended last frame are gone; the others start as stationary.
    std::erase_if(m_touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (auto& t : m_touches) t.phase = TouchPhase::Stationary;
    for (auto& e : m_touchEvents) {
        auto it = std::find_if(m_touches.begin(), m_touches.end(), [&](const Touch& t) { return t.fingerId == e.fingerId; });
        if (e.kind == EventKind::Down) {
            if (it == m_touches.end()) m_touches.push_back({e.fingerId, e.position, TouchPhase::Began});
            continue;
        }
        if (it == m_touches.end()) continue;
        // Only a Stationary touch becomes Moved, so one that goes down and moves in the same batch
        // still reads Began, at the moved position.
        it->position = e.position;
        if (e.kind == EventKind::Up)
            it->phase = TouchPhase::Ended;
        else if (it->phase == TouchPhase::Stationary)
            it->phase = TouchPhase::Moved;
    }
    m_touchEvents.clear();
}

}  // namespace engine
