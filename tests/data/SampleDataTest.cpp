// Cross-reference test over the shipped sample data (assets/GameTable).  It reads
// the files with its own small reader, independent of the table loader, and
// checks the format every loader relies on, that every index a cell names exists
// in the table it names, and that the rows the main road needs are there.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "text/Parse.h"
#include "text/Split.h"

namespace {

using Cells = std::vector<std::string>;

// One table file as lines of cells (header first).
struct SampleTable {
    std::string code;
    // Kept as read, because cutting into lines discards the line ends that the format test has to
    // inspect.
    std::string raw;
    Cells header;
    std::vector<Cells> rows;
    // Positions count from the first data row, without the header. Rows whose first cell is no
    // integer are left out, so the text keys of CTT cannot be found this way.
    std::map<int, std::size_t> positionByKey;  // first row of each key

    // Gives null for an unknown key, so callers assert before dereferencing. The pointer leads
    // into the rows and holds as long as the table is unchanged.
    const Cells* Find(int key) const {
        auto it = positionByKey.find(key);
        return it == positionByKey.end() ? nullptr : &rows[it->second];
    }
    bool Has(int key) const { return positionByKey.count(key) != 0; }
};

// A code is the file name without its extension, the key of the loaded tables and the key into the
// column counts below. A code added here needs an entry there too, since the lookup with at()
// throws otherwise.
const std::vector<std::string> kCodes = {
    "SDT", "SKT", "LVT", "FAT", "LVB", "ErrorList", "CHT", "MIT", "MIX", "BUF", "WMT", "SST", "ACV", "SHT",
    "CTT", "SUT", "MGT", "PST", "AZT", "RBT", "SQT", "TKT", "DRT", "RNT", "UAZ", "MAT", "MIE", "URT", "QST", "RRD"};

// Column counts of every row class.
const std::map<std::string, std::size_t> kColumns = {
    {"SDT", 4},  {"SKT", 28}, {"LVT", 7},  {"FAT", 12}, {"LVB", 4},  {"ErrorList", 5}, {"CHT", 40},
    {"MIT", 12}, {"MIX", 24}, {"BUF", 12}, {"WMT", 10}, {"SST", 18}, {"ACV", 7},  {"SHT", 13},
    {"CTT", 5},  {"SUT", 10}, {"MGT", 7},  {"PST", 14}, {"AZT", 9},  {"RBT", 10}, {"SQT", 11},
    {"TKT", 6},  {"DRT", 3},  {"RNT", 14}, {"UAZ", 9},  {"MAT", 5},  {"MIE", 5},  {"URT", 9},
    {"QST", 14}, {"RRD", 9}};

// Columns whose cells hold several lines separated by a line feed.
bool IsTalkColumn(const std::string& code, std::size_t column) {
    // Two blocks of four languages: columns 10 to 13 for the intro talk, 14 to 17 for the end
    // talk.
    if (code == "SST") return column >= 10 && column <= 17;
    if (code == "CHT") return column >= 36 && column <= 39;
    if (code == "CTT") return column >= 1 && column <= 4;
    return false;
}

// CHT columns.
constexpr std::size_t kChtGrade = 1, kChtMonster = 2, kChtClass = 3, kChtMatch = 4, kChtSkills = 5,
                      kChtPrincessSkill = 9, kChtSkillArray = 10, kChtModel = 27;
// Classes 0 to 3 have equipment slots of their own; class 4 wears dresses.
constexpr int kPrince = 4;

std::string ReadFile(const std::string& path) {
    // Binary mode matters: on Windows a text stream would turn CR LF into LF, and Lines would then
    // find no line end at all. A file that cannot be opened gives an empty string, which the
    // format test reports as missing.
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The lines of a table text: cut at CR LF; the piece after the last line end is dropped.
std::vector<std::string> Lines(const std::string& raw) {
    // For "a", CR LF, "b", CR LF, "c" the result is "a" and "b". A lone LF is not a line end here
    // and stays inside its cell, which is how a talk cell holds several script lines.
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at = raw.find("\r\n"); at != std::string::npos; at = raw.find("\r\n", start)) {
        lines.push_back(raw.substr(start, at - start));
        start = at + 2;
    }
    return lines;
}

// Script lines of a talk cell, as the talk parser gives them: cut at line feeds,
// double quotes removed, pieces of one character or less dropped.
std::vector<std::string> TalkLines(const std::string& cell) {
    std::vector<std::string> lines;
    for (std::string piece : text::Split(cell, '\n')) {
        piece.erase(std::remove(piece.begin(), piece.end(), '"'), piece.end());
        // The length is taken after the quotes are gone, so a piece made of a quote and one letter
        // is dropped too. It counts bytes: a single Korean or Japanese character is several bytes
        // in UTF-8 and is kept.
        if (piece.size() > 1) lines.push_back(piece);
    }
    return lines;
}

// Holds the parsed files once for the whole suite. The tests only read them, so they do not depend
// on the order in which they run.
class SampleDataTest : public ::testing::Test {
protected:
    // Fills a local map and hands it over at the end. A missing file still gets an entry with
    // empty text and no rows, so lookups by code work and the format test can name the file.
    static void SetUpTestSuite() {
        auto loaded = std::make_unique<std::map<std::string, SampleTable>>();
        for (const std::string& code : kCodes) {
            SampleTable table;
            table.code = code;
            table.raw = ReadFile(std::string(GC_ASSET_DIR) + "/GameTable/" + code + ".txt");
            std::vector<std::string> lines = Lines(table.raw);
            if (!lines.empty()) {
                table.header = text::Split(lines[0], '|');
                for (std::size_t i = 1; i < lines.size(); ++i) {
                    table.rows.push_back(text::Split(lines[i], '|'));
                    std::int32_t key = 0;
                    if (text::TryParse(table.rows.back()[0], key)) table.positionByKey.emplace(key, i - 1);
                }
            }
            loaded->emplace(code, std::move(table));
        }
        s_tables = std::move(loaded);
    }
    static void TearDownTestSuite() { s_tables.reset(); }

