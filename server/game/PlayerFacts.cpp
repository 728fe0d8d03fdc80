/*
 * Flattens the player's state into a sorted map of texts that a watcher can compare without the
 * server's types. One pass reads the account, the modes, the union world, the heroes and the
 * recorded reports, and changes nothing in the player. The arena's remaining cooldown is worked
 * out against the clock, so two calls on the same state can differ there.
 */
#include "server/game/PlayerFacts.h"

#include <algorithm>
#include <vector>

#include "server/game/ItemCommands.h"
#include "server/game/PvpCommands.h"
#include "text/Split.h"
#include "text/ToText.h"

namespace devserver {

namespace {

std::string Joined(const auto& values) { return text::JoinValues(values, ","); }

}  // namespace

std::map<std::string, std::string> PlayerFacts::Of(const DevPlayer& player) {
    using text::ToString;
    std::map<std::string, std::string> facts;
    facts["userId"] = player.userId;
    facts["nickname"] = player.nickname;
    facts["maxClearStage"] = ToString(player.maxClearStage);
    facts["gold"] = ToString(player.gold);
    facts["jewels"] = ToString(player.jewels);
    facts["raidTickets"] = ToString(player.raidTickets);
    facts["stageStartCount"] = ToString(player.stageStartCount);
    facts["materials"] = Joined(player.items.materials);
    facts["stageRunOpen"] = ToString(player.stages.run.open ? 1 : 0);
    facts["dayDungeonDay"] = ToString(player.stages.dayDungeonDay);
    facts["infinityAttackCount"] = ToString(player.stages.infinityAttackCount);
    facts["infinityBestPoints"] = ToString(player.stages.infinityBestPoints);
    facts["infinityRunOpen"] = ToString(player.stages.infinityOpen ? 1 : 0);
    // The list is copied as it stands. The raid handlers bring it to one entry per boss when they
    // first touch it, so its length before that is whatever the player was set up with.
    facts["raidClears"] = Joined(player.modes.raidClears);
    facts["raidBossInBattle"] = ToString(player.modes.raidBossInBattle);
    facts["pvpLastSeat"] = ToString(player.modes.pvpLastSeat);
    facts["pvpLastWin"] = ToString(player.modes.pvpLastWin);
    const double start = player.modes.pvpLastFightStart;
    // A start of 0 means no fight yet or a cooldown bought off, so nothing is left. A fight begun
    // 600 s ago leaves 1800 - 600 = 1200. This must read PvpCommands::Now, the clock StartPvp
    // stamps with; the stage handlers' clock runs nine hours ahead of it.
    const double left = start == 0 ? 0 : std::max(0.0, PvpCommands::kCoolTimeSeconds - (PvpCommands::Now() - start));
    facts["pvpCooldownLeft"] = ToString(static_cast<int>(left));
    facts["logbridgeAttacks"] = ToString(player.modes.logbridgeAttacks);
    facts["logbridgeDead"] = Joined(player.modes.logbridgeDead);
    facts["logbridgeLastWin"] = ToString(player.modes.logbridgeLastWin);
    facts["clanIndex"] = ToString(player.clanIndex);
    facts["unionIndex"] = ToString(player.unionIndex);
    for (const DevUnion& held : player.unionWorld.unions) {
        // With no union of the player's index in the world, both union keys are absent from the
        // map rather than empty.
        if (held.index != player.unionIndex) continue;
        facts["unionName"] = held.name;
        facts["unionMemberClans"] = Joined(held.memberClans);
    }
    facts["heroCount"] = ToString(player.heroes.size());
    for (const DevHero& hero : player.heroes) {
        // Keyed by unique index rather than list position, so a hero's facts keep their names when
        // the list changes order.
        const std::string key = "hero." + ToString(hero.uniqueIndex);
        facts[key] = text::Join({ToString(hero.grade), ToString(hero.exp), ToString(hero.locked)}, ",");
        facts[key + ".statPoints"] = Joined(hero.statPoints);
        facts[key + ".runes"] = ItemCommands::HeroRuneSlots(player, hero.uniqueIndex);
    }
    facts["party"] = Joined(player.party);
    facts["decks"] = Joined(player.growth.decks);
    facts["deckIndex"] = ToString(player.growth.deckIndex);
    facts["summonStone"] = ToString(player.growth.summonStone);
    facts["runes"] = Joined(player.items.runes);
    facts["summonStones"] = Joined(player.items.summonStones);
    facts["craftedLevels"] = Joined(player.items.owned);
    facts["wornDress"] = ToString(player.items.wornDress);
    facts["medals"] = ToString(player.items.medals);
    facts["mpPotions"] = ToString(player.items.mpPotions);
    facts["buffEnds"] = Joined(player.items.buffEnds);
    for (const auto& [command, report] : player.reports.byCommand) {
        facts[command + ".count"] = ToString(report.count);
        std::vector<std::string> keys;
        for (const auto& [key, value] : report.fields) {
            // The map sorts its keys, so the order of the report's fields survives only in this
            // list.
            keys.push_back(key);
            facts[command + "." + key] = value;
        }
        facts[command + ".keys"] = text::Join(keys, ",");
    }
    return facts;
}

}  // namespace devserver
