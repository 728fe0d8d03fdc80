/*
 * Starts a day-of-week run from a difficulty button: without enough raid tickets it posts a
 * message, otherwise it hands itself to the window.
 */
#include "stage/DayDungeonEnterBtn.h"

#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "stage/DayDungeonWindow.h"
#include "ui/MessageBoxManager.h"

namespace game {

void DayDungeonEnterBtn::ClickBtn() {
    const ValueController* tickets = Main::m_UserData ? Main::m_UserData->m_RaidTicketController : nullptr;
    // The tickets are only checked here; the answer to the start request sets the new count.
    if (tickets == nullptr || !tickets->isEnoughValue(kNeedTickets)) {
        if (Main::m_MessageBoxManager != nullptr)
            Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage, NumberedMessage::Text(kNoTicketMessage));
        return;
    }
    if (Main::m_DayDungeonWindow != nullptr) Main::m_DayDungeonWindow->ClickStartDayDungeon(this);
}

}  // namespace game
