/*
 * Checks that the columns of the hero, skill, princess-skill, buff and match tables land in the
 * right row fields. A test puts one or two hand-built rows in the assets map, loads them with
 * LoadGameTable or, for skills, LoadStartTables, and reads the fields back through the matching
 * finder. The language passed to LoadGameTable matters for talk, which keeps one column, while
 * names keep every language and are chosen later with InLanguage.
 */
#include "data/HeroRows.h"

#include <gtest/gtest.h>

#include "TableTestSupport.h"

namespace game {
namespace {

using tabletest::Row;
using tabletest::Table;

class CharTableTest : public tabletest::TableFixture {};
class SkillTableTest : public tabletest::TableFixture {};
class PrincessSkillTableTest : public tabletest::TableFixture {};
class BuffTableTest : public tabletest::TableFixture {};

// Builds one hero row of 40 cells in which each number equals its column index, so a wrong field
// value tells which column was read. The cells set afterwards are the key, the texts and the talk.
std::string HeroLine() {
    std::vector<std::string> cells;
    for (int i = 0; i < 40; ++i) cells.push_back(std::to_string(i));
    cells[0] = "12";
    cells[24] = "face_12";
    cells[26] = "npc_12";
    cells[27] = "Ch12";
    cells[28] = "기사";
    cells[29] = "Knight";
    cells[30] = "ナイト";
    cells[31] = "-";
    cells[36] = "\"-1^안녕\"";
    cells[37] = "\"-1^Hello\n2^For healers\"";
    cells[38] = "a\nb";  // no line longer than one character
    cells[39] = "";
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) line += (i ? "|" : "") + cells[i];
    return line;
}

TEST_F(CharTableTest, ColumnsFillInFileOrderWithRankColumnsInterleaved) {
    assets["GameTable/CHT"] = Table({"h", HeroLine()});
    tables.LoadGameTable(1);
    const CharTable* row = tables.Find_CHT_Table(12);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_DefaultGrade, 1);
    EXPECT_EQ(row->m_isMonster, 2);
    EXPECT_EQ(row->m_ArmyType, 3);
    EXPECT_EQ(row->m_iMatchIndex, 4);
    EXPECT_EQ(row->m_SkillIndexs, (std::array<int, 4>{5, 6, 7, 8}));
    EXPECT_EQ(row->m_iPrincessSkill, 9);
    EXPECT_EQ(row->m_SkillArray[0], 10);
    EXPECT_EQ(row->m_SkillArray[9], 19);
    // Columns 20 to 23 alternate between index and value, so the indexes come from 20 and 22 and
    // the values from 21 and 23. Reading them as two blocks would give 20 and 21 instead.
    EXPECT_EQ(row->m_RankBuffIndex, (std::array<int, 2>{20, 22}));
    EXPECT_EQ(row->m_RankBuffValue, (std::array<int, 2>{21, 23}));
    EXPECT_EQ(row->m_FaceSpriteName, "face_12");
    EXPECT_EQ(row->m_HPBarHeight, 25);
    EXPECT_EQ(row->m_NPCTalkFileName, "npc_12");
    EXPECT_EQ(row->m_ModelName, "Ch12");
    EXPECT_EQ(row->m_CharName[0], "기사");
    EXPECT_EQ(InLanguage(row->m_CharName, 2), "ナイト");
    EXPECT_EQ(InLanguage(row->m_CharName, 7), "기사");  // a column the list lacks: the first
    EXPECT_EQ(InLanguage(row->m_CharName, -1), "-");  // no language chosen: the fourth column
    // This column is kept as text, so the number arrives as a string.
    EXPECT_EQ(row->m_Exp[0], "32");
    ASSERT_EQ(row->m_LobbyTalk.size(), 2u);  // the English column only
    EXPECT_EQ(row->m_LobbyTalk[1].m_CharTypeIndex, 2);
    EXPECT_EQ(row->m_LobbyTalk[1].m_Message, "For healers");
    EXPECT_FALSE(row->m_isNew);
    EXPECT_EQ(row->m_InAlbum, 0);
}

TEST_F(CharTableTest, ALobbyTalkCellWithoutLongLinesGivesNoTalk) {
    assets["GameTable/CHT"] = Table({"h", HeroLine()});
    // Language 2 selects column 38, whose lines are one character each. Such a cell means no talk
    // and is not an error, so the hero itself still loads.
    tables.LoadGameTable(2);
    ASSERT_NE(tables.Find_CHT_Table(12), nullptr);
    EXPECT_TRUE(tables.Find_CHT_Table(12)->m_LobbyTalk.empty());
}

