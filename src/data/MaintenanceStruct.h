#pragma once
// The server state delivered by the login answer.

#include <array>
#include <string>

namespace game {

class MaintenanceStruct {
public:
    static constexpr int kUnderMaintenance = 1;

    int ServerState = 0;                 // 1 = under maintenance; anything else normal
    std::string LimitEnterBundleVersion; // stored as received
    // The maintenance message in Korean, English and Japanese, picked by the
    // player's language index.
    std::array<std::string, 3> MaintenanceMessage;

    bool isUnderMaintenance() const { return ServerState == kUnderMaintenance; }
};

}  // namespace game
