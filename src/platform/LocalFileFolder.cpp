/*
 * Reads and writes small whole files by bare name in one folder. Exists, Read and Write join a
 * name to the folder only after IsValidName accepts it, Read by way of Exists. Filesystem errors
 * arrive through an error_code and are turned into false or an empty optional for the caller.
 */
#include "platform/LocalFileFolder.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace platform {

namespace {

constexpr std::size_t kMaxNameLength = 128;

bool IsNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
}

}  // namespace

bool LocalFileFolder::IsValidName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength || name.front() == '.') return false;
    for (char c : name) {
        if (!IsNameCharacter(c)) return false;
    }
    return true;
}

bool LocalFileFolder::Exists(std::string_view name) const {
    if (!IsValidName(name)) return false;
    std::error_code error;
    // False for a directory of that name too; with the error_code a failed lookup gives false
    // instead of an exception.
    return std::filesystem::is_regular_file(m_folder / name, error);
}

std::optional<std::string> LocalFileFolder::Read(std::string_view name) const {
    if (!Exists(name)) return std::nullopt;
    std::ifstream in(m_folder / name, std::ios::binary);
    if (!in) return std::nullopt;
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return content;
}

bool LocalFileFolder::Write(std::string_view name, std::string_view content) const {
    if (!IsValidName(name)) return false;
    std::error_code error;
    std::filesystem::create_directories(m_folder, error);
    if (error) return false;
    // The content goes to a temporary file first and replaces the file only
    // when it is whole: a write cut short leaves the earlier content.  The
    // temporary name starts with '.', which no valid name does.
    const std::filesystem::path target = m_folder / name;
    std::string partialName(1, '.');
    // "DeviceId" gives ".DeviceId.partial", in the same folder as the target so that the rename
    // stays within one directory.
    partialName.append(name).append(".partial");
    const std::filesystem::path partial = m_folder / partialName;
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        // Closing flushes what is still buffered, so a full disk may show only here. The state is
        // therefore checked after it, and the rename waits until the file is closed.
        out.close();
        if (out.fail()) {
            std::filesystem::remove(partial, error);
            return false;
        }
    }
    std::filesystem::rename(partial, target, error);
    if (error) {
        std::filesystem::remove(partial, error);
        return false;
    }
    return true;
}

}  // namespace platform
