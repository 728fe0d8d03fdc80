#include "server/game/HeroGrowthCommands.h"

#include <algorithm>

#include "server/game/DefaultGame.h"
#include "server/game/DevHeroLevels.h"
#include "text/Parse.h"
#include "text/Split.h"
#include "text/ToText.h"

namespace devserver {

namespace {

using Levels = DevHeroLevels;

std::string Num(std::int64_t value) { return text::ToString(value); }

std::string JoinValues(const std::array<int, 4>& values) {
    std::vector<std::string> pieces;
    for (int v : values) pieces.push_back(Num(v));
    return text::Join(pieces, ",");
}

std::vector<int> UniqueIndexes(const std::vector<DevHero*>& heroes) {
    std::vector<int> indexes;
    for (const DevHero* hero : heroes) indexes.push_back(hero->uniqueIndex);
    return indexes;
}

}  // namespace

int HeroGrowthCommands::AccountExp(const DevPlayer& player, int& grade) {
    int best = 0;
    grade = 0;
    for (const DevHero& hero : player.heroes) {
        if (hero.exp >= best) {
            best = hero.exp;
            grade = hero.grade;
        }
    }
    return best;
}

namespace {

bool IsEvolvingRow(int heroIndex) { return (heroIndex >= 168 && heroIndex <= 173) || (heroIndex >= 214 && heroIndex <= 217); }

int EvolvedRow(int heroIndex) { return heroIndex <= 173 ? heroIndex + 40 : heroIndex + 4; }

DevHero Bench(int uniqueIndex, int heroIndex, int grade, int exp) {
    DevHero hero;
    hero.uniqueIndex = uniqueIndex;
    hero.heroIndex = heroIndex;
    hero.grade = grade;
    hero.exp = exp;
    return hero;
}

}  // namespace

void HeroGrowthCommands::Register(DefaultGame& game) {
    game.Register("setmasterchar", &HeroGrowthCommands::SetMasterChar);
    game.Register("enchantchar", &HeroGrowthCommands::EnchantChar);
    game.Register("upgradechar", &HeroGrowthCommands::UpgradeChar);
    game.Register("rubyupgradechar", &HeroGrowthCommands::RubyUpgradeChar);
    game.Register("chardefaultgradeup", &HeroGrowthCommands::CharDefaultGradeUp);
    game.Register("charpointsetting", &HeroGrowthCommands::CharPointSetting);
    game.Register("equipenchantchar", &HeroGrowthCommands::EquipEnchantChar);
    game.Register("rubyequipenchantchar", &HeroGrowthCommands::RubyEquipEnchantChar);
    game.Register("enchantoptionchar", &HeroGrowthCommands::EnchantOptionChar);
    game.Register("rubyenchantoptionchar", &HeroGrowthCommands::RubyEnchantOptionChar);
    game.Register("sellchar", &HeroGrowthCommands::SellChar);
    game.Register("expandinn", &HeroGrowthCommands::ExpandInn);
    game.Register("setcharlock", &HeroGrowthCommands::SetCharLock);
    game.Register("changeselectedchar", &HeroGrowthCommands::ChangeSelectedChar);
}

void HeroGrowthCommands::GiveReturningBench(DevPlayer& player) {
    const int first = player.nextHeroUniqueIndex;
    player.heroes.push_back(Bench(first, 0, 1, Levels::CapMinExp(1)));
    player.heroes.push_back(Bench(first + 1, 1, 1, Levels::CapMinExp(1)));
    player.heroes.push_back(Bench(first + 2, 2, 1, 0));
    player.heroes.push_back(Bench(first + 3, 3, 1, 0));
    player.heroes.push_back(Bench(first + 4, 4, 2, 0));
    player.heroes.push_back(Bench(first + 5, 5, 2, 0));
    player.nextHeroUniqueIndex = first + 6;
    player.gold = std::max<std::int64_t>(player.gold, 200000);
    player.jewels = std::max(player.jewels, 3000);
    if (!player.items.summonStones.empty()) player.items.summonStones[0] = std::max(player.items.summonStones[0], 3);
}

DevHero* HeroGrowthCommands::FindHero(DevPlayer& player, int uniqueIndex) {
    for (DevHero& hero : player.heroes)
        if (hero.uniqueIndex == uniqueIndex) return &hero;
    return nullptr;
}

bool HeroGrowthCommands::InParty(const DevPlayer& player, int uniqueIndex) {
    return std::find(player.party.begin(), player.party.end(), uniqueIndex) != player.party.end();
}

bool HeroGrowthCommands::ReadInt(const ServerRequest& request, const char* key, int& value) {
    const std::optional<std::string> text = request.Get(key);
    return text && text::TryParse(*text, value);
}

bool HeroGrowthCommands::ReadMaterials(DevPlayer& player, const ServerRequest& request, int target,
                                       std::size_t limit, std::vector<DevHero*>& materials) {
    materials.clear();
    const std::vector<std::string> pieces = text::Split(request.Value("ResourceCharUniqueIndex"), ',');
    if (pieces.empty() || pieces.size() > limit) return false;
    for (const std::string& piece : pieces) {
        int uniqueIndex = 0;
        if (!text::TryParse(piece, uniqueIndex) || uniqueIndex == target) return false;
        DevHero* hero = FindHero(player, uniqueIndex);
        if (hero == nullptr || hero->locked == 1 || InParty(player, uniqueIndex)) return false;
        if (std::find(materials.begin(), materials.end(), hero) != materials.end()) return false;
        materials.push_back(hero);
    }
    return true;
}

void HeroGrowthCommands::RemoveHeroes(DevPlayer& player, const std::vector<int>& uniqueIndexes) {
    std::erase_if(player.heroes, [&uniqueIndexes](const DevHero& hero) {
        return std::find(uniqueIndexes.begin(), uniqueIndexes.end(), hero.uniqueIndex) != uniqueIndexes.end();
    });
    for (int& entry : player.growth.decks)
        if (std::find(uniqueIndexes.begin(), uniqueIndexes.end(), entry) != uniqueIndexes.end()) entry = -1;
}

// ---- The representative hero ----

Reply HeroGrowthCommands::SetMasterChar(DevPlayer& player, const ServerRequest& request) {
    int heroIndex = 0;
    if (!ReadInt(request, "CharIndex", heroIndex)) return Reply::Answer("0");
    const bool owned = std::any_of(player.heroes.begin(), player.heroes.end(),
                                   [heroIndex](const DevHero& hero) { return hero.heroIndex == heroIndex; });
    if (!owned) return Reply::Answer("0");
    return Reply::Records("1", {{"0", Num(heroIndex)}});
}

// ---- Feeding ----

Reply HeroGrowthCommands::EnchantChar(DevPlayer& player, const ServerRequest& request) {
    int target = 0;
    std::vector<DevHero*> materials;
    if (!ReadInt(request, "TargetCharUniqueIndex", target) || !ReadMaterials(player, request, target, kMaxMaterials, materials))
        return Reply::Answer("0");
    DevHero* hero = FindHero(player, target);
    if (hero == nullptr || Levels::AtCap(hero->exp, hero->grade)) return Reply::Answer("0");
    std::int64_t gain = 0;
    for (const DevHero* material : materials) gain += Levels::FeedNeedExp(material->grade) + material->exp / 2 + 100;
    const std::int64_t price = gain * 10;
    if (player.gold < price) return Reply::Answer("0");
    player.gold -= price;
    hero->exp = static_cast<int>(std::min<std::int64_t>(hero->exp + gain, Levels::CapMinExp(hero->grade)));
    const int heroUnique = hero->uniqueIndex, heroExp = hero->exp;
    RemoveHeroes(player, UniqueIndexes(materials));
    int accountGrade = 0;
    const int accountExp = AccountExp(player, accountGrade);
    return Reply::Records("1", {{"0", Num(heroUnique), Num(heroExp), Num(player.gold), Num(accountExp), "0",
                                 Num(accountGrade), "0"}});
}

// ---- Star upgrade ----

int HeroGrowthCommands::RubyUpgradePrice(int gradeToReach) {
    switch (gradeToReach) {
        case 2: return 1200;
        case 3: return 2400;
        case 4: return 5000;
        case 5: return 9000;
        case 6: return 18000;
        default: return 0;
    }
}

Reply HeroGrowthCommands::UpgradeChar(DevPlayer& player, const ServerRequest& request) {
    int target = 0;
    std::vector<DevHero*> materials;
    if (!ReadInt(request, "TargetCharUniqueIndex", target) || !ReadMaterials(player, request, target, 1, materials))
        return Reply::Answer("0");
    DevHero* hero = FindHero(player, target);
    const DevHero* material = materials.front();
    if (hero == nullptr || hero->grade > 5 || !Levels::AtCap(hero->exp, hero->grade)) return Reply::Answer("0");
    if (material->grade != hero->grade || !Levels::AtCap(material->exp, material->grade)) return Reply::Answer("0");
    const std::int64_t price = Levels::CapMinExp(material->grade);
    if (player.gold < price) return Reply::Answer("0");
    player.gold -= price;
    hero->grade += 1;
    const int heroUnique = hero->uniqueIndex, grade = hero->grade;
    RemoveHeroes(player, UniqueIndexes(materials));
    return Reply::Records("1", {{"0", Num(heroUnique), Num(grade), Num(player.gold)}});
}

Reply HeroGrowthCommands::RubyUpgradeChar(DevPlayer& player, const ServerRequest& request) {
    int target = 0;
    if (!ReadInt(request, "TargetCharUniqueIndex", target)) return Reply::Answer("0");
    DevHero* hero = FindHero(player, target);
    if (hero == nullptr || hero->grade > 5 || !Levels::AtCap(hero->exp, hero->grade)) return Reply::Answer("0");
    const int price = RubyUpgradePrice(hero->grade + 1);
    if (price <= 0 || player.jewels < price) return Reply::Answer("0");
    player.jewels -= price;
    hero->grade += 1;
    return Reply::Records("1", {{"0", Num(hero->uniqueIndex), Num(hero->grade), Num(player.jewels)}});
}

// ---- Evolution ----

Reply HeroGrowthCommands::CharDefaultGradeUp(DevPlayer& player, const ServerRequest& request) {
    int target = 0;
    std::vector<DevHero*> materials;
    if (!ReadInt(request, "TargetCharUniqueIndex", target) || !ReadMaterials(player, request, target, 1, materials))
        return Reply::Answer("0");
    DevHero* hero = FindHero(player, target);
    if (hero == nullptr || !IsEvolvingRow(hero->heroIndex) || materials.front()->heroIndex != hero->heroIndex)
        return Reply::Answer("0");
    if (player.gold < kEvolutionPrice) return Reply::Answer("0");
    player.gold -= kEvolutionPrice;
    hero->heroIndex = EvolvedRow(hero->heroIndex);
    const int heroUnique = hero->uniqueIndex, heroIndex = hero->heroIndex;
    RemoveHeroes(player, UniqueIndexes(materials));
    return Reply::Records("1", {{"0", Num(heroUnique), Num(heroIndex), Num(player.gold)}});
}

// ---- Stat points ----

Reply HeroGrowthCommands::CharPointSetting(DevPlayer& player, const ServerRequest& request) {
    int target = 0;
    if (!ReadInt(request, "TargetCharUniqueIndex", target)) return Reply::Answer("0");
    DevHero* hero = FindHero(player, target);
    if (hero == nullptr) return Reply::Answer("0");
    std::array<int, 4> added{};
    int sum = 0;
    for (int i = 0; i < 4; ++i) {
        const std::string key = "AddValue" + std::to_string(i);
        if (!ReadInt(request, key.c_str(), added[static_cast<std::size_t>(i)]) || added[static_cast<std::size_t>(i)] < 0 ||
            added[static_cast<std::size_t>(i)] > 110)
            return Reply::Answer("0");
        sum += added[static_cast<std::size_t>(i)] + hero->statPoints[static_cast<std::size_t>(i)];
    }
    // Without the level table the server holds the points to the grade's cap level.
    if (sum == 0 || sum > hero->grade * 10 + 40) return Reply::Answer("0");
    for (std::size_t i = 0; i < added.size(); ++i) hero->statPoints[i] += added[i];
    return Reply::Records("1", {{"0", Num(hero->uniqueIndex), JoinValues(hero->statPoints)}});
}

// ---- Equipment efficiency ----

namespace {

// Raises each option value by up to 3, never past 300; false when none could rise.
bool RaiseOptions(DevHero& hero) {
    bool any = false;
    for (int& value : hero.optionValues) {
        const int gain = std::clamp(HeroGrowthCommands::kOptionCap - value, 0, HeroGrowthCommands::kOptionGain);
        any = any || gain > 0;
        value += gain;
    }
    return any;
}

}  // namespace

Reply HeroGrowthCommands::EquipEnchantChar(DevPlayer& player, const ServerRequest& request) {
    int target = 0;
    std::vector<DevHero*> materials;
    if (!ReadInt(request, "TargetCharUniqueIndex", target) || !ReadMaterials(player, request, target, 1, materials))
        return Reply::Answer("0");
    DevHero* hero = FindHero(player, target);
    const DevHero* material = materials.front();
    if (hero == nullptr || !Levels::AtLevel100(hero->exp) || !Levels::AtLevel100(material->exp)) return Reply::Answer("0");
    const std::int64_t price = Levels::CapMinExp(material->grade);
    if (player.gold < price || !RaiseOptions(*hero)) return Reply::Answer("0");
    player.gold -= price;
    const int heroUnique = hero->uniqueIndex;
    const std::string values = JoinValues(hero->optionValues);
    RemoveHeroes(player, UniqueIndexes(materials));
    return Reply::Records("1", {{"0", Num(heroUnique), values, Num(player.gold)}});
}

Reply HeroGrowthCommands::RubyEquipEnchantChar(DevPlayer& player, const ServerRequest& request) {
    int target = 0;
    if (!ReadInt(request, "TargetCharUniqueIndex", target)) return Reply::Answer("0");
    DevHero* hero = FindHero(player, target);
    if (hero == nullptr || player.jewels < kEquipEnchantJewels) return Reply::Answer("0");
    if (!RaiseOptions(*hero)) return Reply::Answer("0");
    player.jewels -= kEquipEnchantJewels;
    return Reply::Records("1", {{"0", Num(hero->uniqueIndex), JoinValues(hero->optionValues), Num(player.jewels)}});
}

// ---- Option re-roll ----

Reply HeroGrowthCommands::EnchantOptionChar(DevPlayer& player, const ServerRequest& request) {
    int target = 0;
    std::vector<DevHero*> materials;
    if (!ReadInt(request, "TargetCharUniqueIndex", target) || !ReadMaterials(player, request, target, 1, materials))
        return Reply::Answer("0");
    DevHero* hero = FindHero(player, target);
    if (hero == nullptr || hero->exp < Levels::kLevel100MinExp || !Levels::AtLevel100(materials.front()->exp))
        return Reply::Answer("0");
    if (player.gold < kRerollGold) return Reply::Answer("0");
    player.gold -= kRerollGold;
    hero->skillSlot = (hero->skillSlot + 1) % 4;  // the draw of the development server: the next slot
    const int heroUnique = hero->uniqueIndex, slot = hero->skillSlot;
    RemoveHeroes(player, UniqueIndexes(materials));
    return Reply::Records("1", {{"0", Num(heroUnique), Num(slot), Num(player.gold)}});
}

Reply HeroGrowthCommands::RubyEnchantOptionChar(DevPlayer& player, const ServerRequest& request) {
    int target = 0;
    if (!ReadInt(request, "TargetCharUniqueIndex", target)) return Reply::Answer("0");
    DevHero* hero = FindHero(player, target);
    if (hero == nullptr || hero->exp < Levels::kLevel100MinExp || player.jewels < kRerollJewels) return Reply::Answer("0");
    player.jewels -= kRerollJewels;
    hero->skillSlot = (hero->skillSlot + 1) % 4;
    return Reply::Records("1", {{"0", Num(hero->uniqueIndex), Num(hero->skillSlot), Num(player.jewels)}});
}

// ---- Selling ----

int HeroGrowthCommands::SellValue(const DevHero& hero) {
    int value = 0;
    for (int v : hero.optionValues) value += v >= 300 ? 10 : v >= 250 ? 8 : v >= 200 ? 6 : v >= 150 ? 4 : v >= 100 ? 2 : v >= 50 ? 1 : 0;
    // A hero's table grade is at most its star grade: the bound of the grade part.
    static constexpr int kGradeValue[] = {0, 1, 25, 50, 75, 100};
    return value + kGradeValue[std::clamp(hero.grade, 0, 5)];
}

Reply HeroGrowthCommands::SellChar(DevPlayer& player, const ServerRequest& request) {
    std::vector<DevHero*> sold;
    int claimed = 0;
    if (!ReadMaterials(player, request, -1, kMaxSold, sold) || !ReadInt(request, "GoldValue", claimed) || claimed < 0)
        return Reply::Answer("0");
    int bound = 0;
    for (const DevHero* hero : sold) bound += SellValue(*hero);
    const int gained = std::min(claimed, bound);
    RemoveHeroes(player, UniqueIndexes(sold));
    player.growth.runePieces += gained;
    return Reply::Records("1", {{"0", Num(gained)}});
}

// ---- The inn ----

Reply HeroGrowthCommands::ExpandInn(DevPlayer& player, const ServerRequest&) {
    if (player.growth.addInnSlot >= kMaxAddInnSlot || player.jewels < kInnSlotPrice) return Reply::Answer("0");
    player.jewels -= kInnSlotPrice;
    player.growth.addInnSlot = std::min(kMaxAddInnSlot, player.growth.addInnSlot + kInnSlotsPerPurchase);
    return Reply::Records("1", {{"0", Num(player.jewels), Num(player.growth.addInnSlot)}});
}

Reply HeroGrowthCommands::SetCharLock(DevPlayer& player, const ServerRequest& request) {
    int isLock = 0, uniqueIndex = 0;
    if (!ReadInt(request, "isLock", isLock) || !ReadInt(request, "UniqueIndex", uniqueIndex) || (isLock != 0 && isLock != 1))
        return Reply::Answer("0");
    DevHero* hero = FindHero(player, uniqueIndex);
    if (hero == nullptr) return Reply::Answer("0");
    hero->locked = isLock;
    return Reply::Records("1", {{"0", Num(uniqueIndex), Num(isLock)}});
}

Reply HeroGrowthCommands::ChangeSelectedChar(DevPlayer& player, const ServerRequest& request) {
    const std::vector<std::string> partyPieces = text::Split(request.Value("ChangeSelectedCharString"), ',');
    const std::vector<std::string> deckPieces = text::Split(request.Value("Deck"), ',');
    int deckIndex = 0;
    if (partyPieces.size() != 4 || deckPieces.size() != DevHeroGrowth::kDeckEntries ||
        !ReadInt(request, "CurSelectedDeckIndex", deckIndex) || deckIndex < 0 || deckIndex > 2)
        return Reply::Answer("0");
    auto read = [&player](const std::vector<std::string>& pieces, std::vector<int>& out) {
        for (const std::string& piece : pieces) {
            int uniqueIndex = 0;
            if (!text::TryParse(piece, uniqueIndex)) return false;
            out.push_back(uniqueIndex == -1 || FindHero(player, uniqueIndex) ? uniqueIndex : -1);
        }
        return true;
    };
    std::vector<int> party, decks;
    if (!read(partyPieces, party) || !read(deckPieces, decks)) return Reply::Answer("0");
    for (std::size_t i = 0; i < party.size(); ++i)
        for (std::size_t j = i + 1; j < party.size(); ++j)
            if (party[i] != -1 && party[i] == party[j]) return Reply::Answer("0");
    player.party = party;
    player.growth.decks = decks;
    player.growth.deckIndex = deckIndex;
    return Reply::Answer("1");
}

}  // namespace devserver
