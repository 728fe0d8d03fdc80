/*
 * Answers the clan and union commands from a small simulated world kept inside each DevPlayer. The
 * world is filled on first use, and handlers reach it through MyClan and MyUnion, which go from
 * the player's clan index to the clan and from there to its union. Membership is stored twice, as
 * the clan's unionIndex and in the union's memberClans, so a change has to touch both sides; the
 * player's own unionIndex follows the player's clan. Refusals are short code answers, while
 * successes are "1" with records. Register ties the command names to the handlers.
 */
#include "server/game/UnionCommands.h"

#include <algorithm>
#include <chrono>

#include "server/game/DefaultGame.h"
#include "text/Parse.h"
#include "text/ToText.h"

namespace devserver {

namespace {

// Added to Unix seconds to get Korean wall time: 9 * 3600 = 32400 seconds ahead of UTC.
constexpr double kKoreanOffsetSeconds = 9 * 3600;
constexpr double kTwoDays = 2 * 86400;

std::string Int(long long value) { return std::to_string(value); }
// Turns an age in seconds into a moment on the server clock, cut to whole seconds. An age of 60
// gives the time one minute before the answer is built, so a simulated master stays equally long
// away however late the client asks.
std::string Seen(double agoSeconds) { return Int(static_cast<long long>(UnionCommands::Now() - agoSeconds)); }

// Names travel back as fields of records, so the founding handlers refuse a name that contains
// either character.
bool HoldsSeparator(const std::string& text) {
    return text.find('&') != std::string::npos || text.find('`') != std::string::npos;
}

// Fills the world once; the flag makes later calls do nothing. It assigns both lists as a whole,
// so it has to run before a clan or union of the player is added, or that entry would be lost.
void Seed(DevUnionWorld& world) {
    if (world.seeded) return;
    world.seeded = true;
    // The last value is the clan's union, -1 for none. It must agree with the member lists below:
    // clan 101 points to union 21, whose list holds 101, and clan 103 pairs with union 22 in the
    // same way.
    DevClan dawn{101, "Dawnriders", "2026-02-01", 5, 40, 4, "2000001", "Aurora", 60, 0, 21};
    DevClan owls{102, "NightOwls", "2026-03-05", 3, 10, 3, "2000002", "Hoot", 300, 0, -1};
    DevClan guard{103, "OldGuard", "2025-11-20", 7, 90, 5, "2000003", "Grey", kTwoDays, 0, 22};
    DevClan wanderers{104, "Wanderers", "2026-04-10", 2, 5, 2, "2000004", "Rover", 120, 0, -1};
    world.clans = {dawn, owls, guard, wanderers};
    DevUnion pact{21, "DawnPact", 7021, "2026-02-10", 3, 250, "2000001", "Aurora", 60, "Welcome", {101}, {}, false};
    DevUnion old{22, "OldCrown", 7022, "2025-12-01", 6, 600, "2000003", "Grey", kTwoDays, "", {103}, {}, false};
    world.unions = {pact, old};
}

// The pointer leads into the world's vector, so it holds only until a clan is added there. An
// unknown index, -1 included, gives null.
DevClan* FindClan(DevUnionWorld& world, int index) {
    auto found = std::find_if(world.clans.begin(), world.clans.end(), [index](const DevClan& c) { return c.index == index; });
    return found != world.clans.end() ? &*found : nullptr;
}

// Null also stands for "no union", since a clan outside unions carries -1. Adding or erasing a
// union ends the life of the pointer.
DevUnion* FindUnion(DevUnionWorld& world, int index) {
    auto found =
        std::find_if(world.unions.begin(), world.unions.end(), [index](const DevUnion& u) { return u.index == index; });
    return found != world.unions.end() ? &*found : nullptr;
}

// Seeds the world first, so a handler that begins with MyClan, MyUnion or MasteredUnion needs no
// Seed call of its own.
DevClan* MyClan(DevPlayer& player) {
    Seed(player.unionWorld);
    return FindClan(player.unionWorld, player.clanIndex);
}

// Goes through the clan's unionIndex and not through player.unionIndex, so the clan's side decides
// which union the player is in.
DevUnion* MyUnion(DevPlayer& player) {
    DevClan* clan = MyClan(player);
    return clan != nullptr ? FindUnion(player.unionWorld, clan->unionIndex) : nullptr;
}

bool IsClanMaster(DevPlayer& player) {
    DevClan* clan = MyClan(player);
    return clan != nullptr && clan->masterUserId == player.userId;
}

// The player masters the union, and the request carries its code.
DevUnion* MasteredUnion(DevPlayer& player, const ServerRequest& request) {
    // Null covers three cases alike: no union, a master other than the player, and a code that
    // differs. The code is compared as text, so "07021" does not match 7021.
    DevUnion* mine = MyUnion(player);
    if (mine == nullptr || mine->masterUserId != player.userId) return nullptr;
    if (request.Value("UnionSecurityCode") != Int(mine->securityCode)) return nullptr;
    return mine;
}

// A missing or unreadable number becomes -1, which the callers then look up in vain and answer
// with a refusal.
int RequestInt(const ServerRequest& request, const char* key) { return text::Parse<int>(request.Value(key), -1); }

// The field order is what the client reads by position. The member count comes from the list
// itself, so it needs no separate upkeep.
std::vector<std::string> UnionRow(const DevUnion& u) {
    return {Int(u.index), u.name, u.createDay, Int(u.level), Int(u.point), Int(static_cast<long long>(u.memberClans.size())),
            Seen(u.masterLastSeenAgo), u.masterNickname};
}

// Joins the clan with the name of its union, found by index; the name stays empty when the clan
// has none.
std::vector<std::string> UnionClanRow(const DevUnionWorld& world, const DevClan& c) {
    std::string unionName;
    for (const DevUnion& u : world.unions)
        if (u.index == c.unionIndex) unionName = u.name;
    return {Int(c.index),        c.name, c.createDay, Int(c.level), Int(c.point), Int(c.memberCount),
            Seen(c.masterLastSeenAgo), c.masterNickname, "-1", Int(c.unionIndex), unionName};
}

// Turns clan indexes into rows and skips an index without a clan. With no row left the answer is
// "-2", the same as for an empty union list.
Reply ClanRows(DevPlayer& player, const std::vector<int>& indexes) {
    std::vector<std::vector<std::string>> rows;
    for (int index : indexes)
        if (DevClan* clan = FindClan(player.unionWorld, index)) rows.push_back(UnionClanRow(player.unionWorld, *clan));
    if (rows.empty()) return Reply::Answer("-2");
    return Reply::Records("1", rows);
}

// Undoes both sides of a membership and, for the player's own clan, the player's copy too. A union
// left without clans is removed, so pointers to unions held by the caller must not be used after
// this call unless another member surely remains.
void LeaveUnionOf(DevPlayer& player, DevClan& clan) {
    DevUnionWorld& world = player.unionWorld;
    // Looked up before the next line clears the index that leads to it.
    DevUnion* u = FindUnion(world, clan.unionIndex);
    clan.unionIndex = -1;
    if (clan.index == player.clanIndex) player.unionIndex = -1;
    if (u == nullptr) return;
    u->memberClans.erase(std::remove(u->memberClans.begin(), u->memberClans.end(), clan.index), u->memberClans.end());
    if (u->memberClans.empty()) {
        // The index is copied because u points into the vector that remove_if shifts; reading
        // u->index during the shift could compare against another union.
        const int gone = u->index;
        world.unions.erase(std::remove_if(world.unions.begin(), world.unions.end(),
                                          [gone](const DevUnion& x) { return x.index == gone; }),
                           world.unions.end());
    }
}

}  // namespace

// Counts whole seconds, so two calls within the same second give the same value.
double UnionCommands::Now() {
    using namespace std::chrono;
    return static_cast<double>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count()) +
           kKoreanOffsetSeconds;
}

