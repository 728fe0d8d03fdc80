#pragma once
// What the default game holds of its player, as named texts, for a watcher
// outside the server (the program's scenarios check their goals with it):
// the account's counters and currencies, the materials, runes, stones and
// crafted levels in table order, each hero as "hero.<unique index>" (grade,
// exp, lock) with its ".statPoints" and ".runes", the party and decks, the
// runs still open, the modes' state, the clan and union memberships (with the
// union's name and member clans), and the accepted end-of-run reports as
// "<command>.count", "<command>.keys" (in the order sent) and "<command>.<key>".

#include <map>
#include <string>

#include "server/game/DevPlayer.h"

namespace devserver {

class PlayerFacts {
public:
    static std::map<std::string, std::string> Of(const DevPlayer& player);
};

}  // namespace devserver
