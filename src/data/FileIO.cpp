/*
 * Keeps one-line text files in the local folder and reports refused names and failed writes with a
 * log line and a false result.
 */
#include "data/FileIO.h"

#include "engine/Runtime.h"

namespace game {

std::string FileIO::pathForDocumentsFile(std::string_view filename) const {
    if (!platform::LocalFileFolder::IsValidName(filename)) return {};
    return (m_folder.folder() / filename).string();
}

bool FileIO::writeStringToFile(std::string_view str, std::string_view filename) {
    if (!platform::LocalFileFolder::IsValidName(filename)) {
        Warn("local file name \"" + std::string(filename) + "\" refused");
        return false;
    }
    std::string line(str);
    line.push_back('\n');
    if (m_folder.Write(filename, line)) return true;
    Warn("local file \"" + std::string(filename) + "\" could not be written");
    return false;
}

std::optional<std::string> FileIO::readStringFromFile(std::string_view filename) const {
    std::optional<std::string> content = m_folder.Read(filename);
    if (!content || content->empty()) return std::nullopt;
    // A line ends at "\n", "\r\n" or "\r".
    return content->substr(0, content->find_first_of("\r\n"));
}

void FileIO::Awake() { m_log = &runtime().log(); }

void FileIO::Warn(const std::string& line) {
    // Before Awake there is no log, and the line is dropped.
    if (m_log != nullptr) m_log->Warning(line);
}

}  // namespace game
