// The send guard's forms for controls whose taps carry a state (the request
// in flight is never doubled, the newest other state goes after its answer,
// and a tap back to the state in flight drops the one kept) and for controls
// each of whose taps is sent in turn; and the intents it builds.

#include "core/SendGuard.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Main.h"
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
        client.StartTask(guard.SendNewest("setcharlock|7", value, server.Make(state)));
    };
    tap("on");
    tap("on");  // the same state: nothing more
    EXPECT_EQ(server.sent, std::vector<std::string>{"on"});
    tap("off");
    tap("on");  // back to the state in flight: the kept one is dropped
    EXPECT_FALSE(guard.hasQueued("setcharlock|7"));
    tap("off");
    EXPECT_TRUE(guard.hasQueued("setcharlock|7"));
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
    EXPECT_FALSE(guard.hasQueued("setcharlock|7"));
    // The kept request reads the state of its own moment, not of its tap.
    tap("a");
    tap("b");
    *state = "c";
    server.answered = 3;
    client.Step(2);
    EXPECT_EQ(server.sent.back(), "c");
}

TEST(SendGuardTest, AStoppedChainTakesItsKeptRequestWithIt) {
    harness::ClientHarness client;
    FakeServer server;
    SendGuard guard;
    auto state = std::make_shared<std::string>("on");
    {
        // The chain is stopped before it runs (its window went away).
        engine::Task stopped = guard.SendNewest("setcharlock|7", "on", server.Make(state));
        client.StartTask(guard.SendNewest("setcharlock|7", "off", server.Make(state)));
        EXPECT_TRUE(guard.hasQueued("setcharlock|7"));
    }
    EXPECT_FALSE(guard.busy());
    EXPECT_FALSE(guard.hasQueued("setcharlock|7"));
    *state = "again";
    client.StartTask(guard.SendNewest("setcharlock|7", "again", server.Make(state)));
    server.answered = 1;
    client.Step(2);
    EXPECT_EQ(server.sent, std::vector<std::string>{"again"}) << "the stopped chain's kept state is not sent";
    EXPECT_FALSE(guard.busy());
}

TEST(SendGuardTest, AnIntentUnderWayHoldsOnlyItself) {
    SendGuard guard;
    SendGuard::Hold first = guard.TryHold(SendGuard::Intent("addfriend", "pal"));
    ASSERT_TRUE(first);
    EXPECT_FALSE(guard.TryHold(SendGuard::Intent("addfriend", "pal"))) << "a double tap";
    SendGuard::Hold other = guard.TryHold(SendGuard::Intent("addfriend", "bob"));
    EXPECT_TRUE(other) << "another player is another intent";
    EXPECT_TRUE(guard.TryHold(SendGuard::Intent("removefriend", "pal"))) << "another command is another intent";
    EXPECT_TRUE(guard.busy(SendGuard::Intent("addfriend", "pal")));
    first.Release();
    EXPECT_FALSE(guard.busy(SendGuard::Intent("addfriend", "pal")));
    EXPECT_TRUE(guard.busy());
    EXPECT_TRUE(guard.TryHold(SendGuard::Intent("addfriend", "pal")));
    // Targets are kept apart: "a|bc" is not "ab|c".
    EXPECT_NE(SendGuard::Intent("x", "a", 12), SendGuard::Intent("x", "a1", 2));
}

// Target lists that joined with a bare '|' read alike.
struct TargetLists {
    const char* what;
    std::string one;
    std::string other;
};

