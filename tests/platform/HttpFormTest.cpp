/*
 * Checks the text a form encodes to, first against hand-written expectations and then against
 * curl_easy_escape as the reference.
 */
#include "platform/HttpForm.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <memory>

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

// Byte for byte what libcurl's escaping gives, for every byte value and for a
// field too long for the form's own escaping.
TEST(HttpFormTest, EscapesEveryByteAsLibcurlDoes) {
    std::string everyByte;
    for (int b = 0; b < 256; ++b) everyByte.push_back(static_cast<char>(b));
    // Whole 256-byte blocks are appended while the size is at most 1,048,576, so the string ends
    // one block past it, at 1,048,832 bytes.
    std::string overAMegabyte;
    while (overAMegabyte.size() <= 1024 * 1024) overAMegabyte += everyByte;
    for (const std::string& value : {everyByte, overAMegabyte}) {
        // The length is passed explicitly because the value starts with a zero byte. The result
        // belongs to the caller and must go back through curl_free.
        std::unique_ptr<char, void (*)(void*)> escaped(
            curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size())), curl_free);
        // Building a std::string from null is undefined, so the test stops here if escaping
        // failed.
        ASSERT_TRUE(escaped);
        EXPECT_EQ(HttpForm("data", value).Encode(), "data=" + std::string(escaped.get()));
    }
}

}  // namespace
}  // namespace platform
