/*
 * Tests the development server over real HTTP on the local machine. A request is JSON, encrypted
 * and Base64-coded into the form field "data"; the server decrypts and logs it, lets a handler or
 * the fallback build a reply, and returns that reply encrypted. Faults can replace, damage, delay
 * or drop the answer, for one request, for a command or from the handler itself. The fixture
 * starts a server with a login handler, and its helpers post a request and wait for it to finish.
 */
#include "server/DevServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/CurlHttpClient.h"
#include "platform/Crypto.h"
#include "platform/HttpPolling.h"

namespace devserver {
namespace {

using namespace std::chrono_literals;
using platform::Crypto;
using platform::HttpErrorKind;
using platform::HttpForm;
using platform::HttpRequestPtr;

constexpr std::string_view kKey = "DevServerTestKey-0123456789abcde";
const std::string kZeroIv(16, '\0');

// Logged requests are compared with this text exactly, so key order, the null and the quoted -1
// all matter.
constexpr std::string_view kLoginJson =
    R"({"select":"login","GoogleID":"device-1","GoogleUserNickName":"DeviceLogin","UserNickName":"",)"
    R"("UserIDLoginKey":null,"LoginKey":"-1"})";

// The client side of the exchange, written here with the crypto primitives
// directly so that it does not share the server's cipher code.
std::string EncryptRequest(std::string_view json) { return *Crypto::EncryptToBase64(json, kKey, kZeroIv); }

// Yields nullopt when the body is not an answer encrypted with kKey.
std::optional<std::string> DecryptAnswer(const platform::HttpRequest& request) {
    return Crypto::DecryptFromBase64(request.text(), kKey, kZeroIv);
}

// The command is pasted in without escaping, so it must not contain quotes or backslashes.
std::string RequestJson(const std::string& command) { return R"({"select":")" + command + R"(","UserID":"7"})"; }

class DevServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp skips the test body, so no test goes on without a running
        // server.
        ASSERT_TRUE(server.Start()) << server.startError();
        server.Handle("login", [](const ServerRequest&) { return Reply::Records("1", {{"a", "b"}, {"c"}}); });
    }

    HttpRequestPtr PostForm(const HttpForm& form) {
        auto request = client.Post(server.url(), form);
        // A non-fatal check, because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(platform::testing::PollUntilDone(client, *request));
        return request;
    }
    HttpRequestPtr PostJson(std::string_view json) { return PostForm(HttpForm("data", EncryptRequest(json))); }
    // Returns nullopt for a failed request as well as for an undecryptable answer. A comparison
    // with the expected text then fails in both cases without a separate check.
    std::optional<std::string> Exchange(std::string_view json) {
        auto request = PostJson(json);
        if (!request->succeeded()) return std::nullopt;
        return DecryptAnswer(*request);
    }

    DevServer server{DevServerSettings{std::string(kKey)}};
    // Declared after the server, so it is destroyed first and its connections are gone before the
    // server is.
    platform::CurlHttpClient client;
};

TEST_F(DevServerTest, StartsOnAPortThatTheSystemPicked) {
    EXPECT_TRUE(server.running());
    EXPECT_GT(server.port(), 0);
    EXPECT_EQ(server.url(), "http://127.0.0.1:" + std::to_string(server.port()) + "/");
}

TEST_F(DevServerTest, RefusesToStartWithAKeyOfTheWrongLength) {
    // Keys of 0, 31 and 33 characters surround the required 32. Each refusal must leave a message
    // and a server that is not running.
    for (std::string key : {std::string(), std::string(kKey.substr(1)), std::string(kKey) + "x"}) {
        DevServer wrong{DevServerSettings{key}};
        EXPECT_FALSE(wrong.Start());
        EXPECT_NE(wrong.startError(), "");
        EXPECT_FALSE(wrong.running());
    }
}

