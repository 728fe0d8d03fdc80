/*
 * Six handlers play all four wars; a War row supplies the command names, request keys, site count,
 * levels and entrant kind that tell the wars apart. Register binds each handler to each row, and
 * Started fills the player's state for that war on first contact. The handlers then share this
 * ConquestWarState: RegAttack picks the site and opens the battle period, StartAttack needs that
 * registration and sets inBattle, and ReportReduceHP and AttackerInfo answer "0" until it is set.
 * AttackerInfo counts polls in allyPolls, which decides how long ReportReduceHP adds the simulated
 * attacker's damage.
 */
#include "server/game/ConquestCommands.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "server/game/DefaultGame.h"
#include "text/Format.h"
#include "text/Parse.h"
#include "text/ToText.h"

namespace devserver {
namespace {

using C = ConquestCommands;

// The kind of party that fights: it selects what EntrantIndex and EntrantName return, and the
// record layouts of TableInfo and SiteInfo.
enum class Entrant { Clan, Player, Union };

struct War {
    // Index into player.conquest.wars, so each row needs its own value; two rows with one slot
    // would share registration and boss HP.
    std::size_t slot;
    const char* table;
    const char* site;
    const char* reg;
    const char* start;
    const char* report;
    const char* poll;
    const char* siteKey;
    const char* attackKey;
    int sites;
    int firstLevel;
    int levelStep;
    Entrant entrant;
    bool unionAzitOrder;  // the union azit's site answer gives the registered count first
    bool princeLevels;    // poll records carry the prince levels
};

const War kWars[] = {
    {0, "getazittableinfo", "getazitinfo", "regazitattack", "startazit", "reportreducehp", "azitattackerinfo",
     "AzitIndex", "AttackAzitIndex", 7, 50, 10, Entrant::Clan, false, false},
    {1, "getrandomraidtableinfo", "getrandomraidinfo", "regrandomraidattack", "startrandomraid",
     "reportreducehp_randomraid", "randomraidattackerinfo", "RandomRaidIndex", "AttackRandomRaidIndex", 25, 40, 6,
     Entrant::Player, false, true},
    {2, "getunionazittableinfo", "getunionazitinfo", "regunionazitattack", "startunionazit",
     "reportreducehp_unionazit", "unionazitattackerinfo", "UnionAzitIndex", "AttackUnionAzitIndex", 25, 80, 5,
     Entrant::Clan, true, true},
    {3, "getunionraidtableinfo", "getunionraidinfo", "regunionraidattack", "startunionraid",
     "reportreducehp_unionraid", "unionraidattackerinfo", "UnionRaidIndex", "AttackUnionRaidIndex", 7, 120, 15,
     Entrant::Union, false, true},
};

constexpr double kKoreanOffsetSeconds = 9 * 3600;
constexpr double kRegistrationSeconds = 600;
constexpr double kBattleSeconds = 3600;
constexpr std::int64_t kBossHPPerLevel = 100000;
constexpr const char* kAllyParty = "9001,9002";
constexpr const char* kRivalName = "Iron Wolves";

// Server seconds as the login answer gives them (Korean clock).
double Now() {
    using namespace std::chrono;
    // The same sum as AccountCommands::ServerTime, so the war times here and the clock in the
    // login record agree.
    return static_cast<double>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count()) +
           kKoreanOffsetSeconds;
}

// The date text the client reads back into the same server seconds.
std::string DateText(double serverSeconds) {
    // Server seconds count from 09:00 on 1970-01-01, so the offset is added a second time: 0
    // becomes "1970-01-01 09:00:00".
    const std::time_t shifted = static_cast<std::time_t>(serverSeconds + kKoreanOffsetSeconds);
    std::tm parts{};
    gmtime_r(&shifted, &parts);
    return text::Format("{0:0000}-{1:00}-{2:00} {3:00}:{4:00}:{5:00}", parts.tm_year + 1900, parts.tm_mon + 1,
                        parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
}

std::string Str(std::int64_t value) { return text::ToString(value); }

std::string HeroEntry(int uniqueIndex, int heroIndex) {
    return text::Format("{0},{1},0,1,-1,-1,-1,-1,0,0,0,0,-1,-1,-1,-1,-1,0,0,0,0,0", uniqueIndex, heroIndex);
}

// Returns the player's state for this war and sets it up on the first call only; later calls must
// not reset times, HP or owners. Handlers go through it before they index sites, which gets its
// size from the resize here.
ConquestWarState& Started(DevPlayer& player, const War& war) {
    ConquestWarState& state = player.conquest.wars[war.slot];
    if (state.started) return state;
    state.started = true;
    state.battleStart = Now() + kRegistrationSeconds;
    state.battleEnd = state.battleStart + kBattleSeconds;
    state.sites.resize(static_cast<std::size_t>(war.sites));
    for (int i = 0; i < war.sites; ++i) {
        ConquestSiteState& site = state.sites[static_cast<std::size_t>(i)];
        // Random raid site 2 has level 40 + 6 * 2 = 52 and so 5,200,000 HP. Level repeats the same
        // sum for the map, so both have to change together.
        site.maxHP = (war.firstLevel + war.levelStep * i) * kBossHPPerLevel;
        site.leftHP = site.rivalLeftHP = site.maxHP;
    }
    return state;
}

int Level(const War& war, int site) { return war.firstLevel + war.levelStep * site; }

// The player's entrant in this war: the clan, the player or the union; -1 when the player has none.
int EntrantIndex(const DevPlayer& player, const War& war) {
    // Player wars return 0, which is not negative, so the "no entrant" refusal in RegAttack can
    // only hit clan and union wars.
    switch (war.entrant) {
        case Entrant::Clan: return player.clanIndex;
        case Entrant::Union: return player.unionIndex;
        case Entrant::Player: return 0;
    }
    return -1;
}

std::string EntrantName(const DevPlayer& player, const War& war) {
    if (war.entrant == Entrant::Player) return player.nickname;
    const DevUnionWorld& world = player.unionWorld;
    if (war.entrant == Entrant::Clan) {
        for (const DevClan& clan : world.clans)
            if (clan.index == player.clanIndex) return clan.name;
    } else {
        for (const DevUnion& alliance : world.unions)
            if (alliance.index == player.unionIndex) return alliance.name;
    }
    return {};
}

// Reads the site index from the given request key; an unparsable or out-of-range value gives
// nullptr, which the callers answer with "0". Started runs first so that the sites exist. The
// pointer goes into state.sites, and callers subtract data() to get the index back.
ConquestSiteState* SiteOf(DevPlayer& player, const War& war, const ServerRequest& request, const char* key) {
    std::int32_t index = -1;
    ConquestWarState& state = Started(player, war);
    if (!text::TryParse(request.Value(key), index) || index < 0 || index >= war.sites) return nullptr;
    return &state.sites[static_cast<std::size_t>(index)];
}

Reply TableInfo(const War& war, DevPlayer& player, const ServerRequest&) {
    ConquestWarState& state = Started(player, war);
    std::vector<std::vector<std::string>> records;
    const bool registered = state.registeredSite >= 0;
    // Without a registration the last two values are both 0. Site 0 also sends 0 as its index, so
    // the war number before it is what marks a registration.
    records.push_back({Str(state.state), Str(state.warNumber), DateText(state.battleStart), DateText(state.battleEnd),
                       Str(registered ? state.warNumber : 0), Str(registered ? state.registeredSite : 0)});
    for (int i = 0; i < war.sites; ++i) {
        const ConquestSiteState& site = state.sites[static_cast<std::size_t>(i)];
        std::vector<std::string> record{Str(i), Str(Level(war, i)), Str(site.ownerIndex), site.ownerName};
        if (war.entrant == Entrant::Clan) {
            record.push_back(Str(site.ownerUnionIndex));
            record.push_back(site.ownerUnionName);
        }
        if (war.entrant == Entrant::Player) record.push_back(Str(state.registeredSite == i ? 2 : 1));
        records.push_back(std::move(record));
    }
    return Reply::Records("1", records);
}

Reply SiteInfo(const War& war, DevPlayer& player, const ServerRequest& request) {
    ConquestSiteState* site = SiteOf(player, war, request, war.siteKey);
    if (site == nullptr) return Reply::Answer("0");
    ConquestWarState& state = player.conquest.wars[war.slot];
    const int index = static_cast<int>(site - state.sites.data());
    const bool mine = state.registeredSite == index;
    // The simulated rival is present at every site, so the count is 1 without the player and 2
    // with; it matches the entrant records added below.
    const int registeredCount = mine ? 2 : 1;
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> head{request.Value(war.siteKey), Str(state.state), DateText(state.battleStart),
                                  DateText(state.battleEnd)};
    auto add = [&head](std::initializer_list<std::string> fields) { head.insert(head.end(), fields); };
    if (war.entrant == Entrant::Clan && !war.unionAzitOrder)
        add({Str(site->ownerIndex), site->ownerName, Str(registeredCount), site->oldOwnerName,
             Str(site->ownerUnionIndex), site->ownerUnionName, site->oldOwnerUnionName});
    else if (war.entrant == Entrant::Clan)
        add({Str(registeredCount), Str(site->ownerIndex), site->ownerName, site->oldOwnerName,
             Str(site->ownerUnionIndex), site->ownerUnionName, site->oldOwnerUnionName});
    else
        add({Str(registeredCount), Str(site->ownerIndex), site->ownerName, site->oldOwnerName});
    records.push_back(std::move(head));

    // The rival entrant, and the player's own once registered.
    auto entrantRecord = [&](int entrantIndex, const std::string& name, const std::string& master, std::int64_t left,
                             int attackers) -> std::vector<std::string> {
        switch (war.entrant) {
            case Entrant::Clan:
                return {Str(entrantIndex), name, master, "3", "120", "4", Str(left), Str(site->maxHP), Str(attackers),
                        "-1", "0", ""};
            case Entrant::Union:
                return {Str(entrantIndex), master, "300", "3", Str(left), Str(site->maxHP), Str(attackers), "2", name};
            case Entrant::Player:
                // The index tells the two callers apart: the rival passes 900, while the player's
                // own record passes EntrantIndex, which is 0 in this kind of war.
                return {entrantIndex == 0 ? player.userId : std::string("3000001"), name, "", "", "0", "0", "1", "0",
                        "1000", "900", "", ""};
        }
        return {};
    };
    records.push_back(entrantRecord(900, kRivalName, "Grim", site->rivalLeftHP, 2));
    if (mine) records.push_back(entrantRecord(EntrantIndex(player, war), EntrantName(player, war), player.nickname,
                                              site->leftHP, site->attackers));
    return Reply::Records("1", records);
}

// All checks run before anything changes, so a refusal costs no gold: "0" for a bad site, "2"
// without the needed clan or union, "3" when already registered in this war, "4" when gold is
// below kRegPrice.
Reply RegAttack(const War& war, DevPlayer& player, const ServerRequest& request) {
    ConquestSiteState* site = SiteOf(player, war, request, war.attackKey);
    if (site == nullptr) return Reply::Answer("0");
    ConquestWarState& state = player.conquest.wars[war.slot];
    if (EntrantIndex(player, war) < 0) return Reply::Answer("2");
    if (state.registeredSite >= 0) return Reply::Answer("3");
    if (player.gold < C::kRegPrice) return Reply::Answer("4");
    player.gold -= C::kRegPrice;
    state.registeredSite = static_cast<int>(site - state.sites.data());
    site->leftHP = site->maxHP;
    // Development rule: the battle period opens with the registration.
    state.state = 1;
    state.battleStart = Now() - 1;
    state.battleEnd = state.battleStart + kBattleSeconds;
    return Reply::Records("1", {{"0", Str(player.gold)}});
}

Reply StartAttack(const War& war, DevPlayer& player, const ServerRequest& request) {
    ConquestSiteState* site = SiteOf(player, war, request, war.attackKey);
    if (site == nullptr) return Reply::Answer("0");
    ConquestWarState& state = player.conquest.wars[war.slot];
    const double now = Now();
    // A negative registeredSite equals no index, so this also refuses a player who has not
    // registered.
    if (state.registeredSite != static_cast<int>(site - state.sites.data())) return Reply::Answer("2");
    if (state.state != 1 || now < state.battleStart || now > state.battleEnd) return Reply::Answer("3");
    if (player.gold < C::kAttackPrice) return Reply::Answer("6");
    player.gold -= C::kAttackPrice;
    ++player.stageStartCount;
    ++site->attackers;
    state.inBattle = true;
    // Brings the simulated attacker back for another kAllyPolls polls; the points of both
    // attackers carry over from earlier starts.
    state.allyPolls = 0;
    return Reply::Records("1", {{Str(state.registeredSite), Str(player.stageStartCount), Str(player.gold),
                                 Str(site->maxHP)}});
}

Reply ReportReduceHP(const War& war, DevPlayer& player, const ServerRequest& request) {
    ConquestWarState& state = Started(player, war);
    if (!state.inBattle || state.registeredSite < 0) return Reply::Answer("0");
    ConquestSiteState& site = state.sites[static_cast<std::size_t>(state.registeredSite)];
    std::int64_t damage = 0;
    if (!text::TryParse(request.Value("reportAttackPoint"), damage)) damage = 0;
    // The lower bound keeps a negative report from healing the boss; the upper one equals the full
    // HP of a level 50 boss, 5,000,000.
    damage = std::clamp<std::int64_t>(damage, 0, C::kMaxReportDamage);
    state.playerPoints += damage;
    // The simulated attacker hits too while it is in the battle.
    std::int64_t allyDamage = 0;
    // For a level 50 boss this is 5,000,000 / 8 = 625,000 a report, so eight reports win even with
    // no damage from the player, as long as AttackerInfo has counted fewer than 20 polls.
    if (state.allyPolls < C::kAllyPolls) allyDamage = site.maxHP / C::kAllyShareDivisor;
    state.allyPoints += allyDamage;
    site.leftHP = std::max<std::int64_t>(0, site.leftHP - damage - allyDamage);
    // The owner check makes the handover happen once: a further report at 0 HP would otherwise
    // overwrite oldOwnerName with the player's own side.
    if (site.leftHP == 0 && site.ownerIndex != EntrantIndex(player, war)) {
        site.oldOwnerName = site.ownerName;
        site.ownerIndex = EntrantIndex(player, war);
        site.ownerName = EntrantName(player, war);
    }
    return Reply::Records("1", {{"0", Str(site.leftHP), "0"}});
}

Reply AttackerInfo(const War& war, DevPlayer& player, const ServerRequest&) {
    ConquestWarState& state = Started(player, war);
    if (!state.inBattle) return Reply::Answer("0");
    std::vector<std::vector<std::string>> records;
    records.push_back({player.userId, player.nickname, Str(state.playerPoints), Str(state.warNumber)});
    // Read before the increment, so polls 1 to 20 show the attacker online and poll 21 is the
    // first to show it gone.
    const bool online = state.allyPolls < C::kAllyPolls;
    ++state.allyPolls;
    // Falls by 1000 a poll: 39000 at the first, 20000 at the twentieth, and max holds it at 0 from
    // the fortieth on.
    const int hp = std::max(0, 40000 - 1000 * state.allyPolls);
    std::vector<std::string> ally{std::string(C::kAllyUserId),
                                  std::string(C::kAllyNickName),
                                  Str(state.allyPoints),
                                  Str(state.warNumber),
                                  text::Format("{0},{0},-1,-1,-1", hp),
                                  std::string(online ? "1" : "0"),
                                  std::string(kAllyParty),
                                  HeroEntry(9001, 0) + "|" + HeroEntry(9002, 1) + "|",
                                  std::string("-1"),
                                  std::string()};
    if (war.princeLevels) {
        ally.push_back("1");
        ally.push_back("1");
    }
    records.push_back(std::move(ally));
    return Reply::Records("1", records);
}

}  // namespace

void ConquestCommands::Register(DefaultGame& game) {
    using Handler = Reply (*)(const War&, DevPlayer&, const ServerRequest&);
    // Pairs each command-name member of War with its handler, so 4 rows by 6 pairs register 24
    // commands. siteKey and attackKey have the same member type but name request keys, so they
    // stay out.
    const std::pair<const char* War::*, Handler> commands[] = {
        {&War::table, &TableInfo},       {&War::site, &SiteInfo},         {&War::reg, &RegAttack},
        {&War::start, &StartAttack},     {&War::report, &ReportReduceHP}, {&War::poll, &AttackerInfo},
    };
    // The lambdas keep a reference to the row and run after Register returns, which works because
    // kWars has static storage; a local table would leave them dangling.
    for (const War& war : kWars)
        for (const auto& [command, handler] : commands)
            game.Register(war.*command, [&war, handler](DevPlayer& player, const ServerRequest& request) {
                return handler(war, player, request);
            });
}

}  // namespace devserver
