#pragma once
// The static game data: every text table of "GameTable/", read into one array of
// row slots per table code and kept for the life of the scene, with the finders
// every feature reads rows through.
//
// Loading: when the scene starts, the sound, skill, level, farm and level-bonus
// tables (LoadStartTables); after every successful login answer, the numbered
// messages and the other 24 tables in the player's language of that moment
// (LoadGameTable).  Slot k of a table holds the row of line k + 1 of its file, or
// nothing where that line's key cells are empty or the line does not read.
// Several server strings are positional over slot order, so line order is part of
// the contract with the server.
//
// Rows are owned here; other objects keep plain pointers to them.  Reloading a
// table keeps the rows it replaces alive until this component goes, so such a
// pointer never dangles.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ActivityRows.h"
#include "data/ErrorList.h"
#include "data/HeroRows.h"
#include "data/ItemRows.h"
#include "data/ReservedRows.h"
#include "data/SiteRows.h"
#include "data/StageRows.h"
#include "data/TableReader.h"
#include "data/TableRowIndex.h"
#include "data/TopEquipmentMemo.h"
#include "engine/Component.h"

namespace engine {
class Log;
}

namespace game {

class GameTableManager : public engine::Component {
public:
    // Reads a text asset by its resource path ("GameTable/CHT"); nothing when missing.
    using TextLoader = std::function<std::optional<std::string>(const std::string& path)>;
    // A whole number drawn uniformly from min to max, both included.
    using RandomInt = std::function<int(int minInclusive, int maxInclusive)>;

    static constexpr int kStageMineStateCount = 100;

    GameTableManager();

    // Takes the runtime's resources, log and presentation random stream; the
    // setters below replace them (tests, benchmarks, use outside a scene).
    void Awake() override;
    // Scene start: resets the stage-mine states and loads the start-up tables.
    void Start() override;

    void SetTextLoader(TextLoader loader) { m_loadText = std::move(loader); }
    void SetLog(engine::Log* log) { m_log = log; }
    void SetRandom(RandomInt random) { m_random = std::move(random); }
    // The lobby talk manager's list: refilled with the lobby talk rows (CTT) each
    // time they load.  Pass nullptr before the list goes away.
    void SetLobbyTalkList(std::vector<CharTalkTable*>* list);

    // Every asset the tables and the bad-word list are read from, by resource
    // path: the client cannot play without one of them, so the program checks
    // them before it starts.
    static const std::vector<std::string>& RequiredAssets();

    // SDT, SKT, LVT, FAT, LVB, in that order, then the bad-word list.
    void LoadStartTables();
    // The bad-word list of the typed-text checks (CommonFuctions::isContainBadMent),
    // read like every other asset; a missing list is logged as an error and every
    // text then passes.
    void Load_BadmentList();
    // The numbered messages, then CHT, MIT, MIX, BUF, WMT, SST, ACV, SHT, CTT, SUT,
    // MGT, PST, AZT, RBT, SQT, TKT, DRT, RNT, UAZ, MAT, MIE, URT, QST, RRD, with the
    // texts kept in one language read in the column of languageIndex (0 Korean,
    // 1 English, 2 Japanese, -1 the fourth; any other index Korean: LanguageColumn).
    void LoadGameTable(int languageIndex);
    // The language of the last LoadGameTable.
    int loadedLanguageIndex() const { return m_languageIndex; }

    // Numbered messages: the asset's messages replace the current ones.
    void Load_ErrorListFile(const std::string& fileName);

