/*
 * Pins how AnswerRecords cuts an answer body into records and fields, and how reading a field
 * reports failure. Splitting is checked by a table of small bodies, by a plain reference splitter
 * run on short pseudo-random bodies, and by long bodies built from known fields. The later tests
 * read single fields through AnswerRecord, where a failed read marks its record and the list can
 * report it, then cover how long the text lives and the record limit. The random tests start from
 * fixed seeds, so a failing body comes back on the next run.
 */
#include "core/AnswerRecords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace game {
namespace {

// Copies the records into nested vectors, so one comparison covers the record count, the field
// counts and the texts.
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
    // A record has one field more than it has backquotes: "0``2&" holds two, so three fields, and
    // "&" holds none, so one empty field rather than no record.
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

// Bodies of every length up to a few words, with separators at every place and
// bytes near them ('`' + 1, '&' - 1, UTF-8 bytes), split as a plain reading of
// the format would: each '&' ends a record, each '`' a field.
TEST(AnswerRecordsTest, SplitsEveryPlaceOfTheTextAlike) {
    // The NUL is appended as a char because a std::string built from a literal stops at the first
    // NUL.
    const std::string alphabet = std::string("`&`&ab") + "\x61\x27\x25\xec\x9a\xa9\x80\xff" + '\0';
    std::uint32_t seed = 12345;
    for (int round = 0; round < 3000; ++round) {
        std::string body;
        // Lengths go round from 0 to 40, so 3000 rounds meet each at least 73 times.
        const std::size_t length = static_cast<std::size_t>(round % 41);
        for (std::size_t i = 0; i < length; ++i) {
            seed = seed * 1103515245u + 12345u;
            // The index comes from the upper 16 bits, since the low bits of this kind of generator
            // repeat after short periods.
            body.push_back(alphabet[(seed >> 16) % alphabet.size()]);
        }
        std::vector<std::vector<std::string>> expected;
        std::vector<std::string> fields(1);
        for (char c : body) {
            if (c == '`') {
                fields.emplace_back();
            } else if (c == '&') {
                expected.push_back(fields);
                // The next record starts with one empty field, which is what makes "&&" two
                // records of one empty field. Whatever gathers here after the last '&' is never
                // pushed, so the expectation drops it too.
                fields.assign(1, "");
            } else {
                fields.back().push_back(c);
            }
        }
        AnswerRecords records = AnswerRecords::Parse(body);
        ASSERT_EQ(Fields(records), expected) << ::testing::PrintToString(body);
        // The list already holds a record when it rereads, so a Reread that appended, or kept old
        // fields, would differ from the expectation. The empty body of round 0 must leave no
        // record at all.
        AnswerRecords reread = AnswerRecords::Parse("x`y&");
        reread.Reread(body);
        ASSERT_EQ(Fields(reread), expected) << ::testing::PrintToString(body);
    }
}

// Bodies of a few hundred bytes, read many bytes at a time: records of random
// fields (empty ones, bytes next to the separators' values, UTF-8, NUL) come
// back field for field wherever the separators fall, a piece after the last
// '&' included.
TEST(AnswerRecordsTest, LongBodiesComeBackFieldForFieldAcrossEveryBlock) {
    // Neither separator is among these bytes, so a joined body can split only where the loop below
    // puts one.
    const std::string letters = std::string("ab_a%'\x5f\x61\x25\x27\xec\x9a\xa9\x80\xff") + '\0';
    std::uint32_t seed = 777;
    const auto next = [&seed](std::uint32_t below) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % below;
    };
    for (int round = 0; round < 600; ++round) {
        std::vector<std::vector<std::string>> expected;
        std::string body;
        // The size is tested only between records, so a body may overrun its target by one record:
        // at most 30 fields of 8 bytes and a separator each, 270 bytes.
        while (body.size() < static_cast<std::size_t>(60 + round % 240)) {
            std::vector<std::string> fields(1 + next(30));
            for (std::string& field : fields) {
                for (std::uint32_t n = next(9); n > 0; --n) field.push_back(letters[next(letters.size())]);
                body += field;
                body.push_back('`');
            }
            // The backquote after the last field becomes the record's end: fields a and b give
            // "a`b`", then "a`b&". Adding '&' instead would leave an extra empty field.
            body.back() = '&';
            expected.push_back(fields);
        }
        // The tail has a separator of its own but no closing '&', so nothing is added to the
        // expectation.
        if (round % 3 == 0) body += "left`over";
        AnswerRecords records = AnswerRecords::Parse(body);
        ASSERT_EQ(Fields(records), expected) << ::testing::PrintToString(body);
    }
}

