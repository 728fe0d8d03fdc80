/*
 * Turns the message table into a flat list without empty slots and finds a text by scanning it for
 * its number.
 */
#include "data/ErrorList.h"

#include "data/TableReader.h"

namespace game {

namespace {

// One message row: the number, and the text of the chosen language's column.
struct MessageRow {
    void Read(TableCells& c) {
        entry.m_Index = c.Int(0);
        entry.m_Text = std::string(c.SelectedCell(1));
    }
    ErrorListStruct entry;
};

}  // namespace

std::size_t ErrorList::Load(std::string_view text, int languageIndex, engine::Log* log, std::string_view sourceName) {
    TableSlots<MessageRow> rows = TableReader(log, languageIndex).Read<MessageRow>(text, ';', sourceName);
    m_ErrorList.clear();
    for (auto& row : rows)
        if (row) m_ErrorList.push_back(std::move(row->entry));
    return m_ErrorList.size();
}

const std::string& ErrorList::GetErrorText(int number) const {
    // A miss needs a text that outlives the call; a found text can be referred to until the next
    // Load or Clear.
    static const std::string kNone;
    for (const ErrorListStruct& entry : m_ErrorList)
        if (entry.m_Index == number) return entry.m_Text;
    return kNone;
}

}  // namespace game
