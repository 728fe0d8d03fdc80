#include "server/game/ChatCommands.h"

#include <gtest/gtest.h>

#include "SignedInGame.h"

namespace devserver {
namespace {

// The boards and the live ticker's polls find no lines, so a client in the lobby
// is never shown the empty failure box every twenty seconds.
TEST(ChatCommandsTest, EveryBoardAnswersWithNoLines) {
    test_support::SignedInGame session;
    for (const char* command : {"getnormalchat", "getclanchat", "getunionchat", "getnormalchat2", "getclanchat2"})
        EXPECT_EQ(session.Run(command).Text(command), std::string(command) + "?1&") << command;
}

}  // namespace
}  // namespace devserver
