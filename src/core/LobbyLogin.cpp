// The sign-in part of the game flow: the login request after the sign-in
// window's click, and the login sequence after a successful answer.

#include <utility>

#include "battle/BattleManager.h"
#include "core/Lobby.h"
#include "core/LobbyBGWindow.h"
#include "core/LoginWindow.h"
#include "core/Main.h"
#include "core/PHPServerLayer.h"
#include "data/CharacterManager.h"
#include "data/GameTableManager.h"
#include "data/LangTexts.h"
#include "data/UserData.h"
#include "engine/Runtime.h"
#include "activities/FarmWindow.h"
#include "social/Clan_MyClanInfo_Window.h"
#include "social/MailBoxWindow.h"
#include "ui/MessageBoxManager.h"
#include "union/Union_MyUnionInfo_Window.h"

namespace game {

// The server's answer is compared as text: "1" goes on to LoginSequence, while anything else
// reopens the sign-in window for another try. On success this task ends only when the whole
// sequence has ended.
engine::Task Lobby::LoginOnClick() {
    if (Main::m_LoginWindow != nullptr) Main::m_LoginWindow->CloseWindow();
    if (Main::m_LobbyBGWindow != nullptr) Main::m_LobbyBGWindow->SetLoadingText(kLoginText);

    // The start value counts as a refusal, so a missing server layer leads back to the sign-in
    // window just as a failed login does.
    std::string result = "0";
    if (PHPServerLayer* layer = Main::m_PHPServerLayer) {
        // A login that could not be sent must not read an earlier answer.
        layer->www = nullptr;
        engine::Task login = layer->REQ_Login();
        co_await std::move(login);
        result = layer->ParseDownloadData();
    }
    if (result != "1") {
        // This exit and the maintenance exit clear the click flag; a login that goes through
        // leaves it set.
        m_EventState.m_ClickLoginBtn = false;
        if (Main::m_LoginWindow != nullptr) Main::m_LoginWindow->OpenWindow(false);
        co_return;
    }
    engine::Task sequence = LoginSequence();
    co_await std::move(sequence);
}

engine::Task Lobby::LoginSequence() {
    UserData* user = Main::m_UserData;
    const int language = user != nullptr ? user->m_SelectedLanguageIndex : 0;
    // The tables load ahead of the maintenance check, in language 0 when there is no user data.
    if (Main::m_GameTableManager != nullptr) Main::m_GameTableManager->LoadGameTable(language);

    if (user != nullptr && user->m_MaintenanceStruct.isUnderMaintenance()) {
        // The box quits the game; nothing more is asked of a server that is
        // being maintained, and the sign-in window stays closed.
        const std::string message = InLanguage(user->m_MaintenanceStruct.MaintenanceMessage, language);
        if (Main::m_MessageBoxManager != nullptr)
            Main::m_MessageBoxManager->Add_Message(GameMessageType::ExitApp, message);
        m_EventState.m_ClickLoginBtn = false;
        co_return;
    }

    // Decided before the requests below, so a nickname that arrives during them does not change
    // which screen opens at the end. Missing user data counts as a new player.
    const bool newPlayer = user == nullptr || user->m_UserInfo.m_NickName.empty();

    // An index of -1 means no clan, and the request is skipped; the union test below works the
    // same way.
    if (user != nullptr && user->m_MyClanData.m_ClanIndex != -1) {
        if (Clan_MyClanInfo_Window* myClan = Main::m_Clan_MyClanInfo_Window) {
            engine::Task clan = myClan->REQ_myclaninfo();
            co_await std::move(clan);
        }
    }
    // Read again because the coroutine may have been suspended above, and the pointer in Main can
    // have changed by the time it resumes.
    user = Main::m_UserData;
    if (user != nullptr && user->m_MyClanData.m_UnionIndex != -1) {
        if (Union_MyUnionInfo_Window* myUnion = Main::m_Union_MyUnionInfo_Window) {
            engine::Task alliance = myUnion->REQ_myunioninfo();
            co_await std::move(alliance);
        }
    }

    user = Main::m_UserData;
    if (Main::m_BattleManager != nullptr && user != nullptr)
        Main::m_BattleManager->SetArtifactState(true, 0, user->m_EquipHaveStateServerData);

    if (CharacterManager* heroes = Main::m_CharacterManager) {
        engine::Task inventory = heroes->REQ_GetCharInven();
        co_await std::move(inventory);
    }
    // Comes after the wait for the hero inventory, and runs even when there was no character
    // manager to ask.
    if (Main::m_UserData != nullptr) Main::m_UserData->InitServerData();

    if (MailBoxWindow* mailBox = Main::m_MailBoxWindow) {
        engine::Task mail = mailBox->REQ_GetMailList();
        co_await std::move(mail);
    }
    if (FarmWindow* farmWindow = Main::m_FarmWindow) {
        engine::Task farm = farmWindow->REQ_getfarminfo();
        co_await std::move(farm);
    }

    SetState(newPlayer ? LOBBYSTATE::INTRO : LOBBYSTATE::LOBBY);
}

}  // namespace game
