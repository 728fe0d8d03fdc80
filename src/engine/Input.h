#pragma once
// Input injected by the program or a test.  What is injected between frames (or
// during one) takes effect at the start of the next frame: edge states such as
// GetBackKeyDown or pointerPressedThisFrame hold during that one frame only.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vector3 position;  // screen pixels, origin bottom left
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // Injection.
    void PressBack();
    void PressKey(std::string_view key);    // goes down (and stays held until released)
    void ReleaseKey(std::string_view key);
    void PointerDown(const Vector3& screenPosition);
    void PointerMove(const Vector3& screenPosition);
    void PointerUp(const Vector3& screenPosition);
    void TouchDown(int fingerId, const Vector3& screenPosition);
    void TouchMove(int fingerId, const Vector3& screenPosition);
    void TouchUp(int fingerId, const Vector3& screenPosition);

    // Reading, during the frame.
    bool GetBackKeyDown() const { return m_backDown; }
    bool GetKeyDown(std::string_view key) const;
    bool GetKey(std::string_view key) const;
    bool GetKeyUp(std::string_view key) const;
    bool pointerPressedThisFrame() const { return m_pointerPressed; }
    bool pointerHeld() const { return m_pointerHeld; }
    bool pointerReleasedThisFrame() const { return m_pointerReleased; }
    const Vector3& pointerPosition() const { return m_pointerPosition; }
    int touchCount() const { return static_cast<int>(m_touches.size()); }
    const Touch& GetTouch(int index) const { return m_touches.at(static_cast<std::size_t>(index)); }
    const std::vector<Touch>& touches() const { return m_touches; }

    // Called by the runtime at the start of a frame.
    void BeginFrame();

private:
    enum class EventKind { Down, Move, Up };
    struct KeyEvent {
        std::string key;
        bool down;
    };
    struct PointerEvent {
        EventKind kind;
        Vector3 position;
    };
    struct TouchEvent {
        EventKind kind;
        int fingerId;
        Vector3 position;
    };
    static bool Contains(const std::vector<std::string>& list, std::string_view key);
    // The parts of BeginFrame, each run only when it has something to do.
    void ApplyKeyEvents();
    void ApplyPointerEvents();
    void ApplyTouchEvents();

    bool m_backPending = false;
    bool m_backDown = false;

    std::vector<KeyEvent> m_keyEvents;
    std::vector<std::string> m_keysHeld, m_keysDown, m_keysUp;

    std::vector<PointerEvent> m_pointerEvents;
    bool m_pointerPressed = false, m_pointerHeld = false, m_pointerReleased = false;
    Vector3 m_pointerPosition;

    std::vector<TouchEvent> m_touchEvents;
    std::vector<Touch> m_touches;
};

}  // namespace engine
