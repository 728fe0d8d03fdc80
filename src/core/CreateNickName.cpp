#include "core/CreateNickName.h"

#include <vector>

#include "core/AnswerRecords.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "data/UserData.h"
#include "engine/Runtime.h"
#include "ui/MessageBoxManager.h"

namespace game {

namespace {

void QueuePlain(std::string text) {
    if (Main::m_MessageBoxManager) Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage, std::move(text));
}

}  // namespace

std::string CreateNickName::RES_CreateName(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") {
        QueuePlain("fail");
        return _Result;
    }
    if (_Result == "2") {
        QueuePlain(NumberedMessage::Text(kRefusedNumber));
        return _Result;
    }
    if (_Result == "6") {
        QueuePlain(NumberedMessage::Text(kTakenNumber));
        return _Result;
    }
    if (_Result != "1") return _Result;

    // Field 1 of each record is the accepted nickname; a record without it
    // fails the answer as a refusal does, and nothing is applied.
    AnswerRecords records = AnswerRecords::Parse(_text);
    if (!records.RequireAll(2)) {
        runtime().log().Warning("answer createnickname refused: " + records.firstError());
        QueuePlain("fail");
        return "0";
    }
    for (AnswerRecord& record : records) UserData::SetUserNickName(record.Text(1));
    CloseWindow();
    m_CreateNameComplete = true;
    return _Result;
}

}  // namespace game
