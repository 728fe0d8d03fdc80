#pragma once
// Test support: a fresh folder under the system's temporary folder, removed
// again with everything in it.

#include <filesystem>
#include <string>

#include "platform/Crypto.h"

namespace platform::testing {

class TempFolder {
public:
    TempFolder()
        : m_path(std::filesystem::temp_directory_path() /
                 ("gc-platform-test-" + Crypto::ToHex(Crypto::RandomBytes(8).value_or("fallback")))) {}
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace platform::testing
