/*
 * Runs CurlHttpClient against a real HTTP server on the loopback interface. A test posts a form,
 * gets back a shared request object, and polls the client until that object is done; the result is
 * then read from the request. The server's paths provoke the different outcomes, such as an echo,
 * an error status or an answer that is held back. Post only starts the work: completion comes from
 * Poll, from CancelAll, from the client's destructor, or from the runtime's steps while the client
 * is attached.
 */
#include "platform/CurlHttpClient.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "platform/HttpPolling.h"

namespace platform {
namespace {

using testing::PollUntilDone;

// A small HTTP server on a loopback port picked by the system.
class LoopbackServer {
public:
    // Sets up the paths, then binds, then listens on a thread of its own. Binding happens before
    // the thread starts, so the port is known when Url is first called, and the final wait means
    // that a test can post as soon as the constructor returns.
    LoopbackServer() {
        m_server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.get_param_value("data"), "text/plain");
        });
        // Returns the body undecoded, so a test can see the encoding itself, where /echo gives
        // back the decoded value of one field.
        m_server.Post("/fields", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.body, "text/plain");
        });
        // The request as it arrived, without the connection's own addresses.
        m_server.Post("/request", [](const httplib::Request& request, httplib::Response& response) {
            std::string seen = request.method + " " + request.path + " " + request.version + "\n";
            for (const auto& [name, value] : request.headers)
                if (name.rfind("REMOTE_", 0) != 0 && name.rfind("LOCAL_", 0) != 0) seen += name + ": " + value + "\n";
            response.set_content(seen + request.body, "text/plain");
        });
        m_server.Post("/fail", [](const httplib::Request&, httplib::Response& response) {
            response.status = 500;
            response.set_content("boom", "text/plain");
        });
        m_server.Post("/hold", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(m_mutex);
            // Holds the answer until the destructor sets m_release. The lock is given up while
            // waiting, so several requests can be held at once, and the 20 seconds bound the wait
            // if no release comes.
            m_released.wait_for(lock, std::chrono::seconds(20), [this] { return m_release; });
            response.set_content("late", "text/plain");
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~LoopbackServer() {
        {
            // The release has to come before stop and join. Otherwise the join would wait for a
            // held handler to run out its 20 seconds.
            std::lock_guard lock(m_mutex);
            m_release = true;
        }
        m_released.notify_all();
        m_server.stop();
        m_thread.join();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

private:
    httplib::Server m_server;
    // Has to be joined before it is destroyed, since destroying a running std::thread ends the
    // program. The join in the destructor body also comes before the mutex and the condition
    // variable below go away.
    std::thread m_thread;
    int m_port = 0;
    std::mutex m_mutex;
    std::condition_variable m_released;
    // Read and written under m_mutex only, because the handlers run on the server's threads and
    // the destructor on the test's thread.
    bool m_release = false;
};

// A loopback port that nobody listens on: bound for a moment, never listened on.
int ClosedPort() {
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port. getsockname then reads the choice back in network
    // byte order, hence the ntohs at the end.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return ntohs(address.sin_port);
}

class HttpClientTest : public ::testing::Test {
protected:
    // Each test gets its own server. As a member of the fixture it outlives the clients, which are
    // local to the test bodies.
    LoopbackServer server;
};

TEST_F(HttpClientTest, PostDeliversTheAnswerOnALaterPoll) {
    CurlHttpClient client;
    // These characters have a meaning in form data: unescaped, '+' would arrive as a space and '&'
    // would end the field.
    const std::string value = "a+b/c==&x y";
    auto request = client.Post(server.Url("/echo"), HttpForm("data", value));
    // Nothing can complete between Post and the first Poll, so this check doesn't depend on how
    // fast the server answers.
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(client.PendingCount(), 1u);

    ASSERT_TRUE(PollUntilDone(client, *request));
    EXPECT_TRUE(request->succeeded());
    EXPECT_EQ(request->status(), 200);
    EXPECT_EQ(request->text(), value);
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->errorKind(), HttpErrorKind::None);
    EXPECT_EQ(client.PendingCount(), 0u);
}

TEST_F(HttpClientTest, FormArrivesUrlEncodedInFieldOrder) {
    CurlHttpClient client;
    HttpForm form;
    form.AddField("data", "Zm9v+/=");
    form.AddField("second", "a b&c");
    auto request = client.Post(server.Url("/fields"), form);
    ASSERT_TRUE(PollUntilDone(client, *request));
    EXPECT_EQ(request->text(), form.Encode());
}

