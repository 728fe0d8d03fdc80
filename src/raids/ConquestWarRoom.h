#pragma once
// The battle room's one door into the conquest wars.  In a battle of any of
// the four wars the room calls, for the current stage type:
//   SetPlayerUnit     as each of the player's units spawns (positions 0 to 4),
//   OnBossRegistered  when the site boss spawns,
//   Frame             once a frame, which sends the due damage reports and
//                     attacker polls.
// In any other mode each call does nothing.  The war's site window gives the
// synchronisation its view of the battle (HeronConquestField) when it opens
// the battle.

#include "stage/GAMEROOMSTATE.h"
#include "stage/StageType.h"

namespace game {

class ConquestSiteWindow;
class Heron;

class ConquestWarRoom {
public:
    ConquestWarRoom() = delete;

    // The site window whose war battles in that stage type (its test type included), or null.
    static ConquestSiteWindow* SiteWindowFor(StageType type);

    static void SetPlayerUnit(StageType type, int position, Heron* unit);
    static void OnBossRegistered(StageType type);
    static void Frame(StageType type, GAMEROOMSTATE roomState, float deltaTime);
};

}  // namespace game
