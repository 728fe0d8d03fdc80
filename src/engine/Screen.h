#pragma once
// The device screen as state the game sets and tests read.

namespace engine {

// Screen sleep timeouts: never dim, or follow the system setting.
enum class SleepTimeout { NeverSleep, SystemSetting };

class Screen {
public:
    int width() const { return m_width; }    // pixels
    int height() const { return m_height; }  // pixels
    void SetResolution(int width, int height);
    float aspect() const { return m_height > 0 ? static_cast<float>(m_width) / static_cast<float>(m_height) : 1.0f; }

    SleepTimeout sleepTimeout() const { return m_sleepTimeout; }
    void SetSleepTimeout(SleepTimeout timeout) { m_sleepTimeout = timeout; }

    // Immersive full screen (system bars hidden).
    bool immersive() const { return m_immersive; }
    void SetImmersive(bool immersive) { m_immersive = immersive; }

    bool cursorVisible() const { return m_cursorVisible; }
    void SetCursorVisible(bool visible) { m_cursorVisible = visible; }

private:
    int m_width = 1280;
    int m_height = 720;
    SleepTimeout m_sleepTimeout = SleepTimeout::SystemSetting;
    bool m_immersive = false;
    bool m_cursorVisible = true;
};

}  // namespace engine