TEST_F(HttpClientTest, FailuresCompleteWithAnErrorAndAnEmptyText) {
    HttpClientSettings shortLimits;
    shortLimits.connectTimeoutMs = 2000;
    // Long enough for the quick paths on loopback, and far below the 20 seconds for which /hold
    // may keep its answer.
    shortLimits.totalTimeoutMs = 300;
    // The "boom" of /fail has 4 bytes and stays within this limit, so that case reports its status
    // and not its size.
    shortLimits.maxResponseBytes = 8;
    CurlHttpClient client(shortLimits);
    const struct {
        const char* name;
        std::string url;
        std::string data;
        HttpErrorKind kind;
        // Zero means that no status line arrived. The answer that is too large still shows 200,
        // because its status came in before the body went over the limit.
        long status;
    } cases[] = {
        {"server error", server.Url("/fail"), "x", HttpErrorKind::Status, 500},
        {"refused", "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/", "x", HttpErrorKind::Refused, 0},
        {"timed out", server.Url("/hold"), "x", HttpErrorKind::Timeout, 0},
        {"too large", server.Url("/echo"), "more than eight bytes", HttpErrorKind::TooLarge, 200},
        {"not an address", "not a url", "x", HttpErrorKind::Failed, 0},
        {"other protocol", "file:///etc/hostname", "x", HttpErrorKind::Failed, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = client.Post(c.url, HttpForm("data", c.data));
        EXPECT_FALSE(request->IsDone());
        ASSERT_TRUE(PollUntilDone(client, *request));
        EXPECT_FALSE(request->succeeded());
        EXPECT_EQ(request->errorKind(), c.kind);
        EXPECT_EQ(request->status(), c.status);
        // The body of a failed request is withheld: /fail does send "boom", and a partial body
        // over the limit isn't handed out either.
        EXPECT_EQ(request->text(), "");
        EXPECT_NE(request->error(), "");
    }
}

// The client keeps the handles of finished transfers for later requests: a
// request after any kind of failure goes out, and is answered, as the first
// request of a new client.
TEST_F(HttpClientTest, ARequestAfterAFailureGoesOutAsFromANewClient) {
    HttpClientSettings shortLimits;
    shortLimits.connectTimeoutMs = 2000;
    shortLimits.totalTimeoutMs = 300;
    // Has to be large enough for the answer of /request, which repeats the headers and the form,
    // and smaller than the 2000 bytes used to go over it.
    shortLimits.maxResponseBytes = 1024;
    HttpForm form;
    form.AddField("data", "Zm9v+/=");
    form.AddField("second", "a b&c");
    // Gives a failure back as text instead of asserting, so the comparison further down prints
    // what went wrong.
    const auto sent = [&](CurlHttpClient& client) -> std::string {
        auto request = client.Post(server.Url("/request"), form);
        if (!PollUntilDone(client, *request)) return "not done";
        if (!request->succeeded()) return "failed: " + request->error();
        return request->text();
    };
    CurlHttpClient fresh(shortLimits);
    const std::string alone = sent(fresh);
    // Makes sure that the reference is a real answer. If the fresh client had failed too, two
    // equal failure texts would otherwise count as a match.
    ASSERT_NE(alone.find(form.Encode()), std::string::npos) << alone;

    const auto cancelled = [](CurlHttpClient& client, const HttpRequestPtr& request) {
        // One Poll gives the transfer a chance to start, so the cancellation meets a request that
        // has been handed over for sending. The return value shows whether CancelAll alone
        // completed it.
        client.Poll();
        client.CancelAll();
        return request->IsDone();
    };
    const auto polled = [](CurlHttpClient& client, const HttpRequestPtr& request) {
        return PollUntilDone(client, *request);
    };
    const struct {
        const char* name;
        std::string url;
        std::string data;
        // Brings the failed request to its end and returns whether it is done: most cases poll for
        // it, and the last one cancels.
        std::function<bool(CurlHttpClient&, const HttpRequestPtr&)> end;
    } failures[] = {
        {"server error", server.Url("/fail"), "x", polled},
        {"refused", "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/", "x", polled},
        {"timed out", server.Url("/hold"), "x", polled},
        {"too large", server.Url("/echo"), std::string(2000, 'x'), polled},
        {"not an address", "not a url", "x", polled},
        {"other protocol", "file:///etc/hostname", "x", polled},
        {"cancelled", server.Url("/hold"), "x", cancelled},
    };
    CurlHttpClient client(shortLimits);
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name);
        auto failed = client.Post(failure.url, HttpForm("data", failure.data));
        ASSERT_TRUE(failure.end(client, failed));
        EXPECT_FALSE(failed->succeeded());
        // The answer lists method, path, version, headers and body as the server saw them, so a
        // setting left over from the failed transfer would show up here. The client is shared by
        // all cases, so it also carries what earlier rounds left.
        EXPECT_EQ(sent(client), alone);
    }
}

