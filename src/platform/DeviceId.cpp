/*
 * Gives the device one lasting id. Get answers from memory first, then from the kept file if its
 * text is well formed, and only then makes a new id and writes it.
 */
#include "platform/DeviceId.h"

#include <random>

#include "platform/Crypto.h"

namespace platform {

namespace {

constexpr std::size_t kIdBytes = 16;

std::string MakeId() {
    auto bytes = Crypto::RandomBytes(kIdBytes);
    if (!bytes) {
        // OpenSSL's generator should not fail; fall back to the system source.
        std::random_device device;
        bytes = std::string(kIdBytes, '\0');
        for (char& b : *bytes) b = static_cast<char>(device() & 0xff);
    }
    return Crypto::ToHex(*bytes);
}

}  // namespace

bool DeviceId::IsWellFormed(const std::string& id) {
    // Two digits for each byte: 16 * 2 = 32 characters. Upper-case digits fail below, so a kept id
    // holding one is replaced.
    if (id.size() != kIdBytes * 2) return false;
    for (char c : id) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

const std::string& DeviceId::Get() {
    if (!m_id.empty()) return m_id;
    if (auto kept = m_folder.Read(kFileName); kept && IsWellFormed(*kept)) {
        m_id = *kept;
        return m_id;
    }
    m_id = MakeId();
    m_folder.Write(kFileName, m_id);
    return m_id;
}

}  // namespace platform
