// The send guard's form for controls whose taps carry a state: the request in
// flight is never doubled, the newest other state goes after its answer, and
// a tap back to the state in flight drops the one kept.

#include "core/SendGuard.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "harness/ClientHarness.h"

namespace game {
namespace {

// Requests that stay "in flight" until the test answers them, in order.
struct FakeServer {
    std::vector<std::string> sent;  // the states, as each request was made
    std::size_t answered = 0;

    static engine::Task Request(FakeServer& server, std::size_t number) {
        std::function<bool()> answered = [&server, number] { return server.answered > number; };
        co_await engine::WaitUntil(std::move(answered));
    }
    SendGuard::MakeRequest Make(const std::shared_ptr<std::string>& state) {
        return [this, state] {
            sent.push_back(*state);
            return Request(*this, sent.size() - 1);
        };
    }
};

TEST(SendGuardTest, ANewerStateGoesAfterTheAnswerAndARepeatedOneNever) {
    harness::ClientHarness client;
    FakeServer server;
    SendGuard guard;
    auto state = std::make_shared<std::string>();
    const auto tap = [&](const std::string& value) {
        *state = value;
        client.StartTask(guard.SendNewest(value, server.Make(state)));
    };
    tap("on");
    tap("on");  // the same state: nothing more
    EXPECT_EQ(server.sent, std::vector<std::string>{"on"});
    tap("off");
    tap("on");  // back to the state in flight: the kept one is dropped
    EXPECT_FALSE(guard.hasQueued());
    tap("off");
    EXPECT_TRUE(guard.hasQueued());
    client.Step(2);
    EXPECT_EQ(server.sent.size(), 1u);  // nothing goes before the answer
    server.answered = 1;
    client.Step(2);
    EXPECT_EQ(server.sent, (std::vector<std::string>{"on", "off"}));
    EXPECT_TRUE(guard.busy());
    tap("off");  // repeats the state now in flight
    server.answered = 2;
    client.Step(2);
    EXPECT_EQ(server.sent.size(), 2u);
    EXPECT_FALSE(guard.busy());
    EXPECT_FALSE(guard.hasQueued());
    // The kept request reads the state of its own moment, not of its tap.
    tap("a");
    tap("b");
    *state = "c";
    server.answered = 3;
    client.Step(2);
    EXPECT_EQ(server.sent.back(), "c");
}

}  // namespace
}  // namespace game
