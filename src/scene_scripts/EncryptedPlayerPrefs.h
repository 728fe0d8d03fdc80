#pragma once
// Preferences stored in plain with a check value beside them, so that a value
// edited outside the game reads as the caller's default.  For a preference K
// the store holds K (the value), K + "_encryption_check" (32 lower-case hex
// digits) and K + "_used_key" (the index 0..4 of the check key used).  The
// check value is the MD5 of "<type>_<privateKey>_<keys[i]>_<value text>",
// type "int", "float" or "string".  Values are not hidden, only checked.
//
// The salt and the five check keys are secrets of the deployment: they come
// from the configuration ("PrefsPrivateKey", 18 characters, and
// "PrefsCheckKeys", five 8-character keys joined by ','), never from the code,
// and are never logged.  Until both are present and well formed the class
// fails closed: a set stores the plain value but no check, and every get
// returns its default.

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ClientConfig;
class PreferenceStore;

class EncryptedPlayerPrefs {
public:
    static constexpr std::size_t kPrivateKeyLength = 18;
    static constexpr std::size_t kCheckKeyCount = 5;
    static constexpr std::size_t kCheckKeyLength = 8;
    static constexpr const char* kPrivateKeySetting = "PrefsPrivateKey";
    static constexpr const char* kCheckKeysSetting = "PrefsCheckKeys";
    static constexpr const char* kCheckSuffix = "_encryption_check";
    static constexpr const char* kUsedKeySuffix = "_used_key";

    // The salt is taken as given; one that is not 18 characters keeps the class closed.
    EncryptedPlayerPrefs(PreferenceStore& store, std::string privateKey, unsigned seed = std::random_device{}());

    // The configured salt and check keys (empty when not configured).
    static std::string PrivateKeyFromConfig(const ClientConfig& config);
    static std::vector<std::string> CheckKeysFromConfig(const ClientConfig& config);

    // Installs the five check keys in their fixed order; a list of another
    // count or with a key of another length is refused (false) and leaves the
    // installed keys as they were.
    bool InstallKeys(std::vector<std::string> checkKeys);
    // Salt and keys are both in place: checks are written and tested.
    bool ready() const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // Whether the plain key exists (the companion keys are not consulted).
    bool HasKey(std::string_view key) const;
    // Deletes the value and both companion entries.
    void DeleteKey(std::string_view key);

    // MD5 of the text's bytes as 32 lower-case hexadecimal digits.
    static std::string Md5(std::string_view strToEncrypt);
    // Writes the check value and the key index for the value text.
    void SaveEncryption(std::string_view key, std::string_view type, std::string_view value);
    bool CheckEncryption(std::string_view key, std::string_view type, std::string_view value) const;

    // The value text a real is checked by: floor(value * 1000) in 32-bit
    // arithmetic, in the general 7-digit form (1.2345 -> "1234").
    static std::string FloatValueText(float value);

private:
    std::string CheckValue(std::string_view type, std::size_t keyIndex, std::string_view value) const;

    PreferenceStore& m_store;
    std::string privateKey;
    std::vector<std::string> keys;
    std::mt19937 m_random;
};

}  // namespace game
