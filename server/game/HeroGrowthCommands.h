#pragma once
// Default handlers of hero growth and the inn: the representative hero,
// feeding, star upgrades (gold and jewels), evolution, stat points,
// equipment efficiency (gold and jewels), option re-rolls (gold and jewels),
// selling, hero capacity, locks and the party save.  Every rule is checked
// here: costs are taken from the account, materials must be owned, free
// (not locked, not in the party, not the target) and of the kind the growth
// needs, and values the client reports are capped.

#include <cstdint>
#include <string>
#include <vector>

#include "server/Reply.h"
#include "server/ServerRequest.h"
#include "server/game/DevPlayer.h"

namespace devserver {

class DefaultGame;

class HeroGrowthCommands {
public:
    static constexpr int kMaxMaterials = 6;
    static constexpr int kMaxSold = 20;
    static constexpr int kMaxAddInnSlot = 60;
    static constexpr int kInnSlotsPerPurchase = 5;
    static constexpr int kInnSlotPrice = 1000;
    static constexpr std::int64_t kEvolutionPrice = 100000000;
    static constexpr int kOptionCap = 300;
    static constexpr int kOptionGain = 3;
    static constexpr int kEquipEnchantJewels = 18000;
    static constexpr std::int64_t kRerollGold = 1000000;
    static constexpr int kRerollJewels = 5000;

    static void Register(DefaultGame& game);

    // A returning account has played before: beside the tutorial heroes it
    // owns two grade-1 heroes at their level cap, three fresh heroes and
    // savings enough for a star upgrade and a summon.
    static void GiveReturningBench(DevPlayer& player);
    // The account experience: that of its most experienced hero, with that hero's grade.
    static int AccountExp(const DevPlayer& player, int& grade);

    static Reply SetMasterChar(DevPlayer& player, const ServerRequest& request);
    static Reply EnchantChar(DevPlayer& player, const ServerRequest& request);
    static Reply UpgradeChar(DevPlayer& player, const ServerRequest& request);
    static Reply RubyUpgradeChar(DevPlayer& player, const ServerRequest& request);
    static Reply CharDefaultGradeUp(DevPlayer& player, const ServerRequest& request);
    static Reply CharPointSetting(DevPlayer& player, const ServerRequest& request);
    static Reply EquipEnchantChar(DevPlayer& player, const ServerRequest& request);
    static Reply RubyEquipEnchantChar(DevPlayer& player, const ServerRequest& request);
    static Reply EnchantOptionChar(DevPlayer& player, const ServerRequest& request);
    static Reply RubyEnchantOptionChar(DevPlayer& player, const ServerRequest& request);
    static Reply SellChar(DevPlayer& player, const ServerRequest& request);
    static Reply ExpandInn(DevPlayer& player, const ServerRequest& request);
    static Reply SetCharLock(DevPlayer& player, const ServerRequest& request);
    static Reply ChangeSelectedChar(DevPlayer& player, const ServerRequest& request);

    // The jewel price of a star upgrade to that grade (0 for none).
    static int RubyUpgradePrice(int gradeToReach);
    // The rune pieces a hero sells for at most.
    static int SellValue(const DevHero& hero);

    using Materials = std::vector<DevHero*>;
    using Fields = std::vector<std::string>;

    // The shape every growth that takes a price shares: the target (and up to
    // `materials` free heroes named by the request), a rule the target and the
    // materials must meet, the price in gold or jewels, the change (false when
    // nothing could change), and the answer record with the currency's new
    // total.  A refusal at any step changes nothing; an accepted growth takes
    // the price and the materials.
    struct Growth {
        enum class Paid { Gold, Jewels };
        Paid paid;
        std::size_t materials;  // 0: the request names none
        bool (*allowed)(const DevHero& target, const Materials& materials);
        std::int64_t (*price)(const DevHero& target, const Materials& materials);
        bool (*apply)(DevHero& target, const Materials& materials);
        Fields (*answer)(const DevPlayer& player, const DevHero& grown, std::int64_t total);
    };
    static Reply Grow(DevPlayer& player, const ServerRequest& request, const Growth& growth);

    static DevHero* FindHero(DevPlayer& player, int uniqueIndex);
    static bool InParty(const DevPlayer& player, int uniqueIndex);
    // A whole number under the key, or nothing.
    static bool ReadInt(const ServerRequest& request, const char* key, int& value);
    // The ','-list under the key as distinct owned, free heroes other than the
    // target; false when any piece fails or the count is outside 1..limit.
    static bool ReadMaterials(DevPlayer& player, const ServerRequest& request, int target, std::size_t limit,
                              std::vector<DevHero*>& materials);
    static void RemoveHeroes(DevPlayer& player, const std::vector<int>& uniqueIndexes);
};

}  // namespace devserver