TEST_F(DevServerTest, DecryptsParsesLogsInOrderAndAnswersEncrypted) {
    auto answer = Exchange(kLoginJson);
    ASSERT_TRUE(answer.has_value());
    // Fields within a record are joined by '`' and every record is closed by '&', so {a, b} and
    // {c} become a`b&c&.
    EXPECT_EQ(*answer, "login?1&a`b&c&");

    ASSERT_EQ(server.RequestCount(), 1u);
    const ServerRequest logged = *server.LastRequest();
    EXPECT_TRUE(logged.ok());
    EXPECT_EQ(logged.command(), "login");
    EXPECT_EQ(logged.keys(), (std::vector<std::string>{"select", "GoogleID", "GoogleUserNickName", "UserNickName",
                                                       "UserIDLoginKey", "LoginKey"}));
    EXPECT_EQ(logged.Get("GoogleID"), "device-1");
    EXPECT_EQ(logged.Get("UserNickName"), "");
    // Null and empty stay distinct: Get gives nullopt for the null field and an empty string for
    // UserNickName.
    EXPECT_TRUE(logged.IsNull("UserIDLoginKey"));
    EXPECT_EQ(logged.Get("UserIDLoginKey"), std::nullopt);
    EXPECT_EQ(logged.Get("LoginKey"), "-1");
    EXPECT_EQ(logged.json(), kLoginJson);
}

TEST_F(DevServerTest, EscapedTextArrivesDecoded) {
    // "\uD55C\uAE00" is the nickname 한글 as the client's writer escapes it.
    auto answer = Exchange(R"({"select":"login","UserNickName":"\uD55C\uAE00 \"q\" \\ \/","LoginKey":"-1"})");
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(server.LastRequest()->Get("UserNickName"), "한글 \"q\" \\ /");
}

TEST_F(DevServerTest, CommandsWithoutAHandlerGoToTheFallback) {
    // With no fallback set, an unknown command still gets a well-formed answer with result 0 and
    // no body.
    EXPECT_EQ(Exchange(RequestJson("getmaillist")), "getmaillist?0&");
    server.SetFallback([](const ServerRequest& request) { return Reply::Answer("1", request.Value("UserID") + "&"); });
    EXPECT_EQ(Exchange(RequestJson("getmaillist")), "getmaillist?1&7&");
    // The fallback answers the command without being registered as its handler.
    EXPECT_FALSE(server.HasHandler("getmaillist"));
    // Once its handler is removed, even login is passed to the fallback, which echoes the UserID
    // 7.
    server.RemoveHandler("login");
    EXPECT_EQ(Exchange(RequestJson("login")), "login?1&7&");
}

TEST_F(DevServerTest, ServerOnlyAnswersReplaceTheCommand) {
    // These replies begin with error, banuser or keyerror where the command's name would stand,
    // although the request asked for buygold.
    const struct {
        Reply reply;
        const char* expected;
    } cases[] = {
        {Reply::ServerError("server says no"), "error?0&server says no"},
        {Reply::BanUser(), "banuser?0&"},
        {Reply::BanUser("until tomorrow"), "banuser?0&until tomorrow"},
        {Reply::KeyError(), "keyerror?0&"},
    };
    for (const auto& c : cases) {
        // The handler keeps its own copy of the reply, and registering it again replaces the one
        // from the previous case.
        server.Handle("buygold", [reply = c.reply](const ServerRequest&) { return reply; });
        EXPECT_EQ(Exchange(RequestJson("buygold")), c.expected);
    }
}