    // Throws for a code that is not in kCodes, so a mistyped code cannot pass as an empty table.
    static const SampleTable& T(const std::string& code) { return s_tables->at(code); }

    // The integer in a cell; a cell that is no integer fails the test.
    static int I(const Cells& row, std::size_t column) {
        std::int32_t value = 0;
        // The column is checked first so that a short row is never read past its end. The failure
        // is not fatal: the caller goes on with the returned value, and further failures for the
        // same cell may follow.
        if (column >= row.size() || !text::TryParse(row[column], value)) {
            ADD_FAILURE() << "row " << row[0] << " column " << column << " is not an integer";
        }
        return value;
    }
    static double R(const Cells& row, std::size_t column) {
        double value = 0;
        if (column >= row.size() || !text::TryParse(row[column], value)) {
            ADD_FAILURE() << "row " << row[0] << " column " << column << " is not a number";
        }
        return value;
    }
    // A ','-list of integers as the list parser reads it; the empty cell is the empty list.
    static std::vector<int> List(const Cells& row, std::size_t column) {
        std::vector<int> values;
        // A column the row does not have also counts as an empty list, without a failure; the row
        // width is the format test's concern.
        if (column >= row.size() || row[column].empty()) return values;
        for (const std::string& piece : text::Split(row[column], ',')) {
            std::int32_t value = 0;
            if (!text::TryParse(piece, value)) ADD_FAILURE() << "row " << row[0] << " column " << column << ": " << row[column];
            // Pushed even when the piece did not parse, so the length still equals the number of
            // pieces and comparisons between parallel lists stay meaningful.
            values.push_back(value);
        }
        return values;
    }
    static std::vector<int> Keys(const std::string& code) {
        // Collected from the rows and not from the key map, because the position check needs line
        // order and must see repeated keys.
        std::vector<int> keys;
        for (const Cells& row : T(code).rows) keys.push_back(I(row, 0));
        return keys;
    }
    static bool IsBossMonster(int chtIndex) {
        const Cells* row = T("CHT").Find(chtIndex);
        // A monster counts as a boss when its fourth skill place holds a skill, that is, anything
        // but -1. An index without a row gives false, so tests that expect a boss also catch a
        // missing row.
        return row != nullptr && I(*row, kChtMonster) == 1 && I(*row, kChtSkills + 3) != -1;
    }
    static bool IsHero(int chtIndex) {
        const Cells* row = T("CHT").Find(chtIndex);
        // Tests the monster flag alone, so class 4 rows count as heroes as well.
        return row != nullptr && I(*row, kChtMonster) == 0;
    }