TEST(SendGuardTest, TargetListsHoldingTheSeparatorGiveApartIntents) {
    const TargetLists cases[] = {
        {"the separator moved between two texts", SendGuard::Intent("x", "a|b", "c"), SendGuard::Intent("x", "a", "b|c")},
        {"one text or two", SendGuard::Intent("x", "a|b"), SendGuard::Intent("x", "a", "b")},
        {"a text ending or starting with it", SendGuard::Intent("x", "a|", "b"), SendGuard::Intent("x", "a", "|b")},
        {"two empty texts or the separator", SendGuard::Intent("x", "", ""), SendGuard::Intent("x", "|")},
        {"a number after a text or inside it", SendGuard::Intent("x", "a", 1), SendGuard::Intent("x", "a|1")},
        {"the escape character before a separator", SendGuard::Intent("x", "a\\", "b"), SendGuard::Intent("x", "a|b")},
        {"the escape character alone", SendGuard::Intent("x", "\\|"), SendGuard::Intent("x", "\\", "")},
        {"a mail's text and its recipient", SendGuard::Intent("sendmail", "pal", "hi|3", 0),
         SendGuard::Intent("sendmail", "pal|hi", "3", 0)},
    };
    for (const TargetLists& lists : cases) {
        SCOPED_TRACE(lists.what);
        EXPECT_NE(lists.one, lists.other);
        // The command is still the text before the first separator.
        EXPECT_EQ(lists.one.substr(0, lists.one.find('|')), lists.other.substr(0, lists.other.find('|')));
        SendGuard guard;
        SendGuard::Hold typed = guard.TryHold(lists.one);
        ASSERT_TRUE(typed);
        EXPECT_TRUE(guard.TryHold(lists.other)) << "a typed separator blocks another target";
    }
}

TEST(SendGuardTest, EveryTapOfSendEachIsSentInTurnUnderTheIntentTakenOnce) {
    harness::ClientHarness client;
    FakeServer server;
    SendGuard guard;
    std::vector<std::string> told;
    IntentEvents::Subscription watch = Main::m_IntentEvents.Subscribe([&told](const std::string& intent) { told.push_back(intent); });
    const auto tap = [&](const std::string& line) {
        client.StartTask(guard.SendEach("addnormalchat", server.Make(std::make_shared<std::string>(line))));
    };
    tap("ok");
    tap("ok");  // an equal line of its own
    tap("bye");
    EXPECT_EQ(server.sent, std::vector<std::string>{"ok"});
    EXPECT_TRUE(guard.hasQueued("addnormalchat"));
    EXPECT_EQ(told, std::vector<std::string>{"addnormalchat"}) << "the intent is taken once for the chain";
    for (std::size_t answered = 1; answered <= 3; ++answered) {
        server.answered = answered;
        client.Step(2);
    }
    EXPECT_EQ(server.sent, (std::vector<std::string>{"ok", "ok", "bye"}));
    EXPECT_FALSE(guard.busy());
    tap("again");
    EXPECT_EQ(told.size(), 2u) << "a free intent is taken anew";
    server.answered = 4;
    client.Step(2);
    watch.Unsubscribe();
    tap("after");
    EXPECT_EQ(told.size(), 2u) << "an ended subscription is told nothing";
}

TEST(SendGuardTest, NewestStatesOfTwoIntentsChainApart) {
    harness::ClientHarness client;
    FakeServer server;
    SendGuard guard;
    auto lockA = std::make_shared<std::string>("on");
    auto lockB = std::make_shared<std::string>("on");
    client.StartTask(guard.SendNewest("setcharlock|1", "on", server.Make(lockA)));
    client.StartTask(guard.SendNewest("setcharlock|2", "on", server.Make(lockB)));
    EXPECT_EQ(server.sent, (std::vector<std::string>{"on", "on"})) << "another hero's lock is sent at once";
    *lockA = "off";
    client.StartTask(guard.SendNewest("setcharlock|1", "off", server.Make(lockA)));
    EXPECT_TRUE(guard.hasQueued("setcharlock|1"));
    EXPECT_FALSE(guard.hasQueued("setcharlock|2"));
    server.answered = 2;
    client.Step(2);
    EXPECT_EQ(server.sent, (std::vector<std::string>{"on", "on", "off"}));
}

}  // namespace
}  // namespace game