struct UnionCommands::Handlers {
    static Reply CreateClan(DevPlayer& player, const ServerRequest& request) {
        const std::string name = request.Value("ClanName");
        // Besides refusing a second clan with "4", this call seeds the world before the new clan
        // is pushed; in the other order, a later seeding would overwrite the clan list.
        if (MyClan(player) != nullptr) return Reply::Answer("4");
        if (name.empty() || HoldsSeparator(name)) return Reply::Answer("0");
        DevUnionWorld& world = player.unionWorld;
        DevClan clan;
        clan.index = world.nextClanIndex++;
        clan.name = name;
        clan.masterUserId = player.userId;
        clan.masterNickname = player.nickname;
        // The code follows from the index: a clan with index 105 gets 5105. CreateUnion does the
        // same from 7000, matching 7021 for the seeded union 21.
        clan.securityCode = 5000 + clan.index;
        world.clans.push_back(clan);
        // Links the player to the new clan; from here on MyClan finds it, and the player passes
        // the master checks.
        player.clanIndex = clan.index;
        return Reply::Records("1", {{Int(clan.index), Int(player.gold)}});
    }

    static Reply MyClanInfo(DevPlayer& player, const ServerRequest&) {
        DevClan* clan = MyClan(player);
        if (clan == nullptr) return Reply::Answer("3");  // no clan: nothing to show
        const DevUnion* u = MyUnion(player);
        // The answer has 22 fields read by position. Those not set below, 9 to 16, go out as "0".
        std::vector<std::string> f(22, "0");
        f[0] = Int(clan->index);
        f[1] = clan->name;
        f[2] = Int(clan->securityCode);
        f[3] = clan->createDay;
        f[4] = Int(clan->level);
        f[5] = Int(clan->point);
        f[6] = Int(clan->memberCount);
        f[7] = clan->masterUserId;
        f[8] = clan->masterNickname;
        f[17] = "-1";
        f[18] = "";
        f[19] = Int(clan->unionIndex);
        f[20] = Int(u != nullptr ? u->level : 0);
        f[21] = u != nullptr ? u->name : "";
        return Reply::Records("1", {f});
    }

