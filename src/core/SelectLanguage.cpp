#include "core/SelectLanguage.h"

#include "core/Main.h"
#include "ui/MessageBoxManager.h"

namespace game {

std::string SelectLanguage::RES_ChangeLanguage(const std::string& _Result, const std::string&) {
    if (_Result == "0" && Main::m_MessageBoxManager)
        Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage, "fail");
    return _Result;
}

}  // namespace game
