/*
 * Turns the command line and a configuration file into one run of the game client and reports the
 * result as an exit code. Run drives the steps in a fixed order: settings, asset check, scene
 * settings, key length check, server choice, then the frame loop, and a failure before the loop
 * ends the run with kBadSetup. Configure leaves its results in the members for the scenario, the
 * limits and the embedded server, which the later steps read. StartEmbeddedServer completes the
 * scene settings with an address and key text before RunFrames hands them to the main scene.
 * Progress goes to m_out and refusals to m_err.
 */
#include "ClientProgram.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>
#include <thread>

#include "core/Main.h"
#include "core/MainScene.h"
#include "core/RoadLog.h"
#include "core/ScenarioPlayer.h"
#include "data/GameTableManager.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "platform/Crypto.h"
#include "platform/DeviceId.h"
#include "server/DevServer.h"
#include "server/game/DefaultGame.h"
#include "server/game/PlayerFacts.h"
#include "text/Split.h"

namespace {

// The key text of the protocol is exactly this long.
constexpr std::size_t kKeyLength = 32;
constexpr const char* kReturningNickName = "Returning";

// Gives no value when the file cannot be opened, while an empty file gives an empty string, so
// Configure can tell a missing file from an empty one. Binary mode keeps the bytes as they are on
// disk.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// Both streams are kept by reference, so they must outlive the program object.
ClientProgram::ClientProgram(std::ostream& out, std::ostream& err) : m_out(out), m_err(err) {}

// The server is stopped while m_game still exists. The members then go in reverse order of
// declaration, so m_server is destroyed before the game installed on it; keep that order in the
// header.
ClientProgram::~ClientProgram() {
    if (m_server) m_server->Stop();
}

// A variable that is set but empty counts as unset. With no XDG_DATA_HOME and HOME=/home/player
// the result is /home/player/.local/share/gameclient; with neither, a folder relative to the
// working directory.
std::filesystem::path ClientProgram::DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0')
        return std::filesystem::path(xdg) / "gameclient";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return std::filesystem::path(home) / ".local" / "share" / "gameclient";
    return "gameclient-data";
}

std::vector<std::string> ClientProgram::ProgramOptions() { return {"scenario", "frames", "seconds", "config"}; }

