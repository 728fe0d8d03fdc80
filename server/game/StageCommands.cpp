/*
 * Runs a stage in two steps: StartStage takes a ticket and stores a grant in the player's single
 * run, and StageClear closes that run and credits the report within the grant. A won run also
 * moves maxClearStage, starts mines and sets lastWonFloor, which the mine upgrade then uses up.
 * The area and chapter rewards depend on maxClearStage and keep their own marks against a second
 * payment. Handlers check the whole request before they change the player, so a refusal leaves the
 * state as it was.
 */
#include "server/game/StageCommands.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>

#include "server/game/DefaultGame.h"
#include "server/game/DungeonCommands.h"
#include "server/game/ItemCatalogue.h"
#include "text/Parse.h"
#include "text/Split.h"
#include "text/ToText.h"

namespace devserver {

namespace {

using Records = std::vector<std::vector<std::string>>;
using text::ToString;

constexpr int kTicketCost = 1;
constexpr int kWinJewels = 10;
constexpr int kBoxGauge = 0;
constexpr int kLastStageFloor = 699;
// Nine hours are 32400 s, added to the epoch seconds in ServerNow.
constexpr double kKoreanOffsetSeconds = 9 * 3600;
constexpr double kSecondsPerUnit = 30;

// Mine start times are stored and compared in this shifted clock. Mixing it with an unshifted one
// would put a mine nine hours off, enough to fill it or to keep it empty.
double ServerNow() {
    using namespace std::chrono;
    const auto seconds = duration_cast<std::chrono::seconds>(system_clock::now().time_since_epoch()).count();
    return static_cast<double>(seconds) + kKoreanOffsetSeconds;
}

// Gives no value when the text is not a number, so callers can tell a bad or absent field from a
// real 0.
std::optional<int> IntKey(const ServerRequest& request, const char* key) {
    int value = 0;
    if (!text::TryParse(request.Value(key), value)) return std::nullopt;
    return value;
}

std::string Join(const std::vector<int>& values) {
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out.push_back(',');
        out += ToString(values[i]);
    }
    return out;
}

template <class T, std::size_t N>
std::string JoinArray(const std::array<T, N>& values) {
    std::string out;
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) out.push_back(',');
        out += ToString(values[i]);
    }
    return out;
}

// The stage-mine state of each area: 1 once its clear reward is paid.
std::string AreaStates(const DevStageState& stages) { return JoinArray(stages.areaRewardStates); }

}  // namespace

// Four counts, one for each drop entry of the floor. Floor 5 gives 1 + 5 % 3 = 3, 0, 5 % 2 = 1 and
// 0. The result depends on the floor alone, so a replay is granted the same again.
std::vector<int> StageCommands::GrantedItems(int floor) { return {1 + floor % 3, 0, floor % 2, 0}; }

// Floor 5 is granted 100 + 50 = 150 gold.
int StageCommands::GrantedGold(int floor) { return 100 + 10 * floor; }

int StageCommands::GrantedExp(int floor) { return 50 + 5 * floor; }

// Walks the three lists side by side and stops at the shortest, so a report with too few or too
// many counts is still handled.
void StageCommands::CreditDrops(const ItemCatalogue& catalogue, DevPlayer& player, const std::array<int, 4>& materials,
                                const std::vector<int>& reported, const std::vector<int>& granted) {
    std::vector<int>& owned = player.items.materials;
    for (std::size_t k = 0; k < materials.size() && k < reported.size() && k < granted.size(); ++k) {
        const std::optional<std::size_t> at = catalogue.MaterialAt(materials[k]);
        // A material unknown to the catalogue, or past the end of the player's list, is skipped.
        // With a grant of 3, a report of 5 adds 3 and a report of -2 adds 0. The inner max keeps
        // the upper bound from falling below 0, which std::clamp does not allow.
        if (at && *at < owned.size()) owned[*at] += std::clamp(reported[k], 0, std::max(granted[k], 0));
    }
}

