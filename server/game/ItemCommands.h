#pragma once
// Default handlers of the item economy: refining, selling materials and
// summon stones, potions and their buff state, equipment and dress making,
// rebirth, the prince upgrade, runes (making, setting, removing, slot
// unlocking, extraction), the shop's purchases and the advertisement reward.
// Costs and grants follow the sample tables (ItemCatalogue); every count the
// client reports is checked against what the player owns, and a request the
// player cannot afford answers "0" without a change.

#include <memory>
#include <string>
#include <vector>

#include "server/Reply.h"
#include "server/ServerRequest.h"
#include "server/game/DevPlayer.h"
#include "server/game/ItemCatalogue.h"

namespace devserver {

class DefaultGame;

class ItemCommands {
public:
    static constexpr int kRefinePrice = 1000;
    static constexpr int kSellBasePrice = 10;
    static constexpr int kInventoryLevel = 5;
    static constexpr const char* kDropPercents = "40,30,20,15,10,8,6,5,4,3,2";

    static void Register(DefaultGame& game);
    // The login answer's item fields (drop percentages, state strings, prices,
    // worn dress, buff end times, prince levels).
    static void FillLogin(const DevPlayer& player, std::vector<std::string>& fields);
    // A hero's five rune slots as the hero inventory answer carries them.
    static std::string HeroRuneSlots(const DevPlayer& player, int uniqueIndex);
    // A hero's option grade as the client counts it: the mean of the four
    // slot grades of option value + rebirth count + stat points.
    static int OptionGrade(const ItemCatalogue& catalogue, const DevPlayer& player, const DevHero& hero);
    static constexpr int kRebirthLimit = 50;

    using Catalogue = std::shared_ptr<const ItemCatalogue>;

private:
    // The command handlers, defined beside the registration.
    struct Handlers;
};

}  // namespace devserver
