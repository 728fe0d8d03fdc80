#pragma once
// What the clan windows share: numbered message boxes, the player's clan
// record and id, the master rule and the yellow highlight of the player's own
// names.  Requests and plain boxes go through SocialRequest.

#include <string>
#include <vector>

#include "engine/Math.h"

namespace game {

class AnswerRecord;
class ClanData;
class WindowBase;

class ClanWindowSupport {
public:
    ClanWindowSupport() = delete;

    // Yellow (255, 255, 0) for the player's own names, white otherwise.
    static engine::Color HighlightColor(bool own);
    // Whether a clan name shown on a row is the player's own clan: never for
    // an empty name, so two clanless players do not match.
    static bool IsMyClanName(const std::string& clanName);

    // Queues a plain message box with a numbered message.
    static void ShowNumbered(int number);

    // The player's clan record, or null before the player state exists.
    static ClanData* MyClan();
    // The player's id and nickname (empty before the player state exists).
    static std::string MyUserID();
    static std::string MyNickName();
    // The player's clan index (-1 without a clan or player state).
    static int MyClanIndex();
    // The player's union index, from the union record (-1 without a union or
    // player state), and the union the player's clan is linked to (-1 likewise).
    static int MyUnionIndex();
    static int MyClanUnionIndex();
    // The player is the master of the own clan.
    static bool IsMyClanMaster();

    // The lists offer only groups whose master was seen within the last day:
    // (server time - last connection), in real arithmetic cut toward zero, at
    // most 86400 s.  A connection later than the server time counts as seen.
    static constexpr double kMaxInactiveSeconds = 86400;
    static bool SeenWithinADay(int lastConnectTime);

    // The answer rule of the clan lists: "0" queues an empty box; "-2" empties
    // the list; "1" refills it with the clans the reader makes of the records,
    // keeping those seen within a day.  Both redraw the window.  A damaged
    // record applies nothing and takes the path of "0".  Returns the result code.
    static std::string ApplyClanList(WindowBase& window, const char* command, const std::string& result,
                                     const std::string& body, ClanData (*read)(AnswerRecord&),
                                     std::vector<ClanData>& list);
};

}  // namespace game
