/*
 * Tests how table text becomes slots of rows, how rows are found by key, and how strings from the
 * server are laid over loaded rows. A test fills the assets map, then either calls one loader and
 * inspects the slots it returns, or runs LoadStartTables or LoadGameTable and uses the finders,
 * which see only what has been loaded by then. The sink collects the log lines, and nextDraw with
 * draws replaces and records random numbers. Slots follow file lines, so a row that cannot be read
 * leaves a hole instead of shifting its successors.
 */
#include "data/GameTableManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "TableTestSupport.h"

namespace game {
namespace {

using tabletest::Row;
using tabletest::Table;

class GameTableManagerTest : public tabletest::TableFixture {};

// ---- file format ----

TEST_F(GameTableManagerTest, FiveLinesGiveThreeSlotsWithTheEmptyLineAsAHole) {
    // Splitting at the line ends gives five pieces: header, row, empty, row, and the empty piece
    // after the final line end. The first and last are dropped, which leaves three slots.
    assets["GameTable/DRT"] = "m_Index|RewardType|RewardCnt\r\n1|0|100\r\n\r\n2|1|5\r\n";
    TableSlots<DayRewardTable> slots = tables.Load_DRT_CSVFile("GameTable/DRT");
    ASSERT_EQ(slots.size(), 3u);
    ASSERT_TRUE(slots[0]);
    EXPECT_EQ(slots[0]->m_Index, 1);
    EXPECT_EQ(slots[0]->RewardCnt, 100);
    EXPECT_FALSE(slots[1]);
    ASSERT_TRUE(slots[2]);
    EXPECT_EQ(slots[2]->m_Index, 2);
    EXPECT_EQ(slots[2]->RewardType, 1);
    EXPECT_EQ(Warnings(), 0u);
}

TEST_F(GameTableManagerTest, WithoutTheFinalLineEndTheLastRowIsLostAndReported) {
    // The last piece is dropped even when it holds data. Here the pieces are header, row, empty
    // and "2|1|5", so two slots remain and the row with key 2 is gone; the log line is the only
    // sign of it.
    assets["GameTable/DRT"] = "m_Index|RewardType|RewardCnt\r\n1|0|100\r\n\r\n2|1|5";
    TableSlots<DayRewardTable> slots = tables.Load_DRT_CSVFile("GameTable/DRT");
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_TRUE(slots[0]);
    EXPECT_FALSE(slots[1]);
    EXPECT_TRUE(sink.Contains("GameTable/DRT does not end with a line end"));
}

TEST_F(GameTableManagerTest, AKeyWithAnEmptySecondCellIsAQuietHole) {
    // A row counts as deliberately blank when its key or its second cell is empty. It keeps its
    // slot but logs nothing, unlike a row with unreadable content.
    assets["GameTable/DRT"] = Table({"h|h|h", "1||100", "|5|5", "3|1|7"});
    TableSlots<DayRewardTable> slots = tables.Load_DRT_CSVFile("GameTable/DRT");
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_FALSE(slots[0]);
    EXPECT_FALSE(slots[1]);
    ASSERT_TRUE(slots[2]);
    EXPECT_EQ(slots[2]->RewardCnt, 7);
    EXPECT_EQ(Warnings(), 0u);
}

TEST_F(GameTableManagerTest, AHeaderOnlyOrEmptyFileGivesNoSlots) {
    // The third text has a header without a line end. Its only piece is both first and last, so
    // there is still nothing to load.
    for (const char* text : {"", "h|h|h\r\n", "h|h|h"}) {
        assets["GameTable/DRT"] = text;
        EXPECT_TRUE(tables.Load_DRT_CSVFile("GameTable/DRT").empty()) << text;
    }
}

TEST_F(GameTableManagerTest, CellsAreNotTrimmedAndALineFeedStaysInsideACell) {
    // A line feed without a carriage return does not end a line, which lets one cell hold several
    // text lines. Spaces around " face " survive, so names are compared exactly as written in the
    // file.
    assets["GameTable/TKT"] = Table({"h|h|h|h|h|h", "4| face |a\nb|en|ja|x"});
    TableSlots<TalkTable> slots = tables.Load_TKT_CSVFile("GameTable/TKT");
    ASSERT_EQ(slots.size(), 1u);
    ASSERT_TRUE(slots[0]);
    EXPECT_EQ(slots[0]->ImageFileName, " face ");
    EXPECT_EQ(slots[0]->CharName[0], "a\nb");
}

TEST_F(GameTableManagerTest, ASemicolonEndsALineExceptInTheStageTable) {
    // In every table but SST, ';' is a line end like "\r\n".
    assets["GameTable/DRT"] = "h|h|h;1|0|5;2|0|6\r\n";
    TableSlots<DayRewardTable> slots = tables.Load_DRT_CSVFile("GameTable/DRT");
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[1]->m_Index, 2);

