// The hub's back key: one action per press, on the first open window of a
// fixed order.  Each row reads a window's m_isVisible and calls its
// CloseWindow (nested pop-ups first where a row names them); a class that
// lacks a member its row reads fails the build.  A window that is open but not
// listed (the lobby screen, a union window) is never closed here: the key
// falls through to the next row or to the quit confirmation.

#include <type_traits>

#include "activities/AchievementListWindow.h"
#include "activities/CardGameWindow.h"
#include "activities/CommonRewardWindow.h"
#include "activities/DayRawardWindow.h"
#include "activities/FarmWindow.h"
#include "activities/LevelBonusWindow.h"
#include "activities/PWChestPlayWindow.h"
#include "activities/PasswordChestWindowManager.h"
#include "activities/QuestWindow.h"
#include "activities/SeedListWindow.h"
#include "activities/TicketMakerWindow.h"
#include "activities/TicketMiningManager.h"
#include "core/Main.h"
#include "heroes/CharCardWindow.h"
#include "heroes/CharEnchantWindow.h"
#include "heroes/CharListWindow.h"
#include "heroes/CharPointSettingWindow.h"
#include "heroes/CharUpGradeWindow.h"
#include "heroes/EnchantOptionWindow.h"
#include "heroes/EquipEnchantWindow.h"
#include "heroes/INNWindowManager.h"
#include "heroes/SellCharWindow.h"
#include "heroes/SummonWindowManager.h"
#include "items/EquipAlbumInfoWindow.h"
#include "items/EquipListWindow.h"
#include "items/EquipMakingPopUpWindow.h"
#include "items/EquipWindow.h"
#include "items/ExtractRuneWindow.h"
#include "items/MakingWindow.h"
#include "items/MaterialInvenWindow.h"
#include "items/RefiningResultWindow.h"
#include "items/RuneMakeWindow.h"
#include "items/RuneSettingWindow.h"
#include "items/SellMaterialWindow.h"
#include "items/SellSummonStoneWindow.h"
#include "items/ShopWindow.h"
#include "raids/AzitInfoWindow.h"
#include "raids/AzitMapWindow.h"
#include "raids/DefenseTownWindow.h"
#include "raids/LogbridgeWindow.h"
#include "raids/PvPWindow.h"
#include "raids/RaidFriendListWindow.h"
#include "raids/RandomRaidInfoWindow.h"
#include "raids/RandomRaidMapWindow.h"
#include "social/ChangeClanNoticeWindow.h"
#include "social/ChangeFriendMessageWindow.h"
#include "social/ChangeNickName.h"
#include "social/ChangePvPMessageWindow.h"
#include "social/ChatWindow.h"
#include "social/ClanMessageWindow.h"
#include "social/ClanWindow.h"
#include "social/FriendListWindow.h"
#include "social/MailBoxWindow.h"
#include "social/MailMessageWindow.h"
#include "social/OtherFriendListWindow.h"
#include "social/SearchFriendListWindow.h"
#include "stage/DayDungeonResultWindow.h"
#include "stage/DayDungeonWindow.h"
#include "stage/InfinityDungeonWindow.h"
#include "stage/PauseWindow.h"
#include "stage/StageListWindow.h"
#include "stage/StageResultWindow.h"
#include "stage/StageWindowManager.h"
#include "stage/WorldMapWindow.h"
#include "ui/MessageBoxManager.h"
#include "ui/OptionWindow.h"
#include "ui/TipWindow.h"
#include "union/UnionAzitInfoWindow.h"
#include "union/UnionAzitMapWindow.h"
#include "union/UnionRaidInfoWindow.h"
#include "union/UnionRaidMapWindow.h"