struct StageCommands::Handlers {
    static Reply StartStage(DevPlayer& player, const ServerRequest& request) {
        const std::optional<int> floor = IntKey(request, "StageIndex");
        const std::optional<int> count = IntKey(request, "StageStartCnt");
        // Only the next stage or one already cleared, with a ticket to pay.
        if (!floor || !count || *floor < 0 || *floor > std::min(player.maxClearStage + 1, kLastStageFloor) ||
            player.raidTickets < kTicketCost)
            return Reply::Answer("0");
        DevStageRun& run = player.stages.run;
        // There is one run per player: starting again replaces a run still open, and the ticket
        // paid for that one is not returned.
        run.open = true;
        run.floor = *floor;
        run.itemCounts = GrantedItems(*floor);
        run.gold = GrantedGold(*floor);
        run.exp = GrantedExp(*floor);
        player.raidTickets -= kTicketCost;
        ++player.stageStartCount;
        return Reply::Records("1", {{"0", ToString(player.stageStartCount), ToString(run.floor), Join(run.itemCounts),
                                     ToString(run.gold), ToString(run.exp), ToString(player.raidTickets), ToString(kBoxGauge),
                                     "0"}});
    }

    static Reply StageClear(const ItemCatalogue& catalogue, DevPlayer& player, const ServerRequest& request) {
        DevStageRun& run = player.stages.run;
        const std::optional<int> isClear = IntKey(request, "isClear");
        const std::optional<int> floor = IntKey(request, "StageIndex");
        const std::optional<int> gold = IntKey(request, "DropCoinCnt");
        const std::optional<int> exp = IntKey(request, "ExpValue");  // heroes gain it on the client
        std::vector<int> items;
        for (const std::string& piece : text::Split(request.Value("ItemDropCnt"), ',')) {
            int value = 0;
            // One unreadable count refuses the whole report. The run is still open at this point,
            // so the client can send a corrected one.
            if (!text::TryParse(piece, value)) return Reply::Answer("0");
            items.push_back(value);
        }
        // A report of a run that was not granted, or of another floor, earns nothing.
        if (!run.open || !isClear || !floor || !gold || !exp || *floor != run.floor) return Reply::Answer("0");
        // Closed before anything is paid, so the same report sent twice earns once.
        run.open = false;
        player.reports.Record(request);

        // What the client reports is capped by what the run was granted.
        const bool won = *isClear == 1;
        // The gold and drops are credited for a lost run too; the win decides about the jewels and
        // the progress below. With a grant of 150, a reported 400 adds 150.
        player.gold += std::clamp(*gold, 0, run.gold);
        CreditDrops(catalogue, player, catalogue.StageClearDrops(run.floor), items, run.itemCounts);
        // The ticket stays spent: the clear answer carries no ticket count, so
        // giving it back would part the client's count from the server's.
        if (won) {
            player.jewels += kWinJewels;
            // Progress moves one floor at a time: with maxClearStage 4, winning floor 5 makes it
            // 5, while winning floor 3 again leaves it at 4.
            if (run.floor == player.maxClearStage + 1) player.maxClearStage = run.floor;
            player.stages.lastWonFloor = run.floor;
            // Winning a mine's opening floor starts its clock. The test for 0 keeps a replay from
            // restarting a mine that is already producing, which would lose what it has gathered.
            for (int mine = 0; mine < DevStageState::kMines; ++mine)
                if (DevStageState::MineOpenFloor(mine) == run.floor && player.stages.mineStartTimes[static_cast<std::size_t>(mine)] == 0)
                    player.stages.mineStartTimes[static_cast<std::size_t>(mine)] = ServerNow();
        }
        return Reply::Records("1", {{"0", ToString(player.gold), ToString(player.stageStartCount), ToString(player.maxClearStage),
                                     "0,0,0,0,0", "0", "0", "0", "0", "0", "0,0,0,0", "0", ToString(player.jewels)}});
    }

    static Reply OpenMineStageClear(DevPlayer& player, const ServerRequest&) {
        // Times are in the ServerNow clock, and 0 marks a mine that is not open.
        return Reply::Records("1", {{"0", JoinArray(player.stages.mineStartTimes)}});
    }

    static Reply UpgradeMineStageClear(DevPlayer& player, const ServerRequest& request) {
        const std::optional<int> mine = IntKey(request, "MineIndex");
        // Only an open mine, right after a won run of its stage.
        if (!mine || *mine < 0 || *mine >= DevStageState::kMines ||
            player.stages.mineStartTimes[static_cast<std::size_t>(*mine)] == 0 ||
            player.stages.lastWonFloor != DevStageState::MineOpenFloor(*mine))
            return Reply::Answer("0");
        // Uses up the win, so each upgrade needs a fresh won run of the mine's floor.
        player.stages.lastWonFloor = -1;
        int& level = player.stages.mineAddLevels[static_cast<std::size_t>(*mine)];
        ++level;
        return Reply::Records("1", {{"0", ToString(*mine), ToString(level)}});
    }

