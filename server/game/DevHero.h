#pragma once
// One hero the development server's player owns.

namespace devserver {

struct DevHero {
    int uniqueIndex = 0;  // the server's id of this hero
    int heroIndex = 0;    // the key of its row in the hero table
    int exp = 0;
    int grade = 1;        // star grade
    int locked = 0;       // 1: locked by the player
};

}  // namespace devserver
