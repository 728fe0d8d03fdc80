/*
 * Loads the game's text tables into slot lists and answers lookups with pointers into them. Awake
 * settles the sources of text, log and random numbers, Start reads the tables needed before the
 * login, and LoadGameTable reads the rest for a language. A table passes from LoadAsset through
 * ReadTable to Replace, which tries to keep row addresses stable because others hold such
 * pointers. Order matters: stages read the area rows, and the lobby talk list is refilled from the
 * new talk rows. Server strings later overwrite stage-mine states and rune values.
 */
#include "data/GameTableManager.h"

#include <algorithm>

#include "data/CellParsers.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "text/Split.h"
#include "ui/CommonFuctions.h"

namespace game {

namespace {

// Enemy groups use the owner slots from 25 on: group 2 is owner 2 for allies and owner 27 for
// enemies.
constexpr int kEnemyOwnerOffset = 25;
// Positions run from 0 to 49. The memo key in Find_PartMaxMIX_Table multiplies by this number, so
// a larger position would collide with the next owner's keys.
constexpr int kArmorPositions = 50;
constexpr int kArmyTypePrince = 4;
constexpr int kResultTypeEquipment = 4;
constexpr int kResultTypeDress = 5;
constexpr int kCharDrawTries = 100;

// Scans in table order and skips empty slots, so the first of several rows with the same key wins.
// The pointer leads into the table itself, and a change made through it is seen by everyone who
// reads that row.
template <class Row, class Match>
Row* FindFirst(TableSlots<Row>& slots, Match match) {
    for (auto& slot : slots)
        if (slot && match(*slot)) return &*slot;
    return nullptr;
}

}  // namespace

GameTableManager::GameTableManager() = default;

// Fills in just what has not been set yet, so a text loader, log or random source given beforehand
// stays in use. It has to run before Start, since without a text loader each table would come out
// empty.
void GameTableManager::Awake() {
    engine::Runtime& rt = runtime();
    if (!m_loadText) {
        engine::Resources* resources = &rt.resources();
        m_loadText = [resources](const std::string& path) { return resources->LoadText(path); };
    }
    if (m_log == nullptr) m_log = &rt.log();
    if (!m_random) {
        engine::Random* random = &rt.presentationRandom();
        // Range takes an exclusive upper end, so 1 is added: a request for 0 to 2 becomes Range(0,
        // 3).
        m_random = [random](int minInclusive, int maxInclusive) { return random->Range(minInclusive, maxInclusive + 1); };
    }
}

void GameTableManager::Start() {
    // The states stay 0 until LoadServerStageMineState accepts a server string.
    m_StageMineState.fill(0);
    LoadStartTables();
}

// Filling at once lets a list be registered after the talk table was loaded; one registered
// earlier is filled by LoadGameTable. The pointer is kept, so the list must live on until another
// one or null is set.
void GameTableManager::SetLobbyTalkList(std::vector<CharTalkTable*>* list) {
    m_lobbyTalkList = list;
    FillLobbyTalkList();
}

void GameTableManager::Warn(const std::string& line) {
    if (m_log != nullptr) m_log->Warning(line);
}

int GameTableManager::RandomRange(int minInclusive, int maxInclusive) {
    // An empty range or a missing random source gives the minimum, so callers still get a value
    // from their own range start.
    if (maxInclusive < minInclusive || !m_random) return minInclusive;
    return m_random(minInclusive, maxInclusive);
}

std::optional<std::string> GameTableManager::LoadAsset(const std::string& fileName) {
    std::optional<std::string> text;
    if (m_loadText) text = m_loadText(fileName);
    // A missing asset is logged but does not stop the load; the caller goes on with an empty
    // table.
    if (!text) Warn(fileName + " is missing; its table stays empty");
    return text;
}

template <class Row>
TableSlots<Row> GameTableManager::ReadTable(const std::string& fileName, char separator) {
    std::optional<std::string> text = LoadAsset(fileName);
    // The empty result is passed to Replace like any other table, so old rows are retired when an
    // asset is missing on a reload.
    if (!text) return {};
    // The language index is taken at the time of the read, which is why LoadGameTable sets it
    // before reading.
    return TableReader(m_log, m_languageIndex).Read<Row>(*text, separator, fileName);
}

template <class Row>
void GameTableManager::Replace(TableSlots<Row>& field, TableSlots<Row> fresh) {
    // Rows are pointed at from lists and windows all over the game.  A reload
    // of the same rows (every login, a language change) writes the new rows
    // over the old ones where they stand, so those pointers stay valid and
    // nothing is kept twice.  Only a table whose rows changed place is
    // replaced whole, its old rows kept alive for the pointers into them.
    bool sameRows = field.size() == fresh.size();
    // Compares which slots are filled, not the keys in them. A slot that was empty may gain a row,
    // but a filled one may not lose its row, because a pointer to it could be held: from A, empty,
    // C to A, B, C is done in place, while A, empty, empty replaces the table.
    for (std::size_t k = 0; sameRows && k < field.size(); ++k) sameRows = !field[k] || fresh[k];
    if (sameRows) {
        for (std::size_t k = 0; k < field.size(); ++k)
            if (fresh[k]) field[k] = std::move(fresh[k]);
        return;
    }
    // The old table is moved out before the field is assigned; assigning first would destroy rows
    // that are still pointed at. Each such replacement adds one more table to the retired ones.
    if (!field.empty()) m_retiredTables.push_back(std::make_shared<TableSlots<Row>>(std::move(field)));
    field = std::move(fresh);
}

// ---- load order ----

const std::vector<std::string>& GameTableManager::RequiredAssets() {
    // Built once, on the first call. It names the assets that LoadStartTables and LoadGameTable
    // read, so a table added to either of them belongs here too.
    static const std::vector<std::string> assets = [] {
        std::vector<std::string> paths = {"GameTable/ErrorList"};
        for (const char* code : {"SDT", "SKT", "LVT", "FAT", "LVB", "CHT", "MIT", "MIX", "BUF", "WMT", "SST", "ACV",
                                 "SHT", "CTT", "SUT", "MGT", "PST", "AZT", "RBT", "SQT", "TKT", "DRT", "RNT", "UAZ",
                                 "MAT", "MIE", "URT", "QST", "RRD"})
            paths.push_back(std::string("GameTable/") + code);
        paths.emplace_back(CommonFuctions::kBadmentListFile);
        return paths;
    }();
    return assets;
}

void GameTableManager::LoadStartTables() {
    // The boxes of the sign-in ("keyerror", "banuser", a failed sign-in) come
    // before the login: the messages are read now in the language the game
    // starts in (the first column until the player's is known), and again in
    // the player's language after the login.
    Load_ErrorListFile("GameTable/ErrorList");
    // These five tables are read here and not again in LoadGameTable, so a language change leaves
    // their rows as they are.
    Replace(m_SDT, Load_SDT_CSVFile("GameTable/SDT"));
    Replace(m_SKT, Load_SKT_CSVFile("GameTable/SKT"));
    Replace(m_LVT, Load_LVT_CSVFile("GameTable/LVT"));
    Replace(m_FAT, Load_FAT_CSVFile("GameTable/FAT"));
    Replace(m_LVB, Load_LVB_CSVFile("GameTable/LVB"));
    Load_BadmentList();
}

void GameTableManager::Load_BadmentList() {
    std::optional<std::string> text;
    // Goes around LoadAsset so that a missing list is logged as an error and not as a warning.
    if (m_loadText) text = m_loadText(CommonFuctions::kBadmentListFile);
    if (!text) {
        // An earlier list is dropped as well, which keeps the state in step with the logged
        // message.
        m_BadmentList.clear();
        if (m_log != nullptr)
            m_log->Error(std::string(CommonFuctions::kBadmentListFile) + " is missing: typed texts are not checked for bad words");
        return;
    }
    m_BadmentList = CommonFuctions::ReadBadmentList(*text);
}

void GameTableManager::LoadGameTable(int languageIndex) {
    // -1 is accepted beside 0 to 3 because it also selects a column. Another index is reported but
    // still stored and used for the reads.
    if (languageIndex < -1 || languageIndex > 3)
        Warn("language index " + std::to_string(languageIndex) + " has no table column; Korean is read");
    // Must come before the loads below, which pick their text column by it.
    m_languageIndex = languageIndex;
    Load_ErrorListFile("GameTable/ErrorList");
    Replace(m_CHT, Load_CHT_CSVFile("GameTable/CHT"));
    Replace(m_MIT, Load_MIT_CSVFile("GameTable/MIT"));
    Replace(m_MIX, Load_MIX_CSVFile("GameTable/MIX"));
    Replace(m_BUF, Load_BUF_CSVFile("GameTable/BUF"));
    Replace(m_WMT, Load_WMT_CSVFile("GameTable/WMT"));
    Replace(m_SST, Load_SST_CSVFile("GameTable/SST"));  // reads the area rows just loaded
    Replace(m_ACV, Load_ACV_CSVFile("GameTable/ACV"));
    Replace(m_SHT, Load_SHT_CSVFile("GameTable/SHT"));
    Replace(m_CTT, Load_CTT_CSVFile("GameTable/CTT"));
    // Has to follow the talk table at once: the list holds pointers to its rows, and Replace may
    // just have moved in a new table.
    FillLobbyTalkList();
    Replace(m_SUT, Load_SUT_CSVFile("GameTable/SUT"));
    Replace(m_MGT, Load_MGT_CSVFile("GameTable/MGT"));
    Replace(m_PST, Load_PST_CSVFile("GameTable/PST"));
    Replace(m_AZT, Load_AZT_CSVFile("GameTable/AZT"));
    Replace(m_RBT, Load_RBT_CSVFile("GameTable/RBT"));
    Replace(m_SQT, Load_SQT_CSVFile("GameTable/SQT"));
    Replace(m_TKT, Load_TKT_CSVFile("GameTable/TKT"));
    Replace(m_DRT, Load_DRT_CSVFile("GameTable/DRT"));
    Replace(m_RNT, Load_RNT_CSVFile("GameTable/RNT"));
    // The index was built from the earlier rune rows, so it is dropped once the rows have changed.
    m_RNTIndex.Reset();
    Replace(m_UAZ, Load_UAZ_CSVFile("GameTable/UAZ"));
    Replace(m_MAT, Load_MAT_CSVFile("GameTable/MAT"));
    Replace(m_MIE, Load_MIE_CSVFile("GameTable/MIE"));
    Replace(m_URT, Load_URT_CSVFile("GameTable/URT"));
    Replace(m_QST, Load_QST_CSVFile("GameTable/QST"));
    Replace(m_RRD, Load_RRD_CSVFile("GameTable/RRD"));
}

void GameTableManager::Load_ErrorListFile(const std::string& fileName) {
    std::optional<std::string> text = LoadAsset(fileName);
    if (!text) {
        // Without the asset the old messages go too, and lookups give the empty text instead of
        // another language's message.
        m_ErrorList.Clear();
        return;
    }
    m_ErrorList.Load(*text, m_languageIndex, m_log, fileName);
}

void GameTableManager::FillLobbyTalkList() {
    if (m_lobbyTalkList == nullptr) return;
    // Replaced, not appended to: a reload brings the new language without repeating rows.
    m_lobbyTalkList->clear();
    // Only filled slots are listed, so list positions need not match slot numbers in the table.
    for (auto& slot : m_CTT)
        if (slot) m_lobbyTalkList->push_back(&*slot);
}

// ---- loaders ----

TableSlots<SoundDataTable> GameTableManager::Load_SDT_CSVFile(const std::string& f) { return ReadTable<SoundDataTable>(f); }
// The one-line loaders differ in their row type alone and do nothing after the read. Tables whose
// rows need values from other rows, other tables or a random draw have longer loaders below.
TableSlots<SkillTable> GameTableManager::Load_SKT_CSVFile(const std::string& f) { return ReadTable<SkillTable>(f); }
TableSlots<CharLevelTable> GameTableManager::Load_LVT_CSVFile(const std::string& f) { return ReadTable<CharLevelTable>(f); }
TableSlots<FarmTable> GameTableManager::Load_FAT_CSVFile(const std::string& f) { return ReadTable<FarmTable>(f); }
TableSlots<LevelBonusTable> GameTableManager::Load_LVB_CSVFile(const std::string& f) { return ReadTable<LevelBonusTable>(f); }
TableSlots<CharTable> GameTableManager::Load_CHT_CSVFile(const std::string& f) { return ReadTable<CharTable>(f); }
TableSlots<MaterialItemTable> GameTableManager::Load_MIT_CSVFile(const std::string& f) { return ReadTable<MaterialItemTable>(f); }
TableSlots<MaterialMixTable> GameTableManager::Load_MIX_CSVFile(const std::string& f) { return ReadTable<MaterialMixTable>(f); }
TableSlots<BuffTable> GameTableManager::Load_BUF_CSVFile(const std::string& f) { return ReadTable<BuffTable>(f); }
TableSlots<AchievementTable> GameTableManager::Load_ACV_CSVFile(const std::string& f) { return ReadTable<AchievementTable>(f); }
TableSlots<ShopTable> GameTableManager::Load_SHT_CSVFile(const std::string& f) { return ReadTable<ShopTable>(f); }
TableSlots<SummonStoneTable> GameTableManager::Load_SUT_CSVFile(const std::string& f) { return ReadTable<SummonStoneTable>(f); }
TableSlots<MonsterGroupTable> GameTableManager::Load_MGT_CSVFile(const std::string& f) { return ReadTable<MonsterGroupTable>(f); }
TableSlots<PrincessSkillTable> GameTableManager::Load_PST_CSVFile(const std::string& f) { return ReadTable<PrincessSkillTable>(f); }
TableSlots<AzitTable> GameTableManager::Load_AZT_CSVFile(const std::string& f) { return ReadTable<AzitTable>(f); }
TableSlots<RaidBossTable> GameTableManager::Load_RBT_CSVFile(const std::string& f) { return ReadTable<RaidBossTable>(f); }
TableSlots<StoryQuestTable> GameTableManager::Load_SQT_CSVFile(const std::string& f) { return ReadTable<StoryQuestTable>(f); }
TableSlots<TalkTable> GameTableManager::Load_TKT_CSVFile(const std::string& f) { return ReadTable<TalkTable>(f); }
TableSlots<DayRewardTable> GameTableManager::Load_DRT_CSVFile(const std::string& f) { return ReadTable<DayRewardTable>(f); }
TableSlots<RuneTable> GameTableManager::Load_RNT_CSVFile(const std::string& f) { return ReadTable<RuneTable>(f); }
TableSlots<UnionAzitTable> GameTableManager::Load_UAZ_CSVFile(const std::string& f) { return ReadTable<UnionAzitTable>(f); }
TableSlots<MatchTable> GameTableManager::Load_MAT_CSVFile(const std::string& f) { return ReadTable<MatchTable>(f); }
TableSlots<MineTable> GameTableManager::Load_MIE_CSVFile(const std::string& f) { return ReadTable<MineTable>(f); }
TableSlots<UnionRaidTable> GameTableManager::Load_URT_CSVFile(const std::string& f) { return ReadTable<UnionRaidTable>(f); }
TableSlots<QuestTable> GameTableManager::Load_QST_CSVFile(const std::string& f) { return ReadTable<QuestTable>(f); }
TableSlots<RandomRaidTable> GameTableManager::Load_RRD_CSVFile(const std::string& f) { return ReadTable<RandomRaidTable>(f); }
TableSlots<TutorialTable> GameTableManager::Load_TTT_CSVFile(const std::string& f) { return ReadTable<TutorialTable>(f); }
TableSlots<ObjTable> GameTableManager::Load_OBJ_CSVFile(const std::string& f) { return ReadTable<ObjTable>(f); }
TableSlots<WeaponTable> GameTableManager::Load_WPT_CSVFile(const std::string& f) { return ReadTable<WeaponTable>(f); }
TableSlots<BossTable> GameTableManager::Load_BST_CSVFile(const std::string& f) { return ReadTable<BossTable>(f); }

TableSlots<WorldMapTable> GameTableManager::Load_WMT_CSVFile(const std::string& fileName) {
    TableSlots<WorldMapTable> slots = ReadTable<WorldMapTable>(fileName);
    // Each area ends one level below where the next one starts; the last at 250.
    for (std::size_t k = 0; k < slots.size(); ++k) {
        if (!slots[k]) continue;
        // Set first as the fallback, so it holds for the last area and for one followed by an
        // empty slot. Areas starting at levels 1, 20 and 45 end at 19, 44 and 250.
        slots[k]->m_EnterMaxLevel = 250;
        // Just the next slot is looked at; a gap is not jumped to reach a later area. The
        // subtraction is done in 64 bits so that the smallest int cannot wrap.
        if (k + 1 < slots.size()) {
            if (slots[k + 1])
                slots[k]->m_EnterMaxLevel = CellParsers::ClampToInt(std::int64_t{slots[k + 1]->m_EnterMinLevel} - 1);
            else
                Warn(fileName + " line " + std::to_string(TableReader::FileLine(k + 1)) +
                     " holds no area; the area before it ends at level 250");
        }
    }
    return slots;
}

TableSlots<StageStateTable> GameTableManager::Load_SST_CSVFile(const std::string& fileName) {
    // This table is split at '@' and not at the default separator. The area table must already be
    // in m_WMT, because the derived values are taken from its rows.
    TableSlots<StageStateTable> slots = ReadTable<StageStateTable>(fileName, '@');
    // Every stage looks up its area: by key, not by a scan of the areas per stage.
    TableRowIndex<WorldMapTable, &WorldMapTable::m_Index> areas;
    for (auto& slot : slots)
        if (slot) slot->DeriveFromArea(areas.Find(m_WMT, slot->m_WMTCategory));
    return slots;
}

TableSlots<CharTalkTable> GameTableManager::Load_CTT_CSVFile(const std::string& fileName) {
    TableSlots<CharTalkTable> slots = ReadTable<CharTalkTable>(fileName);
    // Each talk row starts with a use count of 0, 1 or 2. Every load draws again, so a reload also
    // discards counts that had changed since.
    for (auto& slot : slots)
        if (slot) slot->m_UseCnt = RandomRange(0, 2);
    return slots;
}

// ---- finders ----

SoundDataTable* GameTableManager::Find_SDT_Table(std::string_view name) {
    return FindFirst(m_SDT, [&](const SoundDataTable& r) { return r.m_SoundFileName == name; });
}
SkillTable* GameTableManager::Find_SKT_Table(int index) {
    return FindFirst(m_SKT, [&](const SkillTable& r) { return r.m_Index == index; });
}
// Looks for the level number itself. To get from experience to a row, CharacterManager::GetLVT
// compares minimum experience instead.
CharLevelTable* GameTableManager::Find_LVT_Table(int level) {
    return FindFirst(m_LVT, [&](const CharLevelTable& r) { return r.m_iLevel == level; });
}
FarmTable* GameTableManager::Find_FAT_Table(int index) {
    return FindFirst(m_FAT, [&](const FarmTable& r) { return r.m_Index == index; });
}
// Searches by the material and not by the farm row's own key; if several rows share a material,
// the first one is returned.
FarmTable* GameTableManager::Find_FAT_Table_by_MITIndex(int materialIndex) {
    return FindFirst(m_FAT, [&](const FarmTable& r) { return r.MITIndex == materialIndex; });
}
CharTable* GameTableManager::Find_CHT_Table(int index) {
    return FindFirst(m_CHT, [&](const CharTable& r) { return r.m_Index == index; });
}
MaterialItemTable* GameTableManager::Find_MIT_Table(int index) {
    return FindFirst(m_MIT, [&](const MaterialItemTable& r) { return r.m_iIndex == index; });
}
MaterialMixTable* GameTableManager::Find_MIX_Table(int index) {
    return FindFirst(m_MIX, [&](const MaterialMixTable& r) { return r.m_iIndex == index; });
}
BuffTable* GameTableManager::Find_BUF_Table(int index) {
    return FindFirst(m_BUF, [&](const BuffTable& r) { return r.m_BuffIndex == index; });
}
WorldMapTable* GameTableManager::Find_WMT_Table(int index) {
    return FindFirst(m_WMT, [&](const WorldMapTable& r) { return r.m_Index == index; });
}
// The key is the floor, not an index column.
StageStateTable* GameTableManager::Find_SST_Table(int floor) {
    return FindFirst(m_SST, [&](const StageStateTable& r) { return r.m_Floor == floor; });
}
AchievementTable* GameTableManager::Find_ACV_Table(int index) {
    return FindFirst(m_ACV, [&](const AchievementTable& r) { return r.index == index; });
}
ShopTable* GameTableManager::Find_SHT_Table(int index) {
    return FindFirst(m_SHT, [&](const ShopTable& r) { return r.index == index; });
}
SummonStoneTable* GameTableManager::Find_SUT_Table(int index) {
    return FindFirst(m_SUT, [&](const SummonStoneTable& r) { return r.m_iIndex == index; });
}
MonsterGroupTable* GameTableManager::Find_MGT_Table(int index) {
    return FindFirst(m_MGT, [&](const MonsterGroupTable& r) { return r.m_iIndex == index; });
}
PrincessSkillTable* GameTableManager::Find_PST_Table(int index) {
    return FindFirst(m_PST, [&](const PrincessSkillTable& r) { return r.m_iIndex == index; });
}
AzitTable* GameTableManager::Find_AZT_Table(int index) {
    return FindFirst(m_AZT, [&](const AzitTable& r) { return r.m_Index == index; });
}
RaidBossTable* GameTableManager::Find_RBT_Table(int index) {
    return FindFirst(m_RBT, [&](const RaidBossTable& r) { return r.m_Index == index; });
}
StoryQuestTable* GameTableManager::Find_SQT_Table(int index) {
    return FindFirst(m_SQT, [&](const StoryQuestTable& r) { return r.m_Index == index; });
}
TalkTable* GameTableManager::Find_TKT_Table(int index) {
    return FindFirst(m_TKT, [&](const TalkTable& r) { return r.m_Index == index; });
}
UnionAzitTable* GameTableManager::Find_UAZ_Table(int index) {
    return FindFirst(m_UAZ, [&](const UnionAzitTable& r) { return r.m_Index == index; });
}
MatchTable* GameTableManager::Find_MAT_Table(int index) {
    return FindFirst(m_MAT, [&](const MatchTable& r) { return r.m_Index == index; });
}
MineTable* GameTableManager::Find_MIE_Table(int index) {
    return FindFirst(m_MIE, [&](const MineTable& r) { return r.m_Index == index; });
}
UnionRaidTable* GameTableManager::Find_URT_Table(int index) {
    return FindFirst(m_URT, [&](const UnionRaidTable& r) { return r.m_Index == index; });
}
QuestTable* GameTableManager::Find_QST_Table(int index) {
    return FindFirst(m_QST, [&](const QuestTable& r) { return r.m_iIndex == index; });
}
RandomRaidTable* GameTableManager::Find_RRD_Table(int index) {
    return FindFirst(m_RRD, [&](const RandomRaidTable& r) { return r.m_Index == index; });
}
TutorialTable* GameTableManager::Find_TTT_Table(int floor) {
    return FindFirst(m_TTT, [&](const TutorialTable& r) { return r.m_iFloor == floor; });
}
// The type name alone is not enough: name and sub index must both match.
ObjTable* GameTableManager::Find_OBJ_Table(std::string_view objTypeName, int subIndex) {
    return FindFirst(m_OBJ,
                     [&](const ObjTable& r) { return r.m_ObjTypeName == objTypeName && r.m_SubIndex == subIndex; });
}
WeaponTable* GameTableManager::Find_WPT_Table(int weaponId) {
    return FindFirst(m_WPT, [&](const WeaponTable& r) { return r.weapon_id == weaponId; });
}
BossTable* GameTableManager::Find_BST_Table(int bossIndex) {
    return FindFirst(m_BST, [&](const BossTable& r) { return r.Bossindex == bossIndex; });
}

// Draws keys at random until one belongs to a row that is not a monster, and gives null for an
// empty table or when all tries fail, so callers must check the result.
CharTable* GameTableManager::Find_CHT_Char() {
    if (m_CHT.empty()) return nullptr;
    // Keys from 0 to the slot count minus 1 are drawn: 120 slots give 0 to 119, and a row with a
    // higher key cannot come up. A key without a row costs one try.
    const int lastKey = CellParsers::ClampToInt(static_cast<std::int64_t>(m_CHT.size()) - 1);
    for (int attempt = 0; attempt < kCharDrawTries; ++attempt) {
        if (m_log != nullptr) m_log->Debug("find chr");
        CharTable* row = Find_CHT_Table(RandomRange(0, lastKey));  // the draw is a key, not a slot
        if (row != nullptr && row->m_isMonster == 0) return row;
    }
    return nullptr;
}

// ---- equipment ----

int GameTableManager::GetArmorPos(int armyType, int slot) {
    // Army types 0 to 3 have blocks of ten positions, so type 2 with slot 3 gives 23. The fifth
    // type has the single position 40 whatever the slot. An unknown type gives 0, the same as type
    // 0 with slot 0.
    switch (armyType) {
        case 0: return slot;
        case 1: return slot + 10;
        case 2: return slot + 20;
        case 3: return slot + 30;
        case kArmyTypePrince: return 40;
        default: return 0;
    }
}

// Finds the highest step, by m_ArrayIndex, that an owner has reached at one equipment position.
// Answers are remembered per owner, position and result type, since the search walks the whole
// crafting table.
MaterialMixTable* GameTableManager::Find_PartMaxMIX_Table(bool isAlly, int group, int armyType, int slot) {
    const int position = GetArmorPos(armyType, slot);
    const int resultType = armyType == kArmyTypePrince ? kResultTypeDress : kResultTypeEquipment;
    const int owner = isAlly ? group : group + kEnemyOwnerOffset;
    // Guards both the m_isHave access and the memo key; a slot or group out of range gives null
    // and is not remembered.
    if (owner < 0 || owner >= MaterialMixTable::kOwnerSlots || position < 0 || position >= kArmorPositions)
        return nullptr;
    const auto ownerSlot = static_cast<std::size_t>(owner);
    // Gives each combination its own number: owner 2, position 23 and equipment make (2 * 50 + 23)
    // * 2 = 246, and the dress result for the same place is 247.
    const std::size_t memoKey = (ownerSlot * kArmorPositions + static_cast<std::size_t>(position)) * 2 +
                                (resultType == kResultTypeDress ? 1 : 0);
    // The optional tells a remembered null, meaning nothing is owned there, from a question not
    // asked yet.
    if (const std::optional<MaterialMixTable*> kept = m_TopEquipmentMemo.Find(memoKey)) return *kept;

    // Only the rows of the position take part.  Its base row (offset 1) sets
    // the level a later row of the position must reach; the walk is in table
    // order, so order decides.
    int threshold = 0;
    MaterialMixTable* best = nullptr;
    // Starts below 0 so that a row with m_ArrayIndex 0 can win.
    int bestStep = -1;
    for (auto& slotRow : m_MIX) {
        if (!slotRow || slotRow->m_Armor_Pos != position) continue;
        MaterialMixTable& row = *slotRow;
        const int owned = row.m_isHave[ownerSlot];
        // A base row at level 0 or 1 asks nothing beyond being owned.
        if (row.m_Armor_Pos_Offset == 1) threshold = owned > 0 ? owned - 1 : 0;
        // With the base row at level 3 the threshold is 2: the base row itself qualifies, a later
        // row at level 2 does not, and one at level 3 does if its step is higher. On equal steps
        // the earlier row stays.
        if (row.m_iResultType == resultType && owned > threshold && row.m_ArrayIndex > bestStep) {
            best = &row;
            bestStep = row.m_ArrayIndex;
        }
    }
    // Null is kept as well, so an empty position does not cause a new walk on each call.
    m_TopEquipmentMemo.Keep(memoKey, best);
    return best;
}

// The caller gives the step it wants, for example the current one plus or minus 1. Ownership plays
// no part here, unlike in Find_PartMaxMIX_Table, and null means there is no such step.
MaterialMixTable* GameTableManager::Find_NextOrPreMIX_Table(int armyType, int slot, int arrayIndex) {
    const int position = GetArmorPos(armyType, slot);
    const int resultType = armyType == kArmyTypePrince ? kResultTypeDress : kResultTypeEquipment;
    return FindFirst(m_MIX, [&](const MaterialMixTable& r) {
        return r.m_iResultType == resultType && r.m_Armor_Pos == position && r.m_ArrayIndex == arrayIndex;
    });
}

// The result is 0 when there is no dress row. CharacterManager::GetMaxDeckCost adds its offset to
// this number, so new dress rows raise the deck limit.
int GameTableManager::Find_MIX_MaxDressArrayIndex() {
    int highest = 0;
    for (auto& slot : m_MIX)
        if (slot && slot->m_iResultType == kResultTypeDress && slot->m_ArrayIndex > highest)
            highest = slot->m_ArrayIndex;
    return highest;
}

// Draws one weapon whose level lies between the two grades, both included, or gives null when none
// fits.
WeaponTable* GameTableManager::GetRandomItem_Grade(int minGrade, int maxGrade) {
    constexpr int kTypeThreeWeight = 31;
    std::vector<WeaponTable*> gathered;
    for (auto& slot : m_WPT) {
        if (!slot || slot->weapon_lv < minGrade || slot->weapon_lv > maxGrade) continue;
        const int weight = slot->weapon_type == 3 ? kTypeThreeWeight : 1;
        // The weight is made by repeating the pointer. One row of type 3 and nine others give 31 +
        // 9 = 40 entries, so the type 3 row is drawn 31 times in 40.
        gathered.insert(gathered.end(), static_cast<std::size_t>(weight), &*slot);
    }
    if (gathered.empty()) return nullptr;
    const int last = CellParsers::ClampToInt(static_cast<std::int64_t>(gathered.size()) - 1);
    return gathered[static_cast<std::size_t>(RandomRange(0, last))];
}

// ---- server strings ----

bool GameTableManager::LoadServerStageMineState(std::string_view text) {
    std::vector<int> values;
    // The copy below relies on the count limit given here to fit the values into the array.
    if (!CellParsers::DotSplit(values, text, kStageMineStateCount)) {
        Warn("stage-mine states refused: a piece is not an integer");
        return false;
    }
    // Built aside and stored at the end: a refused text leaves the earlier states alone, and a
    // short one leaves zeros, not old values, in the rest.
    std::array<int, kStageMineStateCount> states{};
    std::copy(values.begin(), values.end(), states.begin());
    const std::size_t used = values.size();
    if (used < states.size())
        Warn("stage-mine states: " + std::to_string(used) + " values for " + std::to_string(states.size()) +
             " areas; the rest are 0");
    m_StageMineState = states;
    return true;
}

bool GameTableManager::LoadRuneValueServerData(std::string_view text) {
    // An empty text counts as success and leaves the values from the table in place.
    if (text.empty()) return true;
    const std::vector<std::string> pieces = text::Split(text, '|');
    // Surplus pieces are ignored, and rune rows beyond the last piece keep their value.
    std::vector<float> values(std::min(pieces.size(), m_RNT.size()));
    for (std::size_t k = 0; k < values.size(); ++k) {
        // Piece k belongs to slot k, not to a rune index, so an empty slot still uses up its
        // piece.
        if (!m_RNT[k]) continue;
        if (!CellParsers::ParseReal(pieces[k], values[k])) {
            Warn("rune values: piece " + std::to_string(k) + " \"" + pieces[k] + "\" is not a number");
            return false;
        }
    }
    // Written after all pieces have been read, so a bad piece changes no rune at all.
    // LoadGameTable puts the table's own values back, so the server text has to be applied after
    // it.
    for (std::size_t k = 0; k < values.size(); ++k)
        if (m_RNT[k]) m_RNT[k]->RuneEffectsValue = values[k];
    return true;
}

// ---- cell parsers ----

bool GameTableManager::DotSplit(std::vector<int>& dest, std::string_view source) {
    return CellParsers::DotSplit(dest, source);
}
// Same parser as DotSplit; both names accept the same lists.
bool GameTableManager::DotSplit2(std::vector<int>& dest, std::string_view source) {
    return CellParsers::DotSplit(dest, source);
}
bool GameTableManager::DotSplitColor(Color32& dest, std::string_view source) {
    return CellParsers::DotSplitColor(dest, source);
}
std::vector<std::string> GameTableManager::StringParser(std::string_view source) {
    return CellParsers::StringParser(source);
}
bool GameTableManager::StringParser_ForCTT(std::vector<CharTalk>& dest, std::string_view source) {
    return CellParsers::StringParser_ForCTT(dest, source);
}
bool GameTableManager::LoadBuffEffect(std::vector<MaterialMixTable_BuffInfo>& list, std::string_view source) {
    return CellParsers::LoadBuffEffect(list, source);
}

}  // namespace game