bool ClientProgram::Configure(const std::vector<std::string>& arguments) {
    // The arguments first, to find the configuration file; they are applied
    // again over the file so that they win.
    game::ClientConfig fromArguments;
    fromArguments.AcceptOptions(ProgramOptions());
    // Both configurations must accept the same option names: the check for leftover arguments is
    // made on fromArguments alone, and the later pass over m_config relies on it.
    m_config.AcceptOptions(ProgramOptions());
    const std::vector<std::string> rest = fromArguments.ApplyArguments(arguments);
    if (!rest.empty()) {
        const std::string& first = rest.front();
        const std::size_t equals = first.find('=');
        // Tells an unknown key from a malformed argument. For --fps=30 the equals sign is at 5, so
        // the three characters from position 2, "fps", are named; for --=30 it is at 2, the key
        // would be empty, and the whole argument is reported instead.
        if (first.rfind("--", 0) == 0 && equals != std::string::npos && equals > 2) {
            m_err << "unknown option or setting \"" << first.substr(2, equals - 2) << "\" in " << first
                  << " (--help lists them)\n";
        } else {
            m_err << "unknown argument: " << first << " (options are --key=value; --help lists them)\n";
        }
        return false;
    }
    // The file is not read yet, so just the command line can move the folder in which Config is
    // looked for. An AssetFolder set inside the file affects the later asset loading, not this
    // lookup.
    const std::string assetFolder = fromArguments.Get("AssetFolder", GC_ASSET_DIR);
    const bool explicitFile = fromArguments.Has("config");
    const std::filesystem::path file = explicitFile ? std::filesystem::path(fromArguments.Get("config"))
                                                    : std::filesystem::path(assetFolder) / "Config";
    // A missing default file is no error and leaves the settings to the arguments; a file named
    // with --config must exist.
    if (const std::optional<std::string> text = ReadFile(file)) {
        std::vector<std::string> problems;
        m_config.ReadText(*text, &problems);
        if (!problems.empty()) {
            m_err << file.string() << ": " << problems.front() << " (--help lists the settings)\n";
            return false;
        }
    } else if (explicitFile) {
        m_err << "configuration file not found: " << file.string() << "\n";
        return false;
    }
    m_config.ApplyArguments(arguments);

    m_scenario = m_config.Get("scenario");
    // Has is asked rather than testing for an empty name, so that --scenario= with nothing after
    // it is refused instead of starting an ordinary run.
    if (m_config.Has("scenario")) {
        bool known = false;
        for (const std::string& name : game::ScenarioPlayer::Names()) known = known || name == m_scenario;
        if (!known) {
            m_err << (m_scenario.empty() ? std::string("--scenario takes a scenario name")
                                         : "unknown scenario \"" + m_scenario + "\"")
                  << "; scenarios: " << text::Join(game::ScenarioPlayer::Names(), ", ") << "\n";
            return false;
        }
    }
    std::optional<std::int64_t> number;
    if (!ReadWholeNumber("frames", 1, kNoUpperLimit, false, number, "--frames takes a positive whole number"))
        return false;
    if (number) m_frameLimit = *number;
    // ReadWholeNumber clears number first, so a frame count from the call before cannot be taken
    // for seconds.
    if (!ReadWholeNumber("seconds", 1, kNoUpperLimit, false, number, "--seconds takes a positive whole number"))
        return false;
    if (number) m_secondsLimit = static_cast<double>(*number);
    // The two settings of the embedded server may be left empty (its defaults).
    if (!ReadWholeNumber("DevServerPort", 0, 65535, true, m_devServerPort,
                         "DevServerPort takes a port number from 0 to 65535 (0 or empty: any free port)"))
        return false;
    // The 86400 in the refusal text repeats kMaxDevSummonSeconds; change the two together.
    if (!ReadWholeNumber("DevSummonSeconds", 0, kMaxDevSummonSeconds, true, m_devSummonSeconds,
                         "DevSummonSeconds takes a whole number of seconds from 0 to 86400 (empty: each stone's own time)"))
        return false;
    // Either limit given by the user replaces this one: a scenario with --frames=500 gets no time
    // limit.
    if (!m_scenario.empty() && !m_frameLimit && !m_secondsLimit) m_secondsLimit = kScenarioSecondsLimit;
    return true;
}

bool ClientProgram::ReadWholeNumber(std::string_view key, std::int64_t minimum, std::int64_t maximum,
                                    bool emptyAllowed, std::optional<std::int64_t>& value, const char* refusal) {
    value.reset();
    if (!m_config.Has(key) || (emptyAllowed && m_config.Get(key).empty())) return true;
    value = m_config.GetInt(key);
    if (value && *value >= minimum && *value <= maximum) return true;
    // A number out of range is dropped too, so the caller does not see it: 70000 for DevServerPort
    // is read, exceeds 65535, and leaves value empty.
    value.reset();
    m_err << refusal << "\n";
    return false;
}

std::filesystem::path ClientProgram::AssetFolder() const {
    const std::string configured = m_config.Get("AssetFolder");
    return configured.empty() ? std::filesystem::path(GC_ASSET_DIR) : std::filesystem::path(configured);
}

bool ClientProgram::CheckAssets() const {
    const std::filesystem::path folder = AssetFolder();
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        m_err << "asset folder not found: " << folder.string() << "\n";
        return false;
    }
    // An asset is read as named or with ".txt" after the name.
    auto present = [&folder](const std::string& asset) {
        // For an asset named Table this tries Table, then Table.txt; an empty first file does not
        // stop the second from being tried.
        for (const std::filesystem::path& file : {folder / asset, folder / (asset + ".txt")}) {
            std::error_code sizeError;
            if (std::filesystem::is_regular_file(file, sizeError) && std::filesystem::file_size(file, sizeError) > 0)
                return true;
        }
        return false;
    };
    for (const std::string& asset : game::GameTableManager::RequiredAssets()) {
        if (!present(asset)) {
            m_err << "asset missing or empty: " << (folder / asset).string() << "\n";
            return false;
        }
    }
    return true;
}

