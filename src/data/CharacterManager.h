#pragma once
// The player's heroes: every owned hero record, the party of four that goes
// into battle, the three saved decks, the princess costume in use and the album
// flags of the hero table.  It also answers every question about a hero's
// growth: level from experience, grade caps, option grade, deck cost and the
// battle point, and keeps the party's battle rating.
//
// Records are shared: the party slots hold the same record objects as the
// inventory, and a record handed out stays valid for whoever keeps it, also
// after the inventory drops it.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/BattlePointType.h"
#include "data/CharInvenData.h"
#include "engine/Component.h"
#include "engine/Task.h"

namespace game {

struct CharLevelTable;
class EquipBonusValues;

class CharacterManager : public engine::Component {
public:
    using Record = std::shared_ptr<CharInvenData>;

    static constexpr int kPartySlots = 4;
    static constexpr int kDeckCount = 3;
    static constexpr int kDeckEntries = kDeckCount * kPartySlots;
    static constexpr int kDefaultPrincessCostumIndex = 80;
    // The experience cap of a grade whose maximum level has no level row.
    static constexpr int kNoLevelRowMaxExp = 99999999;
    static constexpr int kDeckCostLimitOffset = 4;
    static constexpr char kDuplicateHeroText[] = "중복되는 케릭터는 셋팅 불가능 합니다.";

    // What the inn's party change request sends, taken at one moment.
    struct PartyChangeSnapshot {
        std::string ChangeSelectedCharString;
        std::string Deck;
        int CurSelectedDeckIndex = 0;
    };

    std::vector<Record> m_CharInven;                 // every owned hero, in arrival order
    std::array<Record, kPartySlots> m_MYChars;       // the party; null = empty slot
    std::vector<int> m_CurDeckCharUniqueIndex12;     // deck d: entries 4d..4d+3; -1 empty (login answer)
    int m_CurSelectedDeckIndex = 0;                  // 0..2
    int m_CurPrincessCostumIndex = kDefaultPrincessCostumIndex;
    int m_nOldMyBattleRating = 0;                    // the rating of the last refresh
    bool m_ShowBRText = false;                       // rating notices on (after the party has loaded)

    void Start() override;

    // ---- Inventory (lookups by unique index; the first match) ----
    Record FindInvenChar(int uniqueIndex) const;
    // Adds a new hero: links its hero row, caches its battle point and option
    // grade and appends it.  A unique index already owned is refused (false).
    bool AddInvenChar(Record record);
    void RemoveChar(int uniqueIndex);
    // The ','-list of unique indexes of consumed heroes.  A piece that is not a
    // number removes nothing at all (false).
    bool RemoveResourceChar(std::string_view text);
    void UpdateExpInvenChar(int uniqueIndex, int exp);
    void UpdateCharIndexInvenChar(int uniqueIndex, int heroIndex);
    void UpdateGradeInvenChar(int uniqueIndex, int grade);
    void UpdateSkillIndexChar(int uniqueIndex, int slot);

    // ---- Party ----
    Record GetCharacter(int slot) const;
    // Puts a hero into a party slot (0..3) under the party rules; null empties it.
    void SetCharacter(int slot, Record record, bool redraw);
    bool isExistSelectedChar(int uniqueIndex) const;
    Record GetArmyTypeCharInMyChars(int armyType) const;
    // The unique indexes of slots 0..3 joined with ',', -1 for an empty slot.
    std::string GetCurSelectedCharString() const;
    // The party from the login text (four unique indexes).  A piece that is not a
    // number applies nothing; pieces past the fourth are ignored.
    void LoadCurSelectedCharStateString(std::string_view text);

    // ---- Decks ----
    // Fills the party from deck m_CurSelectedDeckIndex (the argument is not used).
    void LoadDeckSetting(int ignored = 0);
    // The twelve deck entries joined with ','; the selected deck's four entries
    // are taken from the party and written back into the deck first.
    std::string GetCurDeckString();
    // The party and deck strings and the deck index of this moment.
    PartyChangeSnapshot TakePartyChangeSnapshot();
    // A deck button: the party change request's values are taken first, so the
    // old deck keeps its edits whenever the request is sent; then the party is
    // filled from the chosen deck.
    PartyChangeSnapshot SwitchDeck(int deckIndex);

