// Inventory, party, decks, album and the hero summary string.

#include "data/CharacterManager.h"

#include <algorithm>
#include <optional>

#include "core/Main.h"
#include "data/CellParsers.h"
#include "data/GameTableManager.h"
#include "heroes/INNWindowManager.h"
#include "text/Format.h"
#include "text/Split.h"
#include "ui/RewardTextManager.h"
#include "widgets/Label.h"

namespace game {

// Holds the owned heroes and fills four party slots from them, either directly or from the
// selected deck. Inventory and party share the same record objects, while the deck array stores
// only unique indexes that are looked up on loading. SetCharacter enforces the party rules for
// single edits, for the login text and for deck loading. Party edits are written into the deck
// array by GetCurDeckString, so it has to run before the selected deck index changes. Text input
// is parsed completely before it takes effect, so a malformed piece leaves the state as it was.
void CharacterManager::Start() { m_CurPrincessCostumIndex = kDefaultPrincessCostumIndex; }

// ---- Inventory ----

CharacterManager::Record CharacterManager::FindInvenChar(int uniqueIndex) const {
    // Records are dereferenced without a null check, so the inventory must hold no null entries;
    // AddInvenChar refuses them.
    for (const Record& record : m_CharInven)
        if (record->m_UniqueIndex == uniqueIndex) return record;
    return nullptr;
}

bool CharacterManager::AddInvenChar(Record record) {
    if (!record || FindInvenChar(record->m_UniqueIndex)) return false;
    LinkAndCache(*record);
    m_CharInven.push_back(std::move(record));
    return true;
}

void CharacterManager::LinkAndCache(CharInvenData& record) const {
    // The hero row is linked before the battle point is computed, because a record without a row
    // gives a stat block of zeros.
    record.pCHT = Main::m_GameTableManager ? Main::m_GameTableManager->Find_CHT_Table(record.m_CharIndex) : nullptr;
    record.m_CurBP = GetBattlePoint(record, BattlePointType::Cur);
    record.m_CurBuffGrade = GetBuffGrade(record);
}

// Drops only the inventory's reference. A party slot holding the hero keeps the record alive until
// that slot is written again; an unknown index changes nothing.
void CharacterManager::RemoveChar(int uniqueIndex) {
    auto found = std::find_if(m_CharInven.begin(), m_CharInven.end(),
                              [uniqueIndex](const Record& r) { return r->m_UniqueIndex == uniqueIndex; });
    if (found != m_CharInven.end()) m_CharInven.erase(found);
}

bool CharacterManager::RemoveResourceChar(std::string_view text) {
    // An empty list is a success with nothing to remove, not a malformed text.
    if (text.empty()) return true;
    std::vector<int> uniqueIndexes;
    if (!CellParsers::DotSplit(uniqueIndexes, text)) return false;
    for (int uniqueIndex : uniqueIndexes) RemoveChar(uniqueIndex);
    return true;
}

// Takes the hero's new total experience, not an increment.
void CharacterManager::UpdateExpInvenChar(int uniqueIndex, int exp) {
    const Record record = FindInvenChar(uniqueIndex);
    if (!record) return;
    // The gain is worked out before the old total is overwritten: 500 followed by a new total of
    // 650 reports 150. Subtracting in 64 bits and then clamping keeps extreme values from
    // overflowing int.
    const int gain = CellParsers::ClampToInt(static_cast<std::int64_t>(exp) - record->m_CurExp);
    if (Main::m_RewardTextManager) Main::m_RewardTextManager->AddExp(gain);
    record->m_CurExp = exp;
    record->m_CurBP = GetBattlePoint(*record, BattlePointType::Cur);
}

void CharacterManager::UpdateCharIndexInvenChar(int uniqueIndex, int heroIndex) {
    const Record record = FindInvenChar(uniqueIndex);
    if (!record) return;
    record->m_CharIndex = heroIndex;
    // The row must follow the new hero index before the battle point is recomputed, otherwise the
    // cached value would describe the former hero.
    record->pCHT = Main::m_GameTableManager ? Main::m_GameTableManager->Find_CHT_Table(heroIndex) : nullptr;
    record->m_CurBP = GetBattlePoint(*record, BattlePointType::Cur);
}

void CharacterManager::UpdateGradeInvenChar(int uniqueIndex, int grade) {
    const Record record = FindInvenChar(uniqueIndex);
    if (!record) return;
    record->m_CurGrade = grade;
    record->m_CurBP = GetBattlePoint(*record, BattlePointType::Cur);
}

void CharacterManager::UpdateSkillIndexChar(int uniqueIndex, int slot) {
    if (const Record record = FindInvenChar(uniqueIndex)) record->m_SkillIndexi = slot;
}

// ---- Party ----

CharacterManager::Record CharacterManager::GetCharacter(int slot) const {
    if (slot < 0 || slot >= kPartySlots) return nullptr;
    return m_MYChars[slot];
}

void CharacterManager::SetCharacter(int slot, Record record, bool redraw) {
    if (slot < 0 || slot >= kPartySlots) return;
    // Refreshes the label up front for the paths that return or finish without writing it again: a
    // refused duplicate leaves the party unchanged, and a swap keeps the same heroes.
    WriteDeckCostLabel();
    if (!record) {
        m_MYChars[slot] = nullptr;
        if (redraw) RedrawInnSlots();
        WriteDeckCostLabel();
        return;
    }
    // Two different heroes of the same hero row never share the party.
    for (const Record& member : m_MYChars) {
        // The target slot is checked too, so a hero is also refused when the one it would replace
        // has the same hero row. Comparing unique indexes lets the same hero pass, since that is a
        // move.
        if (member && member->m_CharIndex == record->m_CharIndex && member->m_UniqueIndex != record->m_UniqueIndex) {
            if (Main::m_RewardTextManager) Main::m_RewardTextManager->AddRewardText(kDuplicateHeroText);
            return;
        }
    }
    // The same hero in another slot moves: it swaps with an occupied target, or
    // leaves its old slot for an empty one.
    bool swapped = false;
    // With A in slot 0 and B in slot 1, putting A into slot 1 leaves B in slot 0 and A in slot 1.
    // Putting A into empty slot 2 instead clears slot 0, and the write after the loop places A.
    // The by-value record keeps the hero alive meanwhile.
    for (int i = 0; i < kPartySlots; ++i) {
        if (i == slot || !m_MYChars[i] || m_MYChars[i]->m_UniqueIndex != record->m_UniqueIndex) continue;
        if (m_MYChars[slot]) {
            m_MYChars[i] = m_MYChars[slot];
            m_MYChars[slot] = record;
            swapped = true;
            break;
        }
        m_MYChars[i] = nullptr;
    }
    if (!swapped) {
        m_MYChars[slot] = std::move(record);
        WriteDeckCostLabel();
    }
    if (redraw) RedrawInnSlots();
}

bool CharacterManager::isExistSelectedChar(int uniqueIndex) const {
    return std::any_of(m_MYChars.begin(), m_MYChars.end(),
                       [uniqueIndex](const Record& r) { return r && r->m_UniqueIndex == uniqueIndex; });
}

CharacterManager::Record CharacterManager::GetArmyTypeCharInMyChars(int armyType) const {
    // The lowest slot wins when several members match; members without a linked hero row are
    // passed over.
    for (const Record& member : m_MYChars)
        if (member && member->pCHT && member->pCHT->m_ArmyType == armyType) return member;
    return nullptr;
}

std::string CharacterManager::GetCurSelectedCharString() const {
    std::vector<std::string> pieces;
    // Writing -1 for an empty slot keeps the position of the others, so the text can be loaded
    // back slot by slot.
    for (const Record& member : m_MYChars) pieces.push_back(std::to_string(member ? member->m_UniqueIndex : -1));
    return text::Join(pieces, ",");
}

void CharacterManager::LoadCurSelectedCharStateString(std::string_view text) {
    std::vector<int> party;
    if (CellParsers::DotSplit(party, text, kPartySlots)) {
        // An entry of -1 leaves its slot untouched, whereas an index that is not in the inventory
        // looks up as null and empties the slot.
        for (int slot = 0; slot < static_cast<int>(party.size()); ++slot)
            if (party[slot] != -1) SetCharacter(slot, FindInvenChar(party[slot]), true);
    }
    // Set even when the text could not be parsed, so the notices do not depend on a valid party
    // text.
    m_ShowBRText = true;
}

void CharacterManager::WriteDeckCostLabel() const {
    INNWindowManager* inn = Main::m_INNWindowManager;
    if (!inn || !inn->m_DeckCostLabel) return;
    inn->m_DeckCostLabel->SetText(text::Format("{0} / {1}", GetCurDeckCost(), GetMaxDeckCost()));
}

void CharacterManager::RedrawInnSlots() const {
    if (Main::m_INNWindowManager) Main::m_INNWindowManager->UpdateCharSlot();
}

// ---- Decks ----

int CharacterManager::DeckEntry(int index) const {
    // A deck array that is missing or too short reads as empty slots, so loading a deck does not
    // need EnsureDeckArray first.
    if (index < 0 || index >= static_cast<int>(m_CurDeckCharUniqueIndex12.size())) return -1;
    return m_CurDeckCharUniqueIndex12[index];
}

// Only grows the array: existing entries stay and the added ones are -1. GetCurDeckString relies
// on this before it indexes all twelve entries.
void CharacterManager::EnsureDeckArray() {
    if (m_CurDeckCharUniqueIndex12.size() < kDeckEntries) m_CurDeckCharUniqueIndex12.resize(kDeckEntries, -1);
}

void CharacterManager::LoadDeckSetting(int /*ignored*/) {
    // The party empties first: a hero of the previous deck must not hold a row
    // that a hero of this deck needs, nor stay behind in a slot this deck leaves empty.
    for (Record& member : m_MYChars) member = nullptr;
    const int first = m_CurSelectedDeckIndex * kPartySlots;
    for (int slot = 0; slot < kPartySlots; ++slot) {
        const int entry = DeckEntry(first + slot);
        // Redraw is off here so that the inn is redrawn once, after all four slots are set. A hero
        // no longer owned leaves its slot empty, and a unique index listed twice ends up in the
        // later slot, because SetCharacter treats it as a move.
        SetCharacter(slot, entry == -1 ? nullptr : FindInvenChar(entry), false);
    }
    RedrawInnSlots();
}

std::string CharacterManager::GetCurDeckString() {
    EnsureDeckArray();
    const int first = m_CurSelectedDeckIndex * kPartySlots;
    std::vector<std::string> pieces;
    for (int j = 0; j < kDeckEntries; ++j) {
        // With deck 1 selected, first is 4, so entries 4 to 7 are overwritten from party slots 0
        // to 3 and the other eight are copied out unchanged.
        if (j >= first && j < first + kPartySlots) {
            const Record& member = m_MYChars[j - first];
            m_CurDeckCharUniqueIndex12[j] = member ? member->m_UniqueIndex : -1;
        }
        pieces.push_back(std::to_string(m_CurDeckCharUniqueIndex12[j]));
    }
    return text::Join(pieces, ",");
}

CharacterManager::PartyChangeSnapshot CharacterManager::TakePartyChangeSnapshot() {
    PartyChangeSnapshot snapshot;
    snapshot.ChangeSelectedCharString = GetCurSelectedCharString();
    // This call also stores the party in the selected deck, so taking a snapshot changes the deck
    // array.
    snapshot.Deck = GetCurDeckString();
    snapshot.CurSelectedDeckIndex = m_CurSelectedDeckIndex;
    return snapshot;
}

CharacterManager::PartyChangeSnapshot CharacterManager::SwitchDeck(int deckIndex) {
    // Must come before the index changes. Going from deck 0 to deck 2 the other way round would
    // write the old party over entries 8 to 11. The snapshot therefore carries the index of the
    // deck being left.
    PartyChangeSnapshot snapshot = TakePartyChangeSnapshot();
    m_CurSelectedDeckIndex = deckIndex;
    LoadDeckSetting();
    return snapshot;
}

// ---- Album ----

void CharacterManager::LoadCharAlbumString(std::string_view text) {
    if (!Main::m_GameTableManager) return;
    const std::vector<std::string> pieces = text::Split(text, ',');
    // Values are collected first and applied in a second pass, so a bad piece late in the text
    // changes no row. An empty piece stays unset: pieces 1, empty, 0 set row 0 to 1, leave row 1
    // alone and set row 2 to 0.
    std::vector<std::optional<int>> flags(pieces.size());
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        if (pieces[k].empty()) continue;
        int value = 0;
        if (!CellParsers::ParseInt(pieces[k], value)) return;
        flags[k] = value;
    }
    for (std::size_t k = 0; k < flags.size(); ++k) {
        if (!flags[k]) continue;
        if (CharTable* row = Main::m_GameTableManager->Find_CHT_Table(static_cast<int>(k))) row->m_InAlbum = *flags[k];
    }
}

