/*
 * Runs a one-hour battle board against a fixed set of made-up opponents, with its state in
 * DevPlayer::modes. The info request opens a run, a start spends an attack, an end marks the
 * beaten opponent, and the reward is open once all are marked. Most steps depend on earlier ones:
 * start is refused until info has opened a run, and end is refused without a start. The reward
 * sets the run start to 0, so the next info request begins afresh, while points and rank carry
 * over.
 */
#include "server/game/LogbridgeCommands.h"

#include <algorithm>
#include <chrono>

#include "server/game/AccountCommands.h"
#include "server/game/DefaultGame.h"
#include "text/Parse.h"
#include "text/Split.h"
#include "text/ToText.h"

namespace devserver {

namespace {

constexpr int kOpponentHeroes[4] = {2, 3, 10, 7};

std::string Int(long long value) { return std::to_string(value); }

// Seconds with a millisecond fraction, since the board's elapsed time needs parts of a second.
// Unlike the clock in ItemCommands.cpp it has no Korean offset, so the two must not be mixed.
double Now() {
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()) / 1000.0;
}

// A start of 0 marks that no run is open. Otherwise a run ends once more than 3600 seconds have
// passed.
bool RunOver(const DevModes& modes) { return modes.logbridgeRunStart == 0 || Now() - modes.logbridgeRunStart > 3600; }

std::string DieFlags(const DevModes& modes) {
    return AccountCommands::JoinNumbers(modes.logbridgeDead);
}

// Finds the card by building each opponent's id and comparing, so OpponentId remains the one place
// that sets the form. Returns -1 for an unknown id, which callers must test before indexing.
int OpponentCard(const std::string& id) {
    for (int card = 0; card < LogbridgeCommands::kOpponents; ++card)
        if (LogbridgeCommands::OpponentId(card) == id) return card;
    return -1;
}

}  // namespace

struct LogbridgeCommands::Handlers {
    static Reply GetLogbridgeInfo(DevPlayer& player, const ServerRequest& request) {
        DevModes& modes = player.modes;
        // Within the hour, asking again shows the same run with its attacks and flags. Only an
        // expired or unopened run is reset.
        if (RunOver(modes)) {
            modes.logbridgeRunStart = Now();
            modes.logbridgeAttacks = kAttacks;
            modes.logbridgeDead.assign(kOpponents, 0);
        }
        // The opponents are chosen near the player's level.
        const int level = std::max(1, text::Parse<int>(request.Value("MyMaxLevel"), 1));
        std::vector<std::vector<std::string>> records;
        std::vector<std::string> opponents;
        for (int card = 0; card < kOpponents; ++card) opponents.push_back(OpponentId(card));
        const std::string ids = text::Join(opponents, ",");
        // A fraction of a second keeps the elapsed value above 0, so the board's timer runs.
        const double elapsed = std::max(0.001, Now() - modes.logbridgeRunStart);
        // The board's own record must come first; the opponent records follow in card order,
        // matching the id list and the die flags.
        records.push_back({text::ToString(static_cast<float>(elapsed)), ids, DieFlags(modes), Int(modes.logbridgeAttacks),
                           Int(kRunReward), Int(modes.logbridgeRank), Int(modes.logbridgePoints)});
        for (int card = 0; card < kOpponents; ++card)
            records.push_back({OpponentId(card), "Rival" + Int(card + 1), "1", "Bridgeguard", Int(1000 + 200 * card),
                               Int(level * 100), Int(kOpponentHeroes[card % 4]), "2"});
        return Reply::Records("1", records);
    }

    static Reply GetLogbridgeEnemyCharInfo(DevPlayer& player, const ServerRequest& request) {
        const int card = OpponentCard(request.Value("EnemyUserID"));
        // The order of the tests matters: the card must be valid and the run open before the flag
        // is read, because the flags get their size when a run opens. A beaten opponent is
        // refused.
        if (card < 0 || RunOver(player.modes) || player.modes.logbridgeDead[static_cast<std::size_t>(card)] != 0)
            return Reply::Answer("0");
        std::vector<std::vector<std::string>> records;
        std::vector<int> uniques;
        // The step of ten keeps the cards' heroes apart: card 3 has 8030 to 8033. The hero records
        // below must repeat the same formula, or the party list would name heroes that are not
        // sent.
        for (int p = 0; p < 4; ++p) uniques.push_back(8000 + card * 10 + p);
        const std::string party = AccountCommands::JoinNumbers(uniques);
        records.push_back({"Rival" + Int(card + 1), "0", "", "80", party, "1", "1"});
        for (int p = 0; p < 4; ++p)
            records.push_back({"0", Int(kOpponentHeroes[p]), Int(8000 + card * 10 + p), "1000", "2", "", "", "", "", "0"});
        return Reply::Records("1", records);
    }

