#pragma once
// Default handlers of the lists that hold nothing in the default game: the
// farm ("getfarminfo", nothing planted), the mail box ("getmaillist", no
// mail), the chat boards and the live ticker's polls ("getnormalchat",
// "getclanchat", "getunionchat", "getnormalchat2", "getclanchat2", no lines).
// Each answers "1" with no records.

namespace devserver {

class DefaultGame;

class EmptyListCommands {
public:
    static constexpr const char* kCommands[] = {"getfarminfo",  "getmaillist",    "getnormalchat", "getclanchat",
                                                "getunionchat", "getnormalchat2", "getclanchat2"};

    static void Register(DefaultGame& game);
};

}  // namespace devserver
