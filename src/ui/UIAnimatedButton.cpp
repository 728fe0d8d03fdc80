/*
 * Logs each OnHover message, repeats included, and keeps the last value received.
 */
#include "ui/UIAnimatedButton.h"

#include "engine/Runtime.h"
#include "text/Format.h"

namespace game {

void UIAnimatedButton::OnHover(bool isOver) {
    runtime().log().Debug(text::Format("isover {0}", isOver));
    m_LastOver = isOver;
}

}  // namespace game
