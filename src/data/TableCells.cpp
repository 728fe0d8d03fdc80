/*
 * Gives row readers typed access to the cells of one line. The typed readers fetch through Cell,
 * hand the text to a CellParsers function and report trouble through Fail. The error text is the
 * shared state: once it is set, numbers, lists and colours come back as defaults without being
 * parsed, while Cell and Text still return what the line holds. A reader can therefore run to its
 * end and have failed() checked once.
 */
#include "data/TableCells.h"

#include "data/CellParsers.h"
#include "data/HeroRows.h"
#include "data/ItemRows.h"

namespace game {

namespace {

// "\"<cell>\" is not <what>", built by appending (GCC 12 misreads long chains of operator+).
std::string NotA(std::string_view cell, std::string_view what) {
    std::string text;
    text += '"';
    text.append(cell);
    text += "\" is not ";
    text.append(what);
    return text;
}

}  // namespace

// Keeps a reference to the caller's vector, whose views in turn point at the line's text; both
// must outlive this object.
TableCells::TableCells(const std::vector<std::string_view>& cells, int languageIndex)
    : m_cells(cells), m_languageIndex(languageIndex) {}

void TableCells::Fail(int column, std::string_view what) {
    if (failed()) return;  // the first reason is the one worth reading
    // A non-empty m_error is what makes failed() true. A bad cell reads like: column 5: "x" is not
    // an integer.
    m_error = "column ";
    m_error += std::to_string(column);
    m_error += ": ";
    m_error.append(what);
}

std::string_view TableCells::Missing(int column) {
    std::string what = "missing (the line has ";
    what += std::to_string(m_cells.size());
    what += " cells)";
    Fail(column, what);
    return {};
}

template <class T>
T TableCells::Number(int column, bool (*parse)(std::string_view, T&), const char* what) {
    const std::string_view cell = Cell(column);
    T value{};
    // The failed() test covers a column that Cell has just found missing, so an empty text is not
    // parsed as a number.
    if (!failed() && !parse(cell, value)) {
        Fail(column, NotA(cell, what));
        // Drops anything the parser may have written before it gave up.
        value = T{};
    }
    return value;
}

int TableCells::Int(int column) { return Number<int>(column, &CellParsers::ParseInt, "an integer"); }

std::int64_t TableCells::Int64(int column) {
    return Number<std::int64_t>(column, &CellParsers::ParseInt64, "an integer");
}

float TableCells::Real(int column) { return Number<float>(column, &CellParsers::ParseReal, "a number"); }

LangTexts TableCells::Texts(int column) {
    // Each text is built where the returned group keeps it.
    return {Text(column), Text(column + 1), Text(column + 2), Text(column + 3)};
}

int TableCells::SelectedColumn(int column, int groupSize) const {
    // For a group of three from column 20, language 1 reads column 21; for a group of four, -1
    // reads the last.
    return column + static_cast<int>(LanguageColumn(m_languageIndex, static_cast<std::size_t>(groupSize)));
}

std::string_view TableCells::SelectedCell(int column, int groupSize) {
    return Cell(SelectedColumn(column, groupSize));
}

std::vector<int> TableCells::IntList(int column) {
    const std::string_view cell = Cell(column);
    std::vector<int> values;
    if (!failed() && !CellParsers::DotSplit(values, cell)) Fail(column, NotA(cell, "a ','-list of integers"));
    return values;
}

Color32 TableCells::Colour(int column) {
    const std::string_view cell = Cell(column);
    Color32 colour;
    if (!failed() && !CellParsers::DotSplitColor(colour, cell)) Fail(column, NotA(cell, "a colour"));
    return colour;
}

std::vector<CharTalk> TableCells::SelectedCharTalks(int column) {
    // Resolved first so that an error names the column really read, not the start of the group.
    const int selected = SelectedColumn(column, 4);
    const std::string_view cell = Cell(selected);
    std::vector<CharTalk> talks;
    if (!failed() && !CellParsers::StringParser_ForCTT(talks, cell))
        Fail(selected, "a talk line is not \"type^message\"");
    return talks;
}

std::vector<MaterialMixTable_BuffInfo> TableCells::BuffEffects(int column) {
    const std::string_view cell = Cell(column);
    std::vector<MaterialMixTable_BuffInfo> buffs;
    if (!failed() && !CellParsers::LoadBuffEffect(buffs, cell))
        Fail(column, NotA(cell, "a list of \"index,value\" pairs"));
    return buffs;
}

}  // namespace game