    static Reply CreateUnion(DevPlayer& player, const ServerRequest& request) {
        const std::string name = request.Value("UnionName");
        DevClan* clan = MyClan(player);
        // Only the master of a clan that is in no union may found one; "0" answers these cases and
        // a bad name alike.
        if (clan == nullptr || clan->masterUserId != player.userId || clan->unionIndex != -1) return Reply::Answer("0");
        if (name.empty() || HoldsSeparator(name)) return Reply::Answer("0");
        DevUnionWorld& world = player.unionWorld;
        DevUnion u;
        u.index = world.nextUnionIndex++;
        u.name = name;
        u.securityCode = 7000 + u.index;
        u.createDay = "2026-12-29";
        u.masterUserId = player.userId;
        u.masterNickname = player.nickname;
        u.memberClans = {clan->index};
        // A clan of the world asks to join the new union at once.
        u.wantingClans = {104};
        // The development game founds unions for free, so that a new player can try them.
        world.unions.push_back(u);
        // The member list was set above; these two lines complete the link from the clan and the
        // player. Pushing to unions leaves the clan pointer valid, as clans live in their own
        // vector.
        clan->unionIndex = u.index;
        player.unionIndex = u.index;
        return Reply::Records("1", {{Int(u.index), Int(player.gold)}});
    }

    static Reply MyUnionInfo(DevPlayer& player, const ServerRequest&) {
        DevClan* clan = MyClan(player);
        if (clan == nullptr || clan->unionIndex == -1) return Reply::Answer("3");
        const DevUnion* u = MyUnion(player);
        // The clan names a union that no longer exists. Both indexes are cleared, so the next
        // request answers "3" for no union instead of "4" again.
        if (u == nullptr) {
            clan->unionIndex = -1;
            player.unionIndex = -1;
            return Reply::Answer("4");
        }
        return Reply::Records("1", {{Int(u->index), u->name, Int(u->securityCode), u->createDay, Int(u->level),
                                     Int(u->point), Int(static_cast<long long>(u->memberClans.size())), u->masterUserId,
                                     u->masterNickname, u->notice}});
    }

    static Reply UnionGibu(DevPlayer& player, const ServerRequest&) {
        DevUnion* u = MyUnion(player);
        if (u == nullptr) return Reply::Answer("0");
        // Checked before the deduction, so gold never drops below zero here; exactly 10000 is
        // enough.
        if (player.gold < kGibuGold) return Reply::Answer("5");
        player.gold -= kGibuGold;
        u->point += kGibuPoints;
        // The level is derived anew from the points, with integer division: 290 points give 1 + 2
        // = 3, and one more donation of 10 makes 300 points and level 4.
        u->level = 1 + u->point / 100;
        return Reply::Records("1", {{"0", Int(player.gold), Int(u->point), Int(u->level)}});
    }

