#pragma once
// What the development server keeps per account for hero growth, the inn and
// summoning: the saved decks, the extra inn slots and the running timed
// summon.  The summon stones are the item commands' (DevItems).

#include <array>
#include <vector>

namespace devserver {

struct DevHeroGrowth {
    static constexpr int kDeckEntries = 12;
    static constexpr int kSummonStoneKinds = 5;  // the stone rows a timed summon can use

    std::vector<int> decks;      // 12 unique indexes, -1 empty; empty: deck 0 is the party
    int deckIndex = 0;
    int addInnSlot = 0;          // hero capacity is 100 + this
    int summonStone = -1;        // the stone of the running timed summon, -1 none
    double summonStart = 0;      // its start in server seconds
    int runePieces = 0;          // material 108, gained by selling heroes
    // A development setting: a timed summon lasts this many seconds instead of
    // its stone's duration (negative: the stone's own duration).
    int summonSeconds = -1;
};

}  // namespace devserver
