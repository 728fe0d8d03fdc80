#pragma once
// The client's settings: key=value lines of the configuration file, then the
// program's --key=value arguments, which override them.  Lines starting with
// '#' and blank lines are comments; blanks around keys and values are
// removed; a key given twice keeps its last value.  Values are never logged.
//
// Keys the client reads: Server1, Server2, Server3 (the game server's request
// addresses), tempkey (the request key text), StorePageUrl, SocialPageUrl,
// QAPageUrl, ReviewPageUrl, MakerPageUrl (outside pages), FriendInviteUrl
// (the link of a friend invitation), DataFolder (the
// local files), TypedIdSignIn (1: offer the typed-id sign-in); the program
// also reads AssetFolder, DevServerPort and DevSummonSeconds.  Any other key is
// a mistake (a misspelt key would otherwise be ignored without a word): it is
// still stored, and reported, unless the program declared it as one of its
// own options (AcceptOptions).

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/MainScene.h"

namespace game {

class ClientConfig {
public:
    // The setting keys the client knows.
    static const std::vector<std::string_view>& SettingKeys();
    // Declares keys the program reads itself (its command-line options).
    void AcceptOptions(std::vector<std::string> keys);
    // Whether the key is a setting or a declared option.
    bool Knows(std::string_view key) const;

    // Reads configuration lines; a line without '=' or with an empty key is
    // skipped and reported in the problems (by line number only), as is the
    // line of a key the configuration does not know.
    void ReadText(std::string_view text, std::vector<std::string>* problems = nullptr);
    // Applies "--key=value" arguments; every other argument is returned, and
    // so is every "--key=value" whose key the configuration does not know.
    std::vector<std::string> ApplyArguments(const std::vector<std::string>& arguments);

    void Set(std::string key, std::string value);
    bool Has(std::string_view key) const;
    // The value, or the fallback when the key is absent.
    std::string Get(std::string_view key, std::string_view fallback = {}) const;
    // The value as a whole number; nothing when absent or not a number.
    std::optional<std::int64_t> GetInt(std::string_view key) const;
    // 1/true/yes/on (any case) are true, 0/false/no/off false; else the fallback.
    bool GetBool(std::string_view key, bool fallback) const;

    // The scene's settings from the keys above; the data folder falls back to
    // the one given.
    MainSceneSettings SceneSettings(const std::filesystem::path& defaultDataFolder) const;

private:
    std::map<std::string, std::string, std::less<>> m_values;
    std::vector<std::string> m_options;
};

}  // namespace game
