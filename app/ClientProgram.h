#pragma once
// The program: reads the configuration (the file, then --key=value
// arguments), starts the embedded development server when no server address
// is configured, builds the main scene on the system clock and runs frames at
// the game's target frame rate until the application quits, a scenario ends
// or a limit (--frames, --seconds) is reached.  It prints the road the client
// takes: game-flow states, requests and answers, windows, message boxes.

#include <cstdint>
#include <filesystem>
#include <limits>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ClientConfig.h"

namespace devserver {
class DefaultGame;
class DevServer;
}  // namespace devserver

class ClientProgram {
public:
    // Exit codes.
    static constexpr int kFinished = 0;       // ended normally, or the scenario reached its goal
    static constexpr int kGoalNotReached = 1;
    static constexpr int kBadSetup = 2;       // configuration or start-up error
    // A scenario without a limit of its own ends after this many seconds.
    static constexpr double kScenarioSecondsLimit = 180;

    ClientProgram(std::ostream& out, std::ostream& err);
    ~ClientProgram();

    int Run(const std::vector<std::string>& arguments);

private:
    void PrintHelp() const;
    // The keys the program reads itself, beside the configuration's settings.
    static std::vector<std::string> ProgramOptions();
    // Reads the configuration; a key neither an option nor a setting, in the
    // file or on the command line, is refused.
    bool Configure(const std::vector<std::string>& arguments);
    // A whole-number option or setting: absent (or empty, where allowed)
    // leaves `value` empty; a value that is not a whole number from minimum to
    // maximum writes the refusal line and gives false.
    bool ReadWholeNumber(std::string_view key, std::int64_t minimum, std::int64_t maximum, bool emptyAllowed,
                         std::optional<std::int64_t>& value, const char* refusal);
    static constexpr std::int64_t kNoUpperLimit = std::numeric_limits<std::int64_t>::max();
    // The embedded server's timed summons last at most a day.
    static constexpr std::int64_t kMaxDevSummonSeconds = 86400;
    // The configured asset folder, or the source tree's.
    std::filesystem::path AssetFolder() const;
    // The asset folder and every asset the client cannot play without; the
    // first one missing is reported.
    bool CheckAssets() const;
    // Starts the embedded server when no address is configured.
    bool StartEmbeddedServer(game::MainSceneSettings& settings);
    int RunFrames(game::MainSceneSettings settings);
    static std::filesystem::path DefaultDataFolder();

    std::ostream& m_out;
    std::ostream& m_err;
    game::ClientConfig m_config;
    std::string m_scenario;
    std::optional<long long> m_frameLimit;
    std::optional<double> m_secondsLimit;
    std::optional<std::int64_t> m_devServerPort;
    std::optional<std::int64_t> m_devSummonSeconds;
    std::unique_ptr<devserver::DefaultGame> m_game;
    std::unique_ptr<devserver::DevServer> m_server;
};