bool ClientProgram::StartEmbeddedServer(game::MainSceneSettings& settings) {
    // One address is enough to choose outside servers. m_game and m_server then stay null, which
    // RunFrames checks before giving the scenario player a server view.
    if (!settings.Server1.empty() || !settings.Server2.empty() || !settings.Server3.empty()) {
        if (settings.tempkey.empty()) {
            m_err << "a server address is configured but the key text (tempkey) is not\n";
            return false;
        }
        return true;
    }
    // The embedded server and the client share the configured key text, or
    // one made for this run only.
    if (settings.tempkey.empty()) {
        // Hex writes two digits a byte, so 16 random bytes give the 32 characters of kKeyLength.
        // Run checked the length before this point, so the made key has to fit by itself.
        const std::optional<std::string> random = platform::Crypto::RandomBytes(kKeyLength / 2);
        if (!random) {
            m_err << "no random source for the key text of this run\n";
            return false;
        }
        settings.tempkey = platform::Crypto::ToHex(*random);
    }
    devserver::DevServerSettings serverSettings;
    serverSettings.keyText = settings.tempkey;
    if (m_devServerPort) serverSettings.port = static_cast<int>(*m_devServerPort);
    m_game = std::make_unique<devserver::DefaultGame>();
    if (m_devSummonSeconds) {
        // A development setting: timed summons last this many seconds.
        devserver::DevPlayer player = m_game->player();
        player.growth.summonSeconds = static_cast<int>(*m_devSummonSeconds);
        // The player above is a local copy, so the change takes effect through SetPlayer.
        m_game->SetPlayer(player);
    }
    // Null is expected here when no scenario was chosen, as m_scenario is then empty.
    const game::ScenarioPlayer::Scenario* scenario = game::ScenarioPlayer::FindScenario(m_scenario);
    if (scenario != nullptr && scenario->returningAccount) {
        // The guest of this device has played before.
        devserver::DevPlayer player = m_game->player();
        player.accountId = platform::DeviceId(platform::LocalFileFolder(settings.dataFolder)).Get();
        player.nickname = kReturningNickName;
        m_game->SetPlayer(player);
    }
    m_server = std::make_unique<devserver::DevServer>(serverSettings);
    m_game->Install(*m_server);
    if (!m_server->Start()) {
        m_err << "embedded development server: " << m_server->startError() << "\n";
        return false;
    }
    // The address is read after Start because the port may be any free one, unknown until then.
    settings.Server1 = settings.Server2 = settings.Server3 = m_server->url();
    m_out << "embedded development server on " << m_server->url() << "\n";
    return true;
}

// The scenario names come from the player's own list, but the 180 seconds and the setting names
// are plain text and must be kept in step with the code by hand.
void ClientProgram::PrintHelp() const {
    m_out << "usage: gameclient [--key=value ...]\n"
             "\n"
             "  --help                 prints this text and exits\n"
             "  --scenario=NAME        plays a scenario and exits 0 when it reached its goal, 1 when not;\n"
             "                         scenarios: "
          << text::Join(game::ScenarioPlayer::Names(), ", ")
          << "\n"
             "  --frames=N             ends the run after N frames\n"
             "  --seconds=N            ends the run after N seconds (a scenario: 180 unless given)\n"
             "  --config=FILE          reads the settings from FILE instead of assets/Config\n"
             "  --KEY=VALUE            overrides the setting KEY of the configuration (see README.md):\n"
             "                         Server1, Server2, Server3, tempkey, DevServerPort, DataFolder,\n"
             "                         AssetFolder, TypedIdSignIn, DevSummonSeconds, the page addresses\n"
             "\n"
             "With no server address configured the client plays against its embedded development\n"
             "server. Exit codes: 0 finished, 1 goal not reached, 2 configuration or start-up error.\n";
}

int ClientProgram::Run(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        // All arguments are searched before any is parsed, so help is printed even beside an
        // invalid option.
        if (argument == "--help" || argument == "-h") {
            PrintHelp();
            return kFinished;
        }
    }
    if (!Configure(arguments)) return kBadSetup;
    if (!CheckAssets()) return kBadSetup;
    game::MainSceneSettings settings = m_config.SceneSettings(DefaultDataFolder());
    // An empty key passes here: StartEmbeddedServer makes one for its own server or refuses it
    // when an address is configured.
    if (!settings.tempkey.empty() && settings.tempkey.size() != kKeyLength) {
        m_err << "the key text (tempkey) must be " << kKeyLength << " bytes long\n";
        return kBadSetup;
    }
    if (!StartEmbeddedServer(settings)) return kBadSetup;
    return RunFrames(std::move(settings));
}

