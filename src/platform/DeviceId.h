#pragma once
// A stable text id of this device: 32 lower-case hexadecimal digits, made from
// random bytes the first time and kept in the local file folder afterwards.

#include <string>

#include "platform/LocalFileFolder.h"

namespace platform {

class DeviceId {
public:
    static constexpr const char* kFileName = "DeviceId";

    explicit DeviceId(LocalFileFolder folder) : m_folder(std::move(folder)) {}

    // The kept id, or a new one that is written to the folder.  A missing,
    // empty or damaged file is replaced.  If the folder cannot be written the
    // new id still holds for the life of this object.
    const std::string& Get();

    static bool IsWellFormed(const std::string& id);

private:
    LocalFileFolder m_folder;
    std::string m_id;
};

}  // namespace platform
