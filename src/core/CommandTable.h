#pragma once
// The answer commands and their handlers: for each command the class whose
// registered instance (the hub's m_<Class>) handles it and the handler.  The
// table is built on first use and never changes; a lookup is one hash probe.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct CommandRoute {
    std::string_view command;
    std::string_view className;
    std::string_view handlerName;
    // Calls the handler on the registered instance; std::nullopt when the hub
    // holds no instance of the class.
    std::optional<std::string> (*call)(const std::string& result, const std::string& body);
};

class CommandTable {
public:
    // The route of a command, or null for a command the table does not hold.
    static const CommandRoute* Find(std::string_view command);
    // Every route, in table order.
    static const std::vector<CommandRoute>& Routes();
};

}  // namespace game