    // One loader per table code: reads the asset and returns the new slots (none
    // when the asset is missing).  The stage loader reads the world-map rows in
    // m_WMT; the lobby talk loader gives each row its random use count.
    TableSlots<SoundDataTable> Load_SDT_CSVFile(const std::string& fileName);
    TableSlots<SkillTable> Load_SKT_CSVFile(const std::string& fileName);
    TableSlots<CharLevelTable> Load_LVT_CSVFile(const std::string& fileName);
    TableSlots<FarmTable> Load_FAT_CSVFile(const std::string& fileName);
    TableSlots<LevelBonusTable> Load_LVB_CSVFile(const std::string& fileName);
    TableSlots<CharTable> Load_CHT_CSVFile(const std::string& fileName);
    TableSlots<MaterialItemTable> Load_MIT_CSVFile(const std::string& fileName);
    TableSlots<MaterialMixTable> Load_MIX_CSVFile(const std::string& fileName);
    TableSlots<BuffTable> Load_BUF_CSVFile(const std::string& fileName);
    TableSlots<WorldMapTable> Load_WMT_CSVFile(const std::string& fileName);
    TableSlots<StageStateTable> Load_SST_CSVFile(const std::string& fileName);
    TableSlots<AchievementTable> Load_ACV_CSVFile(const std::string& fileName);
    TableSlots<ShopTable> Load_SHT_CSVFile(const std::string& fileName);
    TableSlots<CharTalkTable> Load_CTT_CSVFile(const std::string& fileName);
    TableSlots<SummonStoneTable> Load_SUT_CSVFile(const std::string& fileName);
    TableSlots<MonsterGroupTable> Load_MGT_CSVFile(const std::string& fileName);
    TableSlots<PrincessSkillTable> Load_PST_CSVFile(const std::string& fileName);
    TableSlots<AzitTable> Load_AZT_CSVFile(const std::string& fileName);
    TableSlots<RaidBossTable> Load_RBT_CSVFile(const std::string& fileName);
    TableSlots<StoryQuestTable> Load_SQT_CSVFile(const std::string& fileName);
    TableSlots<TalkTable> Load_TKT_CSVFile(const std::string& fileName);
    TableSlots<DayRewardTable> Load_DRT_CSVFile(const std::string& fileName);
    TableSlots<RuneTable> Load_RNT_CSVFile(const std::string& fileName);
    TableSlots<UnionAzitTable> Load_UAZ_CSVFile(const std::string& fileName);
    TableSlots<MatchTable> Load_MAT_CSVFile(const std::string& fileName);
    TableSlots<MineTable> Load_MIE_CSVFile(const std::string& fileName);
    TableSlots<UnionRaidTable> Load_URT_CSVFile(const std::string& fileName);
    TableSlots<QuestTable> Load_QST_CSVFile(const std::string& fileName);
    TableSlots<RandomRaidTable> Load_RRD_CSVFile(const std::string& fileName);
    TableSlots<TutorialTable> Load_TTT_CSVFile(const std::string& fileName);
    TableSlots<ObjTable> Load_OBJ_CSVFile(const std::string& fileName);
    TableSlots<WeaponTable> Load_WPT_CSVFile(const std::string& fileName);
    TableSlots<BossTable> Load_BST_CSVFile(const std::string& fileName);

    // Finders: the first row, in slot order, whose key equals the argument, or
    // null (also while the table is not loaded).
    SoundDataTable* Find_SDT_Table(std::string_view soundFileName);  // exact, case-sensitive
    SkillTable* Find_SKT_Table(int index);
    CharLevelTable* Find_LVT_Table(int level);
    FarmTable* Find_FAT_Table(int index);
    FarmTable* Find_FAT_Table_by_MITIndex(int materialIndex);
    CharTable* Find_CHT_Table(int index);
    MaterialItemTable* Find_MIT_Table(int index);
    MaterialMixTable* Find_MIX_Table(int index);
    BuffTable* Find_BUF_Table(int index);
    WorldMapTable* Find_WMT_Table(int index);
    StageStateTable* Find_SST_Table(int floor);
    AchievementTable* Find_ACV_Table(int index);
    ShopTable* Find_SHT_Table(int index);
    SummonStoneTable* Find_SUT_Table(int index);
    MonsterGroupTable* Find_MGT_Table(int index);
    PrincessSkillTable* Find_PST_Table(int index);
    AzitTable* Find_AZT_Table(int index);
    RaidBossTable* Find_RBT_Table(int index);
    StoryQuestTable* Find_SQT_Table(int index);
    TalkTable* Find_TKT_Table(int index);
    // Inline: the runes of every unit are read every battle frame.
    RuneTable* Find_RNT_Table(int index) { return m_RNTIndex.Find(m_RNT, index); }
    UnionAzitTable* Find_UAZ_Table(int index);
    MatchTable* Find_MAT_Table(int index);
    MineTable* Find_MIE_Table(int index);
    UnionRaidTable* Find_URT_Table(int index);
    QuestTable* Find_QST_Table(int index);
    RandomRaidTable* Find_RRD_Table(int index);
    TutorialTable* Find_TTT_Table(int floor);
    ObjTable* Find_OBJ_Table(std::string_view objTypeName, int subIndex);
    WeaponTable* Find_WPT_Table(int weaponId);
    BossTable* Find_BST_Table(int bossIndex);

    // A random hero (not monster) row for the loading picture: up to 100 draws of a
    // key from 0 to (CHT slots - 1); null when none hits.
    CharTable* Find_CHT_Char();

    // Equipment.  armyType: Knight 0, Archer 1, Magician 2, Healer 3, Prince 4.
    // The equipment position of a class's slot: slot + 0, 10, 20, 30; 40 for the
    // Prince whatever the slot; 0 for any other class.
    static int GetArmorPos(int armyType, int slot);
    // The top owned equipment (dress for the Prince) row of one slot of a battle
    // group: ally group g owns at slot g, enemy group g at g + 25.  Null when none.
    MaterialMixTable* Find_PartMaxMIX_Table(bool isAlly, int group, int armyType, int slot);
    // Answers of Find_PartMaxMIX_Table kept while a list rebuild lives.
    TopEquipmentMemo m_TopEquipmentMemo;
    // The first equipment (dress for the Prince) row at the slot's position whose
    // upgrade step is arrayIndex, or null.
    MaterialMixTable* Find_NextOrPreMIX_Table(int armyType, int slot, int arrayIndex);
    // The highest upgrade step among the dresses, 0 when there is none.
    int Find_MIX_MaxDressArrayIndex();

