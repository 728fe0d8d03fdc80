/*
 * Checks that a newly signed-in player's mail request succeeds with result "1" and an empty body.
 */
#include "server/game/MailCommands.h"

#include <gtest/gtest.h>

#include "SignedInGame.h"

namespace devserver {
namespace {

TEST(MailCommandsTest, NoMailIsAnsweredAsAnEmptyList) {
    test_support::SignedInGame session;
    EXPECT_EQ(session.Run("getmaillist").Text("getmaillist"), "getmaillist?1&");
}

}  // namespace
}  // namespace devserver
