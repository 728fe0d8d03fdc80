/*
 * Stores preferences together with a digest and returns a value only if its digest still matches.
 * A setter writes the value, then SaveEncryption adds two companion entries under suffixed keys:
 * the digest and the index of the check key used. A getter reads the value, and CheckEncryption
 * rebuilds the digest from it and compares. Both directions depend on the private key and the
 * installed check keys, so until ready() holds, no digest is written and the getters return their
 * defaults.
 */
#include "scene_scripts/EncryptedPlayerPrefs.h"

#include <cmath>

#include "core/ClientConfig.h"
#include "platform/Crypto.h"
#include "scene_scripts/PreferenceStore.h"
#include "text/Split.h"
#include "text/ToText.h"

namespace game {

namespace {

// These names are part of the digested text, so changing one makes the values already stored under
// that type fail their check. They also keep types apart: the integer 5 does not pass as the
// string "5".
constexpr const char* kIntType = "int";
constexpr const char* kFloatType = "float";
constexpr const char* kStringType = "string";

std::string Joined(std::string_view key, const char* suffix) { return std::string(key) + suffix; }

}  // namespace

EncryptedPlayerPrefs::EncryptedPlayerPrefs(PreferenceStore& store, std::string privateKey_, unsigned seed)
    : m_store(store), privateKey(std::move(privateKey_)), m_random(seed) {}

std::string EncryptedPlayerPrefs::PrivateKeyFromConfig(const ClientConfig& config) {
    return config.Get(kPrivateKeySetting);
}

std::vector<std::string> EncryptedPlayerPrefs::CheckKeysFromConfig(const ClientConfig& config) {
    std::string joined = config.Get(kCheckKeysSetting);
    // An empty setting gives an empty list, not a list with one empty key.
    if (joined.empty()) return {};
    return text::Split(joined, ',');
}

// All or nothing: the keys are replaced only after the count and each length have passed, so a
// refused list leaves the installed ones in place.
bool EncryptedPlayerPrefs::InstallKeys(std::vector<std::string> checkKeys) {
    if (checkKeys.size() != kCheckKeyCount) return false;
    for (const std::string& key : checkKeys)
        if (key.size() != kCheckKeyLength) return false;
    keys = std::move(checkKeys);
    return true;
}

bool EncryptedPlayerPrefs::ready() const {
    return privateKey.size() == kPrivateKeyLength && keys.size() == kCheckKeyCount;
}

void EncryptedPlayerPrefs::SetInt(std::string_view key, int value) {
    PreferenceStore::Batch batch(m_store);  // the value and its check reach the file in one write
    m_store.SetInt(key, value);
    SaveEncryption(key, kIntType, text::ToString(value));
}

void EncryptedPlayerPrefs::SetFloat(std::string_view key, float value) {
    PreferenceStore::Batch batch(m_store);
    m_store.SetFloat(key, value);
    SaveEncryption(key, kFloatType, FloatValueText(value));
}

void EncryptedPlayerPrefs::SetString(std::string_view key, std::string_view value) {
    PreferenceStore::Batch batch(m_store);
    m_store.SetString(key, value);
    SaveEncryption(key, kStringType, value);
}

int EncryptedPlayerPrefs::GetInt(std::string_view key, int defaultValue) const {
    // Read with 0, not with defaultValue, because the caller's default is used only when the check
    // fails. A key that was never stored has no digest and so ends there.
    int value = m_store.GetInt(key, 0);
    return CheckEncryption(key, kIntType, text::ToString(value)) ? value : defaultValue;
}

float EncryptedPlayerPrefs::GetFloat(std::string_view key, float defaultValue) const {
    float value = m_store.GetFloat(key, 0);
    return CheckEncryption(key, kFloatType, FloatValueText(value)) ? value : defaultValue;
}

std::string EncryptedPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) const {
    std::string value = m_store.GetString(key, "");
    return CheckEncryption(key, kStringType, value) ? value : std::string(defaultValue);
}

bool EncryptedPlayerPrefs::HasKey(std::string_view key) const { return m_store.HasKey(key); }

// The companions have to go with the value. If the digest of a stored 0 stayed behind, the missing
// integer would read as 0, match it and hide the caller's default.
void EncryptedPlayerPrefs::DeleteKey(std::string_view key) {
    PreferenceStore::Batch batch(m_store);
    m_store.DeleteKey(key);
    m_store.DeleteKey(Joined(key, kCheckSuffix));
    m_store.DeleteKey(Joined(key, kUsedKeySuffix));
}

std::string EncryptedPlayerPrefs::Md5(std::string_view strToEncrypt) {
    // Without a digest there is no check value: the empty text, which no check accepts.
    return platform::Crypto::Md5Hex(strToEncrypt).value_or(std::string());
}

void EncryptedPlayerPrefs::SaveEncryption(std::string_view key, std::string_view type, std::string_view value) {
    if (!ready()) return;  // closed: no check is written, so the value reads as the default
    std::uniform_int_distribution<int> pick(0, static_cast<int>(kCheckKeyCount) - 1);
    // The index is random per write, so it is stored beside the digest for the reader to pick the
    // same key.
    const int index = pick(m_random);
    const std::string check = CheckValue(type, static_cast<std::size_t>(index), value);
    if (check.empty()) return;  // no digest: nothing proves the value, so it reads as the default
    PreferenceStore::Batch batch(m_store);
    m_store.SetString(Joined(key, kCheckSuffix), check);
    m_store.SetInt(Joined(key, kUsedKeySuffix), index);
}

bool EncryptedPlayerPrefs::CheckEncryption(std::string_view key, std::string_view type,
                                           std::string_view value) const {
    if (!ready()) return false;
    // A missing index reads as 0, which is a valid index, so a value without a check is recognised
    // by the HasKey test below.
    const int index = m_store.GetInt(Joined(key, kUsedKeySuffix), 0);
    // The index comes from the store and is range-checked before it selects an element of keys.
    if (index < 0 || index >= static_cast<int>(kCheckKeyCount)) return false;
    const std::string checkKey = Joined(key, kCheckSuffix);
    if (!m_store.HasKey(checkKey)) return false;
    const std::string expected = CheckValue(type, static_cast<std::size_t>(index), value);
    // An empty expected value means that no digest could be made; without this test it would match
    // an empty stored check.
    return !expected.empty() && m_store.GetString(checkKey, "") == expected;
}

std::string EncryptedPlayerPrefs::FloatValueText(float value) {
    // The digest covers a float down to thousandths, rounded toward minus infinity: 1.2345 becomes
    // 1234 and -1.2345 becomes -1235. Writing and reading both use this text, so a change here
    // invalidates stored floats.
    const float scaled = std::floor(value * 1000.0f);
    return text::ToString(scaled);
}

std::string EncryptedPlayerPrefs::CheckValue(std::string_view type, std::size_t keyIndex,
                                             std::string_view value) const {
    std::string plain;
    // The 3 is for the three underscores between the four parts.
    plain.reserve(type.size() + privateKey.size() + kCheckKeyLength + value.size() + 3);
    // The order and the separators are part of the stored format. For the integer 5 the text is
    // int, the private key, the chosen check key and 5, joined by underscores.
    plain.append(type).append("_").append(privateKey).append("_").append(keys[keyIndex]).append("_").append(value);
    return Md5(plain);
}

}  // namespace game