    // A pointer, so that the tables are built at suite start and freed at suite end instead of
    // living as a static object.
    static std::unique_ptr<std::map<std::string, SampleTable>> s_tables;
};

std::unique_ptr<std::map<std::string, SampleTable>> SampleDataTest::s_tables;

TEST_F(SampleDataTest, EveryFileHasCrLfLinesAHeaderAndFilledKeyCells) {
    for (const std::string& code : kCodes) {
        SCOPED_TRACE(code);
        const SampleTable& table = T(code);
        ASSERT_FALSE(table.raw.empty()) << "missing file";
        // Lines drops whatever follows the last line end, so without this check a final row with
        // no CR LF would vanish unnoticed.
        EXPECT_EQ(table.raw.substr(table.raw.size() - 2), "\r\n") << "the last row must end with CR LF";
        for (std::size_t at = table.raw.find('\r'); at != std::string::npos; at = table.raw.find('\r', at + 1)) {
            // A CR as the very last byte is handled too: indexing a std::string at its size gives
            // a null character, which fails the comparison.
            ASSERT_EQ(table.raw[at + 1], '\n') << "a CR not followed by LF at byte " << at;
        }
        ASSERT_EQ(table.header.size(), kColumns.at(code));
        for (const std::string& name : table.header) EXPECT_FALSE(name.empty());
        EXPECT_FALSE(table.rows.empty());
        std::set<std::string> keys;
        for (const Cells& row : table.rows) {
            // Fatal, because the next check reads the second cell and the other tests address
            // cells by fixed column.
            ASSERT_EQ(row.size(), table.header.size()) << "row " << row[0];
            EXPECT_FALSE(row[0].empty() || row[1].empty()) << "row " << row[0] << " would be an empty slot";
            EXPECT_TRUE(keys.insert(row[0]).second) << "duplicate key " << row[0];
            // Called for its check alone: the key must be an integer, except in CTT, whose keys
            // are text.
            if (code != "CTT") I(row, 0);
        }
    }
}

TEST_F(SampleDataTest, NoCellHoldsASeparatorThatWouldCutIt) {
    for (const std::string& code : kCodes) {
        SCOPED_TRACE(code);
        for (const Cells& row : T(code).rows) {
            for (std::size_t c = 0; c < row.size(); ++c) {
                const std::string& cell = row[c];
                // The loader turns CR LF into ';' ('@' for the stage table) before it cuts lines.
                EXPECT_EQ(cell.find(code == "SST" ? '@' : ';'), std::string::npos) << "row " << row[0] << " col " << c;
                // Adds ';' for the stage table, whose check above looks for '@'. For the other
                // tables it repeats the same test.
                EXPECT_EQ(cell.find(';'), std::string::npos) << "row " << row[0] << " col " << c;
                if (!IsTalkColumn(code, c)) {
                    EXPECT_EQ(cell.find('\n'), std::string::npos) << "row " << row[0] << " col " << c;
                } else {
                    // TalkLines strips double quotes, so one meant as part of a talk would
                    // silently disappear.
                    EXPECT_EQ(cell.find('"'), std::string::npos) << "row " << row[0] << " col " << c;
                }
                // Texts are composite formats: a brace only opens a placeholder {n}.
                for (std::size_t b = cell.find_first_of("{}"); b != std::string::npos; b = cell.find_first_of("{}", b + 1)) {
                    // Accepts exactly one digit between the braces: "{0}" passes, while "{10}", "{
                    // 0}" and a brace at the end of the cell fail. The bounds test comes before
                    // the cell is indexed beyond b.
                    const bool placeholder = cell[b] == '{' && b + 2 < cell.size() && std::isdigit(static_cast<unsigned char>(cell[b + 1])) &&
                                             cell[b + 2] == '}';
                    ASSERT_TRUE(placeholder) << "stray brace in row " << row[0] << " col " << c << ": " << cell;
                    // Moves to the closing brace, so the next search starts behind it. Otherwise
                    // the '}' of a valid placeholder would be found next and reported as stray.
                    b += 2;
                }
            }
        }
    }
}

TEST_F(SampleDataTest, PositionalTablesHaveTheirSizeAndIndexEqualsPosition) {
    struct Expect {
        std::string code;
        std::size_t rows;      // 0: at least one
        bool indexIsPosition;  // keys 0, 1, 2, ... in line order
    };
    // For example, MIT needs 126 rows whose keys run from 0 to 125 in line order. A row inserted
    // in the middle would shift the ones after it away from their keys.
    const std::vector<Expect> expects = {
        {"MIT", 126, true}, {"WMT", 70, true},  {"MIE", 15, true}, {"BUF", 34, true}, {"ACV", 26, true},
        {"SUT", 5, true},   {"LVB", 15, true},  {"DRT", 10, true}, {"AZT", 7, true},  {"UAZ", 25, true},
        {"URT", 7, true},   {"RRD", 25, true},  {"TKT", 0, true},  {"RBT", 0, true},  {"QST", 0, true},
        {"MAT", 27, true},  {"RNT", 0, true},   {"PST", 0, true},  {"FAT", 0, true},  {"SQT", 0, true},
    };
    for (const Expect& e : expects) {
        SCOPED_TRACE(e.code);
        const std::vector<int> keys = Keys(e.code);
        if (e.rows != 0) { EXPECT_EQ(keys.size(), e.rows); }
        if (e.indexIsPosition) {
            for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(keys[i], static_cast<int>(i));
        }
    }
}

TEST_F(SampleDataTest, HeroRowsNameExistingSkillsMatchesAndPrincessSkills) {
    for (const Cells& row : T("CHT").rows) {
        SCOPED_TRACE("CHT " + row[0]);
        const int cls = I(row, kChtClass);
        EXPECT_TRUE(cls >= 0 && cls <= kPrince);
        EXPECT_TRUE(I(row, kChtMonster) == 0 || I(row, kChtMonster) == 1);
        EXPECT_TRUE(I(row, kChtGrade) >= 1 && I(row, kChtGrade) <= 7);
        EXPECT_TRUE(T("MAT").Has(I(row, kChtMatch)));
        for (std::size_t k = 0; k < 4; ++k) {
            const int skill = I(row, kChtSkills + k);
            // Only the fourth place may be -1, and only on a monster; that is the mark
            // IsBossMonster reads to tell ordinary monsters from bosses.
            if (k == 3 && skill == -1) {
                EXPECT_EQ(I(row, kChtMonster), 1) << "a hero's skill slot must hold its skill";
                continue;
            }
            EXPECT_TRUE(T("SKT").Has(skill)) << "skill " << skill;
        }
        // Columns 10 to 19 have no such exception: each of the ten must name an existing skill.
        for (std::size_t k = 0; k < 10; ++k) EXPECT_TRUE(T("SKT").Has(I(row, kChtSkillArray + k)));
        const int princessSkill = I(row, kChtPrincessSkill);
        EXPECT_TRUE(princessSkill == -1 || T("PST").Has(princessSkill));
        EXPECT_TRUE(I(row, 20) == 1 || I(row, 20) == 2);
        EXPECT_TRUE(I(row, 22) == 1 || I(row, 22) == 2);
        for (std::size_t c = 28; c < 32; ++c) EXPECT_FALSE(row[c].empty()) << "name column " << c;
    }
}

TEST_F(SampleDataTest, MonsterGroupsSpawnMonstersAndEndWithABossLine) {
    for (const Cells& row : T("MGT").rows) {
        SCOPED_TRACE("MGT " + row[0]);
        std::vector<std::vector<int>> lines;
        // Columns 2 to 6 hold up to five spawn lines. With "128" in the first, "133" in the second
        // and the rest empty, the group has two lines and 133 must be a boss.
        for (std::size_t b = 0; b < 5; ++b) {
            std::vector<int> line = List(row, 2 + b);
            // The first line is let through even when empty, so that the assertion after the loop
            // reports it instead of the group just ending here.
            if (b > 0 && line.empty()) {
                // The first empty line ends the group; nothing may follow it.
                for (std::size_t rest = b; rest < 5; ++rest) EXPECT_TRUE(row[2 + rest].empty());
                break;
            }
            lines.push_back(line);
        }
        ASSERT_FALSE(lines.empty());
        ASSERT_FALSE(lines.front().empty());
        for (std::size_t l = 0; l < lines.size(); ++l) {
            for (int monster : lines[l]) {
                const Cells* cht = T("CHT").Find(monster);
                ASSERT_NE(cht, nullptr) << "monster " << monster;
                EXPECT_EQ(I(*cht, kChtMonster), 1) << "monster " << monster;
                // Only the last line is held to this; a boss in an earlier line is not rejected.
                if (l + 1 == lines.size()) { EXPECT_TRUE(IsBossMonster(monster)) << "end line monster " << monster; }
            }
        }
    }
}

TEST_F(SampleDataTest, StagesNameExistingAreasGroupsDropsAndBosses) {
    for (const Cells& row : T("WMT").rows) {
        // Columns 8 and 9 are the area's monster group and map, which stages fall back on when
        // their own cells are -1.
        EXPECT_TRUE(T("MGT").Has(I(row, 8))) << "WMT " << row[0];
        EXPECT_GT(I(row, 9), 0) << "WMT " << row[0];
    }
    std::set<int> areasWithStages;
    for (const Cells& row : T("SST").rows) {
        SCOPED_TRACE("SST " + row[0]);
        const int floor = I(row, 0);
        for (std::size_t d = 2; d <= 4; ++d) EXPECT_TRUE(T("MIT").Has(I(row, d))) << "drop " << row[d];
        // Ten floors share an area: floors 0 to 9 belong to area 0 and floor 699 to area 69. Floor
        // 8003 would need area 800, which the 70-row area table does not have, so such special
        // stages have no area.
        const Cells* area = T("WMT").Find(floor / 10);
        if (floor < 8000) {
            ASSERT_NE(area, nullptr) << "a normal stage needs its area row";
            areasWithStages.insert(floor / 10);
        }
        // The stage's own group wins, then the area's. When neither exists the value is -1 and the
        // lookup below fails, so a special stage has to name its group itself.
        const int group = I(row, 7) != -1 ? I(row, 7) : (area != nullptr ? I(*area, 8) : -1);
        EXPECT_TRUE(T("MGT").Has(group)) << "monster group " << group;
        // Same order for the map; -1 from both sides fails the check for a positive number.
        const int map = I(row, 6) != -1 ? I(row, 6) : (area != nullptr ? I(*area, 9) : -1);
        EXPECT_GT(map, 0);
        if (area == nullptr) { EXPECT_GT(I(row, 5), 0) << "a row without an area names its monster level"; }
        const int customBoss = I(row, 8);
        // Zero and negative values mean no custom boss, so only a positive index is looked up.
        if (customBoss > 0) { EXPECT_TRUE(IsBossMonster(customBoss)) << "custom boss " << customBoss; }
        EXPECT_TRUE(I(row, 9) == -1 || I(row, 9) > 0);
    }
    // The set holds just areas whose row was found, so equal sizes mean that no area lacks stages.
    EXPECT_EQ(areasWithStages.size(), T("WMT").rows.size()) << "every area has its stages";
    // 70 areas of ten floors each: the normal road must have no gap from 0 to 699.
    for (int floor = 0; floor < 700; ++floor) EXPECT_TRUE(T("SST").Has(floor)) << "floor " << floor;
}

TEST_F(SampleDataTest, CraftingRowsNameExistingMaterialsSkillsBuffsAndLooks) {
    for (const Cells& row : T("MIX").rows) {
        SCOPED_TRACE("MIX " + row[0]);
        const int type = I(row, 1);
        const std::vector<int> needs = List(row, 3);
        const std::vector<int> counts = List(row, 4);
        // The two lists are read in parallel, material k with count k. The assertion is fatal
        // because the loop below indexes both with the same k.
        ASSERT_EQ(needs.size(), counts.size());
        // An equipment recipe (type 4) may ask for three materials, the other types for eight.
        EXPECT_LE(needs.size(), type == 4 ? 3u : 8u);
        for (std::size_t k = 0; k < needs.size(); ++k) {
            EXPECT_TRUE(T("MIT").Has(needs[k])) << "material " << needs[k];
            EXPECT_GT(counts[k], 0);
        }
        // Parsed separately because a price may exceed the 32-bit range of the integer helper.
        std::int64_t gold = 0;
        EXPECT_TRUE(text::TryParse(row[5], gold));
        EXPECT_GE(gold, 0);
        // The equipment lookup works with fifty positions, 0 to 49.
        EXPECT_LT(I(row, 6), 50);
        for (int skill : List(row, 9)) EXPECT_TRUE(skill == -1 || T("PST").Has(skill)) << "princess skill " << skill;
        if (!row[10].empty()) {
            // A cell such as "33,10^3,4" is cut at '^' into pairs, then at ',' into a buff index
            // and its value.
            for (const std::string& pair : text::Split(row[10], '^')) {
                const Cells parts = text::Split(pair, ',');
                ASSERT_EQ(parts.size(), 2u) << row[10];
                EXPECT_TRUE(T("BUF").Has(I(parts, 0))) << "buff " << parts[0];
                R(parts, 1);
            }
        }
        if (type == 2) { EXPECT_TRUE(T("SUT").Has(I(row, 2))); }
        // For a dress, column 2 names the wearer, which must be a class 4 hero; a dress for
        // another class would never be found, as dresses are looked up at position 40.
        if (type == 5) {
            const Cells* princess = T("CHT").Find(I(row, 2));
            ASSERT_NE(princess, nullptr);
            EXPECT_EQ(I(*princess, kChtClass), kPrince);
            EXPECT_EQ(List(row, 9).size(), 4u) << "a dress lists four princess skill places";
            EXPECT_FALSE(row[10].empty()) << "a dress gives at least its MP bonus";
            EXPECT_EQ(I(row, 6), 40);
        }
        if (type == 4) { EXPECT_FALSE(row[10].empty()); }
    }
}

TEST_F(SampleDataTest, EveryEquipmentSlotHasAFullChainAfterItsBaseRow) {
    for (int cls = 0; cls < 4; ++cls) {
        for (int slot = 0; slot < 4; ++slot) {
            SCOPED_TRACE("class " + std::to_string(cls) + " slot " + std::to_string(slot));
            // Gives 0 to 3 for class 0, 10 to 13 for class 1, and so on up to 33. Position 40 is
            // left to the dress test below.
            const int position = slot + 10 * cls;
            std::map<int, int> stepCount;
            bool firstOfPosition = true;
            int rebirthRows = 0;
            for (const Cells& row : T("MIX").rows) {
                if (I(row, 6) != position) continue;
                // Counted before the type check, so the row marked 2 is found whatever its result
                // type.
                if (I(row, 7) == 2) {
                    ++rebirthRows;
                    EXPECT_EQ(I(row, 8), 9) << "the rebirth row is the last step";
                }
                // Rows of other types can share a position, above all 0, which is also class 0,
                // slot 0. They are skipped, but must not carry the base flag.
                if (I(row, 1) != 4) {
                    EXPECT_NE(I(row, 7), 1) << "only an equipment row sets the threshold of its position";
                    continue;
                }
                // The base row sets the ownership threshold, so it comes first in table order.
                if (firstOfPosition) { EXPECT_EQ(I(row, 7), 1) << "the base row comes first"; }
                firstOfPosition = false;
                // Counts instead of just marking, so that a step listed twice fails as well as a
                // missing one.
                ++stepCount[I(row, 8)];
            }
            EXPECT_EQ(rebirthRows, 1);
            for (int step = 0; step < 10; ++step) EXPECT_EQ(stepCount[step], 1) << "step " << step;
            // The loop above creates an entry for each step it asks about, so the map has at least
            // ten by now. Exactly ten means no step lies outside 0 to 9.
            EXPECT_EQ(stepCount.size(), 10u);
        }
    }
}

TEST_F(SampleDataTest, DressChainStartsAtItsBaseRowAndHoldsTheNamedDresses) {
    std::vector<int> steps;
    bool first = true;
    for (const Cells& row : T("MIX").rows) {
        if (I(row, 1) != 5) continue;
        if (first) { EXPECT_EQ(I(row, 7), 1) << "the base dress comes first"; }
        first = false;
        steps.push_back(I(row, 8));
    }
    // After the base dress the rows may stand in free order, so the steps are sorted first.
    // Comparing with the position then finds gaps and repeats alike: 0, 1, 1, 3 fails at the third
    // entry.
    std::sort(steps.begin(), steps.end());
    for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i], static_cast<int>(i)) << "dress steps run 0, 1, 2, ...";
    for (int dress : {80, 98, 331}) {
        const Cells* row = T("MIX").Find(dress);
        ASSERT_NE(row, nullptr) << "dress " << dress;
        EXPECT_EQ(I(*row, 1), 5) << "dress " << dress;
    }
}

