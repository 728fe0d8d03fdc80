#pragma once
// The nickname window, so far its answer handler: "createnickname" stores the
// accepted nickname, closes the window and marks the creation complete.
// Its widgets, the OK button and the completion task come with the window.

#include <string>

#include "ui/WindowBase.h"

namespace game {

class CreateNickName : public WindowBase {
public:
    static constexpr int kRefusedNumber = 131;  // result "2"
    static constexpr int kTakenNumber = 132;    // result "6"

    bool m_CreateNameComplete = false;  // a nickname was accepted; never reset
    bool m_isSendMessage = false;       // a creation request is on its way

    std::string RES_CreateName(const std::string& _Result, const std::string& _text);
};

}  // namespace game
