#pragma once
// The answer convention of the conquest war handlers: "0" queues a plain
// message box with an empty text, "1" carries records, other results change
// nothing unless the handler names them.  A "1" whose records do not read is
// logged, shows the empty box and applies nothing.

#include <string>
#include <string_view>

namespace engine {
class Component;
}

namespace game {

class ConquestAnswer {
public:
    static bool Accepted(const std::string& _Result);
    static std::string Damaged(const engine::Component& owner, std::string_view command, std::string_view reason);
    // A plain message box with a numbered message, or with a text.
    static void ShowNumbered(int number);
    static void ShowPlain(std::string text);
};

}  // namespace game
