/*
 * Checks how ClientConfig gathers settings from key=value text, command-line arguments and Set,
 * and hands them out as text, numbers, switches or a filled MainSceneSettings. The sources share
 * one set of values, where an argument applied after the text replaces the value read from it.
 * AcceptOptions widens the keys a config knows, so the tests that need it call it before reading.
 */
#include "core/ClientConfig.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(ClientConfigTest, ReadsKeyValueLinesAndSkipsCommentsAndBlankLines) {
    ClientConfig config;
    std::vector<std::string> problems;
    // The commented tempkey line comes last on purpose: read as a setting, it would replace
    // "abc=def".
    config.ReadText("# servers\r\nServer1 = http://a/ \r\n\r\n  Server2=\ntempkey=abc=def\n# tempkey=x\n", &problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(config.Get("Server1"), "http://a/");
    EXPECT_TRUE(config.Has("Server2"));
    // A key with nothing after '=' counts as set, so the fallback is for absent keys only.
    EXPECT_EQ(config.Get("Server2", "fallback"), "");
    EXPECT_EQ(config.Get("tempkey"), "abc=def");  // only the first '=' separates
    EXPECT_FALSE(config.Has("Server3"));
    EXPECT_EQ(config.Get("Server3", "fallback"), "fallback");
}

TEST(ClientConfigTest, ReportsLinesThatAreNoSettingByNumberOnly) {
    ClientConfig config;
    std::vector<std::string> problems;
    config.ReadText("Server1=x\nsecret-looking line\n=value\nDataFolder=1\n", &problems);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0], "line 2 is not a key=value setting");
    EXPECT_EQ(problems[1], "line 3 is not a key=value setting");
    EXPECT_EQ(config.Get("DataFolder"), "1");
}

TEST(ClientConfigTest, ReportsAKeyItDoesNotKnowWithItsLine) {
    ClientConfig config;
    config.AcceptOptions({"scenario"});
    std::vector<std::string> problems;
    config.ReadText("# typos\nSever1=http://x/\nscenario=stage\nAssetFolder=/a\n\nDevServerPrt=8080\n", &problems);
    EXPECT_EQ(problems, (std::vector<std::string>{"line 2: unknown setting \"Sever1\"",
                                                  "line 6: unknown setting \"DevServerPrt\""}));
    EXPECT_EQ(config.Get("AssetFolder"), "/a");
    EXPECT_TRUE(config.Knows("scenario"));
    // Accepted options belong to the one config they were given to; a new one knows only the
    // built-in keys.
    EXPECT_FALSE(ClientConfig().Knows("scenario"));
    for (std::string_view key : ClientConfig::SettingKeys()) EXPECT_TRUE(ClientConfig().Knows(key)) << key;
}

TEST(ClientConfigTest, ArgumentsOverrideTheFileAndOthersAreHandedBack) {
    ClientConfig config;
    config.AcceptOptions({"scenario"});
    config.ReadText("Server1=from-file\nDataFolder=/tmp/a\n");
    // An argument is taken only with two dashes, a key, an '=' and a known name. The rest come
    // back in their order, the misspelt "--scenaro=stage" among them, so the caller can still deal
    // with them.
    const auto rest = config.ApplyArguments({"--Server1=from-args", "--scenario=newuser", "plain", "--=x", "-x=1",
                                             "--novalue", "--scenaro=stage"});
    EXPECT_EQ(config.Get("Server1"), "from-args");
    EXPECT_EQ(config.Get("scenario"), "newuser");
    EXPECT_FALSE(config.Has("scenaro"));
    EXPECT_EQ(rest, (std::vector<std::string>{"plain", "--=x", "-x=1", "--novalue", "--scenaro=stage"}));
}

TEST(ClientConfigTest, ReadsNumbersAndSwitches) {
    ClientConfig config;
    config.ReadText("frames=120\nbad=12x\nOn=YES\nOff=0\nOdd=maybe\n");
    EXPECT_EQ(config.GetInt("frames"), 120);
    // Trailing letters make the whole value no number, rather than 12.
    EXPECT_FALSE(config.GetInt("bad").has_value());
    EXPECT_FALSE(config.GetInt("missing").has_value());
    // For On and Off the fallback is the opposite of the expected answer, so the text must have
    // decided; "maybe" is neither, and the fallback stands.
    EXPECT_TRUE(config.GetBool("On", false));
    EXPECT_FALSE(config.GetBool("Off", true));
    EXPECT_TRUE(config.GetBool("Odd", true));
    EXPECT_FALSE(config.GetBool("missing", false));
}

TEST(ClientConfigTest, SceneSettingsTakeEveryKeyAndTheDefaultDataFolder) {
    ClientConfig config;
    config.ReadText(
        "Server1=s1\nServer2=s2\nServer3=s3\ntempkey=k\nStorePageUrl=store\nSocialPageUrl=social\n"
        "QAPageUrl=qa\nReviewPageUrl=review\nMakerPageUrl=maker\nTypedIdSignIn=1\n");
    // The text names no DataFolder, so the folder passed in is used; once Set gives one below, it
    // wins over the same argument.
    MainSceneSettings settings = config.SceneSettings("/default/data");
    EXPECT_EQ(settings.Server1, "s1");
    EXPECT_EQ(settings.Server2, "s2");
    EXPECT_EQ(settings.Server3, "s3");
    EXPECT_EQ(settings.tempkey, "k");
    EXPECT_EQ(settings.StorePageUrl, "store");
    EXPECT_EQ(settings.SocialPageUrl, "social");
    EXPECT_EQ(settings.QAPageUrl, "qa");
    EXPECT_EQ(settings.ReviewPageUrl, "review");
    EXPECT_EQ(settings.MakerPageUrl, "maker");
    EXPECT_TRUE(settings.typedIdSignIn);
    EXPECT_EQ(settings.dataFolder, std::filesystem::path("/default/data"));

    config.Set("DataFolder", "/chosen");
    EXPECT_EQ(config.SceneSettings("/default/data").dataFolder, std::filesystem::path("/chosen"));
    EXPECT_FALSE(ClientConfig().SceneSettings("/d").typedIdSignIn);
}

}  // namespace
}  // namespace game