    static Reply GetUnionReward(DevPlayer& player, const ServerRequest&) {
        DevUnion* u = MyUnion(player);
        if (u == nullptr) return Reply::Answer("0");
        // The flag belongs to the union, so a second request for the same union is answered "4"
        // and pays nothing.
        if (u->rewardTaken) return Reply::Answer("4");
        u->rewardTaken = true;
        // Pays 10000 gold per level, so a level 3 union pays 30000. The cast makes the product 64
        // bits wide before it is added.
        player.gold += static_cast<std::int64_t>(u->level) * 10000;
        return Reply::Records("1", {{"0", Int(player.gold)}});
    }

    static Reply LeaveUnion(DevPlayer& player, const ServerRequest&) {
        DevClan* clan = MyClan(player);
        if (clan == nullptr || clan->masterUserId != player.userId) return Reply::Answer("0");
        DevUnion* u = MyUnion(player);
        if (u == nullptr) return Reply::Answer("7");
        // The union's master cannot leave other clans behind without a master. As the last member
        // the master may go, and LeaveUnionOf then removes the union.
        if (u->masterUserId == player.userId && u->memberClans.size() > 1) return Reply::Answer("4");
        LeaveUnionOf(player, *clan);
        return Reply::Records("1", {{"0"}});
    }

    static Reply GetUnionList(DevPlayer& player, const ServerRequest&) {
        // This handler never calls MyClan, so it seeds the world itself; a player without a clan
        // can still see the unions.
        Seed(player.unionWorld);
        std::vector<std::vector<std::string>> rows;
        for (const DevUnion& u : player.unionWorld.unions) rows.push_back(UnionRow(u));
        if (rows.empty()) return Reply::Answer("-2");
        return Reply::Records("1", rows);
    }

    static Reply SearchUnionList(DevPlayer& player, const ServerRequest& request) {
        Seed(player.unionWorld);
        // Matches any part of the name, with upper and lower case told apart: "Dawn" finds
        // DawnPact, "dawn" does not. The check for an empty name in the loop matters because an
        // empty text is found in every name.
        const std::string name = request.Value("UnionName");
        std::vector<std::vector<std::string>> rows;
        for (const DevUnion& u : player.unionWorld.unions)
            if (!name.empty() && u.name.find(name) != std::string::npos) rows.push_back(UnionRow(u));
        if (rows.empty()) return Reply::Answer("-2");
        return Reply::Records("1", rows);
    }

    static Reply AddWantUnionMember(DevPlayer& player, const ServerRequest& request) {
        DevClan* clan = MyClan(player);
        if (clan == nullptr || !IsClanMaster(player) || clan->unionIndex != -1) return Reply::Answer("0");
        // An unknown or unreadable index ends in the same "13" as a union that already has its 5
        // clans.
        DevUnion* u = FindUnion(player.unionWorld, RequestInt(request, "WantUnionIndex"));
        if (u == nullptr || u->memberClans.size() >= kMaxMemberClans) return Reply::Answer("13");
        // Keeps a clan in the waiting list at most once, so one erase in AddUnionMember or
        // RemoveWantUnionMember is enough.
        if (std::find(u->wantingClans.begin(), u->wantingClans.end(), clan->index) != u->wantingClans.end())
            return Reply::Answer("12");
        u->wantingClans.push_back(clan->index);
        return Reply::Records("1", {{u->name}});
    }

    static Reply GetUnionMemberList(DevPlayer& player, const ServerRequest&) {
        DevUnion* u = MyUnion(player);
        if (u == nullptr) return Reply::Answer("-2");
        return ClanRows(player, u->memberClans);
    }

    static Reply RemoveUnionMember(DevPlayer& player, const ServerRequest& request) {
        DevUnion* u = MasteredUnion(player, request);
        const int removed = RequestInt(request, "RemoveClanIndex");
        // The master's own clan is refused here; it leaves through LeaveUnion, which checks for
        // remaining members.
        if (u == nullptr || removed == player.clanIndex) return Reply::Answer("0");
        if (std::find(u->memberClans.begin(), u->memberClans.end(), removed) == u->memberClans.end())
            return Reply::Answer("7");
        // The master's clan stays a member, so the union cannot become empty here and is not
        // erased.
        if (DevClan* clan = FindClan(player.unionWorld, removed)) LeaveUnionOf(player, *clan);
        return Reply::Records("1", {{Int(removed)}});
    }

