/*
 * Tests the default game as the keeper of one player and one session. A login checks the account,
 * starts a fresh player if the account differs, and hands out a new key; other commands must then
 * present that user and key or get a keyerror answer. Most tests call Run directly, and the last
 * one installs the game on a real server and sends an encrypted login over HTTP.
 */
#include "server/game/DefaultGame.h"

#include <gtest/gtest.h>

#include "platform/Crypto.h"
#include "platform/CurlHttpClient.h"
#include "platform/HttpPolling.h"
#include "server/DevServer.h"
#include "text/Split.h"

namespace devserver {
namespace {

// Has 32 characters; the server accepts no other key length.
constexpr std::string_view kKey = "DevServerTestKey-0123456789abcde";

ServerRequest Login(const std::string& googleId) {
    return ServerRequest::FromFields({{"select", "login"},
                                      {"GoogleID", googleId},
                                      {"GoogleUserNickName", "DeviceLogin"},
                                      {"UserNickName", ""},
                                      {"UserIDLoginKey", std::nullopt},
                                      {"LoginKey", "-1"}});
}

std::vector<std::string> Fields(const Reply& reply) {
    // One record: the body without its final '&', split at '`'.
    const auto records = text::Split(reply.body(), '&');
    // The text after the final '&' is an empty second piece, so two pieces mean exactly one
    // record. EXPECT is used because ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(records.size(), 2u);
    EXPECT_EQ(records.back(), "");
    return text::Split(records.front(), '`');
}

TEST(DefaultGameTest, LoginAnswersOneRecordOf108Fields) {
    DefaultGame game;
    const Reply reply = game.Run(Login("device-1"));
    EXPECT_EQ(reply.result(), "1");
    const auto fields = Fields(reply);
    ASSERT_EQ(fields.size(), 108u);
    // Taken after the login, so it holds the user and key that the record must repeat.
    const DevPlayer player = game.player();
    EXPECT_EQ(fields[0], "");  // a new player has no nickname yet
    EXPECT_EQ(fields[1], player.userId);
    EXPECT_EQ(fields[2], "-1");
    EXPECT_EQ(fields[17], std::to_string(player.loginKey));
    EXPECT_EQ(fields[103], "-1");
    EXPECT_EQ(player.accountId, "device-1");
    // Issued keys are not negative, which keeps them apart from the -1 of a player who is not
    // signed in.
    EXPECT_GE(player.loginKey, 0);
}

TEST(DefaultGameTest, EveryLoginHandsOutANewKey) {
    DefaultGame game;
    game.Run(Login("device-1"));
    const int first = game.player().loginKey;
    game.Run(Login("device-1"));
    EXPECT_NE(game.player().loginKey, first);
}

TEST(DefaultGameTest, EmptyAccountIdIsRefused) {
    DefaultGame game;
    EXPECT_EQ(game.Run(Login("")).Text("login"), "login?0&");
    // A refused login must leave the player without a key.
    EXPECT_EQ(game.player().loginKey, -1);
}

TEST(DefaultGameTest, AnotherAccountStartsAFreshPlayer) {
    DefaultGame game;
    DevPlayer known = game.player();
    // Plants a player with a name so that keeping and replacing can be told apart: the same
    // identifier keeps "Known", and a different one brings back an empty nickname.
    known.accountId = "device-1";
    known.nickname = "Known";
    game.SetPlayer(known);
    game.Run(Login("device-1"));
    EXPECT_EQ(game.player().nickname, "Known");
    game.Run(Login("device-2"));
    EXPECT_EQ(game.player().nickname, "");
    EXPECT_EQ(game.player().accountId, "device-2");
}

TEST(DefaultGameTest, CommandsOutsideTheSessionAnswerKeyError) {
    DefaultGame game;
    // This handler would answer 1 to anyone, so a keyerror can come only from the session check in
    // front of it.
    game.Register("getfarminfo", [](DevPlayer&, const ServerRequest&) { return Reply::Answer("1"); });
    game.Run(Login("device-1"));
    const DevPlayer player = game.player();
    const std::string key = std::to_string(player.loginKey);
    // Both parts of the identity must match. A wrong, absent or null key is refused in the same
    // way as a wrong user, and the answer names keyerror in place of the command.
    const struct {
        const char* name;
        std::vector<ServerRequest::Field> identity;
        const char* expected;
    } cases[] = {
        {"signed in", {{"UserID", player.userId}, {"LoginKey", key}}, "getfarminfo?1&"},
        {"wrong key", {{"UserID", player.userId}, {"LoginKey", key + "0"}}, "keyerror?0&"},
        {"wrong user", {{"UserID", "someone"}, {"LoginKey", key}}, "keyerror?0&"},
        {"no key", {{"UserID", player.userId}}, "keyerror?0&"},
        {"null key", {{"UserID", player.userId}, {"LoginKey", std::nullopt}}, "keyerror?0&"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ServerRequest::Field> fields{{"select", "getfarminfo"}};
        // The select field stays first, and the case's identity fields follow it.
        fields.insert(fields.end(), c.identity.begin(), c.identity.end());
        EXPECT_EQ(game.Run(ServerRequest::FromFields(fields)).Text("getfarminfo"), c.expected);
    }
}

// The key sent here is the -1 that a player holds before login. Comparing keys alone would let it
// match, so the game must also refuse because nobody has signed in.
TEST(DefaultGameTest, BeforeAnyLoginEveryOtherCommandAnswersKeyError) {
    DefaultGame game;
    game.Register("getfarminfo", [](DevPlayer&, const ServerRequest&) { return Reply::Answer("1"); });
    const auto request = ServerRequest::FromFields({{"select", "getfarminfo"}, {"UserID", "1000001"}, {"LoginKey", "-1"}});
    EXPECT_EQ(game.Run(request).Text("getfarminfo"), "keyerror?0&");
}

TEST(DefaultGameTest, InstalledGameAnswersOverHttp) {
    DefaultGame game;  // outlives the server that calls it
    DevServer server{DevServerSettings{std::string(kKey)}};
    ASSERT_TRUE(server.Start());
    game.Install(server);
    EXPECT_TRUE(server.HasHandler("login"));

    // One IV serves both directions in this test, and the key is the one given to the server
    // above.
    const std::string iv(16, '\0');
    const std::string json =
        R"({"select":"login","GoogleID":"device-9","GoogleUserNickName":"","UserNickName":"","UserIDLoginKey":null,"LoginKey":"-1"})";
    platform::CurlHttpClient client;
    auto request =
        client.Post(server.url(), platform::HttpForm("data", *platform::Crypto::EncryptToBase64(json, kKey, iv)));
    // Polls until the exchange has finished; the assertion keeps an unfinished request's text from
    // being read.
    ASSERT_TRUE(platform::testing::PollUntilDone(client, *request));
    auto answer = platform::Crypto::DecryptFromBase64(request->text(), kKey, iv);
    ASSERT_TRUE(answer.has_value());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(answer->rfind("login?1&", 0), 0u);
    EXPECT_EQ(answer->back(), '&');
    // Shows that the request reached this game object through the server, beyond the answer
    // looking right.
    EXPECT_EQ(game.player().accountId, "device-9");
    server.Stop();
}

}  // namespace
}  // namespace devserver
