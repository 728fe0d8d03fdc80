/*
 * Runs one raid at a time for the player, from StartRaid, which takes the tickets and notes the
 * boss in raidBossInBattle, to EndRaid, which accepts a report for that same boss and then sets
 * the field back to -1. Clear flags and used friends stay with the player between raids, and
 * RaidInfo reports both. Refusals come before the first change, so a refused request costs
 * nothing.
 */
#include "server/game/RaidCommands.h"

#include <algorithm>

#include "server/game/AccountCommands.h"
#include "server/game/DefaultGame.h"
#include "text/Parse.h"
#include "text/Split.h"

namespace devserver {

namespace {

// The jewel reward of each sample raid boss (RBT m_RewardJewel).
constexpr int kRewardJewels[RaidCommands::kRaidBossCount] = {50, 80, 120, 160, 200, 250};

std::string Int(long long value) { return std::to_string(value); }

// Gives the player's own list, first brought to exactly one entry per boss with 0 for the new
// ones, so callers can index it by a checked boss and write through the reference.
std::vector<int>& Clears(DevPlayer& player) {
    player.modes.raidClears.resize(RaidCommands::kRaidBossCount, 0);
    return player.modes.raidClears;
}

// Puts a comma after each item, the last one included, and gives an empty text for an empty list.
std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += item + ",";
    return text;
}

std::string ClearState(DevPlayer& player) {
    return AccountCommands::JoinNumbers(Clears(player));
}

}  // namespace

struct RaidCommands::Handlers {
    static Reply RaidInfo(DevPlayer& player, const ServerRequest&) {
        return Reply::Records("1", {{"0", Joined(player.modes.raidUsedFriends), ClearState(player)}});
    }

    static Reply StartRaid(DevPlayer& player, const ServerRequest& request) {
        const int boss = text::Parse<int>(request.Value("RaidBossIndex"), -1);
        if (boss < 0 || boss >= kRaidBossCount) return Reply::Answer("0");
        // Boss 0 costs 2 tickets and boss 5 costs 12.
        const int tickets = 2 * boss + 2;
        if (player.raidTickets < tickets || Clears(player)[static_cast<std::size_t>(boss)] == 1) return Reply::Answer("2");
        // At most three friends, each used once.
        std::vector<std::string> chosen;
        // Pieces of fewer than two characters, such as the empty one after a closing comma, are
        // skipped. A friend used in an earlier raid still takes one of the three places but is not
        // listed twice.
        for (std::string& id : text::Split(request.Value("UsedFriendList"), ','))
            if (id.size() > 1 && chosen.size() < kMaxFriends) chosen.push_back(std::move(id));
        for (std::string& id : chosen)
            if (std::find(player.modes.raidUsedFriends.begin(), player.modes.raidUsedFriends.end(), id) ==
                player.modes.raidUsedFriends.end())
                player.modes.raidUsedFriends.push_back(std::move(id));
        player.raidTickets -= tickets;
        player.modes.raidBossInBattle = boss;
        ++player.stageStartCount;
        return Reply::Records("1", {{"0", Int(player.stageStartCount), Joined(player.modes.raidUsedFriends),
                                     Int(player.raidTickets)}});
    }

    static Reply EndRaid(DevPlayer& player, const ServerRequest& request) {
        const int boss = text::Parse<int>(request.Value("RaidBossIndex"), -1);
        // The test for a negative index is needed because raidBossInBattle is itself -1 after a
        // raid has ended: an unreadable index would otherwise match it and reach the reward table
        // with -1.
        if (boss < 0 || boss != player.modes.raidBossInBattle) return Reply::Answer("0");
        player.modes.raidBossInBattle = -1;
        player.reports.Record(request);
        const bool won = request.Value("isWin") == "1";
        if (won) {
            Clears(player)[static_cast<std::size_t>(boss)] = 1;
            player.jewels += kRewardJewels[boss];
        }
        return Reply::Records("1", {{"0", Int(player.stageStartCount), Int(player.jewels), ClearState(player),
                                     won ? "1" : "0"}});
    }

    static Reply OtherUserInfo(DevPlayer&, const ServerRequest&) { return Reply::Answer("1"); }
};

void RaidCommands::Register(DefaultGame& game) {
    game.Register("raidinfo", &Handlers::RaidInfo);
    game.Register("startraid", &Handlers::StartRaid);
    game.Register("endraid", &Handlers::EndRaid);
    game.Register("otheruserinfo", &Handlers::OtherUserInfo);
}

}  // namespace devserver
