#pragma once
// The numbered messages as the game's code reads them: the text of a number
// from the hub's table, in the language the messages were loaded in.  Before
// the table is there, or for a number without an entry, the empty text.

#include <string>

namespace game {

class NumberedMessage {
public:
    static const std::string& Text(int number);
};

}  // namespace game
