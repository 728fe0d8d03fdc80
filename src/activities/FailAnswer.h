#pragma once
// The answer convention of the handlers whose refusal reads "fail": "0"
// queues a plain message box "fail", "1" carries records to apply, any other
// result changes nothing.  A "1" whose records do not read is treated like a
// refusal: it is logged, "fail" shows and nothing is applied.

#include <string>

namespace engine {
class Component;
}

namespace game {

class FailAnswer {
public:
    static constexpr const char* kText = "fail";

    // True when the result is "1"; for "0" queues the "fail" box first.
    static bool Accepted(const std::string& _Result);
    // The answer of a "1" that could not be read: logged, the "fail" box, "0".
    static std::string Damaged(const engine::Component& owner, const std::string& command, const std::string& reason);
};

}  // namespace game