    // ---- Album ----
    // Album flags from the login text, entry k to the hero row of index k.  A
    // piece that is not a number applies nothing.
    void LoadCharAlbumString(std::string_view text);
    void UpdateCharAlbum(int heroIndex);

    // ---- Server ----
    engine::Task REQ_GetCharInven();
    std::string RES_GetCharInven(const std::string& _Result, const std::string& _text);
    // The party's hero summary string: "u,h,exp,grade,k0..k3,v0..v3|" per occupied slot.
    std::string GetChar4Infos() const;
    // Reads a hero summary string of another player: '|'-separated entries of
    // up to 22 ','-separated numbers (unique index, hero index, experience,
    // grade, option kinds 0-3, option values 0-3, runes 0-4, stat points 0-3,
    // skill slot); pieces of at most one character are skipped, fields an entry
    // lacks keep the record's defaults and fields past 22 are ignored; each
    // record is linked to its hero row.  Nothing when a field is not a number.
    static std::optional<std::vector<Record>> ReadChar4Infos(std::string_view text);

    // ---- Levels and experience ----
    static int GetLevel(int exp);
    static CharLevelTable* GetLVT(int exp);
    static float GetLevelAttackStr(const CharInvenData& record);
    static float GetLevelHP(const CharInvenData& record);
    // The same from a level row already found (null: the fallbacks 20 and 110).
    static float LevelAttackStr(const CharLevelTable* row);
    static float LevelHP(const CharLevelTable* row, bool isMonster);
    static int GetMaxLevel(int grade);
    static int GetThisGardeMaxExp(int grade);
    static bool isMaxLevel(const CharInvenData& record);
    static float GetExpGauge(int exp);
    // What GetLevel and GetExpGauge read for an experience, with the span of
    // experience [from, to) over which they read the same: a view following a
    // moving experience looks the table up again only when it leaves the span.
    struct LevelSpan {
        int level = 1;
        bool hasGaugeRow = false;  // the first row of that level
        int gaugeMinExp = 0;
        int gaugeNeedExp = 0;
        std::int64_t from = 0;
        std::int64_t to = 0;  // empty: holds no experience
        bool Holds(int exp) const { return exp >= from && exp < to; }
        float Gauge(int exp) const;
    };
    static LevelSpan GetLevelSpan(int exp);
    static int GetCurLevelMaxExpValue(int exp);
    static int GetCurLevelExpValue(int exp);
    // The highest level among the party heroes; 0 for an empty party.
    int GetCharAverageLevel() const;
    void AddExpCurSelectedChars(int exp);

    // ---- Option grade ----
    static int GetBuffGrade_One(int value);
    static int GetBuffGrade(const CharInvenData& record);
    // The same with the slot bonus values of the player's group already at hand.
    static int GetBuffGrade(const CharInvenData& record, EquipBonusValues& playerGroupBonuses);
    static const char* GetBuffGradeFileName(int grade);

    // ---- Deck cost ----
    int GetCurDeckCost() const;
    static int GetMaxDeckCost();

    // ---- Attack and battle point ----
    static int GetAttackPoint(CharInvenData& record, bool isDefault);
    static int GetBattlePoint(CharInvenData& record, BattlePointType type);

    // ---- Battle rating ----
    void UpdateMyBattleRating();
    void UpdateMyBattleRating(int rating);

private:
    bool ReadCharInvenAnswer(const std::string& body, std::vector<Record>& out) const;
    void ReplaceInventory(std::vector<Record> fresh);
    void LinkAndCache(CharInvenData& record) const;
    void WriteDeckCostLabel() const;
    void RedrawInnSlots() const;
    int DeckEntry(int index) const;
    void EnsureDeckArray();
};

}  // namespace game
