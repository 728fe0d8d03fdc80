#pragma once
// Placeholders of features that are not built yet.  A placeholder writes one
// debug line naming the operation and, for an answer handler, reports failure
// ("0"), so the caller takes its failure path and nothing is applied.

#include <string>
#include <string_view>

namespace engine {
class Component;
}

namespace game {

class PendingFeature {
public:
    static constexpr std::string_view kLogSuffix = " is not built yet";

    static std::string Answer(const engine::Component& owner, std::string_view handler);
    static void Call(const engine::Component& owner, std::string_view operation);
};

}  // namespace game
