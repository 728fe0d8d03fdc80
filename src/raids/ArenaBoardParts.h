#pragma once
// What the PvP arena and the logbridge board draw and read alike: the
// player's own card (the player as an opponent record with the account's
// master hero), an opponent's master hero with its table row, the jewel total
// of a paid reset, and the "mm ss" countdown text.

#include <cstdint>
#include <string>

#include "data/CharInvenData.h"
#include "social/FriendData.h"

namespace game {

class ArenaBoardParts {
public:
    ArenaBoardParts() = delete;

    // The player as the boards show an opponent: id, nickname, clan and rating.
    static FriendData PlayerAsOpponent();
    // The account's own master hero (its experience and hero row, grade 0).
    static CharInvenData PlayerMaster();
    static CharInvenData MasterHero(int exp, int charIndex, int grade);
    // The minutes within the hour and the seconds of `left`, each two digits,
    // with the board's separator between them.
    static std::string Countdown(int left, const char* separator);
};

}  // namespace game
