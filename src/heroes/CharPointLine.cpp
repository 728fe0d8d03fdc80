/*
 * Keeps the points pending on one option slot and changes them by one per tap. The line does not
 * work out the points left itself: it reads m_CurLeftPoint from CharPointSettingWindow and calls
 * that window's UpdateWindow after a tap, which recomputes the number for the next one.
 */
#include "heroes/CharPointLine.h"

#include "core/Main.h"
#include "engine/SceneObject.h"
#include "heroes/CharPointSettingWindow.h"
#include "widgets/Button.h"
#include "widgets/ClickMessageSender.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {

void CharPointLine::ClickPlusBtn() {
    CharPointSettingWindow* window = Main::m_CharPointSettingWindow;
    if (window == nullptr) return;
    // With one point left, the first tap adds it and the refresh brings the rest to 0, so a second
    // tap adds nothing.
    if (window->m_CurLeftPoint > 0) ++m_CurAddValue;
    window->UpdateWindow();
}

void CharPointLine::ClickMinusBtn() {
    if (m_CurAddValue > 0) --m_CurAddValue;
    if (Main::m_CharPointSettingWindow) Main::m_CharPointSettingWindow->UpdateWindow();
}

CharPointLine* CharPointLine::Build(engine::SceneObject& object, bool withButtons) {
    auto* line = object.AddComponent<CharPointLine>();
    line->m_GradeIcon = object.CreateChild("GradeIcon")->AddComponent<widgets::Sprite>();
    line->m_ValueLabel = object.CreateChild("Value")->AddComponent<widgets::Label>();
    if (withButtons) {
        // Each string serves both as the child's name and as the message sent, so it must match a
        // method in GC_MESSAGES.
        for (const char* handler : {"ClickPlusBtn", "ClickMinusBtn"}) {
            engine::SceneObject* button = object.CreateChild(handler);
            button->AddComponent<widgets::Button>();
            button->AddComponent<widgets::ClickMessageSender>(&object, handler);
        }
    }
    return line;
}

}  // namespace game