    // The stage table ends lines at '@' and keeps ';' inside its talk cells.
    std::string stage = Row({"10001", "0", "0", "0", "0", "5", "1", "1", "-1", "-1",
                             "\"speech=hello; there\nface=1\""},
                            18, "");
    assets["GameTable/SST"] = Table({Row({}, 18, "h"), stage});
    TableSlots<StageStateTable> stages = tables.Load_SST_CSVFile("GameTable/SST");
    ASSERT_EQ(stages.size(), 1u);
    ASSERT_TRUE(stages[0]);
    EXPECT_EQ(stages[0]->StageIntroTalk[0], (std::vector<std::string>{"speech=hello; there", "face=1"}));
}

// ---- bad input ----

TEST_F(GameTableManagerTest, ARowThatDoesNotReadBecomesAHoleWithALogLine) {
    assets["GameTable/DRT"] = Table({"h|h|h", "1|0|100", "2|0", "3|zero|5", "4|1|9", "5"});
    TableSlots<DayRewardTable> slots = tables.Load_DRT_CSVFile("GameTable/DRT");
    ASSERT_EQ(slots.size(), 5u);
    EXPECT_TRUE(slots[0]);
    EXPECT_FALSE(slots[1]);  // short row
    EXPECT_FALSE(slots[2]);  // not a number
    ASSERT_TRUE(slots[3]);
    EXPECT_EQ(slots[3]->RewardCnt, 9);
    EXPECT_FALSE(slots[4]);  // a key and nothing else
    EXPECT_EQ(Warnings(), 3u);
    EXPECT_TRUE(sink.Contains("GameTable/DRT line 3 skipped: column 2: missing"));
    EXPECT_TRUE(sink.Contains("GameTable/DRT line 4 skipped: column 1: \"zero\" is not an integer"));
    EXPECT_TRUE(sink.Contains("GameTable/DRT line 6 skipped: only one cell"));
}

TEST_F(GameTableManagerTest, BadCellsOfEveryKindAreCaught) {
    struct Case {
        const char* name;
        std::string code;
        std::string row;
    };
    // This row has the layout of the MIX table. For the other tables it merely fills the second
    // slot, so whether it loads is checked for MIX alone.
    const std::string goodMix = Row({"1", "4", "0", "1,2", "3,4", "100", "0", "1", "0", "-1", "3,10"}, 24, "0");
    // Each row is sound up to the named cell and padded to its table's width, so the rejection
    // comes from that cell and not from a short row. For example "1,,2" has an empty middle piece,
    // and in "3,10^30" the second pair is 30 without a value.
    const Case cases[] = {
        {"real column", "PST", Row({"1", "1", "fast"}, 14)},
        {"whole-number cool-down", "PST", Row({"1", "1", "1.5", "2", "2.5"}, 14)},
        {"64-bit gold", "MIX", Row({"1", "4", "0", "", "", "lots"}, 24)},
        {"empty piece in a list", "MIX", Row({"1", "4", "0", "1,,2"}, 24)},
        {"buff pair without value", "MIX", Row({"1", "4", "0", "", "", "0", "0", "0", "0", "", "3,10^30"}, 24)},
        {"colour channel over 255", "SKT", Row({"1", "a", "b", "c", "d", "e", "f", "g", "h", "300,0,0"}, 28)},
        {"talk line without type", "CTT", Row({"k", "hello there"}, 5)},
        {"monster wave", "MGT", Row({"1", "g", "1,x"}, 7)},
    };
    // Per table: (number of slots, whether the bad row loaded, whether the good row after it loaded).
    auto outcome = [](const auto& slots) {
        return std::tuple<std::size_t, bool, bool>{slots.size(), slots.size() > 0 && slots[0].has_value(),
                                                   slots.size() > 1 && slots[1].has_value()};
    };
    const std::map<std::string, std::function<std::tuple<std::size_t, bool, bool>()>> load = {
        {"PST", [&] { return outcome(tables.Load_PST_CSVFile("GameTable/PST")); }},
        {"MIX", [&] { return outcome(tables.Load_MIX_CSVFile("GameTable/MIX")); }},
        {"SKT", [&] { return outcome(tables.Load_SKT_CSVFile("GameTable/SKT")); }},
        {"CTT", [&] { return outcome(tables.Load_CTT_CSVFile("GameTable/CTT")); }},
        {"MGT", [&] { return outcome(tables.Load_MGT_CSVFile("GameTable/MGT")); }},
    };
    for (const Case& c : cases) {
        sink.Clear();
        assets["GameTable/" + c.code] = Table({"header", c.row, goodMix});
        const auto [slots, badLoaded, goodLoaded] = load.at(c.code)();
        EXPECT_EQ(slots, 2u) << c.name;
        EXPECT_FALSE(badLoaded) << c.name;
        if (c.code == "MIX") {
            EXPECT_TRUE(goodLoaded) << "the good row after a bad one still loads";
        }
        EXPECT_TRUE(sink.Contains("line 2 skipped")) << c.name;
    }
}

TEST_F(GameTableManagerTest, AMissingFileGivesAnEmptyTableAndALogLine) {
    EXPECT_TRUE(tables.Load_CHT_CSVFile("GameTable/CHT").empty());
    EXPECT_TRUE(sink.Contains("GameTable/CHT is missing"));
}

TEST_F(GameTableManagerTest, LoadingWithNoAssetsAtAllLeavesEveryTableEmptyAndFindersNull) {
    tables.LoadStartTables();
    tables.LoadGameTable(1);
    EXPECT_TRUE(tables.m_SDT.empty());
    EXPECT_TRUE(tables.m_CHT.empty());
    EXPECT_TRUE(tables.m_RRD.empty());
    EXPECT_EQ(tables.Find_CHT_Table(1), nullptr);
    EXPECT_EQ(tables.Find_SST_Table(9999), nullptr);
    EXPECT_EQ(tables.m_ErrorList.GetErrorText(101), "");
    EXPECT_EQ(Warnings(), 32u);  // 29 tables, the messages at start and after the login, the bad-word list
}

// ---- load order ----

TEST_F(GameTableManagerTest, TheRequiredAssetsAreExactlyTheAssetsTheLoadsRead) {
    std::set<std::string> read;
    // Returning nullopt makes each load fail, but the path is recorded first, so the set still
    // names what was asked for. This ties RequiredAssets to the loaders: adding a table to one
    // without the other fails the test.
    tables.SetTextLoader([&read](const std::string& path) -> std::optional<std::string> {
        read.insert(path);
        return std::nullopt;
    });
    tables.LoadStartTables();
    tables.LoadGameTable(0);
    const std::vector<std::string>& required = GameTableManager::RequiredAssets();
    EXPECT_EQ(std::set<std::string>(required.begin(), required.end()), read);
    // Comparing sets hides repeats in the list; the sizes reveal them.
    EXPECT_EQ(required.size(), read.size());  // each named once
}

TEST_F(GameTableManagerTest, StartTablesLoadWhenTheSceneStartsAndLoginTablesLater) {
    assets["GameTable/SDT"] = Table({"h|h|h|h", "1|Lobby|1|0.5"});
    assets["GameTable/LVT"] = Table({"h", "1|0|0|0|0|0|0", "2|10|10|0|0|0|0"});
    assets["GameTable/MIT"] = Table({"h", Row({"5", "1", "2", "a", "b", "c", "d"}, 12, "x")});
    assets["GameTable/CHT"] = Table({"h", Row({"7", "3"}, 40, "0")});

    assets["GameTable/ErrorList"] = Table({"h", "118|start|start-en|start-jp|-"});
    // The array is filled with a value other than zero so that the zeros after Start prove a reset
    // and not just the initial state.
    tables.m_StageMineState.fill(9);
    // Start is called directly in place of a running scene. MIT and CHT already have assets at
    // this point, so their null lookups below show that they wait for LoadGameTable, not that
    // their text is absent.
    tables.Start();
    EXPECT_EQ(tables.m_StageMineState[0], 0);
    EXPECT_EQ(tables.m_StageMineState[99], 0);
    ASSERT_NE(tables.Find_SDT_Table("Lobby"), nullptr);
    EXPECT_FLOAT_EQ(tables.Find_SDT_Table("Lobby")->m_fDefaultVolume, 0.5f);
    EXPECT_EQ(tables.Find_LVT_Table(2)->m_iMinExp, 10);
    // Before sign-in only the start-up tables are there, and the numbered
    // messages for the boxes of the sign-in.
    EXPECT_EQ(tables.m_ErrorList.GetErrorText(118), "start");
    EXPECT_EQ(tables.Find_MIT_Table(5), nullptr);
    EXPECT_EQ(tables.Find_CHT_Table(7), nullptr);

    tables.LoadGameTable(0);
    ASSERT_NE(tables.Find_MIT_Table(5), nullptr);
    EXPECT_EQ(tables.Find_MIT_Table(5)->m_ItemName[2], "c");
    ASSERT_NE(tables.Find_CHT_Table(7), nullptr);
    EXPECT_EQ(tables.Find_CHT_Table(7)->m_DefaultGrade, 3);
}

TEST_F(GameTableManagerTest, AReloadKeepsRowsThatOthersPointAtAlive) {
    assets["GameTable/CHT"] = Table({"h", Row({"7", "3"}, 40, "0")});
    tables.LoadGameTable(0);
    CharTable* before = tables.Find_CHT_Table(7);
    ASSERT_NE(before, nullptr);
    assets["GameTable/CHT"] = Table({"h", Row({"7", "5"}, 40, "0")});
    tables.LoadGameTable(0);
    EXPECT_EQ(tables.Find_CHT_Table(7)->m_DefaultGrade, 5);
    // The row was refreshed where it stands (checked by the address sanitizer).
    EXPECT_EQ(tables.Find_CHT_Table(7), before);
    EXPECT_EQ(before->m_DefaultGrade, 5);
}

// ---- lookups ----

TEST_F(GameTableManagerTest, TheEarlierOfTwoRowsWithOneKeyWins) {
    assets["GameTable/MIT"] = Table({"h", Row({"5", "1", "2", "first"}, 12, "x"), Row({"5", "9", "2", "second"}, 12, "x")});
    tables.LoadGameTable(0);
    ASSERT_NE(tables.Find_MIT_Table(5), nullptr);
    EXPECT_EQ(tables.Find_MIT_Table(5)->m_ItemName[0], "first");
}

TEST_F(GameTableManagerTest, SoundNamesMatchWholeAndCaseSensitive) {
    assets["GameTable/SDT"] = Table({"h", "1|menu_open|0|1", "2|Lobby01|1|0.8"});
    tables.LoadStartTables();
    EXPECT_NE(tables.Find_SDT_Table("menu_open"), nullptr);
    EXPECT_EQ(tables.Find_SDT_Table("Menu_open"), nullptr);
    EXPECT_EQ(tables.Find_SDT_Table("menu"), nullptr);
    EXPECT_EQ(tables.Find_SDT_Table("Lobby01")->m_isBGM, 1);
}

TEST_F(GameTableManagerTest, FarmRowsAreFoundByIndexAndBySeedMaterial) {
    assets["GameTable/FAT"] = Table({"h", Row({"0", "30", "1", "40"}, 12, "s"), Row({"1", "60", "1", "41"}, 12, "s")});
    tables.LoadStartTables();
    EXPECT_EQ(tables.Find_FAT_Table(1)->PlantNeedMin, 60);
    // The seed material is in column 3, so 40 belongs to the row with index 0 and 41 to the row
    // with index 1. A material no row names gives null.
    EXPECT_EQ(tables.Find_FAT_Table_by_MITIndex(40)->m_Index, 0);
    EXPECT_EQ(tables.Find_FAT_Table_by_MITIndex(7), nullptr);
}

TEST_F(GameTableManagerTest, ARandomHeroIsDrawnByKeyAndNeverAMonster) {
    // Column 2 marks a monster, so key 0 is a monster and keys 1 and 2 are heroes.
    assets["GameTable/CHT"] = Table({"h", Row({"0", "1", "1"}, 40), Row({"1", "1", "0"}, 40), Row({"2", "1", "0"}, 40)});
    tables.LoadGameTable(0);
    std::vector<int> sequence = {0, 0, 2};  // a monster twice, then hero 2
    std::size_t next = 0;
    // The sequence holds exactly three draws; a fourth would index past its end. The first two hit
    // the monster and are thrown away, the third finds hero 2.
    nextDraw = [&](int, int) { return sequence[next++]; };
    CharTable* row = tables.Find_CHT_Char();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_Index, 2);
    ASSERT_EQ(draws.size(), 3u);
    // Three rows give the range 0 to 2, both ends included.
    EXPECT_EQ(draws[0], (std::pair<int, int>{0, 2}));
    EXPECT_EQ(sink.Count("find chr"), 3u);
}

