#pragma once
// The numbered messages ("GameTable/ErrorList"): every message box and notice
// text of a server result is looked up here by number, in the language chosen
// when the messages were loaded.

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Log;
}

namespace game {

struct ErrorListStruct {
    int m_Index = 0;
    std::string m_Text;  // may hold placeholders such as {0}, filled by the caller
};

class ErrorList {
public:
    // Replaces the messages with those of the table text, taking the column of the
    // language index (LanguageColumn: 0 Korean, 1 English, 2 Japanese, 3 or -1 the fourth).  A row whose
    // number or Korean column is empty is skipped; a row that does not read is
    // skipped with a log line.  Returns the number of messages.
    std::size_t Load(std::string_view text, int languageIndex, engine::Log* log, std::string_view sourceName);
    void Clear() { m_ErrorList.clear(); }

    // The text of the first message with that number, or the empty text.
    const std::string& GetErrorText(int number) const;

    const std::vector<ErrorListStruct>& entries() const { return m_ErrorList; }

private:
    std::vector<ErrorListStruct> m_ErrorList;
};

}  // namespace game
