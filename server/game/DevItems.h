#pragma once
// What the development server's player owns of the item economy: material,
// rune and summon stone counts (positional over their sample tables), owned
// levels of the crafting rows, the worn dress, the prince levels, the ten buff
// end times, each hero's five rune slots and the medal and MP potion counts.

#include <array>
#include <map>
#include <vector>

#include "server/game/SampleTableSizes.h"

namespace devserver {

struct DevItems {
    static constexpr int kRunePieces = 108;
    static constexpr int kKryptonite = 61;

    // A returning player's stock: some of every material, kryptonite to
    // refine, rune pieces for a rune and a potion of each kind.
    static std::vector<int> StartingMaterials() {
        std::vector<int> counts(SampleTableSizes::kMaterialItems, 20);
        counts[0] = 0;
        counts[kKryptonite] = 12;
        for (int potion : {105, 106, 107, 119, 120, 121, 122, 123, 124, 125})
            if (potion < SampleTableSizes::kMaterialItems) counts[static_cast<std::size_t>(potion)] = 2;
        counts[kRunePieces] = 20;
        return counts;
    }

    std::vector<int> materials = StartingMaterials();
    std::vector<int> runes = std::vector<int>(SampleTableSizes::kRunes, 0);
    std::vector<int> summonStones = std::vector<int>(SampleTableSizes::kSummonStones, 0);
    std::vector<int> owned = std::vector<int>(SampleTableSizes::kCraftingRecipes, 0);
    int wornDress = 0;
    int princeATK = 0;
    int princeHP = 0;
    std::array<long long, 10> buffEnds{};
    int medals = 0;
    int mpPotions = 0;
    // Rune slots by hero unique index; a hero not listed has five empty slots.
    // A slot neither the hero's option grade nor a paid unlock opens is sent
    // as locked (-2).
    std::map<int, std::array<int, 5>> heroRunes;
    std::map<int, std::array<bool, 5>> paidRuneSlots;
};

}  // namespace devserver
