// The lobby's menu buttons.  Each opens one feature window over the lobby (the
// lobby stays open and checks nothing itself: every refusal comes from the
// window or message box opened); most first play the menu sound.

#include <climits>

#include "core/LobbyFeatureWindows.h"
#include "core/LobbyWindowManager.h"
#include "core/Main.h"
#include "data/GameTableManager.h"
#include "data/UserData.h"
#include "text/Format.h"
#include "ui/MessageBoxManager.h"
#include "ui/SFXManager.h"

namespace game {

// BuildWidgets walks this table to create the menu buttons, with the handler text as the object's
// name, so a row added here also adds a button. 6105 and 6187 both name ClickOption, and the id is
// what tells those two buttons apart. The array size must match the rows: one too many fails to
// compile, while one too few leaves a value-initialised entry that the loop would still process.
const std::array<LobbyWindowManager::ButtonBinding, 34> LobbyWindowManager::kButtonBindings{{
    {6101, "ClickPortal"},
    {6102, "ClickLibrary"},
    {6103, "ClickINN"},
    {6104, "ClickMakingRoom"},
    {6105, "ClickOption"},
    {6106, "ClickFriend"},
    {6107, "ClickQuest"},
    {6108, "ClickShop"},
    {6109, "ClickDungeon"},
    {6110, "ClickRanking"},
    {6111, "ClickArrive"},
    {6112, "ClickEqip"},
    {6113, "ClickDefenseTown"},
    {6114, "ClickMail"},
    {6115, "ClickMaterialInven"},
    {6116, "ClickPvP"},
    {6117, "ClickLogbridge"},
    {6118, "ClickPasswordChest"},
    {6119, "ClickClan"},
    {6157, "ClickBoxBtn"},
    {6159, "ClickEventBtn"},
    {6181, "ClickLobbyChatBtn"},
    {6182, "ClickFarmBtn"},
    {6183, "ClickDungeonShortcut"},
    {6184, "ClickGooglePlayBtn"},
    {6185, "ClickGooglePlayAchievementBtn"},
    {6186, "ClickGooglePlayRankingBtn"},
    {6187, "ClickOption"},
    {6188, "ClickSpecialSummon"},
    {6189, "ClickInfinityDungeonBtn"},
    {6190, "ClickDayDungeonBtn"},
    {6191, "ClickMakeRuneBtn"},
    {6192, "ClickUnion"},
    {6195, "ClickRandomRaid"},
}};

// The null check lets a handler go on to its window when there is no sound manager, so a missing
// sound does not block a button.
void LobbyWindowManager::PlayMenuSound() {
    if (Main::m_SFXManager != nullptr) Main::m_SFXManager->PlaySound(kMenuSound, false, 1);
}

// Many handlers below follow this pattern: the sound comes first and does not depend on the
// window, so the click is still heard when the window pointer is null and nothing opens.
void LobbyWindowManager::ClickPortal() {
    PlayMenuSound();
    if (Main::m_SummonManager != nullptr) Main::m_SummonManager->OpenWindow();
}

void LobbyWindowManager::ClickLibrary() {
    PlayMenuSound();
    if (Main::m_CharListWindow != nullptr) Main::m_CharListWindow->OpenWindow();
}

void LobbyWindowManager::ClickINN() {
    PlayMenuSound();
    if (Main::m_INNWindowManager != nullptr) Main::m_INNWindowManager->OpenWindow();
}

void LobbyWindowManager::ClickMakingRoom() {
    PlayMenuSound();
    if (Main::m_MakingWindow) Main::m_MakingWindow->OpenWindow();
}

void LobbyWindowManager::ClickOption() {
    PlayMenuSound();
    if (Main::m_OptionWindow != nullptr) Main::m_OptionWindow->OpenWindow();
}

void LobbyWindowManager::ClickFriend() {
    PlayMenuSound();
    if (Main::m_FriendListWindow != nullptr) Main::m_FriendListWindow->OpenWindow();
}

void LobbyWindowManager::ClickQuest() { if (Main::m_QuestWindow != nullptr) Main::m_QuestWindow->OpenWindow(); }

void LobbyWindowManager::ClickShop() {
    PlayMenuSound();
    if (Main::m_ShopWindow) Main::m_ShopWindow->OpenWindow();
}

void LobbyWindowManager::ClickDungeon() {
    PlayMenuSound();
    if (Main::m_WorldMapWindow != nullptr) Main::m_WorldMapWindow->OpenWindow();
}

void LobbyWindowManager::ClickRanking() {
    PlayMenuSound();
    if (Main::m_ScoreWindow != nullptr) Main::m_ScoreWindow->OpenWindow();
}

// Shares the summon manager with ClickPortal but calls its arrive handler instead of opening its
// window, so any decision about the summon is made there.
void LobbyWindowManager::ClickArrive() {
    PlayMenuSound();
    if (Main::m_SummonManager != nullptr) Main::m_SummonManager->ClickArriveBtn();
}

void LobbyWindowManager::ClickEqip() {
    PlayMenuSound();
    if (Main::m_EquipWindow) Main::m_EquipWindow->OpenWindow();
}

void LobbyWindowManager::ClickMail() {
    PlayMenuSound();
    if (Main::m_MailBoxWindow != nullptr) Main::m_MailBoxWindow->OpenWindow();
}

void LobbyWindowManager::ClickMaterialInven() {
    PlayMenuSound();
    if (Main::m_MaterialInvenWindow) Main::m_MaterialInvenWindow->OpenWindow();
}

void LobbyWindowManager::ClickLogbridge() {
    PlayMenuSound();
    if (Main::m_LogbridgeWindow != nullptr) Main::m_LogbridgeWindow->OpenWindow();
}

void LobbyWindowManager::ClickPasswordChest() {
    PlayMenuSound();
    if (Main::m_PasswordChestWindowManager != nullptr) Main::m_PasswordChestWindowManager->OpenWindow();
}

void LobbyWindowManager::ClickClan() {
    PlayMenuSound();
    if (Main::m_ClanWindow != nullptr) Main::m_ClanWindow->OpenWindow();
}

// Opens no feature window: it adds a plain notice whose text is looked up by number in the error
// list. One manager supplies the text and the other shows it, so if either is null the click does
// nothing.
void LobbyWindowManager::ClickBoxBtn() {
    MessageBoxManager* box = Main::m_MessageBoxManager;
    if (box == nullptr || Main::m_GameTableManager == nullptr) return;
    box->Add_Message(GameMessageType::NorMessage, Main::m_GameTableManager->m_ErrorList.GetErrorText(kBoxMessageNumber));
}

void LobbyWindowManager::ClickEventBtn() { if (Main::m_EventCodeWindow != nullptr) Main::m_EventCodeWindow->OpenWindow(); }

void LobbyWindowManager::ClickLobbyChatBtn() { if (Main::m_ChatWindow != nullptr) Main::m_ChatWindow->OpenWindow(); }

void LobbyWindowManager::ClickFarmBtn() { if (Main::m_FarmWindow != nullptr) Main::m_FarmWindow->OpenWindow(); }

// Offers the stage one above the highest cleared: with m_iMaxClearStageIndex at 41 it looks up 42.
// It does not enter the stage itself but puts up an EnterStage message and leaves the stage row
// with the message box. The sound plays before the checks, so an early return is still heard.
void LobbyWindowManager::ClickDungeonShortcut() {
    PlayMenuSound();
    GameTableManager* tables = Main::m_GameTableManager;
    MessageBoxManager* box = Main::m_MessageBoxManager;
    if (tables == nullptr || box == nullptr || Main::m_UserData == nullptr) return;
    const int maxCleared = Main::m_UserData->m_UserInfo.m_iMaxClearStageIndex;
    // Adding 1 to INT_MAX would overflow a signed int, which is undefined behaviour, so this test
    // must stay ahead of the lookup.
    if (maxCleared == INT_MAX) return;  // a server value with no floor above it
    StageStateTable* next = tables->Find_SST_Table(maxCleared + 1);
    if (next == nullptr) return;
    box->Add_Message(GameMessageType::EnterStage, text::Format(kEnterStageText, next->m_NeedTicketCnt, next->m_StageName));
    // The message text is for display and the row is handed over separately; both must come from
    // the same lookup, or the text would describe a different stage from the one stored.
    box->m_EnterSST = next;
    if (Main::m_Stage != nullptr) Main::m_Stage->m_isMineUpdateStageIndex = -1;
}

void LobbyWindowManager::ClickSpecialSummon() { if (Main::m_SpecialSummonWindow != nullptr) Main::m_SpecialSummonWindow->OpenWindow(); }

void LobbyWindowManager::ClickInfinityDungeonBtn() {
    if (Main::m_InfinityDungeonWindow != nullptr) Main::m_InfinityDungeonWindow->OpenWindow();
}

void LobbyWindowManager::ClickDayDungeonBtn() {
    if (Main::m_DayDungeonWindow != nullptr) Main::m_DayDungeonWindow->OpenWindow();
}

void LobbyWindowManager::ClickMakeRuneBtn() {
    if (Main::m_RuneMakeWindow) Main::m_RuneMakeWindow->OpenWindow();
}

void LobbyWindowManager::ClickUnion() {
    PlayMenuSound();
    if (Main::m_UnionWindow != nullptr) Main::m_UnionWindow->OpenWindow();
}

void LobbyWindowManager::ClickRandomRaid() {
    if (Main::m_RandomRaidMapWindow) Main::m_RandomRaidMapWindow->OpenWindow();
}

// AddRubyBtn and AddGoldBtn do the same thing: they open the shop with no hint of which currency
// was wanted, and without the menu sound that ClickShop plays. Neither is named in
// kButtonBindings, so BuildWidgets makes no button from the table for them.
void LobbyWindowManager::AddRubyBtn() { if (Main::m_ShopWindow) Main::m_ShopWindow->OpenWindow(); }

void LobbyWindowManager::AddGoldBtn() { if (Main::m_ShopWindow) Main::m_ShopWindow->OpenWindow(); }

}  // namespace game