    static Reply GetUnionWantJoinList(DevPlayer& player, const ServerRequest&) {
        DevUnion* u = MyUnion(player);
        if (u == nullptr) return Reply::Answer("-2");
        return ClanRows(player, u->wantingClans);
    }

    static Reply AddUnionMember(DevPlayer& player, const ServerRequest& request) {
        DevUnion* u = MasteredUnion(player, request);
        if (u == nullptr) return Reply::Answer("0");
        const int added = RequestInt(request, "AddMemberID");
        auto wanting = std::find(u->wantingClans.begin(), u->wantingClans.end(), added);
        DevClan* clan = FindClan(player.unionWorld, added);
        // Only a clan that asked may be added; the request alone cannot pull in another one.
        if (wanting == u->wantingClans.end() || clan == nullptr) return Reply::Answer("0");
        // Refused with "12" before anything changes, so the join request stays in the list and can
        // be accepted once a place is free.
        if (u->memberClans.size() >= kMaxMemberClans || clan->unionIndex != -1) return Reply::Answer("12");
        u->wantingClans.erase(wanting);
        u->memberClans.push_back(added);
        // player.unionIndex needs no change: the player's own clan is already in this union, so
        // the added clan is another one.
        clan->unionIndex = u->index;
        return Reply::Records("1", {{Int(added)}});
    }

    static Reply RemoveWantUnionMember(DevPlayer& player, const ServerRequest& request) {
        DevUnion* u = MasteredUnion(player, request);
        if (u == nullptr) return Reply::Answer("0");
        const int rejected = RequestInt(request, "RemoveWantMemberID");
        auto wanting = std::find(u->wantingClans.begin(), u->wantingClans.end(), rejected);
        if (wanting == u->wantingClans.end()) return Reply::Answer("0");
        u->wantingClans.erase(wanting);
        return Reply::Records("1", {{Int(rejected)}});
    }

    static Reply RemoveWantUnionMemberAll(DevPlayer& player, const ServerRequest& request) {
        DevUnion* u = MasteredUnion(player, request);
        if (u == nullptr) return Reply::Answer("0");
        const std::size_t count = u->wantingClans.size();
        u->wantingClans.clear();
        // An empty list still counts as success, as "1" without a record; otherwise the record
        // holds the number of requests dropped.
        return Reply::Records("1", count == 0 ? std::vector<std::vector<std::string>>{}
                                              : std::vector<std::vector<std::string>>{{Int(static_cast<long long>(count))}});
    }
};

// Handlers is a private type, so the registration has to be a member of UnionCommands. The texts
// are the command names that requests must carry.
void UnionCommands::Register(DefaultGame& game) {
    game.Register("createclan", &Handlers::CreateClan);
    game.Register("myclaninfo", &Handlers::MyClanInfo);
    game.Register("createunion", &Handlers::CreateUnion);
    game.Register("myunioninfo", &Handlers::MyUnionInfo);
    game.Register("uniongibu", &Handlers::UnionGibu);
    game.Register("getunionreward", &Handlers::GetUnionReward);
    game.Register("leaveunion", &Handlers::LeaveUnion);
    game.Register("getunionlist", &Handlers::GetUnionList);
    game.Register("searchunionlist", &Handlers::SearchUnionList);
    game.Register("addwantunionmember", &Handlers::AddWantUnionMember);
    game.Register("getunionmemberlist", &Handlers::GetUnionMemberList);
    game.Register("removeunionmember", &Handlers::RemoveUnionMember);
    game.Register("getunionwantjoinlist", &Handlers::GetUnionWantJoinList);
    game.Register("addunionmember", &Handlers::AddUnionMember);
    game.Register("removewantunionmember", &Handlers::RemoveWantUnionMember);
    game.Register("removewantunionmemberall", &Handlers::RemoveWantUnionMemberAll);
}

}  // namespace devserver
