/*
 * Sets up the player's counters on the scene object and later passes the stored login texts to the
 * managers and windows that take them. Start has to run before InitServerData for the summon-stone
 * text to arrive, since it creates that manager. Receivers reached through Main's pointers are
 * skipped when null. The texts stay stored after the hand-over, so another call would deliver them
 * again.
 */
#include "data/UserData.h"

#include <algorithm>

#include "activities/AchievementListWindow.h"
#include "activities/QuestWindow.h"
#include "core/Main.h"
#include "data/CharacterManager.h"
#include "data/GameTableManager.h"
#include "data/ValueController.h"
#include "engine/SceneObject.h"
#include "heroes/SummonManager.h"
#include "heroes/SummonStoneManager.h"
#include "items/EquipOwnership.h"
#include "items/MaterialItemManager.h"
#include "items/RuneMakeWindow.h"
#include "stage/WorldMapWindow.h"

namespace game {

void UserData::Start() {
    engine::SceneObject& object = gameObject();
    m_JewelController = object.AddComponent<ValueController>();
    m_GoldController = object.AddComponent<ValueController>();
    m_MedalController = object.AddComponent<ValueController>();
    m_KryptonController = object.AddComponent<ValueController>();
    m_RaidTicketController = object.AddComponent<ValueController>();
    m_PasswordChestController = object.AddComponent<ValueController>();
    m_InGamePlusGoldController = object.AddComponent<ValueController>();
    m_InGameTotalGoldController = object.AddComponent<ValueController>();
    m_MPPotionItemController = object.AddComponent<ValueController>();
    m_CriticalBuffItemController = object.AddComponent<ValueController>();

    // InitGUI looks the label up now and keeps the pointer, and false leaves out the plus sign
    // before positive values. A counter whose label was not found still holds and changes its
    // value but draws nothing.
    m_JewelController->InitGUI(kJewelLabelId, false);
    m_GoldController->InitGUI(kGoldLabelId, false);
    m_MedalController->InitGUI(kMedalLabelId, false);
    m_KryptonController->InitGUI(kKryptonLabelId, false);
    m_RaidTicketController->InitGUI(kRaidTicketLabelId, false);
    m_PasswordChestController->InitGUI(kPasswordChestLabelId, false);
    m_InGamePlusGoldController->InitGUI(kInGamePlusGoldLabelId, false);
    m_InGameTotalGoldController->InitGUI(kInGameTotalGoldLabelId, false);
    m_MPPotionItemController->InitGUI(kMPPotionItemLabelId, false);
    m_CriticalBuffItemController->InitGUI(kCriticalBuffItemLabelId, false);

    m_SummonStoneManager = object.AddComponent<SummonStoneManager>();
}

// A count from here keeps HeroCapacity between 100 and 1,000,100: an answer of -3 becomes 0, and
// 2,000,000 becomes 1,000,000.
int UserData::AnsweredAddInnSlot(int count) { return std::clamp(count, 0, kAnsweredInnSlotBound); }

void UserData::SetUserNickName(const std::string& nickName) {
    // Being static, this writes through Main's pointer, and the name is dropped when that pointer
    // is null.
    if (Main::m_UserData) Main::m_UserData->m_UserInfo.m_NickName = nickName;
}

void UserData::InitServerData() {
    if (AchievementListWindow* achievements = Main::m_AchievementListWindow) {
        achievements->LoadDBAchievementState(m_ArchievementStateServerData);
        achievements->LoadDBAchievementGetRewardState(m_ArchievementStarStateServerData);
        // Last of the three calls, so the notice can take in both freshly loaded texts.
        achievements->UpdateNoticeOnly();
    }
    EquipOwnership::ApplyPlayer(m_EquipHaveStateServerData);
    if (Main::m_MaterialItemManager) Main::m_MaterialItemManager->LoadMaterialItemStateString(m_ItemStateServerData);
    if (Main::m_RuneMakeWindow) Main::m_RuneMakeWindow->LoadRuneStateString(m_RuneStateServerData);
    if (Main::m_QuestWindow) Main::m_QuestWindow->LoadQuestStateString(m_QuestStateServerData);
    if (CharacterManager* heroes = Main::m_CharacterManager) {
        heroes->LoadCharAlbumString(m_CharAlbumServerData);
        heroes->LoadCurSelectedCharStateString(m_CurSelectedCharServerData);
    }
    // This manager is the component added in Start, not one of Main's, and the pointer is null
    // until then.
    if (m_SummonStoneManager) m_SummonStoneManager->LoadStatString(m_SummonStoneStateServerData);
    if (Main::m_SummonManager)
        Main::m_SummonManager->InitServerData(m_iSummonStoneGradeServerData, m_iSummonStartTimeServerData);
    if (WorldMapWindow* worldMap = Main::m_WorldMapWindow) {
        worldMap->LoadServerMineAddLevels(m_MineAddLevelServerState);
        worldMap->LoadServerMineStartTime(m_MineStartTimeSeverState);
    }
    if (Main::m_GameTableManager) Main::m_GameTableManager->LoadServerStageMineState(m_StageMineSeverState);
}

}  // namespace game
