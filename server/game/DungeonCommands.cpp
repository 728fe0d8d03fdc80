/*
 * Runs two dungeons as pairs of a start and a report: the start takes raid tickets and opens a
 * run, and the report is accepted only while that run is open, then closes it. The day dungeon
 * keeps its grant in player.stages.run and pays from it, while the endless one keeps an open flag,
 * an entry count and the best points. Handlers check the whole request before they change the
 * player, so an answer of "0" leaves tickets, gold and runs as they were.
 */
#include "server/game/DungeonCommands.h"

#include <algorithm>
#include <array>
#include <optional>

#include "server/game/DefaultGame.h"
#include "server/game/ItemCatalogue.h"
#include "server/game/StageCommands.h"
#include "text/Parse.h"
#include "text/Split.h"
#include "text/ToText.h"

namespace devserver {

namespace {

using text::ToString;

constexpr int kFirstEnemyLevel = 20;
constexpr int kEnterButtons = 14;
// Points a second of play can earn at most: more is not believed.
constexpr std::int64_t kPointsPerSecondCap = 1000000;

struct RankedPlayer {
    const char* id;
    const char* nickname;
    std::int64_t points;
};
// Must stay sorted by falling points, because the ranking inserts the player before the first
// lower entry. The count must match too: a missing entry would leave null strings.
constexpr std::array<RankedPlayer, DungeonCommands::kOtherRankedPlayers> kRanked = {{
    {"2000001", "Aria", 500000},
    {"2000002", "Brand", 120000},
    {"2000003", "Cole", 3000},
}};

// Returns nullopt when the value does not parse, so callers can tell a bad key from a real 0.
std::optional<std::int64_t> LongKey(const ServerRequest& request, const char* key) {
    std::int64_t value = 0;
    if (!text::TryParse(request.Value(key), value)) return std::nullopt;
    return value;
}

// The player's rank among the ranked players (1-based), by best points.
int RankOf(std::int64_t points) {
    // Starts at 1 and adds one for each strictly higher score: 200000 points gives rank 2, 0
    // points gives rank 4.
    int rank = 1;
    for (const RankedPlayer& other : kRanked)
        if (other.points > points) ++rank;
    return rank;
}

std::string DayItems(int floor) {
    std::string out;
    for (int v : StageCommands::GrantedItems(floor)) {
        if (!out.empty()) out.push_back(',');
        out += ToString(v);
    }
    return out;
}

}  // namespace

// Grows by 10 with each entry: the first costs 10 tickets, the third 30.
int DungeonCommands::InfinityEntryCost(const DevPlayer& player) { return player.stages.infinityAttackCount * 10 + 10; }

struct DungeonCommands::Handlers {
    static Reply StartDayDungeon(DevPlayer& player, const ServerRequest& request) {
        DevStageState& stages = player.stages;
        const std::optional<std::int64_t> floor = LongKey(request, "StageIndex");
        const std::optional<std::int64_t> enter = LongKey(request, "EnterIndex");
        // Only the current day's floor passes: with dayDungeonDay 3 that is 8003. The two
        // optionals are tested first because the later conditions dereference them.
        if (!floor || !enter || *floor != kDayDungeonFloorBase + stages.dayDungeonDay || *enter < 0 || *enter >= kEnterButtons ||
            player.raidTickets < kDayDungeonTickets)
            return Reply::Answer("0");
        player.raidTickets -= kDayDungeonTickets;
        ++player.stageStartCount;
        // There is one run record per player, so a new start overwrites a run that was not
        // reported, and its tickets stay spent.
        DevStageRun& run = player.stages.run;
        // The chosen button sets the difficulty: EnterIndex 0 gives level 20, 13 gives level 280.
        // Items, gold and experience all follow from this level.
        const int level = kFirstEnemyLevel * (static_cast<int>(*enter) + 1);
        run.open = true;
        // The floor is stored rather than the level, since the report is matched against it.
        run.floor = static_cast<int>(*floor);
        run.itemCounts = StageCommands::GrantedItems(level);
        run.gold = StageCommands::GrantedGold(level);
        run.exp = StageCommands::GrantedExp(level);
        return Reply::Records("1", {{"0", ToString(player.stageStartCount), ToString(run.floor), DayItems(level),
                                     ToString(run.gold), ToString(run.exp), ToString(player.raidTickets),
                                     ToString(stages.dayDungeonDay), "1", "0"}});
    }

