#pragma once
// The kinds of scripted talk the talk window plays; the kind decides what
// follows the end of the script (the game flow or the stage room moves on).

namespace game {

enum class TalkType : int {
    Intro = 0,           // the new player's intro, then the nickname window
    StageIntro = 1,      // before a stage, then the battle starts
    StageEnd = 2,        // after a won stage, then the level-up display
    Tutorial = 3,        // opened by nothing
    FirstLobbyTalk = 4,  // the first lobby visit, then the pending attendance reward
    TutorialTalk = 5,    // the first-time talk of a feature window
};

}  // namespace game