    static Reply GetMineResource(DevPlayer& player, const ServerRequest& request) {
        const std::optional<int> mine = IntKey(request, "MineIndex");
        if (!mine || *mine < 0 || *mine >= DevStageState::kMines) return Reply::Answer("0");
        const auto slot = static_cast<std::size_t>(*mine);
        double& start = player.stages.mineStartTimes[slot];
        if (start == 0) return Reply::Answer("0");
        const double now = ServerNow();
        // A mine at added level 2 holds 100 + 20 = 120 units and is full after 120 * 30 = 3600 s.
        // Time beyond that yields nothing more.
        const int capacity = 100 + 10 * player.stages.mineAddLevels[slot];
        const int units = std::clamp(static_cast<int>((now - start) / kSecondsPerUnit), 0, capacity);
        // Returning before the start time moves lets a request that comes too early leave the
        // waiting time intact.
        if (units == 0) return Reply::Answer("0");
        // Collecting restarts the count from now, so a part of a unit is dropped: after 100 s the
        // player gets 3 units and the last 10 s do not carry over.
        start = now;
        int& owned = player.stages.mineMaterialCounts[slot];
        owned += units;
        return Reply::Records("1", {{"0", ToString(*mine), ToString(start), ToString(DevStageState::kMineMaterials[slot]),
                                     ToString(units), ToString(owned)}});
    }

    static Reply GetStageClearRuby(DevPlayer& player, const ServerRequest& request) {
        const std::optional<int> area = IntKey(request, "WMTIndex");
        if (!area || *area < 0 || *area >= DevStageState::kAreas) return Reply::Answer("0");
        // A reference into the player's state, so setting it to 1 below also shows in the
        // AreaStates text of the answer.
        int& paid = player.stages.areaRewardStates[static_cast<std::size_t>(*area)];
        // All ten stages of the area cleared, and paid once.
        if (player.maxClearStage < 10 * *area + 9 || paid != 0) return Reply::Answer("0");
        paid = 1;
        // Area 2 covers floors 20 to 29 and so needs maxClearStage 29; it pays 2 * 100 + 2000 =
        // 2200 jewels.
        player.jewels += *area * 100 + 2000;
        return Reply::Records("1", {{"0", AreaStates(player.stages), ToString(player.jewels)}});
    }

    static Reply GetStoryQuestReward(DevPlayer& player, const ServerRequest& request) {
        const std::optional<int> chapter = IntKey(request, "SQTIndex");
        DevStageState& stages = player.stages;
        // Chapters are paid in order, once their stage is cleared.
        if (!chapter || *chapter != stages.lastRewardedChapter + 1 || *chapter >= DevStageState::kChapters ||
            player.maxClearStage < DevStageState::ChapterFloor(*chapter))
            return Reply::Answer("0");
        // Moving the mark on is what refuses a second claim, since the next request must name the
        // chapter after this one.
        stages.lastRewardedChapter = *chapter;
        // Chapter 2 pays 15000 gold and 30 chest keys; the 5 tickets and the single jewel are the
        // same for each chapter.
        player.gold += 5000 * (*chapter + 1);
        stages.passwordChestKeys += 10 + 10 * *chapter;
        player.raidTickets += 5;
        player.jewels += 1;
        return Reply::Records("1", {{"0", ToString(player.gold), ToString(stages.passwordChestKeys), ToString(player.raidTickets),
                                     ToString(player.jewels), ToString(stages.lastRewardedChapter)}});
    }
};

void StageCommands::Register(DefaultGame& game) {
    game.Register("startstage", &Handlers::StartStage);
    // Loaded once at registration and shared as read-only with the dungeon handlers. Each holder
    // keeps a shared pointer, so the catalogue lives as long as a handler needs it.
    auto catalogue = std::make_shared<const ItemCatalogue>(ItemCatalogue::Load(GC_ASSET_DIR));
    // The lambda supplies the catalogue that StageClear needs besides the player and the request;
    // it captures the pointer by value because it outlives this function.
    game.Register("stageclear", [catalogue](DevPlayer& player, const ServerRequest& request) {
        return Handlers::StageClear(*catalogue, player, request);
    });
    game.Register("openminestageclear", &Handlers::OpenMineStageClear);
    game.Register("upgrademinestageclear", &Handlers::UpgradeMineStageClear);
    game.Register("getmineresource", &Handlers::GetMineResource);
    game.Register("getstageclearruby", &Handlers::GetStageClearRuby);
    game.Register("getstoryquestreward", &Handlers::GetStoryQuestReward);
    DungeonCommands::Register(game, catalogue);
}

}  // namespace devserver