    static Reply DayDungeonClear(const ItemCatalogue& catalogue, DevPlayer& player, const ServerRequest& request) {
        DevStageRun& run = player.stages.run;
        const std::optional<std::int64_t> floor = LongKey(request, "StageIndex");
        const std::optional<std::int64_t> gold = LongKey(request, "DropCoinCnt");
        const std::optional<std::int64_t> isClear = LongKey(request, "isClear");
        // The test against the floor base keeps a run of an ordinary stage, held in the same
        // record, from being reported here.
        if (!run.open || !floor || !gold || !isClear || *floor != run.floor || run.floor < kDayDungeonFloorBase)
            return Reply::Answer("0");
        // All pieces are parsed before anything is credited, so one bad number refuses the report
        // and leaves the run open for another try.
        std::vector<int> items;
        for (const std::string& piece : text::Split(request.Value("ItemDropCnt"), ',')) {
            int value = 0;
            if (!text::TryParse(piece, value)) return Reply::Answer("0");
            items.push_back(value);
        }
        // Closing the run before crediting makes a repeated report answer "0".
        run.open = false;
        player.reports.Record(request);
        // With a grant of 500, a report of 900 credits 500 and one of -5 credits 0. The clamp
        // needs a grant that is not negative.
        player.gold += std::clamp<std::int64_t>(*gold, 0, run.gold);
        StageCommands::CreditDrops(catalogue, player, catalogue.DayDungeonClearDrops(run.floor), items, run.itemCounts);
        return Reply::Records("1", {{"0", ToString(player.gold), ToString(player.stageStartCount), ToString(player.maxClearStage),
                                     "0,0,0,0,0", "0", "0", "0", "0", "0"}});
    }

    static Reply InfinityDungeonRanking(DevPlayer& player, const ServerRequest&) {
        const DevStageState& stages = player.stages;
        std::vector<std::vector<std::string>> records;
        // The first record is the player's own summary: entries made, best points, rank and the
        // size of the list. The ranked rows follow it.
        records.push_back({ToString(stages.infinityAttackCount), ToString(stages.infinityBestPoints),
                           ToString(RankOf(stages.infinityBestPoints)), ToString(kOtherRankedPlayers + 1)});
        bool placed = false;
        for (const RankedPlayer& other : kRanked) {
            // The placed flag makes sure the player is inserted once, not before every lower
            // entry. With 200000 points the row lands between 500000 and 120000.
            if (!placed && stages.infinityBestPoints > other.points) {
                records.push_back({player.userId, player.nickname, ToString(stages.infinityBestPoints)});
                placed = true;
            }
            records.push_back({other.id, other.nickname, ToString(other.points)});
        }
        // Reached when no listed score was beaten, for example at 0 points, so the player still
        // gets a row at the end.
        if (!placed) records.push_back({player.userId, player.nickname, ToString(stages.infinityBestPoints)});
        return Reply::Records("1", records);
    }

    static Reply StartInfinityDungeon(DevPlayer& player, const ServerRequest& request) {
        // Read before infinityAttackCount goes up, so this entry pays the price for the entries
        // already made.
        const int cost = InfinityEntryCost(player);
        if (request.Value("VerCheck12") != "check" || player.raidTickets < cost) return Reply::Answer("0");
        player.raidTickets -= cost;
        ++player.stageStartCount;
        ++player.stages.infinityAttackCount;
        // A flag, not a counter: starting twice without a report charges twice but still allows
        // one report.
        player.stages.infinityOpen = true;
        return Reply::Records("1", {{"0", ToString(player.stageStartCount), ToString(player.raidTickets)}});
    }

    static Reply EndInfinityDungeon(DevPlayer& player, const ServerRequest& request) {
        DevStageState& stages = player.stages;
        const std::optional<std::int64_t> points = LongKey(request, "AttackPoint");
        const std::optional<std::int64_t> seconds = LongKey(request, "PlayTime");
        if (!stages.infinityOpen || !points || !seconds || *points < 0 || *seconds < 0) return Reply::Answer("0");
        stages.infinityOpen = false;
        player.reports.Record(request);
        // Points beyond what the play time allows are not believed.
        const std::int64_t believed = std::min(*points, (*seconds + 1) * kPointsPerSecondCap);
        // The extra second in the limit lets a run of 0 seconds count up to 1000000 points; 10
        // seconds allow 11000000. A result below the best leaves it unchanged but still uses up
        // the run.
        stages.infinityBestPoints = std::max(stages.infinityBestPoints, believed);
        return Reply::Records("1", {{"0", ToString(player.stageStartCount), ToString(RankOf(stages.infinityBestPoints)),
                                     ToString(stages.infinityBestPoints)}});
    }
};

void DungeonCommands::Register(DefaultGame& game, std::shared_ptr<const ItemCatalogue> catalogue) {
    game.Register("startdaydungeon", &Handlers::StartDayDungeon);
    // The lambda holds its own shared_ptr, which keeps the catalogue alive as long as the handler
    // is registered.
    game.Register("daydungeonclear", [catalogue](DevPlayer& player, const ServerRequest& request) {
        return Handlers::DayDungeonClear(*catalogue, player, request);
    });
    game.Register("infinitydungeonranking", &Handlers::InfinityDungeonRanking);
    game.Register("startinfinitydungeon", &Handlers::StartInfinityDungeon);
    game.Register("endinfinitydungeon", &Handlers::EndInfinityDungeon);
}

}  // namespace devserver