TEST_F(SampleDataTest, SideActivityRowsNameExistingRows) {
    for (const Cells& row : T("QST").rows) {
        SCOPED_TRACE("QST " + row[0]);
        const int material = I(row, 3);
        const Cells* stage = T("SST").Find(I(row, 2));
        // Fatal, since the drop columns of this stage are read next.
        ASSERT_NE(stage, nullptr);
        ASSERT_TRUE(T("MIT").Has(material));
        // Columns 2 to 4 of a stage are its drops; a quest whose material is not among them could
        // not be completed on the stage it names.
        EXPECT_TRUE(I(*stage, 2) == material || I(*stage, 3) == material || I(*stage, 4) == material)
            << "the quest material drops on its stage";
        EXPECT_TRUE(T("SST").Has(I(row, 1)));
        EXPECT_GT(I(row, 4), 0);
    }
    for (const Cells& row : T("FAT").rows) {
        const Cells* seed = T("MIT").Find(I(row, 3));
        ASSERT_NE(seed, nullptr) << "FAT " << row[0];
        // The link is checked both ways: here a plant must point to a material of type 1, and the
        // next loop wants a plant for each such material.
        EXPECT_EQ(I(*seed, 2), 1) << "a plant grows from a seed material";
        EXPECT_GT(I(row, 1), 0);
    }
    for (const Cells& row : T("MIT").rows) {
        if (I(row, 2) != 1) continue;
        const auto& plants = T("FAT").rows;
        // Compares the cells as text, so both tables must write the number the same way; "07"
        // would not match "7".
        EXPECT_TRUE(std::any_of(plants.begin(), plants.end(), [&](const Cells& plant) { return plant[3] == row[0]; }))
            << "seed " << row[0] << " has a plant";
    }
    for (const Cells& row : T("MIE").rows) {
        EXPECT_TRUE(T("MIT").Has(I(row, 3))) << "MIE " << row[0];
        EXPECT_TRUE(T("SST").Has(I(row, 1))) << "MIE " << row[0];
    }
    for (const Cells& row : T("LVB").rows) {
        EXPECT_TRUE(T("SST").Has(I(row, 1))) << "LVB " << row[0];
        EXPECT_TRUE(I(row, 2) >= 0 && I(row, 2) <= 3);
    }
    for (const Cells& row : T("SQT").rows) {
        EXPECT_TRUE(T("SST").Has(I(row, 1))) << "SQT " << row[0];
        EXPECT_EQ(List(row, 2).size(), 4u) << "four reward labels";
    }
    for (const Cells& row : T("RBT").rows) EXPECT_TRUE(IsBossMonster(I(row, 4))) << "RBT " << row[0];
    for (const Cells& row : T("ACV").rows) EXPECT_GE(I(row, 1), 1) << "ACV " << row[0];
    for (const Cells& row : T("DRT").rows) EXPECT_TRUE(I(row, 1) == 0 || I(row, 1) == 1);
    for (const Cells& row : T("SHT").rows) {
        SCOPED_TRACE("SHT " + row[0]);
        // A pair of price type and get type decides how a purchase is handled. Price type 2 goes
        // with get types 1, 3, 9 to 18 and 20 to 29; price type 1 goes with 4 to 8. A row with
        // another pair would have nothing to serve it.
        const int priceType = I(row, 6), getType = I(row, 8);
        EXPECT_TRUE(I(row, 1) == 0 || I(row, 1) == 2);
        // Every row is served by a purchase task.
        const bool served = (priceType == 2 && (getType == 1 || getType == 3 || (getType >= 20 && getType <= 29) ||
                                                (getType >= 9 && getType <= 18))) ||
                            (priceType == 1 && getType >= 4 && getType <= 8);
        EXPECT_TRUE(served);
        // Get types 4 to 8 map to SUT rows 0 to 4.
        if (getType >= 4 && getType <= 8) { EXPECT_TRUE(T("SUT").Has(getType - 4)); }
        // Get types 9 to 18 map to materials 88 to 97, so type 12 needs material 91.
        if (getType >= 9 && getType <= 18) { EXPECT_TRUE(T("MIT").Has(88 + getType - 9)); }
        EXPECT_TRUE(T("SST").Has(I(row, 12)) || I(row, 12) == 0);
        EXPECT_FALSE(row[10].empty());
    }
    for (const Cells& row : T("RNT").rows) {
        const int grade = I(row, 1);
        // These are grades as written in the file; the loader stores 4 and 10 as 2 and 3.
        EXPECT_TRUE(grade == 1 || grade == 4 || grade == 10) << "RNT " << row[0];
        EXPECT_TRUE(I(row, 4) >= 0 && I(row, 4) <= 21);
        R(row, 5);
    }
    for (const Cells& row : T("PST").rows) {
        EXPECT_TRUE(I(row, 1) >= 1 && I(row, 1) <= 5) << "PST " << row[0];
        I(row, 4);  // the cool-down is a whole number
        // Called for the check alone: the cell must parse as a number, and the value is not used.
        R(row, 2);
        R(row, 3);
    }
    for (const Cells& row : T("BUF").rows) {
        EXPECT_LE(I(row, 3), I(row, 4)) << "BUF " << row[0];
        // The text must keep both this mark and the {0} placeholder below, whatever else it says.
        EXPECT_NE(row[5].find("22ff22"), std::string::npos) << "BUF " << row[0];
        EXPECT_NE(row[5].find("{0}"), std::string::npos) << "BUF " << row[0];
    }
}