TEST_F(GameTableManagerTest, ARandomHeroGivesUpAfterAHundredDrawsWhenNoKeyIsInRange) {
    assets["GameTable/CHT"] = Table({"h", Row({"50", "1", "0"}, 40), Row({"60", "1", "0"}, 40)});
    tables.LoadGameTable(0);
    // The upper bound follows the number of rows, not the largest key: a draw of 60 would have
    // found the second row. With keys 50 and 60 no draw can match, and the limit of a hundred
    // tries keeps the search from running forever.
    nextDraw = [](int, int maxInclusive) { return maxInclusive; };
    EXPECT_EQ(tables.Find_CHT_Char(), nullptr);
    EXPECT_EQ(draws.size(), 100u);
    EXPECT_EQ(sink.Count("find chr"), 100u);
}

// ---- server strings ----

TEST_F(GameTableManagerTest, StageMineStatesFillByAreaAndAShortListPadsWithZero) {
    std::string hundred;
    for (int k = 0; k < 100; ++k) hundred += (k ? "," : "") + std::to_string(k % 7);
    // The string holds 102 values for 100 areas; the two extra ones are ignored and the call still
    // succeeds. Value k goes to area k, so area 99 holds 99 % 7, which is 1.
    EXPECT_TRUE(tables.LoadServerStageMineState(hundred + ",55,66"));
    EXPECT_EQ(tables.m_StageMineState[6], 6);
    EXPECT_EQ(tables.m_StageMineState[99], 99 % 7);

    std::string zeros;
    for (int k = 0; k < 100; ++k) zeros += (k ? "," : "") + std::string("0");
    EXPECT_TRUE(tables.LoadServerStageMineState(zeros));
    for (int state : tables.m_StageMineState) EXPECT_EQ(state, 0);

    // A short list is accepted with a log line, negative states included, and the areas after the
    // third value become 0.
    EXPECT_TRUE(tables.LoadServerStageMineState("3,-1,4"));
    EXPECT_EQ(tables.m_StageMineState[0], 3);
    EXPECT_EQ(tables.m_StageMineState[1], -1);
    EXPECT_EQ(tables.m_StageMineState[3], 0);
    EXPECT_TRUE(sink.Contains("stage-mine states: 3 values for 100 areas"));
}

