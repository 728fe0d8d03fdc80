#include "core/AnswerRecords.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace game {
namespace {

std::vector<std::vector<std::string>> Fields(AnswerRecords& records) {
    std::vector<std::vector<std::string>> out;
    for (AnswerRecord& record : records) {
        std::vector<std::string> fields;
        for (std::size_t i = 0; i < record.size(); ++i) fields.push_back(record.Text(i));
        out.push_back(fields);
    }
    return out;
}

TEST(AnswerRecordsTest, SplitsRecordsAtAmpersandAndFieldsAtBackquote) {
    struct Case {
        std::string body;
        std::vector<std::vector<std::string>> records;
    };
    const Case cases[] = {
        {"", {}},
        {"&", {{""}}},
        {"0`a`1&", {{"0", "a", "1"}}},
        {"0`a&1`b&", {{"0", "a"}, {"1", "b"}}},
        {"0``2&", {{"0", "", "2"}}},                // empty fields are kept
        {"0`a&1`b", {{"0", "a"}}},                  // no final '&': the last piece is lost
        {"only", {}},
        {"&&", {{""}, {""}}},
    };
    for (const Case& c : cases) {
        AnswerRecords records = AnswerRecords::Parse(c.body);
        EXPECT_EQ(Fields(records), c.records) << c.body;
    }
}

TEST(AnswerRecordsTest, NumbersParseOrFailTheRecord) {
    struct Case {
        std::string field;
        bool intOk;
        bool longOk;
        bool realOk;
    };
    const Case cases[] = {
        {"12", true, true, true},
        {"-7", true, true, true},
        {"1.5", false, false, true},
        {"", false, false, false},
        {"abc", false, false, false},
        {"12x", false, false, false},
        {"3000000000", false, true, true},  // beyond 32 bits
        {"99999999999999999999", false, false, true},
    };
    for (const Case& c : cases) {
        AnswerRecords asInt = AnswerRecords::Parse(c.field + "&");
        asInt[0].Int(0);
        EXPECT_EQ(!asInt[0].failed(), c.intOk) << c.field;
        AnswerRecords asLong = AnswerRecords::Parse(c.field + "&");
        asLong[0].Long(0);
        EXPECT_EQ(!asLong[0].failed(), c.longOk) << c.field;
        AnswerRecords asReal = AnswerRecords::Parse(c.field + "&");
        asReal[0].Double(0);
        EXPECT_EQ(!asReal[0].failed(), c.realOk) << c.field;
    }
}

TEST(AnswerRecordsTest, AFailedReadGivesZeroAndKeepsTheFirstReason) {
    AnswerRecords records = AnswerRecords::Parse("5`x&");
    AnswerRecord& record = records[0];
    EXPECT_EQ(record.Int(0), 5);
    EXPECT_FALSE(record.failed());
    EXPECT_EQ(record.Int(1), 0);
    EXPECT_EQ(record.Text(7), "");
    EXPECT_TRUE(record.failed());
    EXPECT_EQ(record.error(), "field 1 is not an int");
    EXPECT_TRUE(records.anyFailed());
    EXPECT_EQ(records.firstError(), "record 0: field 1 is not an int");
}

TEST(AnswerRecordsTest, MissingFieldsFailTheRecord) {
    AnswerRecords records = AnswerRecords::Parse("a`b`c&a&");
    EXPECT_FALSE(records.RequireAll(3));
    EXPECT_FALSE(records[0].failed());
    EXPECT_TRUE(records[1].failed());
    EXPECT_EQ(records[1].error(), "field 1 missing");
    EXPECT_EQ(records[0].Long(9), 0);
    EXPECT_TRUE(records[0].failed());
}

TEST(AnswerRecordsTest, RangeChecksBoundCounts) {
    AnswerRecords records = AnswerRecords::Parse("3`-1`1000000&");
    AnswerRecord& record = records[0];
    EXPECT_EQ(record.IntInRange(0, 0, 15), 3);
    EXPECT_FALSE(record.failed());
    EXPECT_EQ(record.IntInRange(2, 0, 1000), 0);
    EXPECT_TRUE(record.failed());
    EXPECT_EQ(record.error(), "field 2 is out of range");
}

TEST(AnswerRecordsTest, SixtyFourBitCountersKeepTheirValue) {
    AnswerRecords records = AnswerRecords::Parse("9223372036854775807`-9223372036854775808&");
    EXPECT_EQ(records[0].Long(0), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(records[0].Long(1), std::numeric_limits<std::int64_t>::min());
    EXPECT_FALSE(records[0].failed());
}

}  // namespace
}  // namespace game
