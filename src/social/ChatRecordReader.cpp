/*
 * Turns the text of a poll answer into shared chat lines. The body is split into records, each is
 * read into a fresh line, and the readable ones are collected in a local list. The caller's vector
 * is replaced by that list at the very end, so it never holds a half-read answer.
 */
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
    std::size_t dropped = 0;
    error.clear();
    for (std::size_t i = 0; i < records.size(); ++i) {
        AnswerRecord& record = records[i];
        auto chat = std::make_shared<ChatData>();
        if (record.Require(kFieldCount)) {
            switch (owner) {
                case Owner::SenderID: chat->m_UserID = record.Text(kOwner); break;
                case Owner::ClanIndex: chat->m_ClanIndex = record.Int(kOwner); break;
                case Owner::UnionIndex: chat->m_UnionIndex = record.Int(kOwner); break;
            }
            chat->m_CreateTime = record.Long(kTime);
            chat->m_Message = record.Text(kMessage);
        }
        if (record.failed()) {
            // One damaged line (a text cut by a separator it carried) costs
            // that line only, so the board and its newest time go on.
            if (dropped++ == 0) error = "record " + std::to_string(i) + ": " + record.error();
            continue;
        }
        lines.push_back(std::move(chat));
    }
    // Record numbers count from 0: with the second of three records damaged, the text becomes "1
    // of 3 records dropped, the first record 1: " and then the reason.
    if (dropped > 0) error = std::to_string(dropped) + " of " + std::to_string(records.size()) +
                             " records dropped, the first " + error;
    // An answer without records has dropped nothing, so it succeeds and empties the caller's
    // vector.
    if (dropped > 0 && lines.empty()) return false;
    if (order == Order::LastToFirst) std::reverse(lines.begin(), lines.end());
    out = std::move(lines);
    return true;
}

}  // namespace game
