/*
 * Exercises loading numbered messages from a piped table and looking them up by number in one
 * language. The first two tests drive a local ErrorList directly; the last two go through the
 * fixture's table manager, which reads the text from the assets map. Load takes the language as a
 * column choice, so changing language means loading again, and each load replaces the earlier
 * messages.
 */
#include "data/ErrorList.h"

#include <gtest/gtest.h>

#include "TableTestSupport.h"

namespace game {
namespace {

using tabletest::Table;

const std::string kMessages = Table({
    "번호|한국어|English|日本語|4th",
    "101|점검 중|Under maintenance|メンテナンス中|-",
    "111|{0} 입장|Enter {0}|{0} 入場|-",
    "101|두번째|Second|二番目|-",
    "120||Korean empty|韓国語なし|-",
    "121|한국어만||日本語|-",
    "bad|숫자 아님|Not a number|数字なし|-",
});

class ErrorListTest : public tabletest::TableFixture {};

TEST_F(ErrorListTest, TheFirstEntryOfANumberWinsInTheChosenLanguage) {
    ErrorList list;
    list.Load(kMessages, 1, &log, "GameTable/ErrorList");
    EXPECT_EQ(list.GetErrorText(101), "Under maintenance");
    EXPECT_EQ(list.GetErrorText(111), "Enter {0}");
}

TEST_F(ErrorListTest, MissingNumbersAndSkippedRowsGiveTheEmptyText) {
    ErrorList list;
    EXPECT_EQ(list.GetErrorText(101), "") << "before loading every number is empty";
    list.Load(kMessages, 2, &log, "GameTable/ErrorList");
    EXPECT_EQ(list.GetErrorText(101), "メンテナンス中");
    EXPECT_EQ(list.GetErrorText(999), "");
    EXPECT_EQ(list.GetErrorText(120), "") << "a row without its Korean text is skipped";
    EXPECT_EQ(list.GetErrorText(121), "日本語");
    list.Load(kMessages, 1, &log, "GameTable/ErrorList");
    EXPECT_EQ(list.GetErrorText(121), "") << "the chosen column is empty";
    EXPECT_TRUE(sink.Contains("GameTable/ErrorList line 7 skipped: column 0: \"bad\" is not an integer"));
}

TEST_F(ErrorListTest, ALoginAfterALanguageChangeBringsTheNewLanguageWithoutRepeats) {
    assets["GameTable/ErrorList"] = kMessages;
    tables.LoadGameTable(0);
    const std::size_t count = tables.m_ErrorList.entries().size();
    // The four entries are 101, 111, the second 101 and 121. A duplicate is stored although lookup
    // returns the first, while rows 120 and bad are dropped.
    EXPECT_EQ(count, 4u);
    EXPECT_EQ(tables.m_ErrorList.GetErrorText(101), "점검 중");
    tables.LoadGameTable(1);
    EXPECT_EQ(tables.m_ErrorList.GetErrorText(101), "Under maintenance");
    EXPECT_EQ(tables.m_ErrorList.entries().size(), count);
    EXPECT_EQ(tables.loadedLanguageIndex(), 1);
}

TEST_F(ErrorListTest, AMissingMessageFileEmptiesTheMessages) {
    assets["GameTable/ErrorList"] = kMessages;
    tables.LoadGameTable(0);
    assets.erase("GameTable/ErrorList");
    tables.LoadGameTable(0);
    EXPECT_EQ(tables.m_ErrorList.GetErrorText(101), "");
    EXPECT_TRUE(sink.Contains("GameTable/ErrorList is missing"));
}

}  // namespace
}  // namespace game
