#pragma once
// The keys and values of one request, in the order they were added.  Every
// value is a text; an absent value (a player id not known yet) is kept as
// std::nullopt and written as the bare word null.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class RequestDictionary {
public:
    using Entry = std::pair<std::string, std::optional<std::string>>;
    static constexpr std::size_t kTypicalSize = 12;

    // Room for the keys of a typical request, so adding them allocates once.
    RequestDictionary() { m_entries.reserve(kTypicalSize); }

    void Add(std::string key, std::optional<std::string> value) {
        m_entries.emplace_back(std::move(key), std::move(value));
    }
    // Numbers go in as decimal text.
    void Add(std::string key, long long value) { Add(std::move(key), std::to_string(value)); }
    void Add(std::string key, int value) { Add(std::move(key), std::to_string(value)); }
    void Add(std::string key, const char* value) { Add(std::move(key), std::string(value)); }

    bool Contains(std::string_view key) const;
    // The value of a key; std::nullopt when the key is absent or its value is.
    std::optional<std::string> Get(std::string_view key) const;

    const std::vector<Entry>& entries() const { return m_entries; }
    std::size_t size() const { return m_entries.size(); }

private:
    std::vector<Entry> m_entries;
};

}  // namespace game