TEST_F(GameTableManagerTest, ABadStageMineStringChangesNothing) {
    ASSERT_TRUE(tables.LoadServerStageMineState("5,5,5"));
    // The whole string must parse before the array is touched. In "1,x,3" the leading 1 is
    // readable, yet area 0 keeps its 5.
    for (const char* bad : {"1,x,3", "1,,3", "abc"}) {
        EXPECT_FALSE(tables.LoadServerStageMineState(bad)) << bad;
        EXPECT_EQ(tables.m_StageMineState[0], 5) << bad;
        EXPECT_EQ(tables.m_StageMineState[2], 5) << bad;
    }
}

TEST_F(GameTableManagerTest, RuneValuesFromTheServerGoToRuneSlotsInOrder) {
    // The middle line has empty cells and leaves a hole at slot 1, so the runes sit at slots 0 and
    // 2.
    assets["GameTable/RNT"] = Table({"h", Row({"0", "1", "1", "0", "6", "1.0"}, 14, "n"), "|||", Row({"2", "1", "1", "0", "8", "2.0"}, 14, "n")});
    tables.LoadGameTable(0);
    ASSERT_EQ(tables.m_RNT.size(), 3u);
    EXPECT_TRUE(tables.LoadRuneValueServerData(""));
    EXPECT_FLOAT_EQ(tables.m_RNT[0]->RuneEffectsValue, 1.0f);
    // Values are matched by slot position, not by order among the loaded rows. The word at
    // position 1 meets the hole and is passed over without being parsed, so 3.5 still reaches slot
    // 2.
    EXPECT_TRUE(tables.LoadRuneValueServerData("1.5|skipped|3.5"));
    EXPECT_FLOAT_EQ(tables.m_RNT[0]->RuneEffectsValue, 1.5f);
    EXPECT_FLOAT_EQ(tables.m_RNT[2]->RuneEffectsValue, 3.5f);
    // Here the unreadable value belongs to a real row, so the call fails as a whole and the 9 for
    // slot 0 is not applied. An empty string, as above, succeeds and changes nothing.
    EXPECT_FALSE(tables.LoadRuneValueServerData("9|0|bad"));
    EXPECT_FLOAT_EQ(tables.m_RNT[0]->RuneEffectsValue, 1.5f);
}