TEST_F(SkillTableTest, AttackStrengthIsReplacedButItsColumnsMustStillBeNumbers) {
    std::string line = Row({"9", "n", "n", "n", "n", "e", "e", "e", "e", "255,0,0", "1,2", "3", "60.5", "2", "15",
                            "1", "1.5", "3", "0.25", "1", "1", "2", "4.5", "fire", "arrow", "hit", "icon", "7"},
                           28);
    // Row 10 has empty colour cells, which are allowed, so the "x" in column 16 is the reason it
    // is rejected.
    assets["GameTable/SKT"] = Table({"h", line, Row({"10", "n", "n", "n", "n", "e", "e", "e", "e", "", "", "0", "0",
                                                     "0", "0", "0", "x", "3"},
                                                    28)});
    tables.LoadStartTables();
    const SkillTable* skill = tables.Find_SKT_Table(9);
    ASSERT_NE(skill, nullptr);
    // The file says 1.5 and 3 in columns 16 and 17, but the loaded row holds 20 and 1. The cells
    // are still parsed, so text in either place costs the row.
    EXPECT_FLOAT_EQ(skill->m_AttackMultiple, 20);
    EXPECT_EQ(skill->m_AttackCnt, 1);
    // Three channels give a colour with full alpha. The two channels in "1,2" are too few and give
    // the all-zero colour, without rejecting the row.
    EXPECT_EQ(skill->m_SkillTextGradientTopColor, (Color32{255, 0, 0, 255}));
    EXPECT_EQ(skill->m_SkillTextGradientBottomColor, (Color32{0, 0, 0, 0}));
    EXPECT_EQ(skill->m_SearchTargetType, 3);
    EXPECT_FLOAT_EQ(skill->m_NeedMP, 60.5f);
    EXPECT_EQ(skill->m_ArrivePosType, 2);
    EXPECT_EQ(skill->m_ArrowSpeed, 15);
    EXPECT_FLOAT_EQ(skill->m_fAttackInterval, 0.25f);
    EXPECT_FLOAT_EQ(skill->m_MultiTargetRange, 4.5f);
    EXPECT_EQ(skill->m_FireEffectName, "fire");
    EXPECT_EQ(skill->m_SkillIconName, "icon");
    EXPECT_EQ(skill->m_HitBackForce, 7);
    EXPECT_EQ(tables.Find_SKT_Table(10), nullptr);  // "x" in the attack-multiple column
    EXPECT_TRUE(sink.Contains("column 16"));
}

TEST_F(PrincessSkillTableTest, TheCoolDownMustBeAWholeNumber) {
    // Both rows have the fraction 0.5 in column 2, which is accepted. They differ in column 4,
    // where 2.5 is refused and 3 passes, although the field itself is a float.
    assets["GameTable/PST"] = Table({"h", Row({"1", "2", "0.5", "10", "2.5", "icon"}, 14, "t"),
                                     Row({"2", "2", "0.5", "10", "3", "icon"}, 14, "t")});
    tables.LoadGameTable(0);
    EXPECT_EQ(tables.Find_PST_Table(1), nullptr);
    ASSERT_NE(tables.Find_PST_Table(2), nullptr);
    EXPECT_FLOAT_EQ(tables.Find_PST_Table(2)->m_CoolTime, 3.0f);
    EXPECT_FLOAT_EQ(tables.Find_PST_Table(2)->m_SkillValue, 0.5f);
}

TEST_F(BuffTableTest, OptionRowsAndMatchRowsReadTheirColumns) {
    // The cell "dev" in column 7 lies between the option text and the four display texts. Those
    // start at column 8, so display text 1 is column 9, the English one. The placeholders and
    // colour tags are stored as they stand.
    assets["GameTable/BUF"] = Table({"h", "0|1|2|5|10|[22ff22]{0}[-]|{0}~{1}|dev|k{0}|e{0}|j{0}|f{0}"});
    assets["GameTable/MAT"] = Table({"h", "4|0|1|2|match_4"});
    tables.LoadGameTable(0);
    const BuffTable* buff = tables.Find_BUF_Table(0);
    ASSERT_NE(buff, nullptr);
    EXPECT_EQ(buff->m_ArmyType, 2);
    EXPECT_EQ(buff->m_RangeMax, 10);
    EXPECT_EQ(buff->m_MiniShow, "[22ff22]{0}[-]");
    EXPECT_EQ(buff->m_OptionDisplayText, "{0}~{1}");
    EXPECT_EQ(buff->m_BuffDisplayText[1], "e{0}");
    ASSERT_NE(tables.Find_MAT_Table(4), nullptr);
    EXPECT_EQ(tables.Find_MAT_Table(4)->m_iSymbol, 2);
    EXPECT_EQ(tables.Find_MAT_Table(4)->m_FileName, "match_4");
}

}  // namespace
}  // namespace game
