/*
 * Runs the game client against a development server that it starts itself, with the client on a
 * virtual clock that Step advances one frame at a time. The constructor brings up server, runtime
 * and scene in that order, and the destructor takes them down in an order of its own. Tests then
 * tap buttons, start tasks and step until a condition holds. The server answers in real time, so
 * waiting for it has to bring the two clocks together.
 */
#include "harness/ClientHarness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/Lobby.h"
#include "core/Main.h"
#include "core/MainScene.h"
#include "core/PHPServerLayer.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "platform/Analytics.h"
#include "platform/CurlHttpClient.h"
#include "platform/PlatformSignIn.h"
#include "ui/MessageBoxManager.h"
#include "ui/Vesk_IDManager.h"
#include "ui/WindowBase.h"
#include "widgets/Button.h"

namespace harness {

ClientHarness::ClientHarness(ClientHarnessOptions options) {
    // The accessors below read static pointers of game::Main, which outlive any one harness, so
    // the registry is reset before set-up and again after teardown.
    game::Main::ResetRegistry();

    devserver::DevServerSettings serverSettings;
    // The client gets the same text as tempkey below; the two must stay equal.
    serverSettings.keyText = std::string(kTestKeyText);
    m_server = std::make_unique<devserver::DevServer>(serverSettings);
    // ADD_FAILURE marks the test as failed without leaving the constructor, so the members that
    // the destructor uses are still created.
    if (!m_server->Start()) ADD_FAILURE() << "development server: " << m_server->startError();

    m_runtime = std::make_unique<engine::Runtime>(m_clock);
    m_runtime->log().AddSink(&m_log);

    game::MainSceneSettings settings;
    settings.Server1 = m_server->url();
    settings.tempkey = std::string(kTestKeyText);
    settings.dataFolder = m_dataFolder.path();
    settings.http.connectTimeoutMs = options.httpConnectTimeoutMs;
    settings.http.totalTimeoutMs = options.httpTotalTimeoutMs;
    settings.deliverSignIns = options.deliverSignIns;
    settings.typedIdSignIn = options.typedIdSignIn;
    settings.FriendInviteUrl = options.friendInviteUrl;
    settings.startWithLogo = options.startWithLogo;
    // The hook runs when the runtime exists but the scene does not, so it can prepare what the
    // scene will find when it is built.
    if (options.beforeScene) options.beforeScene(*m_runtime);
    m_scene = std::make_unique<game::MainScene>(*m_runtime, std::move(settings));
}

ClientHarness::~ClientHarness() {
    m_tasks.clear();
    // The scene shuts down while the runtime still exists. The runtime then goes before the scene
    // object, so whatever its objects use of the scene while being destroyed is still there, and
    // the server stops last.
    m_scene->Shutdown();
    m_runtime.reset();
    m_scene.reset();
    m_server->Stop();
    game::Main::ResetRegistry();
}

platform::Analytics& ClientHarness::analytics() { return m_scene->analytics(); }
platform::CurlHttpClient& ClientHarness::http() { return m_scene->http(); }
platform::PlatformSignIn& ClientHarness::signIn() { return m_scene->signIn(); }
game::Main& ClientHarness::main() { return m_scene->main(); }
game::Lobby& ClientHarness::lobby() { return *game::Main::m_Lobby; }
game::PHPServerLayer& ClientHarness::serverLayer() { return *game::Main::m_PHPServerLayer; }
game::MessageBoxManager& ClientHarness::messageBox() { return *game::Main::m_MessageBoxManager; }
game::UserData& ClientHarness::userData() { return *game::Main::m_UserData; }

engine::SceneObject* ClientHarness::ObjectOf(std::string_view className) {
    engine::SceneObject* found = nullptr;
    m_runtime->sceneRoot().Walk([&](engine::SceneObject& object) {
        // The check on found keeps the first match in walk order, as the walk goes on through the
        // remaining objects. The result is null when no object has the name.
        if (!found && object.name() == className) found = &object;
    });
    return found;
}

void ClientHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves first, so the frame already sees the new time.
        m_clock.Advance(kFrameSeconds);
        m_runtime->Step();
    }
}

void ClientHarness::StepSeconds(double seconds) {
    // The margin used below keeps rounding in the summed frame times from costing an extra frame.
    // Zero or negative seconds run none.
    const double end = m_clock.Now() + seconds;
    while (m_clock.Now() < end - 1e-9) Step();
}

// The condition is checked before each step and once more after the last, so a limit of 0 only
// checks it.
bool ClientHarness::StepUntil(const std::function<bool()>& condition, int frameLimit) {
    for (int i = 0; i < frameLimit; ++i) {
        if (condition()) return true;
        // The server answers in real time: give it a moment while a request is
        // out, so that a slow answer on a loaded machine does not see the
        // client's virtual clock run through a minute of waits before it lands.
        if (http().PendingCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(3));
        Step();
    }
    return condition();
}

bool ClientHarness::StepUntilIdle(int frameLimit) {
    // A task runs up to its first wait when it is started, so a request a tap
    // has started is already counted by the request frame.
    return StepUntil(
        [this] {
            // The task count covers only tasks started through this harness's StartTask, not those
            // the game starts by itself.
            return !serverLayer().isSending() && serverLayer().requestsUnderway() == 0 && RunningTaskCount() == 0;
        },
        frameLimit);
}

bool ClientHarness::Tap(int id) {
    game::Vesk_IDManager* ids = game::Main::m_Vesk_IDManager;
    widgets::Button* button = ids ? ids->FindInID<widgets::Button>(id) : nullptr;
    // False means that nothing was clicked: the button is missing, disabled or not active in the
    // scene. No frame is run here, so the caller must step to see the effects.
    if (button == nullptr || !button->gameObject().activeInHierarchy() || !button->isEnabled()) return false;
    button->Click();
    return true;
}

void ClientHarness::TapScreen() {
    const engine::Vector3 centre(m_runtime->screen().width() / 2.0f, m_runtime->screen().height() / 2.0f, 0.0f);
    m_runtime->input().PointerDown(centre);
    // Press and release fall in separate frames, so the client sees the pointer held down for one.
    Step();
    m_runtime->input().PointerUp(centre);
    Step();
}

void ClientHarness::DeliverSignIns() { signIn().Poll(); }

std::vector<std::string> ClientHarness::VisibleWindows() {
    std::vector<std::string> names;
    m_runtime->sceneRoot().Walk([&](engine::SceneObject& object) {
        for (const auto& component : object.components()) {
            if (auto* window = dynamic_cast<game::WindowBase*>(component.get()); window && window->m_isVisible)
                names.push_back(object.name());
        }
    });
    // The message box is reported from its manager's flag under a fixed name, after the windows
    // found in the walk.
    if (game::Main::m_MessageBoxManager && game::Main::m_MessageBoxManager->isShow) names.push_back("MessageBox");
    return names;
}

engine::TaskHandle ClientHarness::StartTask(engine::Task task) {
    // The main object owns the task, whose first step runs before the handle is stored.
    engine::TaskHandle handle = main().StartTask(std::move(task));
    m_tasks.push_back(handle);
    return handle;
}

std::size_t ClientHarness::RunningTaskCount() {
    // Ended tasks are dropped while counting, which keeps the list from growing over a long test.
    std::erase_if(m_tasks, [](const engine::TaskHandle& task) { return !task.IsRunning(); });
    return m_tasks.size();
}

}  // namespace harness