// ---- lobby talk ----

TEST_F(GameTableManagerTest, LobbyTalkRowsFillTheTalkListWithUseCountsUpToTwo) {
    assets["GameTable/CTT"] = Table({"h|k|e|j|x", "a|-1^안녕|-1^Hello|-1^Konnichiwa|-", "b|3^반가워\n-1^또|3^Hi\n-1^Again|3^x|-"});
    std::vector<CharTalkTable*> lobbyList;
    tables.SetLobbyTalkList(&lobbyList);
    int draw = 0;
    // Each talk row asks for one number from 0 to 2 as its starting use count. The stub answers 0
    // and then 2, covering both ends of the range.
    nextDraw = [&](int minInclusive, int maxInclusive) {
        EXPECT_EQ(minInclusive, 0);
        EXPECT_EQ(maxInclusive, 2);
        return 2 * draw++;
    };
    tables.LoadGameTable(1);
    ASSERT_EQ(lobbyList.size(), 2u);
    EXPECT_EQ(lobbyList[0]->m_UseCnt, 0);
    EXPECT_EQ(lobbyList[1]->m_UseCnt, 2);
    // The cell "3^Hi\n-1^Again" splits at the line feed into two talks, and each splits at the
    // caret into a character type and a message.
    ASSERT_EQ(lobbyList[1]->Talk.size(), 2u);
    EXPECT_EQ(lobbyList[1]->Talk[0].m_CharTypeIndex, 3);
    EXPECT_EQ(lobbyList[1]->Talk[0].m_Message, "Hi");
    EXPECT_EQ(lobbyList[1]->Talk[1].m_Message, "Again");
}