    static Reply StartLogbridge(DevPlayer& player, const ServerRequest&) {
        DevModes& modes = player.modes;
        if (RunOver(modes) || modes.logbridgeAttacks <= 0) return Reply::Answer("0");
        // The attack is spent at the start, so a battle that is never ended still costs one.
        --modes.logbridgeAttacks;
        modes.logbridgeInBattle = true;
        ++player.stageStartCount;
        return Reply::Records("1", {{"0", Int(player.stageStartCount), Int(modes.logbridgeAttacks)}});
    }

    static Reply EndLogbridge(DevPlayer& player, const ServerRequest& request) {
        DevModes& modes = player.modes;
        const int card = text::Parse<int>(request.Value("AttackIndex"), -1);
        // An invalid card is refused before the battle flag is cleared, so the end can be sent
        // again with a valid one. A missing index parses to -1 and is refused as well.
        if (!modes.logbridgeInBattle || card < 0 || card >= kOpponents) return Reply::Answer("0");
        // One start allows one result; a repeated end finds the flag cleared and answers "0".
        modes.logbridgeInBattle = false;
        player.reports.Record(request);
        const bool won = request.Value("isWin") == "1";
        if (won) modes.logbridgeDead[static_cast<std::size_t>(card)] = 1;
        modes.logbridgeLastWin = won ? 1 : 0;
        return Reply::Records("1", {{"0", Int(player.stageStartCount), won ? "1" : "0", DieFlags(modes)}});
    }

    static Reply GetLogbridgeReward(DevPlayer& player, const ServerRequest&) {
        DevModes& modes = player.modes;
        const bool allDead = std::all_of(modes.logbridgeDead.begin(), modes.logbridgeDead.end(), [](int f) { return f != 0; });
        if (!allDead) return Reply::Answer("0");
        player.jewels += kRunReward;
        modes.logbridgePoints += kRunPoints;
        modes.logbridgeRank = 1;
        modes.logbridgeRunStart = 0;  // the next opening starts a new run
        return Reply::Records("1", {{"0", Int(player.jewels), Int(modes.logbridgeRank), Int(modes.logbridgePoints)}});
    }

    static Reply ResetLogbridgeAttackCnt(DevPlayer& player, const ServerRequest&) {
        DevModes& modes = player.modes;
        // Attacks can only be bought back once none are left. The run's clock and the beaten
        // opponents stay as they are.
        if (modes.logbridgeAttacks > 0 || player.jewels < kResetJewels) return Reply::Answer("0");
        player.jewels -= kResetJewels;
        modes.logbridgeAttacks = kAttacks;
        return Reply::Records("1", {{"0", Int(player.jewels), Int(modes.logbridgeAttacks)}});
    }

    static Reply LogbridgeRanking(DevPlayer& player, const ServerRequest&) {
        std::vector<std::pair<std::string, long long>> entries;
        for (int i = 0; i < 19; ++i) entries.push_back({"Bridger" + Int(i + 1), 2000 - 100 * i});
        // The player joins the list only with points. Being added last and sorted stably, they
        // stand behind a fixed entry of equal points: 1500 points come right after Bridger6. The
        // fixed entries run from 2000 down to 200.
        if (player.modes.logbridgePoints > 0) entries.push_back({player.nickname, player.modes.logbridgePoints});
        std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
        std::vector<std::vector<std::string>> records;
        for (const auto& [name, points] : entries)
            records.push_back({name == player.nickname ? player.userId : "lb-" + name, name, Int(points)});
        return Reply::Records("1", records);
    }
};

void LogbridgeCommands::Register(DefaultGame& game) {
    game.Register("getlogbridgeinfo", &Handlers::GetLogbridgeInfo);
    game.Register("getlogbridgeenemycharinfo", &Handlers::GetLogbridgeEnemyCharInfo);
    game.Register("startlogbridge", &Handlers::StartLogbridge);
    game.Register("endlogbridge", &Handlers::EndLogbridge);
    game.Register("getlogbridgereward", &Handlers::GetLogbridgeReward);
    game.Register("resetlogbridgeattackcnt", &Handlers::ResetLogbridgeAttackCnt);
    game.Register("logbridgeranking", &Handlers::LogbridgeRanking);
}

}  // namespace devserver
