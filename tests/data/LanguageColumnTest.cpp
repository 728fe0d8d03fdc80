// One rule picks the column of every per-language text for the player's
// language index: a chosen language its own column, no language chosen (-1)
// the fourth, a column the list does not have the first.

#include "data/LangTexts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "TableTestSupport.h"
#include "data/StageRows.h"

namespace game {
namespace {

using tabletest::Row;
using tabletest::Table;

TEST(LanguageColumnTest, EachIndexPicksItsColumn) {
    struct Case {
        int language;
        std::size_t columns;
        std::size_t column;
    };
    const Case cases[] = {
        {0, 4, 0}, {1, 4, 1}, {2, 4, 2}, {3, 4, 3}, {-1, 4, 3},  // the fourth column for no language
        {-1, 3, 0}, {3, 3, 0},                                   // a list of three has no fourth
        {-2, 4, 0}, {4, 4, 0}, {1000, 4, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageColumn(c.language, c.columns), c.column) << c.language << " of " << c.columns;
}

class LanguageColumnListsTest : public tabletest::TableFixture {
protected:
    LanguageColumnListsTest() {
        assets["GameTable/ErrorList"] = Table({"n|k|e|j|x", "101|ko|en|ja|4th"});
        assets["GameTable/CTT"] = Table({"h|k|e|j|x", "a|-1^ko|-1^en|-1^ja|-1^4th"});
        assets["GameTable/WMT"] = Table({Row({}, 10, "h"), Row({"999", "ko", "en", "ja", "4th", "1"}, 10)});
        assets["GameTable/SST"] = Table({Row({}, 18, "h"),
                                         Row({"9999", "0", "0", "0", "0", "5", "1", "1", "-1", "-1", "ko", "en", "ja", "4th",
                                              "ko end", "en end", "ja end", "4th end"},
                                             18)});
    }
    std::string FirstLine(const std::vector<std::string>& lines) { return lines.empty() ? "(none)" : lines.front(); }
};

// The text lists the tables hold: names in four columns, talks kept per
// language, and the texts read in one language at load (numbered messages,
// lobby talk).
TEST_F(LanguageColumnListsTest, EveryTableTextListReadsTheColumnOfTheLanguage) {
    struct List {
        const char* name;
        std::function<std::string(int language)> text;
    };
    const List lists[] = {
        {"area name", [&](int language) { return InLanguage(tables.Find_WMT_Table(999)->m_Name, language); }},
        {"stage intro talk", [&](int language) { return FirstLine(tables.Find_SST_Table(9999)->IntroTalkIn(language)); }},
        {"numbered message", [&](int) { return tables.m_ErrorList.GetErrorText(101); }},
        {"lobby talk", [&](int) { return tables.m_CTT[0]->Talk.at(0).m_Message; }},
    };
    const std::pair<int, const char*> languages[] = {{1, "en"}, {-1, "4th"}};
    for (const auto& [language, column] : languages) {
        tables.LoadGameTable(language);
        ASSERT_NE(tables.Find_WMT_Table(999), nullptr);
        ASSERT_NE(tables.Find_SST_Table(9999), nullptr);
        ASSERT_TRUE(tables.m_CTT.size() == 1 && tables.m_CTT[0]);
        for (const List& list : lists) EXPECT_EQ(list.text(language), column) << list.name << " in language " << language;
    }
    EXPECT_FALSE(sink.Contains("has no table column")) << "no language chosen has a column of its own";
}

}  // namespace
}  // namespace game
