#pragma once
// The folder of the game's small local files (settings lines, the typed id,
// the device id).  Its path comes from the configuration.  Files are named by
// a bare name; a name that could reach outside the folder is refused.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class LocalFileFolder {
public:
    explicit LocalFileFolder(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    const std::filesystem::path& folder() const { return m_folder; }

    // A valid name is 1..128 characters of A-Z a-z 0-9 '_' '-' '.', does not
    // start with '.', and so holds no separator, no "..", nothing absolute.
    static bool IsValidName(std::string_view name);

    // False for an invalid name or a file that is not there.
    bool Exists(std::string_view name) const;
    // The whole content; std::nullopt when the name is invalid or the file
    // is missing or cannot be read.
    std::optional<std::string> Read(std::string_view name) const;
    // Creates the folder if needed, then writes the whole content, replacing
    // any earlier one only once the new one is complete (temporary file and
    // rename).  False when the name is invalid or the write failed; the
    // earlier content is then still there.
    bool Write(std::string_view name, std::string_view content) const;

private:
    std::filesystem::path m_folder;
};

}  // namespace platform
