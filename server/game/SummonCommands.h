#pragma once
// Default handlers of summoning: the timed summon ("startsummon",
// "skipsummon", "summon") on the server clock, and the instant and special
// summons ("instantsummon").  Stones, gold and jewels are taken here and the
// summoned hero joins the account.

#include <string>

#include "server/Reply.h"
#include "server/ServerRequest.h"
#include "server/game/DevPlayer.h"

namespace devserver {

class DefaultGame;

class SummonCommands {
public:
    static constexpr int kStoneSeconds[DevHeroGrowth::kSummonStoneKinds] = {600, 1800, 3600, 7200, 14400};
    static constexpr int kSpecialGrade = 5;
    static constexpr int kSpecialJewels = 100;
    static constexpr int kHeroCapacity = 100;

    static void Register(DefaultGame& game);

    // The stone counts as the sign-in data and the answers carry them.
    static std::string StoneCountText(const DevPlayer& player);

    // The length of a timed summon of the stone (the development setting when set).
    static int SummonSeconds(const DevPlayer& player, int stone);
    // Grants a hero of the stone's reach (stone grade + 3 stars at most) and returns it.
    static DevHero& GrantHero(DevPlayer& player, int stone);

private:
    // The command handlers, defined beside the registration.
    struct Handlers;
};

}  // namespace devserver
