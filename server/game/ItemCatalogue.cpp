/*
 * Loads the game's '|' separated tables into lists and maps and answers lookups on them. ReadTable
 * turns a file into rows keyed by column name, the number helpers convert single cells, and Load
 * builds the catalogue from them. Materials, recipes and runes stay in table order, because their
 * lookups return positions and TopStep matches owned levels to recipes by position. Sample shares
 * one loaded catalogue, and the lookups only read it.
 */
#include "server/game/ItemCatalogue.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "text/Parse.h"
#include "text/Split.h"

namespace devserver {

namespace {

// The rows of a '|' table as column name -> cell.
std::vector<std::map<std::string, std::string>> ReadTable(const std::string& path) {
    std::vector<std::map<std::string, std::string>> rows;
    std::ifstream file(path);
    // A file that can't be opened looks the same to Load as a table without rows.
    if (!file) return rows;
    std::string line;
    std::vector<std::string> header;
    while (std::getline(file, line)) {
        // Tables saved with Windows line ends may keep a '\r', which would otherwise stick to the
        // last column name and the last cell.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::vector<std::string> cells = text::Split(line, '|');
        // The first line that isn't empty names the columns and yields no row.
        if (header.empty()) {
            header = std::move(cells);
            continue;
        }
        std::map<std::string, std::string>& row = rows.emplace_back();
        for (std::size_t i = 0; i < header.size() && i < cells.size(); ++i) row[header[i]] = cells[i];
    }
    return rows;
}

// A missing column reads as 0. Where that must differ from a real 0, TryNumber is the one to use.
int Number(const std::map<std::string, std::string>& row, const std::string& column) {
    const auto found = row.find(column);
    int value = 0;
    if (found != row.end()) text::TryParse(found->second, value);
    return value;
}

// Pieces that are no number are left out and later ones move up: "5,x,7" gives 5, 7.
std::vector<int> Numbers(const std::map<std::string, std::string>& row, const std::string& column) {
    std::vector<int> values;
    const auto found = row.find(column);
    if (found == row.end() || found->second.empty()) return values;
    for (const std::string& piece : text::Split(found->second, ',')) {
        int value = 0;
        if (text::TryParse(piece, value)) values.push_back(value);
    }
    return values;
}

std::optional<int> TryNumber(const std::map<std::string, std::string>& row, const std::string& column) {
    const auto found = row.find(column);
    int value = 0;
    if (found == row.end() || !text::TryParse(found->second, value)) return std::nullopt;
    return value;
}

constexpr int kDayDungeonClearMaterial = 88;

}  // namespace

ItemCatalogue ItemCatalogue::Load(const std::string& assetFolder) {
    ItemCatalogue catalogue;
    const std::string folder = assetFolder + "/GameTable/";
    // The braces fill the struct in member order, and the members are all int, so reordering
    // Material would swap values without a compile error. The same holds for Goods below.
    for (const auto& row : ReadTable(folder + "MIT.txt"))
        catalogue.materials.push_back({Number(row, "m_iIndex"), Number(row, "m_Grade"), Number(row, "m_ItemType")});
    for (const auto& row : ReadTable(folder + "MIX.txt")) {
        Recipe recipe;
        recipe.index = Number(row, "m_iIndex");
        recipe.resultType = Number(row, "m_iResultType");
        recipe.needs = Numbers(row, "m_NeedItemsIndex");
        recipe.counts = Numbers(row, "m_NeedItemsCnt");
        recipe.gold = Number(row, "m_NeedGold");
        recipe.armorPos = Number(row, "m_Armor_Pos");
        recipe.armorPosOffset = Number(row, "m_Armor_Pos_Offset");
        recipe.step = Number(row, "m_ArrayIndex");
        recipe.resultIndex = Number(row, "m_iResultTypeArryIndex");
        catalogue.recipes.push_back(std::move(recipe));
    }
    for (const auto& row : ReadTable(folder + "RNT.txt"))
        catalogue.runes.push_back({Number(row, "m_iIndex"), Number(row, "RuneGrade"), Number(row, "isUse") != 0});
    for (const auto& row : ReadTable(folder + "CHT.txt"))
        catalogue.heroArmyTypes[Number(row, "m_Index")] = Number(row, "m_ArmyType");
    for (const auto& row : ReadTable(folder + "SHT.txt")) {
        // A row without this cell has no key to be found by and is skipped. When a code appears
        // twice, the later row replaces the earlier one.
        const auto code = row.find("googlecode");
        if (code == row.end()) continue;
        catalogue.goods[code->second] = {Number(row, "needpricetype"), Number(row, "needprice"), Number(row, "gettype"),
                                         Number(row, "getvalue")};
    }
    // Talk cells run over several lines: a line whose floor is no number continues a row.
    for (const auto& row : ReadTable(folder + "SST.txt")) {
        const std::optional<int> floor = TryNumber(row, "m_Floor");
        if (!floor) continue;
        std::array<int, 3>& drops = catalogue.stageDrops[*floor];
        // A missing drop is stored as -1, so a cell that holds 0 stays distinct from it.
        for (int k = 0; k < 3; ++k) drops[static_cast<std::size_t>(k)] = TryNumber(row, "m_DropItemIndex_" + std::to_string(k)).value_or(-1);
    }
    for (const auto& row : ReadTable(folder + "QST.txt")) {
        const std::optional<int> floor = TryNumber(row, "m_MITDropStageIndex");
        const std::optional<int> material = TryNumber(row, "m_NeedMITIndex");
        // emplace leaves an existing entry alone, so the first quest of a floor wins: with
        // materials 5 and then 9 for one floor, 5 stays.
        if (floor && material) catalogue.questDropMaterials.emplace(*floor, *material);
    }
    return catalogue;
}

const ItemCatalogue& ItemCatalogue::Sample() {
    // Loaded on the first call and kept until the program ends, so callers may hold on to the
    // reference. Later changes to the files aren't seen.
    static const ItemCatalogue sample = Load(GC_ASSET_DIR);
    return sample;
}

std::array<int, 4> ItemCatalogue::StageClearDrops(int floor) const {
    std::array<int, 4> drops{-1, -1, -1, -1};
    // Only two of the three stored drops are used; the third place belongs to the quest material.
    // Drops 4, 7, 9 with quest material 5 give 4, 7, 5, -1, and without a quest 4, 7, -1, -1.
    if (const auto row = stageDrops.find(floor); row != stageDrops.end()) drops = {row->second[0], row->second[1], -1, -1};
    if (const auto quest = questDropMaterials.find(floor); quest != questDropMaterials.end()) drops[2] = quest->second;
    return drops;
}

std::array<int, 4> ItemCatalogue::DayDungeonClearDrops(int floor) const {
    std::array<int, 4> drops{-1, -1, kDayDungeonClearMaterial, -1};
    // Quests play no part here: drops 4, 7, 9 give 4, 7, 88, -1. A floor without a row still gives
    // material 88.
    if (const auto row = stageDrops.find(floor); row != stageDrops.end()) drops = {row->second[0], row->second[1], kDayDungeonClearMaterial, -1};
    return drops;
}

// Returns a position in materials, not the table's own index; if an index occurs twice, the first
// row counts.
std::optional<std::size_t> ItemCatalogue::MaterialAt(int index) const {
    for (std::size_t i = 0; i < materials.size(); ++i)
        if (materials[i].index == index) return i;
    return std::nullopt;
}

std::optional<std::size_t> ItemCatalogue::RecipeAt(int index) const {
    for (std::size_t i = 0; i < recipes.size(); ++i)
        if (recipes[i].index == index) return i;
    return std::nullopt;
}

std::optional<std::size_t> ItemCatalogue::RuneAt(int index) const {
    for (std::size_t i = 0; i < runes.size(); ++i)
        if (runes[i].index == index) return i;
    return std::nullopt;
}

// TopStep refuses the -1 of an unknown hero, so the result can be passed on without a check.
int ItemCatalogue::ArmyTypeOf(int heroIndex) const {
    const auto found = heroArmyTypes.find(heroIndex);
    return found == heroArmyTypes.end() ? -1 : found->second;
}

std::optional<std::size_t> ItemCatalogue::TopStep(const std::vector<int>& owned, int armyType, int slot) const {
    constexpr int kEquipment = 4;
    if (armyType < 0 || armyType > 3 || slot < 0 || slot > 3) return std::nullopt;
    // Class and slot share one number, the class in the tens: class 2 with slot 3 is position 23.
    const int position = slot + 10 * armyType;
    int threshold = 0;
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        const Recipe& row = recipes[i];
        // The owned list may be shorter than the recipe table; recipes beyond its end count as
        // level 0.
        const int level = i < owned.size() ? owned[i] : 0;
        if (row.armorPos != position) continue;
        // The base row must come before the other rows of its position, as the threshold it sets
        // applies only from there on. Base level 3 sets 2, so a later row needs level 3 or more:
        // one at 3 counts, one at 2 doesn't. Base level 0 leaves the threshold at 0.
        if (row.armorPosOffset == 1) threshold = std::max(0, level - 1);
        // The highest step wins whatever the table order, and on equal steps the earlier row
        // stays.
        if (row.resultType == kEquipment && level > threshold && (!best || row.step > recipes[*best].step)) best = i;
    }
    return best;
}

std::optional<std::size_t> ItemCatalogue::RebirthRowOf(int armorPos) const {
    std::optional<std::size_t> found;
    // Runs to the end on purpose of the result: a later match replaces an earlier one, so stopping
    // at the first would return a different row.
    for (std::size_t i = 0; i < recipes.size(); ++i)
        if (recipes[i].armorPos == armorPos && recipes[i].armorPosOffset == 2) found = i;
    return found;
}

// The pointer leads into this catalogue's map and lasts only as long as the catalogue; an unknown
// code gives null.
const ItemCatalogue::Goods* ItemCatalogue::FindGoods(const std::string& productCode) const {
    const auto found = goods.find(productCode);
    return found == goods.end() ? nullptr : &found->second;
}

}  // namespace devserver
