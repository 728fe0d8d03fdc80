// The hero inventory's server command "getcharinven".

#include <algorithm>

#include "core/AnswerRecords.h"
#include "core/Main.h"
#include "core/PHPServerLayer.h"
#include "data/CellParsers.h"
#include "data/CharacterManager.h"
#include "ui/MessageBoxManager.h"

namespace game {

namespace {

// Field positions of one "getcharinven" record.
enum CharInvenField : std::size_t {
    kHeroIndex = 1,
    kUniqueIndex = 2,
    kExp = 3,
    kGrade = 4,
    kOptionKinds = 5,
    kOptionValues = 6,
    kLock = 7,
    kRunes = 8,
    kStatPoints = 9,
    kSkillSlot = 10,
    kFieldCount = 11,
};

// A ','-list into a fixed array: a shorter list keeps the array's defaults,
// values past its length are ignored.  False when a piece is not a number.
template <std::size_t N>
bool ReadList(const std::string& field, std::array<int, N>& out) {
    std::vector<int> values;
    if (!CellParsers::DotSplit(values, field)) return false;
    std::copy_n(values.begin(), std::min(values.size(), N), out.begin());
    return true;
}

}  // namespace

engine::Task CharacterManager::REQ_GetCharInven() {
    PHPServerLayer* server = Main::m_PHPServerLayer;
    if (!server) co_return;
    PHPServerLayer::Request request;
    request.command = "getcharinven";
    co_await server->SendRequest(std::move(request));
}

std::string CharacterManager::RES_GetCharInven(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") {
        MessageBoxManager::QueuePlain("");
        return _Result;
    }
    if (_Result != "1") return _Result;

    std::vector<Record> fresh;
    if (!ReadCharInvenAnswer(_text, fresh)) {
        // A damaged answer changes nothing and fails like a refused one.
        MessageBoxManager::QueuePlain("");
        return "0";
    }
    ReplaceInventory(std::move(fresh));
    return _Result;
}

bool CharacterManager::ReadCharInvenAnswer(const std::string& body, std::vector<Record>& out) const {
    AnswerRecords records = AnswerRecords::Parse(body);
    for (AnswerRecord& fields : records) {
        if (!fields.Require(kFieldCount)) return false;
        auto record = std::make_shared<CharInvenData>();
        record->m_CharIndex = fields.Int(kHeroIndex);
        record->m_UniqueIndex = fields.Int(kUniqueIndex);
        record->m_CurExp = fields.Int(kExp);
        record->m_CurGrade = fields.Int(kGrade);
        record->m_isLock = fields.Int(kLock);
        record->m_SkillIndexi = fields.Int(kSkillSlot);
        const bool listsRead = ReadList(fields.Text(kOptionKinds), record->m_BuffIndex) &&
                               ReadList(fields.Text(kOptionValues), record->m_BuffValue) &&
                               ReadList(fields.Text(kRunes), record->m_RuneIndexes) &&
                               ReadList(fields.Text(kStatPoints), record->m_EquipState);
        if (fields.failed() || !listsRead) return false;
        out.push_back(std::move(record));
    }
    return !records.anyFailed();
}

void CharacterManager::ReplaceInventory(std::vector<Record> fresh) {
    // The answer is the whole inventory.  Heroes still owned keep their record
    // objects (refreshed), so whoever holds one sees the new values.
    std::vector<Record> previous = std::move(m_CharInven);
    m_CharInven.clear();
    for (Record& record : fresh) {
        auto kept = std::find_if(previous.begin(), previous.end(), [&](const Record& old) {
            return old && old->m_UniqueIndex == record->m_UniqueIndex;
        });
        if (kept != previous.end() && !FindInvenChar(record->m_UniqueIndex)) {
            **kept = *record;
            record = *kept;
        }
        AddInvenChar(record);
    }
    // Party slots of heroes that are gone are emptied.
    bool partyChanged = false;
    for (Record& member : m_MYChars) {
        if (member && FindInvenChar(member->m_UniqueIndex) != member) {
            member = nullptr;
            partyChanged = true;
        }
    }
    if (partyChanged) RedrawInnSlots();
}

}  // namespace game