TEST_F(GameTableManagerTest, ALoginAfterALanguageChangeReplacesTheTalkListInTheNewLanguage) {
    assets["GameTable/CTT"] = Table({"h|k|e|j|x", "a|-1^안녕|-1^Hello|-1^Konnichiwa|-", "b|3^반가워|3^Hi|3^Yo|-"});
    std::vector<CharTalkTable*> lobbyList;
    tables.SetLobbyTalkList(&lobbyList);
    tables.LoadGameTable(0);
    ASSERT_EQ(lobbyList.size(), 2u);
    EXPECT_EQ(lobbyList[0]->Talk[0].m_Message, "안녕");
    tables.LoadGameTable(2);
    // The list is refilled and not appended to; otherwise the second login would leave four
    // pointers, two of them repeats.
    ASSERT_EQ(lobbyList.size(), 2u);
    EXPECT_EQ(lobbyList[0]->Talk[0].m_Message, "Konnichiwa");
    EXPECT_EQ(lobbyList[1]->Talk[0].m_Message, "Yo");
}

TEST_F(GameTableManagerTest, ReloadsKeepRowPointersValidWithoutKeepingCopies) {
    assets["GameTable/CTT"] = Table({"h|k|e|j|x", "a|-1^안녕|-1^Hello|-1^Konnichiwa|-", "b|3^반가워|3^Hi|3^Yo|-"});
    tables.LoadGameTable(0);
    ASSERT_TRUE(tables.m_CTT[0].has_value());
    // This points at the row inside its optional, so it stays valid only while that slot's storage
    // is neither moved nor freed.
    const CharTalkTable* kept = &*tables.m_CTT[0];
    // The five logins use languages 1, 2, 1, 2, 1, so the kept row ends in English.
    for (int login = 0; login < 5; ++login) tables.LoadGameTable(login % 2 == 0 ? 1 : 2);
    EXPECT_EQ(&*tables.m_CTT[0], kept);
    EXPECT_EQ(kept->Talk[0].m_Message, "Hello");
    EXPECT_EQ(tables.retiredTableCount(), 0u);

    // A table whose rows moved is replaced whole; the old rows stay readable.
    assets["GameTable/CTT"] = Table({"h|k|e|j|x", "b|3^반가워|3^Hi|3^Yo|-"});
    tables.LoadGameTable(1);
    EXPECT_EQ(kept->Talk[0].m_Message, "Hello");
    EXPECT_EQ(tables.retiredTableCount(), 1u);
}

TEST_F(GameTableManagerTest, ALanguageIndexWithoutAColumnReadsKorean) {
    assets["GameTable/CTT"] = Table({"h|k|e|j|x", "a|-1^안녕|-1^Hello|-1^Konnichiwa|-1^Fourth"});
    // Indexes 0 to 3 have a text column. 7 falls back to column 0 with a log line, while 3 is
    // valid and reads the fourth text.
    tables.LoadGameTable(7);
    ASSERT_TRUE(tables.m_CTT[0]);
    EXPECT_EQ(tables.m_CTT[0]->Talk[0].m_Message, "안녕");
    EXPECT_TRUE(sink.Contains("language index 7 has no table column"));
    tables.LoadGameTable(3);
    EXPECT_EQ(tables.m_CTT[0]->Talk[0].m_Message, "Fourth");
}

}  // namespace
}  // namespace game
