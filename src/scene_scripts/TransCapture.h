#pragma once
// The screenshot file name "{0}/screen_{1}x{2}_{3}.png": data folder, width,
// height and the local date-time "yyyy-MM-dd_HH-mm-ss".  TakeHiResShot only
// raises the flag; no picture is taken.

#include <string>

#include "engine/Clock.h"
#include "engine/Component.h"

namespace game {

class TransCapture : public engine::Component {
public:
    explicit TransCapture(std::string dataFolder = {}) : m_dataFolder(std::move(dataFolder)) {}

    int resWidth = 2550;
    int resHeight = 3300;
    bool takeHiResShot = false;

    static std::string ScreenShotName(const std::string& dataFolder, int width, int height,
                                      const engine::LocalDateTime& now);
    // With this component's data folder and the device's local time now.
    std::string ScreenShotName(int width, int height) const;
    void TakeHiResShot() { takeHiResShot = true; }

private:
    std::string m_dataFolder;
};

}  // namespace game