TEST_F(SampleDataTest, LevelTableIsCumulativeAndCoversEveryBattleLevel) {
    const SampleTable& lvt = T("LVT");
    // Fatal, because rows 90 and 110 are dereferenced further down without a null check.
    ASSERT_GE(lvt.rows.size(), 110u);
    std::int64_t expectedMin = 0;
    for (std::size_t i = 0; i < lvt.rows.size(); ++i) {
        const Cells& row = lvt.rows[i];
        ASSERT_EQ(I(row, 0), static_cast<int>(i) + 1) << "levels run 1, 2, 3, ... without gaps";
        // If level 1 needs 100 and level 2 needs 150, level 2 must start at 100 and level 3 at
        // 250. The sum is kept in 64 bits so that a long table cannot overflow it.
        EXPECT_EQ(I(row, 2), expectedMin) << "level " << row[0] << " starts where the last one ended";
        EXPECT_GT(I(row, 1), 0);
        expectedMin += I(row, 1);
    }
    // The max-level stat preview uses 503307, the start of level 110 (star grade 7's cap).
    EXPECT_EQ(I(*lvt.Find(110), 2), 503307);
    // Tutorial heroes carry 57767 experience: a level below the star-grade-5 cap of 90.
    EXPECT_LT(I(*lvt.Find(90), 2), 503307);
    // Strictly greater, so heroes with that much experience are still below level 90.
    EXPECT_GT(I(*lvt.Find(90), 2), 57767);

    // A monster battles at its site level, +1 or +2 as a boss; every such level needs a row.
    int highest = 20 * 14 + 2;  // the hardest weekday dungeon button
    // In these five tables column 1 is the site level, and the 2 is the larger boss bonus. The
    // running maximum starts at 282 from the weekday dungeons.
    for (const char* code : {"AZT", "UAZ", "URT", "RRD", "RBT"}) {
        for (const Cells& row : T(code).rows) highest = std::max(highest, I(row, 1) + 2);
    }
    for (const Cells& row : T("WMT").rows) highest = std::max(highest, I(row, 5) + 2);
    highest = std::max(highest, 250 + 2);  // the last area's highest stage level
    // These sites add up to 10 levels on top before the boss bonus: a row of level 100 asks for
    // level 112.
    for (const Cells& row : T("MIE").rows) highest = std::max(highest, I(row, 2) + 10 + 2);
    // One lookup is enough, as the loop above proved that the levels run without gaps.
    EXPECT_TRUE(lvt.Has(highest)) << "level " << highest;
}

