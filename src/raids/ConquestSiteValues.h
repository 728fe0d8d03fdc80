#pragma once
// The run-time values of one site as an answer record gives them, read in the
// war's field order before anything is applied, then written into the site.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "raids/ConquestWarConfig.h"

namespace game {

class AnswerRecord;

class ConquestSiteValues {
public:
    // Reads the fields from field `first` on (the record fails when it lacks one).
    void Read(AnswerRecord& record, std::size_t first, const std::vector<ConquestSiteField>& fields);
    // Writes the fields read into the site (roles the site lacks are skipped).
    void Apply(ConquestSite& site) const;

private:
    static constexpr std::size_t kFieldKinds = 8;
    std::vector<ConquestSiteField> m_fields;
    std::array<int, kFieldKinds> m_numbers{};
    std::array<std::string, kFieldKinds> m_texts;
};

}  // namespace game
