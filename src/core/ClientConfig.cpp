/*
 * Gathers settings from key=value text and from --key=value arguments into one map and reads them
 * back as text, numbers or switches. Both readers store through Set, where a later value replaces
 * an earlier one, so the order in which they are called decides which source wins. Both also ask
 * Knows, which covers the fixed names and those added by AcceptOptions, so extra names have to be
 * registered before reading. SceneSettings then copies the scene's share of the map into one
 * structure.
 */
#include "core/ClientConfig.h"

#include <algorithm>

#include "text/Parse.h"
#include "text/Split.h"

namespace game {

const std::vector<std::string_view>& ClientConfig::SettingKeys() {
    static const std::vector<std::string_view> keys = {
        "Server1",       "Server2",         "Server3",      "tempkey",      "StorePageUrl",
        "SocialPageUrl", "QAPageUrl",       "ReviewPageUrl", "MakerPageUrl", "FriendInviteUrl",
        "DataFolder",    "TypedIdSignIn",   "AssetFolder",  "DevServerPort", "DevSummonSeconds"};
    return keys;
}

void ClientConfig::AcceptOptions(std::vector<std::string> keys) {
    for (std::string& key : keys) m_options.push_back(std::move(key));
}

bool ClientConfig::Knows(std::string_view key) const {
    const std::vector<std::string_view>& settings = SettingKeys();
    return std::find(settings.begin(), settings.end(), key) != settings.end() ||
           std::find(m_options.begin(), m_options.end(), key) != m_options.end();
}

// A bad line never stops the reading. An unknown key is reported but still stored, whereas
// ApplyArguments leaves unknown keys out of the map. Pass null for problems to read without
// reports.
void ClientConfig::ReadText(std::string_view text, std::vector<std::string>* problems) {
    const std::vector<std::string> lines = text::Split(text::Replace(text, "\r\n", "\n"), '\n');
    for (std::size_t number = 0; number < lines.size(); ++number) {
        const std::string line = text::Trim(lines[number]);
        // Only a # at the start of the trimmed line makes a comment; in a=b#c it stays part of the
        // value.
        if (line.empty() || line[0] == '#') continue;
        // The first = splits the line, so a value may contain more of them: a=b=c stores b=c under
        // a.
        const std::size_t equals = line.find('=');
        // A line without = and a line with nothing before it both end up with an empty key and are
        // reported alike.
        std::string key = equals == std::string::npos ? std::string() : text::Trim(line.substr(0, equals));
        if (key.empty()) {
            if (problems != nullptr)
                problems->push_back("line " + std::to_string(number + 1) + " is not a key=value setting");
            continue;
        }
        if (problems != nullptr && !Knows(key))
            problems->push_back("line " + std::to_string(number + 1) + ": unknown setting \"" + key + "\"");
        // The position of = is valid here, since a line without one was skipped above.
        Set(std::move(key), text::Trim(line.substr(equals + 1)));
    }
}

// Takes out the arguments it knows and returns the others unchanged and in order, so another
// reader can handle them.
std::vector<std::string> ClientConfig::ApplyArguments(const std::vector<std::string>& arguments) {
    std::vector<std::string> rest;
    for (const std::string& argument : arguments) {
        const std::size_t equals = argument.find('=');
        // A position of 2 means that nothing stands between -- and =, as in --=x.
        if (!text::StartsWith(argument, "--") || equals == std::string::npos || equals == 2) {
            rest.push_back(argument);
            continue;
        }
        // In --DevServerPort=8080 the = is at 15, so 13 characters from position 2 form the key.
        // Unlike in ReadText, the value is not trimmed.
        std::string key = argument.substr(2, equals - 2);
        if (!Knows(key)) {
            rest.push_back(argument);
            continue;
        }
        Set(std::move(key), argument.substr(equals + 1));
    }
    return rest;
}

void ClientConfig::Set(std::string key, std::string value) { m_values[std::move(key)] = std::move(value); }

bool ClientConfig::Has(std::string_view key) const { return m_values.find(key) != m_values.end(); }

// The fallback stands in only for an absent key; a key stored with an empty value gives the empty
// text.
std::string ClientConfig::Get(std::string_view key, std::string_view fallback) const {
    const auto found = m_values.find(key);
    return found != m_values.end() ? found->second : std::string(fallback);
}

// An absent key and a value that is not a number give the same empty result; use Has to tell them
// apart.
std::optional<std::int64_t> ClientConfig::GetInt(std::string_view key) const {
    const auto found = m_values.find(key);
    std::int64_t value = 0;
    if (found == m_values.end() || !text::TryParse(found->second, value)) return std::nullopt;
    return value;
}

// Case does not matter, so On counts as true. A word in neither list, such as 2, gives the
// fallback.
bool ClientConfig::GetBool(std::string_view key, bool fallback) const {
    const std::string value = text::ToLower(Get(key));
    if (value == "1" || value == "true" || value == "yes" || value == "on") return true;
    if (value == "0" || value == "false" || value == "no" || value == "off") return false;
    return fallback;
}

MainSceneSettings ClientConfig::SceneSettings(const std::filesystem::path& defaultDataFolder) const {
    MainSceneSettings settings;
    settings.Server1 = Get("Server1");
    settings.Server2 = Get("Server2");
    settings.Server3 = Get("Server3");
    settings.tempkey = Get("tempkey");
    settings.StorePageUrl = Get("StorePageUrl");
    settings.SocialPageUrl = Get("SocialPageUrl");
    settings.QAPageUrl = Get("QAPageUrl");
    settings.ReviewPageUrl = Get("ReviewPageUrl");
    settings.MakerPageUrl = Get("MakerPageUrl");
    settings.FriendInviteUrl = Get("FriendInviteUrl");
    const std::string dataFolder = Get("DataFolder");
    // A DataFolder set to nothing counts as not set, so the default folder is used instead of an
    // empty path.
    settings.dataFolder = dataFolder.empty() ? defaultDataFolder : std::filesystem::path(dataFolder);
    settings.typedIdSignIn = GetBool("TypedIdSignIn", false);
    return settings;
}

}  // namespace game
