#pragma once
// The small settings files kept on the device ("Option", "AutoToggle", "Tutorial",
// "UDID"): one line of text each, read whole and rewritten whole.  They live in
// the local file folder of the configuration; a name is a bare file name and
// cannot reach outside that folder.

#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Log.h"
#include "platform/LocalFileFolder.h"

namespace game {

class FileIO : public engine::Component {
public:
    explicit FileIO(platform::LocalFileFolder folder) : m_folder(std::move(folder)) {}

    // Takes the runtime's log for refused names and failed writes.
    void Awake() override;

    // The full path of a local file; the empty text for a name that is not a bare file name.
    std::string pathForDocumentsFile(std::string_view filename) const;
    // Writes str and one line end, replacing the file.  False (with a log line)
    // when the name is refused or the write failed.
    bool writeStringToFile(std::string_view str, std::string_view filename);
    // The first line of the file, without its line end; nothing when the file is
    // missing or completely empty (a file holding only a line end gives "").
    std::optional<std::string> readStringFromFile(std::string_view filename) const;

private:
    void Warn(const std::string& line);

    platform::LocalFileFolder m_folder;
    engine::Log* m_log = nullptr;  // none outside a scene
};

}  // namespace game
