#pragma once
// The two layouts of an other-player record: the 24-field friend record of
// the answers "addfriend", "searchfriend" and "getrecommandfriendlist", and the
// 25-field "otheruserinfo" record, which puts the list type at position 19 and
// moves the union and prince fields one place on.  Backquote-separated,
// numbers as decimal text; fields outside the layout keep the defaults.

#include <cstddef>
#include <string>
#include <vector>

#include "social/FriendData.h"

namespace game {

class AnswerRecord;

class FriendRecordReader {
public:
    static constexpr std::size_t kFieldCount = 24;
    static constexpr std::size_t kOtherUserFieldCount = 25;
    static constexpr std::size_t kListTypeField = 19;

    // False when the record is short or a number field holds no number.
    static bool Read(AnswerRecord& record, FriendData& data);
    // The 25-field layout; the list type only routes the record.
    static bool ReadOtherUser(AnswerRecord& record, FriendData& data, int& listType);
    // The list type of a 25-field record, looked at ahead of reading it so the
    // record can be read straight into its list; -1 when the record has no such
    // field or it holds no number.  The record is not marked failed: the read
    // that follows reports what is wrong with it.
    static int ListTypeOf(AnswerRecord& record);
    // The records of the body that read (a damaged one drops that player
    // only), or false (and `out` untouched) when there were records and none read.
    static bool ReadAll(const std::string& body, std::vector<FriendData>& out);

private:
    // Positions 0 to 18, the same in both layouts.
    static void ReadCommon(AnswerRecord& record, FriendData& data);
    // Union index, level and name and the two prince levels, from `first` on.
    static void ReadUnionAndPrince(AnswerRecord& record, FriendData& data, std::size_t first);
};

}  // namespace game
