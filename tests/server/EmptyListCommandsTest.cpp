#include "server/game/EmptyListCommands.h"

#include <gtest/gtest.h>

#include <string>

#include "SignedInGame.h"

namespace devserver {
namespace {

// The farm, the mail box, the boards and the live ticker's polls find nothing,
// so a client in the lobby is never shown the empty failure box every twenty seconds.
TEST(EmptyListCommandsTest, EveryListAnswersOneWithNoRecords) {
    test_support::SignedInGame session;
    for (const char* command : EmptyListCommands::kCommands)
        EXPECT_EQ(session.Run(command).Text(command), std::string(command) + "?1&") << command;
}

}  // namespace
}  // namespace devserver
