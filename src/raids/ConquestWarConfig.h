#pragma once
// The four conquest wars are one machine: the clan azit battle, the random
// raid, the union azit battle and the union raid differ only in the values
// below (tables, UI ids, commands and their keys, the order of answer fields,
// who may register and attack, the battle's stage types and size).  The map,
// the site window, the battle synchronisation and the ranking read their
// war's configuration and nothing else differs in their code.

#include <cstdint>
#include <string>
#include <vector>

#include "raids/ConquestSite.h"
#include "social/FriendData.h"
#include "stage/StageType.h"

namespace game {

class GameTableManager;
class UserData;

// The run-time fields of a site an answer can write, in the order the answer gives them.
enum class ConquestSiteField {
    Level,
    RegCount,
    OwnerIndex,
    OwnerName,
    OldOwnerName,
    OwnerUnionIndex,
    OwnerUnionName,
    OldOwnerUnionName,
};

// Who signs up for a site: a clan (its master), the player, or a union (its master).
enum class ConquestEntrant { Clan, Player, Union };

// How a site's owner reads on the site window: "[union] clan", the plain
// player name, or the union name.
enum class ConquestOwnerStyle { UnionAndClan, Plain, Union };

// What a map icon shows beside the name and level: one "[union] clan" owner
// label, separate clan and union labels, the union label only, or the
// registered players against the site's 25 places.
enum class ConquestIconOwner { Combined, ClanAndUnion, Union, RegisteredCount };

// The player's registration: the war number and the site signed up for.
struct ConquestRegistration {
    std::int32_t* war = nullptr;
    std::int32_t* site = nullptr;
    // The map answer stores it (the player has the clan or union it belongs to).
    bool stored = false;
};

struct ConquestWarConfig {
    const char* name;  // for the log
    int siteCount;

    // Map window ids; 0 = the map has no such element.
    int mapPanelId;
    int mapCloseId;
    int mapCountdownId;
    int mapTabId;
    int mapTabLabelId;
    int mapFirstIconId;
    // Site window ids: the clan azit's layout shifted by this base (panel = base).
    int siteBaseId;
    const char* analyticsScreen;
    bool tutorialOnOpen;

    // Commands.
    const char* tableCommand;
    const char* siteCommand;
    const char* regCommand;
    const char* startCommand;
    const char* reportCommand;
    const char* pollCommand;
    const char* siteKey;
    const char* attackKey;

    // Answer field orders: a map site record after its site number, and the
    // site answer's record 0 after site, state, start and end.
    std::vector<ConquestSiteField> mapSiteFields;
    std::vector<ConquestSiteField> siteRecordFields;

    ConquestEntrant entrant;
    ConquestOwnerStyle ownerStyle;
    ConquestIconOwner iconOwner;
    // The random raid refuses a full site with result "5".
    bool refusesFullSite;
    // The site window shows the two prices.
    bool showsPrices;

    // The battle.
    StageType stageType;
    // The local test battle; Normal when the war has none.
    StageType testStageType;
    std::int64_t testBossHP;
    int monsterGroup;
    int cellCount;
    int coAttackerLimit;
    // Co-attackers get battle-screen cards, name labels and princess skills.
    bool coAttackerCards;
    // The poll's records carry the prince levels (fields 10 and 11).
    bool pollPrinceLevels;
    // A co-attacker's points and last war in the poll record.
    std::int64_t FriendData::*pollPoints;
    std::int32_t FriendData::*pollWar;

    // The sites in table order (null past the table) and by number.
    ConquestSite (*SiteAt)(GameTableManager& tables, std::size_t position);
    ConquestSite (*FindSite)(GameTableManager& tables, int index);
    // The player's registration record.
    ConquestRegistration (*Registration)(UserData& user);

    bool hasTestBattle() const { return testStageType != StageType::Normal; }
    // The map's lobby countdown tab slides in and out; only the map whose tab
    // has a countdown label (the clan azit's) has it, the others' tab buttons
    // only flip their flag.
    bool slidesLobbyTab() const { return mapTabLabelId != 0; }
    // The id of a site window element given by its clan azit id (6400 .. 6499).
    int SiteId(int clanAzitId) const { return siteBaseId + (clanAzitId - kClanAzitSiteBase); }

    static constexpr int kClanAzitSiteBase = 6400;
    static constexpr int kCellsPerGroup = 5;
    static constexpr std::int64_t kRegPrice = 1000000;
    static constexpr std::int64_t kAttackPrice = 100000;

    static const ConquestWarConfig& ClanAzit();
    static const ConquestWarConfig& RandomRaid();
    static const ConquestWarConfig& UnionAzit();
    static const ConquestWarConfig& UnionRaid();
    // The four, in that order.
    static const std::vector<const ConquestWarConfig*>& All();
    // The war whose battle runs in that stage type (its test type included); null for other modes.
    static const ConquestWarConfig* ForStageType(StageType type);
};

}  // namespace game