TEST_F(SampleDataTest, SpecialRowsOfTheMainRoadExist) {
    const SampleTable& sst = T("SST");
    for (int floor : {9999, 10000, 10001}) EXPECT_TRUE(sst.Has(floor)) << "SST " << floor;
    // Floors 10002 to 10015, one for each tutorial talk.
    for (int kind = 0; kind < 14; ++kind) EXPECT_TRUE(sst.Has(10002 + kind)) << "tutorial talk " << kind;
    // Stages 8000 to 8006 are paired with monster groups 1001 to 1007.
    for (int day = 0; day < 7; ++day) {
        EXPECT_TRUE(sst.Has(8000 + day)) << "weekday dungeon " << day;
        EXPECT_TRUE(T("MGT").Has(1001 + day)) << "weekday group " << day;
    }
    for (int group : {999, 1000, 1009}) EXPECT_TRUE(T("MGT").Has(group)) << "MGT " << group;
    for (int material : {0, 88, 98, 99, 100, 101, 104, 105, 106, 107, 108, 119, 120, 121, 122, 123, 124, 125}) {
        EXPECT_TRUE(T("MIT").Has(material)) << "MIT " << material;
    }
    for (int buffItem : {105, 106, 107, 119, 120, 121, 122, 123, 124, 125}) {
        const int type = I(*T("MIT").Find(buffItem), 2);
        EXPECT_TRUE(type >= 20 && type <= 29) << "MIT " << buffItem;
    }
    for (int rebirth = 1; rebirth <= 10; ++rebirth) {
        // Integer division puts two materials on each value: 1 and 2 give 1, 3 and 4 give 2, 9 and
        // 10 give 5.
        EXPECT_EQ(I(*T("MIT").Find(rebirth), 1), (rebirth + 1) / 2) << "rebirth material " << rebirth;
    }
    for (int skill : {0, 4, 9, 11, 54}) EXPECT_TRUE(T("SKT").Has(skill)) << "SKT " << skill;
    EXPECT_TRUE(T("TKT").Has(0)) << "the talk speaker of a script without charindex";

    std::set<int> tutorialClasses;
    for (int hero : {7, 23, 20, 8}) {
        ASSERT_TRUE(IsHero(hero)) << "tutorial hero " << hero;
        tutorialClasses.insert(I(*T("CHT").Find(hero), kChtClass));
    }
    // Four heroes and four different classes: a repeated class would shrink the set.
    EXPECT_EQ(tutorialClasses.size(), 4u) << "the tutorial party holds one hero of each class";
    std::set<int> heroClasses;
    for (const Cells& row : T("CHT").rows) {
        if (I(row, kChtMonster) == 0) heroClasses.insert(I(row, kChtClass));
    }
    EXPECT_EQ(heroClasses.size(), 5u) << "heroes of every class and the princess";

    const Cells* minion = T("CHT").Find(128);
    ASSERT_NE(minion, nullptr);
    EXPECT_EQ(I(*minion, kChtMonster), 1);
    for (int boss = 141; boss <= 154; ++boss) EXPECT_TRUE(IsBossMonster(boss)) << "endless boss " << boss;
    for (int boss = 174; boss <= 178; ++boss) EXPECT_TRUE(IsBossMonster(boss)) << "endless boss " << boss;
    for (int boss = 222; boss <= 225; ++boss) EXPECT_TRUE(IsBossMonster(boss)) << "late boss " << boss;
    EXPECT_TRUE(IsBossMonster(133));
    for (int from = 168; from <= 173; ++from) {
        // The evolved form lies 40 rows on: 168 becomes 208 and 173 becomes 213. The hero must be
        // of the top grade 7 and keep its class.
        ASSERT_TRUE(IsHero(from) && IsHero(from + 40)) << "evolution " << from;
        EXPECT_EQ(I(*T("CHT").Find(from), kChtGrade), 7);
        EXPECT_EQ(I(*T("CHT").Find(from), kChtClass), I(*T("CHT").Find(from + 40), kChtClass));
    }
    for (int from = 214; from <= 217; ++from) {
        // In this range the evolved form is 4 further on, so 214 leads to 218 and 217 to 221.
        ASSERT_TRUE(IsHero(from) && IsHero(from + 4)) << "evolution " << from;
        EXPECT_EQ(I(*T("CHT").Find(from), kChtGrade), 7);
    }
    const auto missingModel = std::count_if(T("CHT").rows.begin(), T("CHT").rows.end(),
                                            [](const Cells& row) { return row[kChtModel].empty(); });
    // Exactly one: with none the fallback would go untested, and with more a model name has been
    // forgotten.
    EXPECT_EQ(missingModel, 1) << "one row shows the fallback model";
    // Some slot number drawn for the loading picture names a hero.
    int heroKeysBelowSlotCount = 0;
    // k runs over as many numbers as the table has rows and is then used as a key, so numbers that
    // name a monster or no row at all do not count.
    for (std::size_t k = 0; k < T("CHT").rows.size(); ++k) heroKeysBelowSlotCount += IsHero(static_cast<int>(k)) ? 1 : 0;
    EXPECT_GE(heroKeysBelowSlotCount, 20);

    std::set<std::string> sounds;
    for (const Cells& row : T("SDT").rows) sounds.insert(row[1]);
    for (const char* name : {"Lobby01", "Lobby02", "Battle01", "Battle02", "Battle03", "Battle04", "Battle05", "menu_open",
                             "victory_2", "stagefail_2", "GetCoin2", "money_out", "cardopen", "Sword4", "talknext_touch"}) {
        EXPECT_TRUE(sounds.count(name)) << "sound " << name;
    }
    for (const Cells& row : T("SDT").rows) {
        // rfind with start position 0 can match only at the beginning, so this asks whether the
        // name starts with the prefix. Names starting this way must be flagged 1 and the others 0.
        const bool music = row[1].rfind("Lobby0", 0) == 0 || row[1].rfind("Battle0", 0) == 0;
        EXPECT_EQ(I(row, 2), music ? 1 : 0) << row[1];
    }
}

