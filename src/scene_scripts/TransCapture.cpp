/*
 * Builds the screenshot path by formatting a time stamp and placing it behind the folder and
 * picture size.
 */
#include "scene_scripts/TransCapture.h"

#include "engine/Runtime.h"
#include "text/Format.h"

namespace game {

std::string TransCapture::ScreenShotName(const std::string& dataFolder, int width, int height,
                                         const engine::LocalDateTime& now) {
    // Zero padding gives the fields a fixed width, hour 9 becoming 09, so names with the same
    // folder and size sort by time.
    const std::string stamp = text::Format("{0:0000}-{1:00}-{2:00}_{3:00}-{4:00}-{5:00}", now.year, now.month,
                                           now.day, now.hour, now.minute, now.second);
    return text::Format("{0}/screen_{1}x{2}_{3}.png", dataFolder, width, height, stamp);
}

std::string TransCapture::ScreenShotName(int width, int height) const {
    return ScreenShotName(m_dataFolder, width, height, runtime().clock().LocalNow());
}

}  // namespace game