namespace game {

namespace {

// A pop-up a window holds as a pointer or as a member object.
template <class T>
auto* AsPointer(T& member) {
    if constexpr (std::is_pointer_v<T>) {
        return member;
    } else {
        return &member;
    }
}

// What a row reads of its window.
template <class W>
concept Closable = requires(W* window) {
    window->m_isVisible;
    window->CloseWindow();
};

// The window shows (its visibility flag is set).
template <Closable W>
bool IsShown(const W* window) {
    return window != nullptr && window->m_isVisible;
}

template <Closable W>
bool IsOpen(W* window) {
    return IsShown(window);
}

template <Closable W>
void Close(W* window) {
    window->CloseWindow();
}

template <Closable W>
void Open(W* window) {
    if (window != nullptr) window->OpenWindow();
}

// A row that names only a window: close it when it is open.
template <Closable W>
bool CloseIfOpen(W* window) {
    if (!IsOpen(window)) return false;
    Close(window);
    return true;
}

// A row whose window holds a pop-up: the pop-up first.
template <Closable W, class PopUp>
bool CloseWithPopUp(W* window, PopUp W::*popUp) {
    if (!IsOpen(window)) return false;
    if (!CloseIfOpen(AsPointer(window->*popUp))) Close(window);
    return true;
}

bool MessageBoxRow() {
    MessageBoxManager* box = Main::m_MessageBoxManager;
    if (box == nullptr || !box->isShow) return false;
    box->BackKey();
    return true;
}

bool RuneMakeRow() {
    if (!IsOpen(Main::m_RuneMakeWindow)) return false;
    if (!CloseIfOpen(Main::m_ExtractRuneWindow)) Close(Main::m_RuneMakeWindow);
    return true;
}

// The world map: the stage list over it first, else its close button.
bool WorldMapRow(WorldMapWindow* map) {
    if (!IsShown(map)) return false;
    if (!CloseIfOpen(Main::m_StageListWindow)) map->ClickCloseBtn();
    return true;
}

// The battle screen: the pause window closes, or opens unless a result
// window shows (then the key does nothing).
bool BattleScreenRow() {
    if (!IsShown(Main::m_StageWindowManager)) return false;
    if (CloseIfOpen(Main::m_PauseWindow)) return true;
    if (IsShown(Main::m_StageResultWindow) || IsShown(Main::m_DayDungeonResultWindow)) return true;
    Open(Main::m_PauseWindow);
    return true;
}

bool FriendListRow() {
    if (!IsOpen(Main::m_FriendListWindow)) return false;
    if (!CloseIfOpen(Main::m_SearchFriendListWindow) && !CloseIfOpen(Main::m_OtherFriendListWindow))
        Close(Main::m_FriendListWindow);
    return true;
}

using BackKeyRow = bool (*)();

// The order of the rows is the order in which the windows are tried.
const BackKeyRow kBackKeyOrder[] = {
    MessageBoxRow,
    [] { return CloseIfOpen(Main::m_ChatWindow); },
    [] { return CloseIfOpen(Main::m_TipWindow); },
    [] { return CloseIfOpen(Main::m_TicketMakerWindow); },
    [] { return CloseWithPopUp(Main::m_ShopWindow, &ShopWindow::m_ShopBuyPopUpWindow); },
    RuneMakeRow,
    [] { return CloseIfOpen(Main::m_RuneSettingWindow); },
    [] { return CloseIfOpen(Main::m_ClanMessageWindow); },
    [] { return CloseIfOpen(Main::m_ChangeClanNoticeWindow); },
    [] { return CloseIfOpen(Main::m_ClanWindow); },
    [] { return CloseIfOpen(Main::m_CharCardWindow); },
    [] { return CloseIfOpen(Main::m_SellSummonStoneWindow); },
    [] { return CloseIfOpen(Main::m_SummonWindowManager); },
    [] { return CloseIfOpen(Main::m_CharListWindow); },
    [] { return CloseIfOpen(Main::m_CommonRewardWindow); },
    [] { return CloseIfOpen(Main::m_EquipMakingPopUpWindow); },
    [] { return CloseIfOpen(Main::m_CharPointSettingWindow); },
    [] { return CloseIfOpen(Main::m_EquipEnchantWindow); },
    [] { return CloseIfOpen(Main::m_RefiningResultWindow); },
    [] { return CloseIfOpen(Main::m_SellMaterialWindow); },
    [] { return CloseIfOpen(Main::m_MaterialInvenWindow); },
    [] { return CloseIfOpen(Main::m_LevelBonusWindow); },
    [] { return CloseIfOpen(Main::m_EquipAlbumInfoWindow); },
    [] { return CloseIfOpen(Main::m_EquipListWindow); },
    [] { return CloseIfOpen(Main::m_EquipWindow); },
    [] { return CloseIfOpen(Main::m_ChangeNickName); },
    [] { return CloseIfOpen(Main::m_OptionWindow); },
    [] { return CloseIfOpen(Main::m_MailMessageWindow); },
    [] { return CloseIfOpen(Main::m_MailBoxWindow); },
    [] { return CloseIfOpen(Main::m_PasswordChestWindowManager); },
    [] { return CloseIfOpen(Main::m_PWChestPlayWindow); },
    [] { return CloseIfOpen(Main::m_DayRawardWindow); },
    [] { return CloseIfOpen(Main::m_DayDungeonWindow); },
    [] { return CloseIfOpen(Main::m_InfinityDungeonWindow); },
    [] { return CloseIfOpen(Main::m_LogbridgeWindow); },
    [] { return CloseIfOpen(Main::m_RaidFriendListWindow); },
    [] { return CloseIfOpen(Main::m_DefenseTownWindow); },
    [] { return CloseIfOpen(Main::m_ChangePvPMessageWindow); },
    [] { return CloseIfOpen(Main::m_PvPWindow); },
    [] { return CloseIfOpen(Main::m_AzitInfoWindow); },
    [] { return CloseIfOpen(Main::m_AzitMapWindow); },
    [] { return CloseIfOpen(Main::m_UnionAzitInfoWindow); },
    [] { return CloseIfOpen(Main::m_UnionAzitMapWindow); },
    [] { return CloseIfOpen(Main::m_UnionRaidInfoWindow); },
    [] { return CloseIfOpen(Main::m_UnionRaidMapWindow); },
    [] { return CloseIfOpen(Main::m_RandomRaidInfoWindow); },
    [] { return CloseIfOpen(Main::m_RandomRaidMapWindow); },
    [] { return CloseIfOpen(Main::m_QuestWindow); },
    [] { return WorldMapRow(Main::m_WorldMapWindow); },
    [] { return CloseIfOpen(Main::m_CardGameWindow); },
    BattleScreenRow,
    [] { return CloseIfOpen(Main::m_SeedListWindow); },
    [] { return CloseIfOpen(Main::m_FarmWindow); },
    [] { return CloseIfOpen(Main::m_TicketMiningManager); },
    [] { return CloseIfOpen(Main::m_CharEnchantWindow); },
    [] { return CloseIfOpen(Main::m_CharUpGradeWindow); },
    [] { return CloseIfOpen(Main::m_SellCharWindow); },
    [] { return CloseIfOpen(Main::m_EnchantOptionWindow); },
    [] { return CloseIfOpen(Main::m_INNWindowManager); },
    [] { return CloseIfOpen(Main::m_ChangeFriendMessageWindow); },
    FriendListRow,
    [] { return CloseIfOpen(Main::m_AchievementListWindow); },
    [] { return CloseWithPopUp(Main::m_MakingWindow, &MakingWindow::m_MakingPopUpWindow); },
};

}  // namespace

void Main::BackKey() {
    for (BackKeyRow row : kBackKeyOrder)
        if (row()) return;
    // Nothing of the above is open: offer to quit.
    if (m_MessageBoxManager != nullptr) m_MessageBoxManager->MsgAddExitGame();
}

void Main::OpenPauseWindow() { Open(m_PauseWindow); }

}  // namespace game
