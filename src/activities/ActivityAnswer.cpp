/*
 * Screens server result codes for the activity windows and answers both a refusal and an
 * unreadable body with the same empty box.
 */
#include "activities/ActivityAnswer.h"

#include "core/Main.h"
#include "ui/MessageBoxManager.h"

namespace game {

bool ActivityAnswer::Accepted(const std::string& _Result) {
    if (_Result == "0") ShowPlain("");
    return _Result == "1";
}

std::string ActivityAnswer::Damaged() {
    ShowPlain("");
    return "0";
}

void ActivityAnswer::ShowPlain(const std::string& text) { MessageBoxManager::QueuePlain(text); }

}  // namespace game