    // A weapon with minGrade <= level <= maxGrade, type-3 weapons 31 times as
    // likely; null when none is in range.
    WeaponTable* GetRandomItem_Grade(int minGrade, int maxGrade);

    // Server strings.  Both apply all or nothing: a piece that is not a number
    // changes nothing and returns false.
    // The ','-list of stage-mine states: piece k into area k, k < 100; a shorter
    // list leaves the remaining areas at 0.
    bool LoadServerStageMineState(std::string_view text);
    // The '|'-list of rune effect values, piece k into RNT slot k; the empty text
    // does nothing.
    bool LoadRuneValueServerData(std::string_view text);

    // Cell parsers, also used for the integer lists of server answers (see CellParsers).
    static bool DotSplit(std::vector<int>& dest, std::string_view source);
    static bool DotSplit2(std::vector<int>& dest, std::string_view source);
    static bool DotSplitColor(Color32& dest, std::string_view source);
    static std::vector<std::string> StringParser(std::string_view source);
    static bool StringParser_ForCTT(std::vector<CharTalk>& dest, std::string_view source);
    static bool LoadBuffEffect(std::vector<MaterialMixTable_BuffInfo>& list, std::string_view source);

    // Numbered messages of the chosen language.
    ErrorList m_ErrorList;
    std::vector<std::string> m_BadmentList;

    // Start-up tables.
    TableSlots<SoundDataTable> m_SDT;
    TableSlots<SkillTable> m_SKT;
    TableSlots<CharLevelTable> m_LVT;
    TableSlots<FarmTable> m_FAT;
    TableSlots<LevelBonusTable> m_LVB;
    // Login tables.
    TableSlots<CharTable> m_CHT;
    TableSlots<MaterialItemTable> m_MIT;
    TableSlots<MaterialMixTable> m_MIX;
    TableSlots<BuffTable> m_BUF;
    TableSlots<WorldMapTable> m_WMT;
    TableSlots<StageStateTable> m_SST;
    TableSlots<AchievementTable> m_ACV;
    TableSlots<ShopTable> m_SHT;
    TableSlots<CharTalkTable> m_CTT;
    TableSlots<SummonStoneTable> m_SUT;
    TableSlots<MonsterGroupTable> m_MGT;
    TableSlots<PrincessSkillTable> m_PST;
    TableSlots<AzitTable> m_AZT;
    TableSlots<RaidBossTable> m_RBT;
    TableSlots<StoryQuestTable> m_SQT;
    TableSlots<TalkTable> m_TKT;
    TableSlots<DayRewardTable> m_DRT;
    TableSlots<RuneTable> m_RNT;
    TableSlots<UnionAzitTable> m_UAZ;
    TableSlots<MatchTable> m_MAT;
    TableSlots<MineTable> m_MIE;
    TableSlots<UnionRaidTable> m_URT;
    TableSlots<QuestTable> m_QST;
    TableSlots<RandomRaidTable> m_RRD;
    // Tables with loaders that the game does not load.
    TableSlots<TutorialTable> m_TTT;
    TableSlots<ObjTable> m_OBJ;
    TableSlots<WeaponTable> m_WPT;
    TableSlots<BossTable> m_BST;

    // The server's state of each stage mine, by world-map area (93 + weekday: the
    // day-of-week dungeon).
    std::array<int, kStageMineStateCount> m_StageMineState{};

    // Tables replaced whole and kept alive for pointers into their rows.
    std::size_t retiredTableCount() const { return m_retiredTables.size(); }

private:
    // The asset's text, or nothing (with a warning) when it is missing.
    std::optional<std::string> LoadAsset(const std::string& fileName);
    template <class Row>
    TableSlots<Row> ReadTable(const std::string& fileName, char separator = ';');
    // Stores a freshly loaded table, keeping the replaced rows alive.
    template <class Row>
    void Replace(TableSlots<Row>& field, TableSlots<Row> fresh);
    void FillLobbyTalkList();
    void Warn(const std::string& line);
    int RandomRange(int minInclusive, int maxInclusive);

    TextLoader m_loadText;
    engine::Log* m_log = nullptr;
    RandomInt m_random;
    std::vector<CharTalkTable*>* m_lobbyTalkList = nullptr;
    int m_languageIndex = 0;
    std::vector<std::shared_ptr<void>> m_retiredTables;
    TableRowIndex<RuneTable, &RuneTable::m_iIndex> m_RNTIndex;
};

}  // namespace game