int ClientProgram::RunFrames(game::MainSceneSettings settings) {
    // The flush after each line shows progress as it happens, also when the output is piped.
    auto print = [this](const std::string& line) { m_out << line << std::endl; };
    engine::ConsoleLogSink console(engine::LogLevel::Warning);
    game::RoadLog road(print);
    engine::SystemClock clock;
    engine::RuntimeConfig runtimeConfig;
    runtimeConfig.assetDir = AssetFolder().string();
    auto runtimeOwner = std::make_unique<engine::Runtime>(clock, runtimeConfig);
    engine::Runtime& runtime = *runtimeOwner;
    runtime.log().AddSink(&console);

    // The road is watched from the first frame, the logo scene's: the
    // scenario player stands on an object of its own that scene loads keep.
    game::ScenarioPlayer* player = nullptr;
    // An ordinary run logs the road through the sink and Observe; in a scenario the player gets
    // the print function instead, and road stays unused.
    if (m_scenario.empty()) {
        runtime.log().AddSink(&road);
    } else {
        engine::SceneObject* playerObject = runtime.CreateObject("ScenarioPlayer");
        playerObject->DontDestroyOnLoad();
        player = playerObject->AddComponent<game::ScenarioPlayer>();
        // The goals read the embedded server's player; a server outside the program is not read.
        if (devserver::DefaultGame* embedded = m_game.get())
            player->SetServerView([embedded] { return devserver::PlayerFacts::Of(embedded->player()); });
        player->Play(m_scenario, print);
    }
    // Frames are paced from the first one, the logo scene's, at the rate the
    // hub's start-up sets once the main scene is there: the logo neither
    // spins a core nor counts toward a frame limit faster than the game does.
    runtime.application().SetTargetFrameRate(game::Main::kTargetFrameRate);
    // Must be set before the next statement, which moves settings away.
    settings.startWithLogo = true;
    auto scene = std::make_unique<game::MainScene>(runtime, std::move(settings));

    using Steady = std::chrono::steady_clock;
    const Steady::time_point start = Steady::now();
    Steady::time_point next = start;
    long long frames = 0;
    int exitCode = kFinished;
    // The order of the checks matters: a scenario that reaches its goal on the last allowed frame
    // ends as finished, because the limits are tested after it.
    for (;;) {
        runtime.Step();
        ++frames;
        if (player == nullptr) road.Observe(runtime);
        if (runtime.application().quitRequested()) {
            m_out << "the application quit\n";
            // Quitting ends an ordinary run normally, but a scenario that has not reached its goal
            // by then has failed.
            exitCode = player != nullptr && !player->reachedGoal() ? kGoalNotReached : kFinished;
            break;
        }
        if (player != nullptr && player->finished()) {
            exitCode = player->reachedGoal() ? kFinished : kGoalNotReached;
            break;
        }
        const double elapsed = std::chrono::duration<double>(Steady::now() - start).count();
        // Frames are counted after the step, so --frames=3 runs exactly three. Time is real time
        // on the steady clock, sleeps included.
        if ((m_frameLimit && frames >= *m_frameLimit) || (m_secondsLimit && elapsed >= *m_secondsLimit)) {
            m_out << "limit reached after " << frames << " frames\n";
            if (player != nullptr) {
                m_out << "goal not reached: the scenario did not end in time\n";
                exitCode = kGoalNotReached;
            }
            break;
        }
        // Read anew each frame, so a changed rate takes effect at once; zero or less runs without
        // pacing.
        const int rate = runtime.application().targetFrameRate();
        if (rate > 0) {
            // The deadline advances from the previous deadline, not from now, so small oversleeps
            // do not add up. At a rate of 30 it moves by 33.3 ms, and a frame that took 10 ms
            // sleeps for about 23.
            next += std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(1.0 / rate));
            const Steady::time_point now = Steady::now();
            if (next > now) {
                std::this_thread::sleep_until(next);
            } else {
                next = now;  // behind: no catching up in a burst
            }
        }
    }

    // The scene's services outlive the objects that point at them.
    scene->Shutdown();
    // Left to themselves, the locals would be destroyed in reverse order, the scene before the
    // runtime. The explicit resets turn that round, and console, road and clock, declared earlier,
    // outlast both.
    runtimeOwner.reset();
    scene.reset();
    return exitCode;
}