// The keys of the talk script language, matched by substring as the talk window does.
const std::vector<std::string> kScriptKeys = {"charindex", "charstate", "charside", "loadanifile", "setaniname",
                                              "mustNeedAction", "SetMask", "SetPieceType", "speech"};

// Checks one script cell: every line holds exactly one key as "key=value", the
// script ends with a speech, speakers exist.  Returns the number of script lines.
std::size_t CheckScript(const std::string& cell, const SampleTable& speakers, const std::string& where) {
    const std::vector<std::string> lines = TalkLines(cell);
    for (const std::string& line : lines) {
        std::size_t keysFound = 0;
        std::string key;
        for (const std::string& candidate : kScriptKeys) {
            // Matches anywhere in the line, so spoken text must not contain a key word:
            // "speech=use SetMask" holds two keys and is rejected.
            if (line.find(candidate) != std::string::npos) {
                ++keysFound;
                key = candidate;
            }
        }
        EXPECT_EQ(keysFound, 1u) << where << ": " << line;
        // With no key or several there is no single key to read a value for, so the rest of the
        // checks would mean nothing.
        if (keysFound != 1) continue;
        EXPECT_EQ(line.rfind(key + "=", 0), 0u) << where << ": " << line;
        // The minimum guards a line that is the bare key without '='. For "speech" the start would
        // be 7 in a text of 6 characters, and substr would throw; cut to 6 it gives an empty
        // value.
        const std::string value = line.substr(std::min(line.size(), key.size() + 1));
        if (key == "charindex") {
            std::int32_t speaker = 0;
            EXPECT_TRUE(text::TryParse(value, speaker)) << where << ": " << line;
            // -1 is allowed without a speaker row.
            EXPECT_TRUE(speaker == -1 || speakers.Has(speaker)) << where << ": " << line;
        }
        if (key == "speech") { EXPECT_FALSE(value.empty()) << where; }
    }
    // An empty cell passes here; callers that need a talk check the returned number of lines.
    if (!lines.empty()) { EXPECT_EQ(lines.back().rfind("speech=", 0), 0u) << where << " must end with a speech"; }
    return lines.size();
}

