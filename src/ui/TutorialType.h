#pragma once
// The first-time tutorial talks, by feature.  The talk of type t is the intro
// talk of the stage-table row whose floor is kTutorialTalkFirstFloor + t.

namespace game {

enum class TutorialType : int {
    POTAL = 0,
    INN = 1,
    LEVELUP = 2,
    EQUIP = 3,
    COLLECTION = 4,
    SHOP = 5,
    GUILD = 6,
    PWCHAST = 7,
    WORLDMAP = 8,
    STAGELIST = 9,
    LOGBRIDGE = 10,
    RAID = 11,
    PVP = 12,
    AZIT = 13,
};

// The stage-table floor of the first tutorial talk.
inline constexpr int kTutorialTalkFirstFloor = 10002;
// Flags kept in the file "Tutorial": more than there are types, for later ones.
inline constexpr int kTutorialFlagCount = 30;

}  // namespace game
