#pragma once
// A board of the player's group: the clan board and its twin, the union
// board.  While shown it polls every 10 s of real time (a paused battle does
// not stop it) and appends the lines in body order; the player sends while a
// member of the group.  Each derived board names its group, its commands and
// keys, its line format and the ticker time it shares.

#include <cstdint>
#include <string>

#include "social/ChatBoard.h"

namespace game {

class MemberChatBoard : public ChatBoard {
public:
    void Update() override;
    void ClickSendMessageBtn() override;

protected:
    struct Traits {
        const char* addCommand;
        const char* getCommand;
        const char* indexKey;      // "ClanIndex" / "UnionIndex"
        const char* lineFormat;    // {0} nickname, {1} typed text
        ChatRecordReader::Owner owner;
    };
    virtual const Traits& BoardTraits() const = 0;
    // The group's index now (-1: not a member).
    virtual std::int32_t GroupIndex() const = 0;
    // The live ticker's newest time of this group, or null when it has none.
    virtual std::int64_t* TickerNewest() const { return nullptr; }

    void StartPoll() override { StartTask(REQ_get()); }

    engine::Task REQ_add(std::string _Message);
    engine::Task REQ_get();
    std::string RES_add(const std::string& _Result);
    std::string RES_get(const std::string& _Result, const std::string& _text);
};

}  // namespace game
