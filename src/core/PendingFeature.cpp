/*
 * Writes a placeholder's debug line to the owner's log; Answer also returns "0", so its caller
 * sees a failure.
 */
#include "core/PendingFeature.h"

#include "engine/Runtime.h"

namespace game {

std::string PendingFeature::Answer(const engine::Component& owner, std::string_view handler) {
    Call(owner, handler);
    return "0";
}

void PendingFeature::Call(const engine::Component& owner, std::string_view operation) {
    std::string line(operation);
    line += kLogSuffix;
    owner.runtime().log().Debug(std::move(line));
}

}  // namespace game
