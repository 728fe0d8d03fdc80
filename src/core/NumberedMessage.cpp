/*
 * Fetches a message text by number and hands it out by reference; the empty fallback is static, so
 * that reference outlives the call.
 */
#include "core/NumberedMessage.h"

#include "core/Main.h"
#include "data/GameTableManager.h"

namespace game {

const std::string& NumberedMessage::Text(int number) {
    static const std::string kNone;
    if (Main::m_GameTableManager == nullptr) return kNone;
    return Main::m_GameTableManager->m_ErrorList.GetErrorText(number);
}

}  // namespace game
