/*
 * A tap on either kind of switch line is passed to the one settings window that Main holds;
 * without that window it does nothing.
 */
#include "battle/StageAutoSlot.h"

#include "battle/AutoWindow.h"
#include "battle/StageAutoRepeatSlot.h"
#include "core/Main.h"

namespace game {

void StageAutoSlot::ClickBtn() {
    if (Main::m_AutoWindow) Main::m_AutoWindow->ClickSaveBtn();
}

void StageAutoRepeatSlot::ClickBtn() {
    if (Main::m_AutoWindow) Main::m_AutoWindow->ClickSaveBtn();
}

}  // namespace game
