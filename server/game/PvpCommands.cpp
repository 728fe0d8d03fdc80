/*
 * Serves the arena from generated seat holders and a few fields of the player. A fight runs from
 * StartPvp, which stamps the clock and ties the fight to the raised stageStartCount, to EndPvp,
 * which takes a result while that count still matches. A pvpCoolingUntilStartCount of -1 means
 * that no fight awaits its result. The start time outlives the result because it carries the
 * cooldown; the paid reset clears both.
 */
#include "server/game/PvpCommands.h"

#include <algorithm>
#include <chrono>

#include "server/game/AccountCommands.h"
#include "server/game/DefaultGame.h"
#include "text/Parse.h"

namespace devserver {

namespace {

constexpr int kHolderHeroes[4] = {2, 3, 10, 7};

std::string Int(long long value) { return std::to_string(value); }

// The unique index of a holder's hero: seat and party position.
int HolderUnique(int seat, int position) { return 9000 + seat * 10 + position; }

}  // namespace

// Builds four records, each closed by "|". Experience falls with the seat: seat 0 has 2000 * 9 =
// 18000, seat 8 has 2000. The unique indices come from the same formula as in HolderParty, so the
// two texts agree; seat 3, position 2 is 9032.
std::string PvpCommands::HolderHeroes(int seat) {
    std::string text;
    for (int p = 0; p < 4; ++p) {
        // unique, hero row, experience, grade, 4 option kinds, 4 values, 5 runes, 4 stat points, skill
        text += Int(HolderUnique(seat, p)) + "," + Int(kHolderHeroes[p]) + "," + Int(2000 * (9 - seat)) +
                ",3,-1,-1,-1,-1,0,0,0,0,-1,-1,-1,-1,-1,0,0,0,0,0|";
    }
    return text;
}

std::string PvpCommands::HolderParty(int seat) {
    std::vector<int> uniques;
    for (int p = 0; p < 4; ++p) uniques.push_back(HolderUnique(seat, p));
    return AccountCommands::JoinNumbers(uniques);
}

// Whole seconds since the epoch, without the nine-hour shift of the stage handlers' clock, so
// times from the two must not be mixed.
double PvpCommands::Now() {
    using namespace std::chrono;
    return static_cast<double>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

std::string PvpCommands::SecondsSinceLastFight(const DevPlayer& player) {
    if (player.modes.pvpLastFightStart == 0) return "99999";  // none yet, or bought off: the arena is ready
    // The max yields 0 if the system clock was set back after the fight began.
    return Int(static_cast<long long>(std::max(0.0, Now() - player.modes.pvpLastFightStart)));
}

struct PvpCommands::Handlers {
    static Reply GetPvpChairList(DevPlayer&, const ServerRequest&) {
        std::vector<std::vector<std::string>> seats;
        for (int seat = 0; seat < kSeatCount; ++seat)
            seats.push_back({Int(seat), "pvp-holder-" + Int(seat), "Champion" + Int(seat), Int(5000 - 400 * seat),
                             HolderParty(seat), HolderHeroes(seat), "0", "", "Come and try", "2", "Arena",
                             Int(2000 * (9 - seat)), Int(kHolderHeroes[0]), "3", "0", "", "1", "1"});
        return Reply::Records("1", seats);
    }

    static Reply ResetPvpAttackTime(DevPlayer& player, const ServerRequest&) {
        if (player.jewels < kResetJewels) return Reply::Answer("0");
        player.jewels -= kResetJewels;
        // Forgetting the awaited count too means that a fight still open can no longer be reported
        // after the reset.
        player.modes.pvpCoolingUntilStartCount = -1;
        player.modes.pvpLastFightStart = 0;
        return Reply::Records("1", {{"0", Int(player.jewels)}});
    }

    static Reply StartPvp(DevPlayer& player, const ServerRequest&) {
        const double start = player.modes.pvpLastFightStart;
        if (start != 0 && Now() - start < kCoolTimeSeconds) return Reply::Answer("0");
        ++player.stageStartCount;
        // Raised first and then remembered, the count names this fight. Another start that raises
        // it, such as a stage or a raid, makes EndPvp refuse this fight's result.
        player.modes.pvpCoolingUntilStartCount = player.stageStartCount;
        player.modes.pvpLastFightStart = PvpCommands::Now();
        return Reply::Records("1", {{"0", Int(player.stageStartCount)}});
    }

    static Reply EndPvp(DevPlayer& player, const ServerRequest& request) {
        const int seat = text::Parse<int>(request.Value("iLevelIndex"), -1);
        // A seat that does not parse becomes -1 and is refused here.
        if (seat < 0 || seat >= kSeatCount || player.modes.pvpCoolingUntilStartCount != player.stageStartCount)
            return Reply::Answer("0");
        const bool won = request.Value("isWin") == "1";
        if (won) player.gold += kWinGold;
        player.reports.Record(request);
        // Closes the fight, so a repeated report pays no second win; the cooldown runs on from
        // pvpLastFightStart.
        player.modes.pvpCoolingUntilStartCount = -1;
        player.modes.pvpLastSeat = seat;
        player.modes.pvpLastWin = won ? 1 : 0;
        return Reply::Records("1", {{"0", Int(player.stageStartCount), won ? "1" : "0", Int(player.gold)}});
    }
};

void PvpCommands::Register(DefaultGame& game) {
    game.Register("getpvpchairlist", &Handlers::GetPvpChairList);
    game.Register("resetpvpattacktime", &Handlers::ResetPvpAttackTime);
    game.Register("startpvp", &Handlers::StartPvp);
    game.Register("endpvp", &Handlers::EndPvp);
}

}  // namespace devserver
