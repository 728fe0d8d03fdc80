/*
 * Stores a new screen size, ignoring each dimension that is not positive.
 */
#include "engine/Screen.h"

namespace engine {

void Screen::SetResolution(int width, int height) {
    if (width > 0) m_width = width;
    if (height > 0) m_height = height;
}

}  // namespace engine