TEST_F(DevServerTest, EachFaultKindBehavesAsConfigured) {
    const std::string normal = "login?1&a`b&c&";
    // Names how far the answer gets at the client: no usable response, text that is not Base64,
    // Base64 that does not give the normal answer, an encrypted text that can be read, or an
    // unencrypted one.
    enum class Expect { HttpError, NotBase64, NotTheAnswer, Decrypts, Plain };
    // The bad header loses its question mark, so login?1& arrives as login1&. Raw answers are
    // encrypted exactly as given, even when malformed, while plain text skips encryption and uses
    // the normal answer if none is given.
    const struct {
        const char* name;
        Fault fault;
        Expect expect;
        HttpErrorKind kind;
        std::string text;
    } cases[] = {
        {"status 500", Fault::Status(500), Expect::HttpError, HttpErrorKind::Status, ""},
        {"status 404", Fault::Status(404), Expect::HttpError, HttpErrorKind::Status, ""},
        {"dropped connection", Fault::DropConnection(), Expect::HttpError, HttpErrorKind::Failed, ""},
        {"dropped before any byte", Fault::DropBeforeAnswer(), Expect::HttpError, HttpErrorKind::Failed, ""},
        {"not Base64", Fault::NotBase64(), Expect::NotBase64, HttpErrorKind::None, ""},
        {"wrong key", Fault::WrongKey(), Expect::NotTheAnswer, HttpErrorKind::None, ""},
        {"bad header", Fault::BadHeader(), Expect::Decrypts, HttpErrorKind::None, "login1&a`b&c&"},
        {"raw, two question marks", Fault::RawAnswer("login?1?2&x&"), Expect::Decrypts, HttpErrorKind::None,
         "login?1?2&x&"},
        {"raw, no ampersand", Fault::RawAnswer("login?1"), Expect::Decrypts, HttpErrorKind::None, "login?1"},
        {"plain text", Fault::PlainText(), Expect::Plain, HttpErrorKind::None, normal},
        {"given plain text", Fault::PlainText("hello"), Expect::Plain, HttpErrorKind::None, "hello"},
        {"short delay", Fault::Delay(20ms), Expect::Decrypts, HttpErrorKind::None, normal},
        {"delayed bad header", Fault::BadHeader().After(20ms), Expect::Decrypts, HttpErrorKind::None,
         "login1&a`b&c&"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.InjectFault(c.fault);
        auto request = PostJson(kLoginJson);
        // A failed request also counts as done, so this holds for the dropped connections too.
        ASSERT_TRUE(request->IsDone());
        EXPECT_EQ(request->errorKind(), c.kind);
        switch (c.expect) {
        case Expect::HttpError:
            EXPECT_EQ(request->text(), "");
            break;
        case Expect::NotBase64:
            // There must be a body, so that the decoding failure comes from its content and not
            // from its absence.
            EXPECT_NE(request->text(), "");
            EXPECT_FALSE(Crypto::Base64Decode(request->text()).has_value());
            break;
        case Expect::NotTheAnswer:
            EXPECT_TRUE(Crypto::Base64Decode(request->text()).has_value());
            // Decrypting with the wrong key may fail or may yield other text. Comparing optionals
            // accepts both and rejects only the real answer.
            EXPECT_NE(DecryptAnswer(*request), std::optional<std::string>(normal));
            break;
        case Expect::Decrypts:
            EXPECT_EQ(DecryptAnswer(*request), c.text);
            break;
        case Expect::Plain:
            EXPECT_EQ(request->text(), c.text);
            break;
        }
        // A queued fault is spent on one request: the next one is normal again.
        EXPECT_EQ(Exchange(kLoginJson), normal);
    }
}

// A connection the server keeps open and then closes before a single byte of
// the next answer: the client must not post that request again by itself,
// since the server may already have applied it.
TEST(DevServerKeepAliveTest, ARequestDroppedBeforeAnyByteGoesOutOnceAndFails) {
    DevServerSettings settings{std::string(kKey)};
    // The connection has to stay open, because libcurl can resend by itself when a reused
    // connection closes before any byte arrives. A new connection would not exercise that case.
    settings.keepAlive = true;
    DevServer server(settings);
    ASSERT_TRUE(server.Start()) << server.startError();
    server.Handle("login", [](const ServerRequest&) { return Reply::Answer("1", "a&"); });
    platform::CurlHttpClient client;

    auto first = client.Post(server.url(), HttpForm("data", EncryptRequest(kLoginJson)));
    ASSERT_TRUE(platform::testing::PollUntilDone(client, *first));
    // This exchange must succeed, as it leaves behind the open connection that the second request
    // can reuse.
    ASSERT_TRUE(first->succeeded()) << first->error();

    server.InjectFault(Fault::DropBeforeAnswer());
    auto second = client.Post(server.url(), HttpForm("data", EncryptRequest(kLoginJson)));
    ASSERT_TRUE(platform::testing::PollUntilDone(client, *second));
    EXPECT_FALSE(second->succeeded());
    EXPECT_EQ(second->errorKind(), HttpErrorKind::Failed);
    EXPECT_EQ(second->text(), "");
    // Anything posted again would arrive within this wait.
    EXPECT_FALSE(server.WaitForRequestCount(3, 300ms));
    EXPECT_EQ(server.RequestCount(), 2u);
}

TEST_F(DevServerTest, StatusFaultCarriesTheConfiguredStatus) {
    server.InjectFault(Fault::Status(503));
    auto request = PostJson(kLoginJson);
    EXPECT_EQ(request->status(), 503);
    EXPECT_EQ(request->text(), "");
}

TEST_F(DevServerTest, DelayOutlastingTheClientTimeoutTimesOut) {
    platform::HttpClientSettings settings;
    settings.totalTimeoutMs = 200;
    // A separate client with a 200 ms limit meets a 30 s delay, so the client gives up long before
    // the server would answer. The result is Timeout, where a dropped connection gives Failed.
    platform::CurlHttpClient impatient(settings);
    server.InjectFault(Fault::Delay(30s));
    auto request = impatient.Post(server.url(), HttpForm("data", EncryptRequest(kLoginJson)));
    ASSERT_TRUE(platform::testing::PollUntilDone(impatient, *request));
    EXPECT_EQ(request->errorKind(), HttpErrorKind::Timeout);
    EXPECT_EQ(request->text(), "");
}

TEST_F(DevServerTest, StopEndsADelayedAnswer) {
    server.InjectFault(Fault::Delay(120s));
    auto request = client.Post(server.url(), HttpForm("data", EncryptRequest(kLoginJson)));
    // The client needs polling to move its request along, so sending and waiting take turns here.
    // The loop ends once the request is logged, and 10000 rounds of 1 ms limit the wait to roughly
    // ten seconds.
    for (int i = 0; i < 10000 && server.RequestCount() == 0; ++i) {
        client.Poll();
        server.WaitForRequestCount(1, 1ms);
    }
    ASSERT_EQ(server.RequestCount(), 1u);
    // The request is logged but its answer is still held back for 120 s. Stop has to break off
    // that delay, and the client then sees a failed request with no text.
    server.Stop();
    EXPECT_FALSE(server.running());
    ASSERT_TRUE(platform::testing::PollUntilDone(client, *request));
    EXPECT_FALSE(request->succeeded());
    EXPECT_EQ(request->text(), "");
}

TEST_F(DevServerTest, FaultScopesAndPrecedence) {
    server.Handle("other", [](const ServerRequest&) { return Reply::Answer("1"); });
    // A command fault is tied to one name and stays in force, so login is damaged twice in a row
    // while "other" is untouched.
    server.SetCommandFault("login", Fault::BadHeader());
    EXPECT_EQ(Exchange(kLoginJson), "login1&a`b&c&");
    EXPECT_EQ(Exchange(kLoginJson), "login1&a`b&c&");  // lasts until cleared
    EXPECT_EQ(Exchange(RequestJson("other")), "other?1&");

    server.InjectFault(Fault::RawAnswer("queued"));
    EXPECT_EQ(Exchange(kLoginJson), "queued");  // a queued fault wins over the command's
    EXPECT_EQ(Exchange(kLoginJson), "login1&a`b&c&");

    server.Handle("login", [](const ServerRequest&) { return Reply::Failure(Fault::RawAnswer("from handler")); });
    // Three faults now compete for the same login: the handler's, this queued one and the
    // command's from above.
    server.InjectFault(Fault::RawAnswer("queued"));
    EXPECT_EQ(Exchange(kLoginJson), "from handler");  // the handler's own fault wins over both
    EXPECT_EQ(Exchange(RequestJson("other")), "other?1&");  // and the queued one was spent on that request

    // Drops the command fault as well; without this the restored handler's answer would still
    // arrive as login1&x&.
    server.ClearFaults();
    server.Handle("login", [](const ServerRequest&) { return Reply::Answer("1", "x&"); });
    EXPECT_EQ(Exchange(kLoginJson), "login?1&x&");
}

TEST_F(DevServerTest, HandlerFaultAppliesToItsOwnAnswer) {
    // With attaches the fault to this reply, so its own result and body are kept and only the
    // question mark is lost.
    server.Handle("login", [](const ServerRequest&) { return Reply::Answer("2", "z&").With(Fault::BadHeader()); });
    EXPECT_EQ(Exchange(kLoginJson), "login2&z&");
    server.Handle("login", [](const ServerRequest&) { return Reply::Failure(Fault::PlainText()); });
    // Read straight from the request, since the answer is not encrypted and Exchange would return
    // nullopt. A Failure reply carries result 0, which gives login?0&.
    EXPECT_EQ(PostJson(kLoginJson)->text(), "login?0&");
}

TEST_F(DevServerTest, UnreadableRequestsAreRefusedAndLogged) {
    // Each case breaks one step of reading: the form field, Base64, decryption, JSON, or the rules
    // for its contents. Values must be strings or null, so a bare -1 is refused where "-1" is
    // accepted, and a repeated key is refused instead of one value being chosen. The other key
    // also has 32 characters, so its length is not what fails.
    const struct {
        const char* name;
        HttpForm form;
    } cases[] = {
        {"no data field", HttpForm("other", EncryptRequest(kLoginJson))},
        {"not Base64", HttpForm("data", "not base64!")},
        {"wrong key", HttpForm("data", *Crypto::EncryptToBase64(kLoginJson, "Another-Key-0123456789abcdefghij", kZeroIv))},
        {"not JSON", HttpForm("data", EncryptRequest("select=login"))},
        {"not an object", HttpForm("data", EncryptRequest(R"(["select","login"])"))},
        {"number value", HttpForm("data", EncryptRequest(R"({"select":"login","LoginKey":-1})"))},
        {"repeated key", HttpForm("data", EncryptRequest(R"({"select":"login","LoginKey":"1","LoginKey":"2"})"))},
        {"no select", HttpForm("data", EncryptRequest(R"({"UserID":"7"})"))},
        {"null select", HttpForm("data", EncryptRequest(R"({"select":null})"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the log so that the count of 1 below belongs to this case alone.
        server.ClearRequests();
        auto request = PostForm(c.form);
        EXPECT_EQ(request->errorKind(), HttpErrorKind::Status);
        EXPECT_EQ(request->status(), 400);
        EXPECT_EQ(request->text(), "");
        ASSERT_EQ(server.RequestCount(), 1u);
        EXPECT_FALSE(server.LastRequest()->ok());
        EXPECT_NE(server.LastRequest()->problem(), "");
        // No field is kept from a refused request, not even the readable UserID of the case
        // without select.
        EXPECT_TRUE(server.LastRequest()->fields().empty());
    }
}

TEST_F(DevServerTest, ConcurrentRequestsAreAllAnsweredAndLogged) {
    // Both are atomic because handlers run outside the test's own thread.
    std::atomic<int> inHandler{0};
    std::atomic<bool> overlapped{false};
    server.Handle("count", [&](const ServerRequest& request) {
        // fetch_add returns the value before the addition, so anything but 0 means another handler
        // call is still in progress.
        if (inHandler.fetch_add(1) != 0) overlapped = true;
        // Holds the handler open for a moment, which gives overlapping calls a real chance to be
        // noticed.
        std::this_thread::sleep_for(2ms);
        inHandler.fetch_sub(1);
        return Reply::Answer("1", request.Value("UserID") + "&");
    });
    std::vector<HttpRequestPtr> requests;
    // All eight are posted before any is waited for, so they are under way together.
    for (int i = 0; i < 8; ++i) {
        const std::string json = R"({"select":"count","UserID":")" + std::to_string(i) + R"("})";
        requests.push_back(client.Post(server.url(), HttpForm("data", EncryptRequest(json))));
    }
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(platform::testing::PollUntilDone(client, *requests[i]));
        // Each request carries its own number as UserID and the handler echoes it, so an answer
        // delivered to the wrong request would show.
        EXPECT_EQ(DecryptAnswer(*requests[i]), "count?1&" + std::to_string(i) + "&");
    }
    EXPECT_EQ(server.RequestsFor("count").size(), 8u);
    EXPECT_FALSE(overlapped);  // handlers run one at a time
}

}  // namespace
}  // namespace devserver
