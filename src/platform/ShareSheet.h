#pragma once
// The system share sheet as this build has it: it records every text handed
// to it.

#include <string>
#include <vector>

namespace platform {

class ShareSheet {
public:
    void Share(const std::string& text) { m_shared.push_back(text); }
    const std::vector<std::string>& shared() const { return m_shared; }
    void Clear() { m_shared.clear(); }

private:
    std::vector<std::string> m_shared;
};

}  // namespace platform
