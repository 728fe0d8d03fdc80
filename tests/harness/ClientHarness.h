#pragma once
// The client scene for end-to-end tests: a fresh runtime on a manual clock,
// the main scene exactly as the program builds it (a fresh registry, every
// manager and window that exists, the local files in a fresh folder), talking
// over real HTTP on loopback to the development server, which the test
// scripts with its handlers.
//
// Frames advance virtual time by one thirtieth of a second; the network runs
// in real time, so StepUntil gives the server a moment between frames while a
// request is in flight.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Task.h"
#include "platform/TempFolder.h"
#include "server/DevServer.h"

namespace platform {
class Analytics;
class CurlHttpClient;
class PlatformSignIn;
}  // namespace platform

namespace game {
class Lobby;
class Main;
class MainScene;
class MessageBoxManager;
class PHPServerLayer;
class UserData;
}  // namespace game

namespace harness {

struct ClientHarnessOptions {
    // Limits of the client's HTTP requests.
    long httpConnectTimeoutMs = 2000;
    long httpTotalTimeoutMs = 5000;
    // The platform sign-ins (the sign-in window's at creation included)
    // complete in the frames; false: only when the test calls DeliverSignIns,
    // so a test that does not sign in never sees the sign-in window open.
    bool deliverSignIns = false;
    // The typed-id sign-in is offered (a developer configuration).
    bool typedIdSignIn = true;
    // The link a friend invitation carries (the configuration's FriendInviteUrl).
    std::string friendInviteUrl;
    // Start in the logo scene as the program does: the main scene, and with
    // it main() and the registry, exist only once the logo has ended.
    bool startWithLogo = false;
    // Runs on the fresh runtime before the main scene (or the logo scene) is
    // loaded, where the program puts its scenario player.
    std::function<void(engine::Runtime&)> beforeScene;
};

class ClientHarness {
public:
    // The key text the tests encrypt with; not the production key.
    static constexpr std::string_view kTestKeyText = "harness-test-key-not-for-release";
    static constexpr double kFrameSeconds = 1.0 / 30.0;

    explicit ClientHarness(ClientHarnessOptions options = {});
    ClientHarness(const ClientHarness&) = delete;
    ClientHarness& operator=(const ClientHarness&) = delete;
    ~ClientHarness();

    engine::Runtime& runtime() { return *m_runtime; }
    engine::ManualClock& clock() { return m_clock; }
    engine::MemoryLogSink& log() { return m_log; }
    devserver::DevServer& server() { return *m_server; }
    platform::Analytics& analytics();
    platform::CurlHttpClient& http();
    platform::PlatformSignIn& signIn();
    // The folder of the client's local files.
    const std::filesystem::path& dataFolder() const { return m_dataFolder.path(); }

    game::MainScene& scene() { return *m_scene; }
    game::Main& main();
    game::Lobby& lobby();
    game::PHPServerLayer& serverLayer();
    game::MessageBoxManager& messageBox();
    game::UserData& userData();
    // The scene object that carries the component of that class name.
    engine::SceneObject* ObjectOf(std::string_view className);

    // Runs frames.
    void Step(int frames = 1);
    // Runs whole frames until at least that many seconds have passed.
    void StepSeconds(double seconds);
    // Runs frames until the condition holds (checked before each frame) or the
    // limit is reached; true when it held.
    bool StepUntil(const std::function<bool()>& condition, int frameLimit = 3000);
    // Steps until no request is in flight and none waits for the gate,
    // whichever component's task sent it.
    bool StepUntilIdle(int frameLimit = 3000);

    // Taps the button registered under the UI id; false when there is none or
    // it is not tappable.
    bool Tap(int id);
    // A touch on the screen: down in the next frame, up in the one after.
    void TapScreen();
    // Delivers the platform sign-ins that completed.
    void DeliverSignIns();

    // What the server received, in arrival order.
    std::vector<devserver::ServerRequest> Requests() const { return m_server->Requests(); }
    // Names of the objects of the windows that are open, and "MessageBox" while a box shows.
    std::vector<std::string> VisibleWindows();

    // Starts a task owned by the hub.
    engine::TaskHandle StartTask(engine::Task task);
    // A task owned by the hub that is still running (requests in flight or waiting).
    std::size_t RunningTaskCount();

private:
    engine::ManualClock m_clock;
    engine::MemoryLogSink m_log;
    platform::testing::TempFolder m_dataFolder;
    std::unique_ptr<devserver::DevServer> m_server;
    std::unique_ptr<engine::Runtime> m_runtime;
    std::unique_ptr<game::MainScene> m_scene;
    std::vector<engine::TaskHandle> m_tasks;
};

}  // namespace harness
