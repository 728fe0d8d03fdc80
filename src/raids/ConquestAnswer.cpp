/*
 * Result handling shared by the conquest war answer handlers, forwarded to ActivityAnswer so that
 * refusals and message boxes behave the same there and here.
 */
#include "raids/ConquestAnswer.h"

#include "activities/ActivityAnswer.h"
#include "core/NumberedMessage.h"
#include "engine/Component.h"
#include "engine/Runtime.h"

namespace game {

bool ConquestAnswer::Accepted(const std::string& _Result) { return ActivityAnswer::Accepted(_Result); }

// The log line names command and reason; the return value is ActivityAnswer's, so handlers can
// return it directly.
std::string ConquestAnswer::Damaged(const engine::Component& owner, std::string_view command, std::string_view reason) {
    std::string line = "answer ";
    line += command;
    line += " not applied: ";
    line += reason;
    owner.runtime().log().Warning(std::move(line));
    return ActivityAnswer::Damaged();
}

void ConquestAnswer::ShowNumbered(int number) { ActivityAnswer::ShowPlain(NumberedMessage::Text(number)); }

void ConquestAnswer::ShowPlain(std::string text) { ActivityAnswer::ShowPlain(text); }

}  // namespace game