TEST_F(SampleDataTest, TalkScriptsOfTheMainRoadArePlayableInEveryLanguage) {
    struct Script {
        int floor;
        std::size_t firstColumn;  // 10 intro talk, 14 end talk
    };
    // Stage 10000 is listed twice because both its intro and its end talk are needed.
    std::vector<Script> scripts = {{9999, 10}, {10000, 10}, {10000, 14}, {10001, 10}};
    for (int kind = 0; kind < 14; ++kind) scripts.push_back({10002 + kind, 10});
    for (const Script& script : scripts) {
        const Cells* row = T("SST").Find(script.floor);
        ASSERT_NE(row, nullptr) << script.floor;
        // A script's four languages stand in neighbouring columns, so column + lang covers 10 to
        // 13 or 14 to 17.
        for (std::size_t lang = 0; lang < 4; ++lang) {
            const std::string where = "SST " + std::to_string(script.floor) + " column " + std::to_string(script.firstColumn + lang);
            // A stage talk plays only with at least two lines.
            EXPECT_GE(CheckScript((*row)[script.firstColumn + lang], T("TKT"), where), 2u) << where;
        }
    }
}

TEST_F(SampleDataTest, EveryStageTalkIsAWellFormedScript) {
    for (const Cells& row : T("SST").rows) {
        // The line count is ignored on purpose: most stages may have no talk, but one that is
        // there must be well formed.
        for (std::size_t c = 10; c < 18; ++c) CheckScript(row[c], T("TKT"), "SST " + row[0] + " column " + std::to_string(c));
    }
}

TEST_F(SampleDataTest, LobbyTalkCellsHoldTypedLines) {
    // A fatal assertion inside the lambda leaves only the lambda, so the remaining cells are still
    // checked after a broken one.
    auto check = [](const std::string& cell, const std::string& where) {
        for (const std::string& line : TalkLines(cell)) {
            const Cells parts = text::Split(line, '^');
            ASSERT_EQ(parts.size(), 2u) << where << ": " << line;
            std::int32_t type = 0;
            // A line looks like "-1^Hello": a type from -1 to 4, then the text. Exactly one '^' is
            // allowed, so the text cannot contain another.
            EXPECT_TRUE(text::TryParse(parts[0], type) && type >= -1 && type <= kPrince) << where << ": " << line;
            EXPECT_FALSE(parts[1].empty()) << where;
        }
    };
    for (const Cells& row : T("CHT").rows) {
        for (std::size_t c = 36; c < 40; ++c) check(row[c], "CHT " + row[0]);
        // Asks for lines in the first language column alone, and not for monsters, whose cells may
        // be empty.
        if (I(row, kChtMonster) == 0) { EXPECT_FALSE(TalkLines(row[36]).empty()) << "hero " << row[0] << " talks in the lobby"; }
    }
    for (const Cells& row : T("CTT").rows) {
        for (std::size_t c = 1; c < 5; ++c) {
            check(row[c], "CTT " + row[0]);
            EXPECT_FALSE(TalkLines(row[c]).empty());
        }
    }
}

TEST_F(SampleDataTest, EveryMessageNumberTheClientShowsExistsWithItsPlaceholders) {
    std::vector<int> numbers = {100, 101, 102, 103, 104, 106, 107, 108, 109, 110, 111, 112, 113, 115, 116, 117, 118,
                                119, 120, 121, 122, 123, 124, 125, 127, 128, 129, 131, 132, 133, 134, 135, 136, 137,
                                138, 139, 141, 142, 143, 144, 180, 181, 182, 183, 184, 185, 186, 187, 188, 189, 190,
                                191, 192, 193, 194, 195, 197, 198, 199, 200, 201, 202, 205, 206, 207, 208, 209, 510, 515};
    for (int n = 146; n <= 165; ++n) numbers.push_back(n);
    for (int n = 168; n <= 176; ++n) numbers.push_back(n);
    // The number of placeholders per message: 108 has 2 and must therefore contain both {0} and
    // {1} in each language.
    const std::map<int, int> placeholders = {{100, 1}, {106, 1}, {107, 1}, {108, 2}, {109, 1}, {110, 1}, {111, 1},
                                             {112, 2}, {116, 2}, {121, 1}, {122, 1}, {127, 1}, {181, 1}, {182, 1},
                                             {183, 1}, {191, 1}, {197, 1}, {198, 2}, {202, 1}, {209, 1}};
    const SampleTable& messages = T("ErrorList");
    for (int number : numbers) {
        const Cells* row = messages.Find(number);
        ASSERT_NE(row, nullptr) << "message " << number;
        const auto wanted = placeholders.find(number);
        for (std::size_t lang = 1; lang <= 4; ++lang) {
            EXPECT_FALSE((*row)[lang].empty()) << "message " << number << " column " << lang;
            // A message not listed above is shown without arguments, so an opening brace in it has
            // nothing to be filled with.
            if (wanted == placeholders.end()) {
                EXPECT_EQ((*row)[lang].find('{'), std::string::npos) << "message " << number;
                continue;
            }
            for (int p = 0; p < wanted->second; ++p) {
                EXPECT_NE((*row)[lang].find("{" + std::to_string(p) + "}"), std::string::npos)
                    << "message " << number << " column " << lang << " lacks {" << p << "}";
            }
        }
    }
}

}  // namespace
