/*
 * Runs getfarminfo in a signed-in session and expects result 1 followed by no plot records.
 */
#include "server/game/FarmCommands.h"

#include <gtest/gtest.h>

#include "SignedInGame.h"

namespace devserver {
namespace {

TEST(FarmCommandsTest, AnEmptyFarmIsAnsweredWithoutPlots) {
    test_support::SignedInGame session;
    EXPECT_EQ(session.Run("getfarminfo").Text("getfarminfo"), "getfarminfo?1&");
}

}  // namespace
}  // namespace devserver