TEST(AnswerRecordsTest, NumbersParseOrFailTheRecord) {
    struct Case {
        std::string field;
        bool intOk;
        bool longOk;
        bool realOk;
    };
    // "1.5" fails both integer reads instead of being cut to 1. The last number is above the
    // 64-bit maximum of about 9.2e18 but well inside the range of a double.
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
        // Each type reads a freshly parsed record because a failure stays: after a failed Int on
        // "1.5", the good Double read would still find failed() true.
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
    // Field 7 is past the end of this two-field record and reads as empty text; error() below must
    // still name field 1, which failed first.
    EXPECT_EQ(record.Text(7), "");
    EXPECT_TRUE(record.failed());
    EXPECT_EQ(record.error(), "field 1 is not an int");
    EXPECT_TRUE(records.anyFailed());
    EXPECT_EQ(records.firstError(), "record 0: field 1 is not an int");
}

TEST(AnswerRecordsTest, MissingFieldsFailTheRecord) {
    AnswerRecords records = AnswerRecords::Parse("a`b`c&a&");
    // Record 0 has just the three fields asked for. Record 1 has one, so the first it lacks is
    // index 1, the one its error names.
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
    // The number parses as an int but lies above 1000: the read gives 0, not the nearest bound,
    // and fails the record.
    EXPECT_EQ(record.IntInRange(2, 0, 1000), 0);
    EXPECT_TRUE(record.failed());
    EXPECT_EQ(record.error(), "field 2 is out of range");
}

TEST(AnswerRecordsTest, SixtyFourBitCountersKeepTheirValue) {
    AnswerRecords records = AnswerRecords::Parse("9223372036854775807`-9223372036854775808&");
    // Both ends of the range must come back exactly; a detour through double would round
    // 9223372036854775807 up to 2^63.
    EXPECT_EQ(records[0].Long(0), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(records[0].Long(1), std::numeric_limits<std::int64_t>::min());
    EXPECT_FALSE(records[0].failed());
}

TEST(AnswerRecordsTest, FieldsStayValidAfterTheBodyAndTheListAreGone) {
    AnswerRecord kept;
    {
        std::string body = "first`second&third&";
        AnswerRecords records = AnswerRecords::Parse(body);
        kept = records[0];
        // The length stays the same, so the text is normally overwritten in place, and a record
        // still pointing into it would read x's.
        body.assign(body.size(), 'x');  // the caller's text changes or goes away
    }
    EXPECT_EQ(kept.Text(1), "second");
    const std::string copied = kept.Text(0);
    EXPECT_EQ(copied, "first");

    AnswerRecord built({"7", "seven"});
    EXPECT_EQ(built.Int(0), 7);
    EXPECT_EQ(built.Text(1), "seven");
    EXPECT_FALSE(built.failed());
}

TEST(AnswerRecordsTest, ALimitRefusesLongerAnswersWholeBeforeReadingThem) {
    struct Case {
        std::string body;
        std::size_t limit;
        bool tooMany;
        std::size_t records;
    };
    const std::string flood(65536, '&');
    // The limit is inclusive and counts closed records: "a&b&" under limit 1 gives none, not the
    // first one, while 65536 records pass under limit 65536.
    const Case cases[] = {
        {"a&", 1, false, 1},
        {"a&b", 1, false, 1},  // the piece after the last '&' is no record
        {"a&b&", 1, true, 0},
        {"", 0, false, 0},
        {"&", 0, true, 0},
        {flood, 1, true, 0},
        {flood, 65536, false, 65536},
    };
    for (const Case& c : cases) {
        AnswerRecords records = AnswerRecords::Parse(c.body, c.limit);
        // Only the first 8 characters are printed, so a failing flood case does not fill the log.
        EXPECT_EQ(records.tooMany(), c.tooMany) << c.body.substr(0, 8) << " limit " << c.limit;
        EXPECT_EQ(records.size(), c.records) << c.body.substr(0, 8) << " limit " << c.limit;
    }
}

}  // namespace
}  // namespace game
