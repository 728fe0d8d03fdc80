#pragma once
// The notice and security-code fields of the clan and union records, read and
// written where the record has them (the records grow with their features).

#include <cstdint>
#include <string>

namespace game {

class NoticeRecordFields {
public:
    NoticeRecordFields() = delete;

    template <class Record>
    static std::int32_t ClanSecurityCode(const Record& record) {
        if constexpr (requires { record.m_ClanSecurityCode; }) return static_cast<std::int32_t>(record.m_ClanSecurityCode);
        else return 0;
    }
    template <class Record>
    static std::int32_t UnionSecurityCode(const Record& record) {
        if constexpr (requires { record.m_UnionSecurityCode; }) return static_cast<std::int32_t>(record.m_UnionSecurityCode);
        else return 0;
    }
    template <class Record>
    static void SetClanNotice(Record& record, const std::string& notice) {
        if constexpr (requires { record.m_ClanNotice = notice; }) record.m_ClanNotice = notice;
    }
    template <class Record>
    static void SetUnionNotice(Record& record, const std::string& notice) {
        if constexpr (requires { record.m_UnionNotice = notice; }) record.m_UnionNotice = notice;
    }
};

}  // namespace game
