/*
 * Pins the text form of replies: how records and fields are joined, and which command name and
 * result stand in the header.
 */
#include "server/Reply.h"

#include <gtest/gtest.h>

namespace devserver {
namespace {

TEST(ReplyTest, RecordsEndWithAmpersandAndFieldsAreJoinedByBackquote) {
    // No records give an empty body, while one record without fields still writes its '&'. Empty
    // fields keep their backquote, so positions stay countable.
    const struct {
        std::vector<std::vector<std::string>> records;
        const char* body;
    } cases[] = {
        {{}, ""},
        {{{}}, "&"},
        {{{"0", "12", "11"}}, "0`12`11&"},
        {{{"a"}, {"b", ""}, {"", "c"}}, "a&b`&`c&"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Reply::JoinRecords(c.records), c.body);
        EXPECT_EQ(Reply::Records("1", c.records).Text("cmd"), std::string("cmd?1&") + c.body);
    }
}

TEST(ReplyTest, HeaderNamesTheRequestOrTheServerOnlyCommand) {
    EXPECT_EQ(Reply::Answer("0").Text("getfarminfo"), "getfarminfo?0&");
    EXPECT_EQ(Reply::Answer("12", "x&").Text("createnickname"), "createnickname?12&x&");
    // Errors, bans and key errors replace the request's name in the header, so "login" does not
    // appear.
    EXPECT_EQ(Reply::ServerError("msg").Text("login"), "error?0&msg");
    EXPECT_EQ(Reply::BanUser("b").Text("login"), "banuser?0&b");
    EXPECT_EQ(Reply::KeyError().Text("login"), "keyerror?0&");
    EXPECT_FALSE(Reply::Answer("1").fault().has_value());
    EXPECT_EQ(Reply::Failure(Fault::DropConnection()).fault()->kind, FaultKind::DropConnection);
}

}  // namespace
}  // namespace devserver
