#pragma once
// The device's persistent preference store: integers, reals and texts by key,
// kept in one file of the local file folder and rewritten after every change
// (or once after a batch of changes).  The folder replaces the file whole, so a
// write cut short leaves the previous file.
//
// Each key holds one value of one type.  A getter of another type than the
// stored one reads as missing (its default), as does a key never written.
// The file holds one entry a line, "<type>\t<key>\t<value>", with '\\', tab
// and line ends escaped; a damaged line is skipped on reading.

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/LocalFileFolder.h"

namespace game {

class PreferenceStore {
public:
    static constexpr const char* kFileName = "PlayerPrefs";

    // Reads the store's file from the folder (a missing file is an empty store).
    explicit PreferenceStore(platform::LocalFileFolder folder);

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Holds the file's rewrite back while it lives: the changes made meanwhile
    // reach the file in one write when the last batch ends.
    class Batch {
    public:
        explicit Batch(PreferenceStore& store) : m_store(store) { ++m_store.m_batchDepth; }
        ~Batch() {
            if (--m_store.m_batchDepth == 0 && m_store.m_unsaved) m_store.Save();
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        PreferenceStore& m_store;
    };

    // How many times the file was written (for callers that care about wear).
    int saveCount() const { return m_saveCount; }

    // Whether the last write of the file succeeded (the values stay in memory either way).
    bool lastSaveSucceeded() const { return m_lastSaveSucceeded; }

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    // Writes the file now, or at the end of the running batch.
    void Changed();
    void Save();

    platform::LocalFileFolder m_folder;
    std::map<std::string, Value, std::less<>> m_values;
    bool m_lastSaveSucceeded = true;
    int m_batchDepth = 0;
    bool m_unsaved = false;
    int m_saveCount = 0;
};

}  // namespace game
