/*
 * Fills in the four war configurations that the shared conquest code runs on. The helpers at the
 * top turn a war's own table and registration fields into plain function pointers, so a caller
 * holding a configuration reaches sites and registrations without naming a row type. Each
 * configuration is a function-local static, built on the first call and handed out by reference,
 * so its address identifies the war and can be kept. The initialisers are positional: a member
 * added or moved in the struct has to be added or moved in all four lists.
 */
#include "raids/ConquestWarConfig.h"

#include "data/GameTableManager.h"
#include "data/SiteRows.h"
#include "data/UserData.h"

namespace game {
namespace {

using F = ConquestSiteField;

// The table is a template argument, so every war gets its own function with the same signature. A
// position past the end and an empty slot both give a default site.
template <auto Table>
ConquestSite SiteInTable(GameTableManager& tables, std::size_t position) {
    auto& slots = tables.*Table;
    if (position >= slots.size() || !slots[position]) return {};
    return ConquestSite::Of(*slots[position]);
}

// Compares the row's own number, not its position, because slots can be empty. The first match
// wins, and an unknown number gives a default site.
template <auto Table>
ConquestSite FindInTable(GameTableManager& tables, int index) {
    for (auto& slot : tables.*Table)
        if (slot && slot->m_Index == index) return ConquestSite::Of(*slot);
    return {};
}

// The pointers lead into the live clan record, so writing through them changes the player's data.
// They are set even without a clan; the last value, false when the clan number is -1, tells the
// two cases apart.
ConquestRegistration ClanAzitRegistration(UserData& user) {
    ClanData& clan = user.m_MyClanData;
    return {&clan.m_CurRegAzitBattleUniqueIndex, &clan.m_CurRegAttackAzitIndex, clan.m_ClanIndex != -1};
}

// Signing up needs no membership here, so the fields sit on the user and the registration is
// always stored.
ConquestRegistration RandomRaidRegistration(UserData& user) {
    return {&user.m_CurRegRandomRaidBattleUniqueIndex, &user.m_CurRegAttackRandomRaidIndex, true};
}

// Same clan record as the clan azit but a separate pair of fields, so one war's registration does
// not overwrite the other's.
ConquestRegistration UnionAzitRegistration(UserData& user) {
    ClanData& clan = user.m_MyClanData;
    return {&clan.m_CurRegUnionAzitBattleUniqueIndex, &clan.m_CurRegAttackUnionAzitIndex, clan.m_ClanIndex != -1};
}

ConquestRegistration UnionRaidRegistration(UserData& user) {
    UnionData& own = user.m_MyUnionData;
    return {&own.m_CurRegUnionRaidBattleUniqueIndex, &own.m_CurRegAttackUnionRaidIndex, own.m_UnionIndex != -1};
}

// The order is the order of the answer's fields, so entries must not be sorted or regrouped. The
// configurations copy these lists on their first call, which must therefore come after this file's
// statics are initialised.
const std::vector<F> kAzitMapSite{F::Level, F::OwnerIndex, F::OwnerName, F::OwnerUnionIndex, F::OwnerUnionName};
const std::vector<F> kAzitSiteRecord{F::OwnerIndex,      F::OwnerName,      F::RegCount,         F::OldOwnerName,
                                     F::OwnerUnionIndex, F::OwnerUnionName, F::OldOwnerUnionName};
// The same seven fields as kAzitSiteRecord, but with the count first. Read with the other list,
// the registered count would land in the owner number.
const std::vector<F> kUnionAzitSiteRecord{F::RegCount,        F::OwnerIndex,     F::OwnerName,        F::OldOwnerName,
                                          F::OwnerUnionIndex, F::OwnerUnionName, F::OldOwnerUnionName};

}  // namespace

// The one war with a tab label id (9511), so slidesLobbyTab() is true here alone. Its site base
// equals kClanAzitSiteBase, so SiteId() returns ids unchanged.
const ConquestWarConfig& ConquestWarConfig::ClanAzit() {
    static const ConquestWarConfig config{
        "clan azit", 7,
        9500, 9501, 9502, 9510, 9511, 9520, 6400, "AzitMap", true,
        "getazittableinfo", "getazitinfo", "regazitattack", "startazit", "reportreducehp", "azitattackerinfo",
        "AzitIndex", "AttackAzitIndex",
        kAzitMapSite, kAzitSiteRecord,
        ConquestEntrant::Clan, ConquestOwnerStyle::UnionAndClan, ConquestIconOwner::Combined, false, true,
        StageType::Azit, StageType::TestAzit, 10000000, 1000, 25, 3, true, false,
        &FriendData::m_AzitBattleAttackPoint, &FriendData::m_LastEnterAzitBattleUniqueIndex,
        &SiteInTable<&GameTableManager::m_AZT>, &FindInTable<&GameTableManager::m_AZT>,
        &ClanAzitRegistration};
    return config;
}

// Normal as the test stage type means there is no test battle, hence the boss HP of 0. Site ids
// shift by the base: SiteId(6402) is 14800 + 2 = 14802.
const ConquestWarConfig& ConquestWarConfig::RandomRaid() {
    static const ConquestWarConfig config{
        "random raid", 25,
        14700, 14701, 14702, 14710, 0, 14720, 14800, "RandomRaidMap", false,
        "getrandomraidtableinfo", "getrandomraidinfo", "regrandomraidattack", "startrandomraid",
        "reportreducehp_randomraid", "randomraidattackerinfo",
        "RandomRaidIndex", "AttackRandomRaidIndex",
        {F::Level, F::OwnerIndex, F::OwnerName, F::RegCount}, {F::RegCount, F::OwnerIndex, F::OwnerName, F::OldOwnerName},
        ConquestEntrant::Player, ConquestOwnerStyle::Plain, ConquestIconOwner::RegisteredCount, true, true,
        StageType::RandomRaid, StageType::Normal, 0, 1009, 25, 3, true, true,
        &FriendData::m_RandomRaidBattleAttackPoint, &FriendData::m_LastEnterRandomRaidBattleUniqueIndex,
        &SiteInTable<&GameTableManager::m_RRD>, &FindInTable<&GameTableManager::m_RRD>,
        &RandomRaidRegistration};
    return config;
}

const ConquestWarConfig& ConquestWarConfig::UnionAzit() {
    static const ConquestWarConfig config{
        "union azit", 25,
        19500, 19501, 19502, 19510, 0, 19520, 16400, "UnionAzitMap", false,
        "getunionazittableinfo", "getunionazitinfo", "regunionazitattack", "startunionazit",
        "reportreducehp_unionazit", "unionazitattackerinfo",
        "UnionAzitIndex", "AttackUnionAzitIndex",
        kAzitMapSite, kUnionAzitSiteRecord,
        ConquestEntrant::Clan, ConquestOwnerStyle::UnionAndClan, ConquestIconOwner::ClanAndUnion, false, true,
        StageType::UnionBattle, StageType::TestUnionBattle, 10000000, 1000, 25, 3, true, true,
        &FriendData::m_UnionAzitBattleAttackPoint, &FriendData::m_LastEnterUnionAzitBattleUniqueIndex,
        &SiteInTable<&GameTableManager::m_UAZ>, &FindInTable<&GameTableManager::m_UAZ>,
        &UnionAzitRegistration};
    return config;
}

// The largest battle: 125 cells at 5 per group make 25 groups, against 5 groups in the other wars.
const ConquestWarConfig& ConquestWarConfig::UnionRaid() {
    static const ConquestWarConfig config{
        "union raid", 7,
        16800, 16801, 16802, 16810, 0, 16820, 16700, "UnionRaidMap", true,
        "getunionraidtableinfo", "getunionraidinfo", "regunionraidattack", "startunionraid",
        "reportreducehp_unionraid", "unionraidattackerinfo",
        "UnionRaidIndex", "AttackUnionRaidIndex",
        {F::Level, F::OwnerIndex, F::OwnerName}, {F::RegCount, F::OwnerIndex, F::OwnerName, F::OldOwnerName},
        ConquestEntrant::Union, ConquestOwnerStyle::Union, ConquestIconOwner::Union, false, false,
        StageType::UnionRaid, StageType::TestUnionRaid, 50000000, 1009, 125, 24, false, true,
        &FriendData::m_UnionRaidBattleAttackPoint, &FriendData::m_LastEnterUnionRaidBattleUniqueIndex,
        &SiteInTable<&GameTableManager::m_URT>, &FindInTable<&GameTableManager::m_URT>,
        &UnionRaidRegistration};
    return config;
}

const std::vector<const ConquestWarConfig*>& ConquestWarConfig::All() {
    static const std::vector<const ConquestWarConfig*> all{&ClanAzit(), &RandomRaid(), &UnionAzit(), &UnionRaid()};
    return all;
}

// The hasTestBattle() check matters for Normal: the random raid carries it as a placeholder, and
// without the check every Normal stage would be taken for a random raid battle.
const ConquestWarConfig* ConquestWarConfig::ForStageType(StageType type) {
    for (const ConquestWarConfig* config : All())
        if (config->stageType == type || (config->hasTestBattle() && config->testStageType == type)) return config;
    return nullptr;
}

}  // namespace game
