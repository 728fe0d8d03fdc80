#pragma once
// The development server's own view of the sample item tables (materials,
// crafting rows, runes, shop goods, the stages' drops), read once from the
// asset folder: what making, refining, selling, buying and clearing a stage
// cost and give.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

class ItemCatalogue {
public:
    struct Material {
        int index = 0;
        int grade = 1;
        int type = 0;
    };
    struct Recipe {
        int index = 0;
        int resultType = 0;
        std::vector<int> needs;
        std::vector<int> counts;
        std::int64_t gold = 0;
        int armorPos = 0;
        int armorPosOffset = 0;  // 1: the base row of its position, 2: its rebirth row
        int step = 0;
        int resultIndex = 0;     // the summon stone a stone recipe makes
    };
    struct Rune {
        int index = 0;
        int grade = 1;
        bool inUse = false;
    };
    struct Goods {
        int priceType = 0;
        int price = 0;
        int getType = 0;
        int getValue = 0;
    };

    // Reads the tables of the folder (missing tables leave their lists empty).
    static ItemCatalogue Load(const std::string& assetFolder);
    // The sample tables of the asset folder, read once.
    static const ItemCatalogue& Sample();

    // Position in table order of the row with that index, or nullopt.
    std::optional<std::size_t> MaterialAt(int index) const;
    std::optional<std::size_t> RecipeAt(int index) const;
    std::optional<std::size_t> RuneAt(int index) const;
    const Goods* FindGoods(const std::string& productCode) const;
    // The class of a hero row (Knight 0 .. Healer 3), or -1.
    int ArmyTypeOf(int heroIndex) const;
    // The owned top step of a class's slot for owned levels by recipe position,
    // as the client finds it: the base row's level sets what later rows need.
    std::optional<std::size_t> TopStep(const std::vector<int>& owned, int armyType, int slot) const;
    // The last rebirth row (offset 2) of an armor position, or nullopt.
    std::optional<std::size_t> RebirthRowOf(int armorPos) const;
    // The materials of a run's four drop entries as a clear credits them
    // (-1: none): the floor's first two drops, then the quest material of the
    // floor for a stage or material 88 for the day-of-week dungeon, then none.
    std::array<int, 4> StageClearDrops(int floor) const;
    std::array<int, 4> DayDungeonClearDrops(int floor) const;

    std::vector<Material> materials;
    std::vector<Recipe> recipes;
    std::vector<Rune> runes;
    std::map<std::string, Goods> goods;
    std::map<int, int> heroArmyTypes;  // hero row index -> class
    std::map<int, std::array<int, 3>> stageDrops;  // by floor (SST)
    std::map<int, int> questDropMaterials;         // by floor: the first quest collecting there (QST)
};

}  // namespace devserver
