#include "server/game/AccountCommands.h"

#include <chrono>

#include "server/game/DefaultGame.h"
#include "text/Split.h"
#include "text/ToText.h"

namespace devserver {

namespace {

constexpr int kFirstLoginKey = 1000;
constexpr int kDeckEntries = 12;
// The client reads server time as seconds since 1970-01-01 09:00 (Korean time).
constexpr double kKoreanOffsetSeconds = 9 * 3600;

std::string ServerSeconds() {
    using namespace std::chrono;
    const auto seconds = duration_cast<std::chrono::seconds>(system_clock::now().time_since_epoch()).count();
    return text::ToString(static_cast<double>(seconds) + kKoreanOffsetSeconds);
}

std::string EmptyDecks() { return text::Join(std::vector<std::string>(kDeckEntries, "-1"), ","); }

}  // namespace

void AccountCommands::Register(DefaultGame& game) { game.Register("login", &AccountCommands::Login); }

Reply AccountCommands::Login(DevPlayer& player, const ServerRequest& request) {
    const std::string accountId = request.Value("GoogleID");
    if (accountId.empty()) return Reply::Answer("0");
    if (!player.accountId.empty() && player.accountId != accountId) player = DevPlayer{};
    player.accountId = accountId;
    player.loginKey = player.loginKey < 0 ? kFirstLoginKey : player.loginKey + 1;
    return Reply::Records("1", {LoginRecord(player)});
}

std::vector<std::string> AccountCommands::LoginRecord(const DevPlayer& player) {
    // Numbers default to "0"; the text fields that hold lists positional over
    // the game tables stay empty until the groups that own them fill them in.
    std::vector<std::string> f(kLoginFieldCount, "0");
    for (int text : {3, 4, 9, 11, 18, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 45, 51, 55, 56, 57, 58, 87, 89,
                     91, 92, 93, 94, 100, 101, 102, 104, 105}) {
        f[text] = "";
    }
    f[0] = player.nickname;
    f[1] = player.userId;
    f[2] = text::ToString(player.clanIndex);
    f[12] = text::ToString(player.language);
    f[13] = text::ToString(player.maxClearStage);
    f[14] = text::ToString(player.jewels);
    f[15] = text::ToString(player.gold);
    f[16] = "-1";  // no daily reward to show
    f[17] = text::ToString(player.loginKey);
    f[34] = "-1";  // no summon running
    f[35] = ServerSeconds();
    f[41] = text::ToString(player.stageStartCount);
    f[47] = text::ToString(player.raidTickets);
    f[65] = "2000-01-01 00:00:00";
    f[66] = "2000-01-01 00:00:00";
    f[68] = "-1";  // no story chapter rewarded yet
    f[90] = "0";   // not in maintenance
    f[99] = EmptyDecks();
    f[103] = text::ToString(player.unionIndex);
    return f;
}


bool AccountCommands::IsSessionValid(const DevPlayer& player, const ServerRequest& request) {
    return player.loginKey >= 0 && request.Get("UserID") == player.userId &&
           request.Get("LoginKey") == text::ToString(player.loginKey);
}

}  // namespace devserver
