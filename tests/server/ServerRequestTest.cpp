/*
 * Checks how a request's JSON text becomes an ordered list of fields, and which texts are refused.
 * A parse gives either a command with its fields or a problem text with neither. The accessors
 * must also keep absent, null and empty values apart.
 */
#include "server/ServerRequest.h"

#include <gtest/gtest.h>

namespace devserver {
namespace {

TEST(ServerRequestTest, KeepsMembersInWrittenOrder) {
    // Keys in an order that neither sorting nor hashing would give.
    const auto request = ServerRequest::Parse(
        R"({"select":"stageclear","UserID":"9","MonsterLevel":"3","StageStartCnt":"12","CurBattleRating":"100",)"
        R"("ItemDropCnt":"3,0,1,0","DropCoinCnt":"5","ExpValue":"7","isClear":"1","StageIndex":"11",)"
        R"("NewAchievementState":"","UserIDLoginKey":"9","LoginKey":"1001"})");
    // Stops the test with the parser's own message, as the checks below mean nothing for a refused
    // request.
    ASSERT_TRUE(request.ok()) << request.problem();
    EXPECT_EQ(request.command(), "stageclear");
    EXPECT_EQ(request.keys(),
              (std::vector<std::string>{"select", "UserID", "MonsterLevel", "StageStartCnt", "CurBattleRating",
                                        "ItemDropCnt", "DropCoinCnt", "ExpValue", "isClear", "StageIndex",
                                        "NewAchievementState", "UserIDLoginKey", "LoginKey"}));
    EXPECT_EQ(request.Get("ItemDropCnt"), "3,0,1,0");
    // A key that is present but empty keeps its empty value; the fallback is for a missing key.
    EXPECT_EQ(request.Value("NewAchievementState", "fallback"), "");
    EXPECT_EQ(request.Value("Missing", "fallback"), "fallback");
    EXPECT_FALSE(request.Has("Missing"));
}

TEST(ServerRequestTest, NullIsKeptApartFromAbsentAndEmpty) {
    const auto request = ServerRequest::Parse(R"({"select":"login","UserIDLoginKey":null,"UserNickName":""})");
    ASSERT_TRUE(request.ok());
    EXPECT_TRUE(request.Has("UserIDLoginKey"));
    EXPECT_TRUE(request.IsNull("UserIDLoginKey"));
    // Get gives no value for a null, so Has or IsNull is needed to learn that the key was written.
    EXPECT_EQ(request.Get("UserIDLoginKey"), std::nullopt);
    EXPECT_FALSE(request.IsNull("UserNickName"));
    EXPECT_EQ(request.Get("UserNickName"), "");
    EXPECT_FALSE(request.IsNull("Absent"));
}

TEST(ServerRequestTest, RefusesWhatTheClientNeverWrites) {
    // Values may be strings or null, so numbers, booleans, arrays and objects are refused, as are
    // a repeated key and an empty or missing "select". The last text holds the byte 0xff, which
    // never occurs in UTF-8.
    for (const char* json : {"", "{", "[]", R"("text")", R"({"select":1})", R"({"select":"a","n":{"x":"y"}})",
                             R"({"select":"a","n":["x"]})", R"({"select":"a","n":true})",
                             R"({"select":"a","select":"b"})", R"({"select":""})", R"({"UserID":"1"})",
                             "{\"select\":\"a\xff\"}"}) {
        SCOPED_TRACE(json);
        const auto request = ServerRequest::Parse(json);
        EXPECT_FALSE(request.ok());
        EXPECT_NE(request.problem(), "");
        EXPECT_TRUE(request.fields().empty());
        EXPECT_EQ(request.command(), "");
        // The text is kept unchanged even when it is refused.
        EXPECT_EQ(request.json(), json);
    }
}

TEST(ServerRequestTest, RepeatedKeyInsideANestedValueIsNotMistakenForATopLevelOne) {
    // Nested values are refused anyway, but for their type, not as a repeat.
    const auto request = ServerRequest::Parse(R"({"select":"a","n":{"select":"b"}})");
    EXPECT_FALSE(request.ok());
    EXPECT_EQ(request.problem().find("twice"), std::string::npos);
}

}  // namespace
}  // namespace devserver
