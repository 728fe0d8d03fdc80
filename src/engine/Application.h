#pragma once
// Application settings and requests as state: the program acts on them, tests read them.

#include <string>
#include <vector>

namespace engine {

enum class PlatformKind { Desktop, Android, IPhone };

class Application {
public:
    // Frames per second the program aims at (-1: as fast as the platform allows).
    int targetFrameRate() const { return m_targetFrameRate; }
    void SetTargetFrameRate(int fps) { m_targetFrameRate = fps; }

    int vSyncCount() const { return m_vSyncCount; }
    void SetVSyncCount(int count) { m_vSyncCount = count; }

    int qualityLevel() const { return m_qualityLevel; }
    void SetQualityLevel(int level) { m_qualityLevel = level; }

    // Quit asks the program to end after the current frame.
    void Quit() { m_quitRequested = true; }
    bool quitRequested() const { return m_quitRequested; }

    // Web addresses asked to be opened, in order.
    void OpenURL(std::string address) { m_openedUrls.push_back(std::move(address)); }
    const std::vector<std::string>& openedUrls() const { return m_openedUrls; }

    PlatformKind platform() const { return m_platform; }
    void SetPlatform(PlatformKind platform) { m_platform = platform; }

    // Set by Runtime::SetApplicationPaused.
    bool isPaused() const { return m_paused; }
    void SetPaused(bool paused) { m_paused = paused; }

private:
    int m_targetFrameRate = -1;
    int m_vSyncCount = 1;
    int m_qualityLevel = 0;
    bool m_quitRequested = false;
    bool m_paused = false;
    std::vector<std::string> m_openedUrls;
    PlatformKind m_platform = PlatformKind::Android;
};

}  // namespace engine
