#include "social/ChatRecordReader.h"

#include <algorithm>
#include <memory>

#include "core/AnswerRecords.h"

namespace game {

namespace {

enum ChatField : std::size_t { kOwner = 0, kTime = 1, kMessage = 2, kFieldCount = 3 };

}  // namespace

bool ChatRecordReader::Read(std::string_view body, Owner owner, Order order, std::vector<ChatDataPtr>& out,
                            std::string& error) {
    AnswerRecords records = AnswerRecords::Parse(body);
    std::vector<ChatDataPtr> lines;
    lines.reserve(records.size());
    for (AnswerRecord& record : records) {
        if (!record.Require(kFieldCount)) break;
        auto chat = std::make_shared<ChatData>();
        switch (owner) {
            case Owner::SenderID: chat->m_UserID = record.Text(kOwner); break;
            case Owner::ClanIndex: chat->m_ClanIndex = record.Int(kOwner); break;
            case Owner::UnionIndex: chat->m_UnionIndex = record.Int(kOwner); break;
        }
        chat->m_CreateTime = record.Long(kTime);
        chat->m_Message = record.Text(kMessage);
        if (record.failed()) break;
        lines.push_back(std::move(chat));
    }
    if (records.anyFailed()) {
        error = records.firstError();
        return false;
    }
    if (order == Order::LastToFirst) std::reverse(lines.begin(), lines.end());
    out = std::move(lines);
    return true;
}

}  // namespace game
