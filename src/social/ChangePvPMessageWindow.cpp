/*
 * Sends a new greeting for one PvP seat and handles the answer. The seat chosen in OpenWindow
 * travels with the request, and success reopens the PvP window.
 */
#include "social/ChangePvPMessageWindow.h"

#include "core/AnswerRecords.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "social/SocialRequest.h"
#include "raids/PvPWindow.h"

namespace game {

void ChangePvPMessageWindow::OpenWindow(int _LevelSlotIndex) {
    // Stored before the popup opens, because the intent and the request both read it at the click.
    m_LevelSlotIndex = _LevelSlotIndex;
    TextEditPopup::OpenWindow();
}

engine::Task ChangePvPMessageWindow::REQ_changepvpmessage(int _LevelSlotIndex, std::string _Message) {
    return SocialRequest::Send("changepvpmessage", [this, _LevelSlotIndex, typed = std::move(_Message)](RequestDictionary& dictionary) {
        // Uses the seat passed in, since m_LevelSlotIndex may by now belong to a popup opened for
        // another seat.
        NoteSent(SeatIntent(_LevelSlotIndex));
        dictionary.Add("LevelSlotIndex", _LevelSlotIndex);
        dictionary.Add("Message", typed);
    });
}

std::string ChangePvPMessageWindow::RES_changepvpmessage(const std::string& _Result, const std::string& _text) {
    if (_Result == "4") {
        if (!isOvertaken()) SocialRequest::PlainBox(NumberedMessage::Text(kRefusedNumber));
        return _Result;
    }
    // The seat list is fetched again, which brings the new greeting.
    return HandleAnswer(
        _Result, _text, 0, [this](AnswerRecord&) { if (Main::m_PvPWindow != nullptr) Main::m_PvPWindow->OpenWindow(); },
        kSuccessNumber, "changepvpmessage");
}

}  // namespace game