void CharacterManager::UpdateCharAlbum(int heroIndex) {
    if (!Main::m_GameTableManager) return;
    CharTable* row = Main::m_GameTableManager->Find_CHT_Table(heroIndex);
    // Only a flag of 0 is changed, so a hero already in the album is not marked new again.
    if (!row || row->m_InAlbum != 0) return;
    row->m_InAlbum = 1;
    row->m_isNew = true;
}

// ---- Hero summary string ----

std::string CharacterManager::GetChar4Infos() const {
    std::string infos;
    for (const Record& member : m_MYChars) {
        // Empty slots are left out, so the summary does not tell which slot a hero stood in.
        if (!member) continue;
        const CharInvenData& h = *member;
        infos += text::Format("{0},{1},{2},{3},{4},{5},{6},{7},{8},{9},{10},{11}|", h.m_UniqueIndex, h.m_CharIndex,
                              h.m_CurExp, h.m_CurGrade, h.m_BuffIndex[0], h.m_BuffIndex[1], h.m_BuffIndex[2],
                              h.m_BuffIndex[3], h.m_BuffValue[0], h.m_BuffValue[1], h.m_BuffValue[2],
                              h.m_BuffValue[3]);
    }
    return infos;
}

std::optional<std::vector<CharacterManager::Record>> CharacterManager::ReadChar4Infos(std::string_view text) {
    constexpr std::size_t kSummaryFields = 22;
    std::vector<Record> records;
    for (const std::string& entry : text::Split(text, '|')) {
        // Skips the empty piece that follows the closing '|' of the last entry.
        if (entry.size() <= 1) continue;
        std::vector<int> f;
        // One unreadable field discards the whole result, including the records already read.
        if (!CellParsers::DotSplit(f, entry, kSummaryFields)) return std::nullopt;
        auto record = std::make_shared<CharInvenData>();
        // Each field is read when the entry reaches it.
        auto read = [&f](std::size_t position, int& into) {
            // Entries may be shorter than 22 fields: those written by GetChar4Infos have 12, so
            // runes, stat points and skill slot keep their defaults.
            if (position < f.size()) into = f[position];
        };
        read(0, record->m_UniqueIndex);
        read(1, record->m_CharIndex);
        read(2, record->m_CurExp);
        read(3, record->m_CurGrade);
        // Option kinds start at field 4, values at 8 and stat points at 17, so slot 2 reads fields
        // 6, 10 and 19. Fields 12 to 16 between them are the runes.
        for (int i = 0; i < CharInvenData::kOptionSlots; ++i) {
            read(4 + i, record->m_BuffIndex[i]);
            read(8 + i, record->m_BuffValue[i]);
            read(17 + i, record->m_EquipState[i]);
        }
        for (int i = 0; i < CharInvenData::kRuneSlots; ++i) read(12 + i, record->m_RuneIndexes[i]);
        read(21, record->m_SkillIndexi);
        // Needs the hero index read above. Unlike LinkAndCache, this sets only the row and leaves
        // the cached battle point and option grade at their defaults.
        record->pCHT = Main::m_GameTableManager ? Main::m_GameTableManager->Find_CHT_Table(record->m_CharIndex) : nullptr;
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace game
