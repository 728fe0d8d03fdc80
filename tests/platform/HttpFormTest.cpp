#include "platform/HttpForm.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(HttpFormTest, EncodesFieldsInOrderWithPercentEscapes) {
    const struct {
        std::vector<std::pair<std::string, std::string>> fields;
        const char* encoded;
    } cases[] = {
        {{}, ""},
        {{{"data", "Zm9v+/="}}, "data=Zm9v%2B%2F%3D"},
        {{{"data", ""}}, "data="},
        {{{"a", "x y&z"}, {"b", "-._~"}}, "a=x%20y%26z&b=-._~"},
        {{{"k", "\xed\x95\x9c"}}, "k=%ED%95%9C"},
    };
    for (const auto& c : cases) {
        HttpForm form;
        for (const auto& [name, value] : c.fields) form.AddField(name, value);
        EXPECT_EQ(form.Encode(), c.encoded);
    }
}

}  // namespace
}  // namespace platform