TEST_F(HttpClientTest, PollDoesNotWaitForASlowAnswer) {
    HttpClientSettings settings;
    // The limit covers both requests: the quick one must finish within it, and the slow one is
    // ended by it. The server releases /hold only in its destructor, so nothing else can complete
    // the slow request in this test.
    settings.totalTimeoutMs = 200;
    CurlHttpClient client(settings);
    auto slow = client.Post(server.Url("/hold"), HttpForm("data", "x"));
    auto quick = client.Post(server.Url("/echo"), HttpForm("data", "quick"));
    client.Poll();
    EXPECT_FALSE(slow->IsDone());

    ASSERT_TRUE(PollUntilDone(client, *quick));
    EXPECT_EQ(quick->text(), "quick");
    EXPECT_FALSE(slow->IsDone());  // the slow one is still held by the server
    ASSERT_TRUE(PollUntilDone(client, *slow));
    EXPECT_EQ(slow->errorKind(), HttpErrorKind::Timeout);
}

TEST_F(HttpClientTest, CancelAllCompletesEveryPendingRequest) {
    CurlHttpClient client;
    auto first = client.Post(server.Url("/hold"), HttpForm("data", "1"));
    auto second = client.Post(server.Url("/hold"), HttpForm("data", "2"));
    // The first round of polling lets both transfers begin, so the cancellation covers work in
    // progress and not only waiting requests.
    client.Poll();
    client.CancelAll();
    for (const auto& request : {first, second}) {
        EXPECT_TRUE(request->IsDone());
        EXPECT_EQ(request->errorKind(), HttpErrorKind::Cancelled);
        EXPECT_EQ(request->text(), "");
    }
    EXPECT_EQ(client.PendingCount(), 0u);
}

TEST_F(HttpClientTest, DestroyingTheClientCancelsItsRequests) {
    // Declared outside the block so that the request outlives its client. The client's destructor
    // must complete it, or a caller still holding it would wait for good.
    HttpRequestPtr request;
    {
        CurlHttpClient client;
        request = client.Post(server.Url("/hold"), HttpForm("data", "x"));
        client.Poll();
    }
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->errorKind(), HttpErrorKind::Cancelled);
}

TEST_F(HttpClientTest, LogNamesTheAddressButNeverTheBody) {
    engine::Log log;
    engine::MemoryLogSink sink;
    log.AddSink(&sink);
    CurlHttpClient client({}, &log);
    const std::string secret = "secret-request-body";
    // The echo sends the same text back, so the check below covers the answer's body as well as
    // the request's.
    auto ok = client.Post(server.Url("/echo"), HttpForm("data", secret));
    auto failed = client.Post(server.Url("/fail"), HttpForm("data", secret));
    ASSERT_TRUE(PollUntilDone(client, *ok));
    ASSERT_TRUE(PollUntilDone(client, *failed));

    EXPECT_TRUE(sink.Contains(server.Url("/echo")));
    EXPECT_TRUE(sink.Contains("HTTP status 500"));
    EXPECT_FALSE(sink.Contains(secret));
    log.RemoveSink(&sink);
}

TEST_F(HttpClientTest, AttachedClientCompletesInTheRuntimeNetworkPhase) {
    engine::ManualClock clock;
    engine::Runtime runtime(clock);
    CurlHttpClient client;
    client.Attach(runtime);
    auto request = client.Post(server.Url("/echo"), HttpForm("data", "stepped"));
    // The manual clock moves only by Advance, while the transfer needs real time, so the loop
    // sleeps a millisecond between steps. The cap of 20000 frames ends the loop if the request is
    // never completed. The client isn't polled here: the steps of the runtime do it.
    for (int frame = 0; frame < 20000 && !request->IsDone(); ++frame) {
        clock.Advance(1.0 / 30);
        runtime.Step();
        if (!request->IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->text(), "stepped");

    client.Detach();
    auto unpolled = client.Post(server.Url("/echo"), HttpForm("data", "x"));
    // Gives the detached client 50 steps and at least 50 milliseconds of real time. The request
    // must still be open, since after Detach the steps no longer drive this client.
    for (int frame = 0; frame < 50; ++frame) {
        runtime.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(unpolled->IsDone());
}

}  // namespace
}  // namespace platform
