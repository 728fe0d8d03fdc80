/*
 * Sorts a handler's result into apply or leave alone, and turns unreadable records into a logged
 * "0" that the handler can return as its own result.
 */
#include "activities/FailAnswer.h"

#include "activities/ActivityAnswer.h"
#include "engine/Component.h"
#include "engine/Runtime.h"

namespace game {

bool FailAnswer::Accepted(const std::string& _Result) {
    if (_Result == "0") ActivityAnswer::ShowPlain(kText);
    return _Result == "1";
}

std::string FailAnswer::Damaged(const engine::Component& owner, const std::string& command, const std::string& reason) {
    owner.runtime().log().Warning("answer " + command + " refused: " + reason);
    ActivityAnswer::ShowPlain(kText);
    return "0";
}

}  // namespace game
