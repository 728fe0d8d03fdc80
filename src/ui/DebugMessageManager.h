#pragma once
// The kinds of debug message, and the one entry point that takes them.  It logs
// nothing: the messages were meant for development builds only.

#include <string_view>

namespace game {

enum class DEBUGMESSAGETYPE { NORMAL = 0, SYSTEM = 1, INITIALIZE = 2, STAGESETTING = 3 };

class DebugMessageManager {
public:
    DebugMessageManager() = delete;

    static void DebugMessage(DEBUGMESSAGETYPE /*type*/, std::string_view /*message*/) {}
};

}  // namespace game
