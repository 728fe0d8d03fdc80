/*
 * Checks how a login record is typed and read by field position. The types are probed field by
 * field and then counted as a whole, and failures are provoked by spoiling a single field of the
 * sample record or cutting it short. The number list check is tested on its own, without a record.
 */
#include "core/LoginRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AnswerRecords.h"
#include "core/LoginRecordSample.h"

namespace game {
namespace {

TEST(LoginRecordTest, EachFieldHasTheTypeOfItsPosition) {
    for (std::size_t field : {5u, 15u, 19u, 69u, 75u, 81u}) EXPECT_EQ(LoginRecord::FieldType(field), 'L') << field;
    for (std::size_t field : {36u, 83u, 84u, 85u, 86u}) EXPECT_EQ(LoginRecord::FieldType(field), 'F') << field;
    EXPECT_EQ(LoginRecord::FieldType(35), 'D');
    for (std::size_t field : {65u, 66u}) EXPECT_EQ(LoginRecord::FieldType(field), 'S') << field;
    for (std::size_t field : {0u, 1u, 18u, 45u, 51u, 87u, 89u, 99u, 104u, 105u})
        EXPECT_EQ(LoginRecord::FieldType(field), 'T') << field;
    for (std::size_t field : {2u, 10u, 12u, 14u, 54u, 62u, 67u, 90u, 98u, 103u, 107u})
        EXPECT_EQ(LoginRecord::FieldType(field), 'I') << field;
    // The position just past the last field has no type and yields the zero character.
    EXPECT_EQ(LoginRecord::FieldType(LoginRecord::kFieldCount), '\0');

    // Indexed by the type letter's character code. The expected counts add up to 16 + 5 + 1 + 2 +
    // 84 = 108.
    int counts[128] = {};
    for (std::size_t field = 0; field < LoginRecord::kFieldCount; ++field) ++counts[int(LoginRecord::FieldType(field))];
    EXPECT_EQ(counts['L'], 16);
    EXPECT_EQ(counts['F'], 5);
    EXPECT_EQ(counts['D'], 1);
    EXPECT_EQ(counts['S'], 2);
    EXPECT_EQ(counts['T'] + counts['I'], 84);
}

TEST(LoginRecordTest, AFailureNamesTheFieldButNeverItsValue) {
    struct Case {
        std::size_t field;
        const char* value;
        const char* error;
    };
    // "-Infinity" and "3" are well-formed for their types and fail only on the later finite and
    // range checks, hence the different messages.
    const Case cases[] = {
        {14, "secret-14", "field 14 is not an int"},
        {15, "secret-15", "field 15 is not a long"},
        {83, "secret-83", "field 83 is not a float"},
        {86, "-Infinity", "field 86 is not finite"},
        {12, "3", "field 12 is out of range"},
        {99, "1,secret", "field 99 is not an int list"},
    };
    for (const Case& c : cases) {
        // A fresh sample for each case, so the spoiled field is the only change.
        std::vector<std::string> fields = SampleLoginFields();
        fields[c.field] = c.value;
        AnswerRecord record(fields);
        LoginRecord login;
        EXPECT_FALSE(login.Read(record)) << c.field;
        EXPECT_EQ(login.error(), c.error);
        EXPECT_EQ(login.error().find("secret"), std::string::npos);
    }
    std::vector<std::string> fields = SampleLoginFields();
    // Leaves fields 0 to 59, so 60 is the first one missing.
    fields.resize(60);
    AnswerRecord record(fields);
    LoginRecord login;
    EXPECT_FALSE(login.Read(record));
    EXPECT_EQ(login.error(), "field 60 missing");
}

// An empty text counts as a valid list, but an empty item does not, whether between commas as in
// "1,,2" or after the last one as in "1,".
TEST(LoginRecordTest, NumberListsAcceptOnlyFiniteNumbers) {
    const std::pair<const char*, bool> cases[] = {
        {"", true},           {"1", true},      {"1.5,2,-3", true}, {"1,,2", false},
        {"1,a", false},       {"NaN", false},   {"1,", false},      {"1e3,4", true},
    };
    for (auto [list, ok] : cases) EXPECT_EQ(LoginRecord::IsNumberList(list), ok) << list;
}

}  // namespace
}  // namespace game
