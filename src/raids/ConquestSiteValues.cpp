/*
 * Carries a site's values from an answer record to the site in two steps, so that a damaged answer
 * can be turned down before the site changes. Read fills one array of numbers and one of texts,
 * both indexed by the field's enum value, and Apply walks the same field list to write them
 * through the site's pointers. Apply without an earlier Read writes nothing, as the list is still
 * empty.
 */
#include "raids/ConquestSiteValues.h"

#include "core/AnswerRecords.h"

namespace game {
namespace {

bool IsNumber(ConquestSiteField field) {
    return field == ConquestSiteField::Level || field == ConquestSiteField::RegCount ||
           field == ConquestSiteField::OwnerIndex || field == ConquestSiteField::OwnerUnionIndex;
}

void Set(int* target, int value) {
    if (target != nullptr) *target = value;
}

void Set(std::string* target, const std::string& value) {
    if (target != nullptr) *target = value;
}

}  // namespace

void ConquestSiteValues::Read(AnswerRecord& record, std::size_t first, const std::vector<ConquestSiteField>& fields) {
    m_fields = fields;
    record.Require(first + fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The enum value is the array index, so it must stay below kFieldKinds. The place in the
        // record comes from the list order instead: with first = 4, the third listed field is read
        // from position 6.
        const auto kind = static_cast<std::size_t>(fields[i]);
        if (IsNumber(fields[i])) m_numbers[kind] = record.Int(first + i);
        else m_texts[kind] = record.Text(first + i);
    }
}

void ConquestSiteValues::Apply(ConquestSite& site) const {
    for (ConquestSiteField field : m_fields) {
        const auto kind = static_cast<std::size_t>(field);
        switch (field) {
            case ConquestSiteField::Level: Set(site.level, m_numbers[kind]); break;
            case ConquestSiteField::RegCount: Set(site.regCount, m_numbers[kind]); break;
            case ConquestSiteField::OwnerIndex: Set(site.ownerIndex, m_numbers[kind]); break;
            case ConquestSiteField::OwnerUnionIndex: Set(site.ownerUnionIndex, m_numbers[kind]); break;
            case ConquestSiteField::OwnerName: Set(site.ownerName, m_texts[kind]); break;
            case ConquestSiteField::OldOwnerName: Set(site.oldOwnerName, m_texts[kind]); break;
            case ConquestSiteField::OwnerUnionName: Set(site.ownerUnionName, m_texts[kind]); break;
            case ConquestSiteField::OldOwnerUnionName: Set(site.oldOwnerUnionName, m_texts[kind]); break;
        }
    }
}

}  // namespace game
