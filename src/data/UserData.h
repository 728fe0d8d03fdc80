#pragma once
// The signed-in player's state: the account record, the ten currency counters,
// the server's maintenance state, the player's clan and union records, the
// language index of every table text, and the server state texts that the login
// answer delivers for other subsystems until the login sequence hands them on.
// Changed only by server answers, the language window and the counters' own
// operations; nothing of it is stored on the device.

#include <cstdint>
#include <string>

#include "data/MaintenanceStruct.h"
#include "data/UserInfo.h"
#include "engine/Component.h"
#include "social/ClanData.h"
#include "union/UnionData.h"

namespace game {

class SummonStoneManager;
class ValueController;

class UserData : public engine::Component {
public:
    // Label ids of the counters.
    static constexpr int kGoldLabelId = 6140;
    static constexpr int kJewelLabelId = 6141;
    static constexpr int kMedalLabelId = 6143;
    static constexpr int kKryptonLabelId = 6144;
    static constexpr int kRaidTicketLabelId = 6145;
    static constexpr int kPasswordChestLabelId = 6146;
    static constexpr int kInGameTotalGoldLabelId = 8501;
    static constexpr int kInGamePlusGoldLabelId = 8502;
    static constexpr int kMPPotionItemLabelId = 1808;
    static constexpr int kCriticalBuffItemLabelId = 1809;

    // Start-up: adds and binds the ten counters and adds the summon-stone inventory.
    void Start() override;

    // How many slots the inn has bought is the server's to decide (the inn's
    // limit of 60 gates only the client's own offer), so an answered count (the
    // login answer, an "expandinn" answer) is taken as given, a negative one as
    // none, and held below a bound far above any real inn.
    static constexpr int kAnsweredInnSlotBound = 1'000'000;
    static int AnsweredAddInnSlot(int count);
    // The hero capacity: 100 + the extra slots.
    static constexpr int kBaseHeroCapacity = 100;
    std::int64_t HeroCapacity() const { return std::int64_t{m_AddInnSlot} + kBaseHeroCapacity; }

    // Sets the nickname of the hub's player state.
    static void SetUserNickName(const std::string& nickName);
    // Hands the kept server texts to their owners, once per successful login,
    // after the hero inventory has been fetched.
    void InitServerData();

    // The currency counters (components on this object).
    ValueController* m_GoldController = nullptr;
    ValueController* m_JewelController = nullptr;
    ValueController* m_MedalController = nullptr;
    ValueController* m_KryptonController = nullptr;
    ValueController* m_RaidTicketController = nullptr;
    ValueController* m_PasswordChestController = nullptr;
    ValueController* m_InGameTotalGoldController = nullptr;
    ValueController* m_InGamePlusGoldController = nullptr;
    ValueController* m_MPPotionItemController = nullptr;
    ValueController* m_CriticalBuffItemController = nullptr;

    UserInfo m_UserInfo;
    MaintenanceStruct m_MaintenanceStruct;
    ClanData m_MyClanData;
    UnionData m_MyUnionData;
    SummonStoneManager* m_SummonStoneManager = nullptr;

    // Settings and account numbers.
    int m_SelectedLanguageIndex = 0;  // 0 Korean, 1 English, 2 Japanese
    int iLoginKey = -1;
    int iGetDayRewardArrayIndex = -1;
    int m_AddInnSlot = 0;             // extra hero slots (HeroCapacity)
    int m_FaceBookRubyEventState = 0;
    int m_PrinceATKLevel = 0;
    int m_PrinceHPLevel = 0;
    int m_CurRegRandomRaidBattleUniqueIndex = 0;
    int m_CurRegAttackRandomRaidIndex = 0;
    int m_CurDay = 0;

    // Server state texts of the login answer, kept for their owners.
    std::string m_ArchievementStateServerData;
    std::string m_ArchievementStarStateServerData;
    std::string m_EquipHaveStateServerData;
    std::string m_ItemStateServerData;
    std::string m_RuneStateServerData;
    std::string m_QuestStateServerData;
    std::string m_CharAlbumServerData;
    std::string m_CurSelectedCharServerData;  // the party at login; also read by the friend list
    std::string m_SummonStoneStateServerData;
    int m_iSummonStoneGradeServerData = 0;
    int m_iSummonStartTimeServerData = 0;
    std::string m_MineAddLevelServerState;
    std::string m_MineStartTimeSeverState;
    std::string m_StageMineSeverState;

    // Filled by answers; no feature reads them.
    std::string m_FriendIDListServerData;
    std::string m_OtherFriendListServerData;
    std::string m_RuneValueServerData;
    float m_CurDayValue = 0;
    float m_CurDayDungeonDefaultAttackStrMulti = 20;
    float m_CurAzitDefaultAttackStrMulti = 20;
    float m_CurDayDungeonDefaultHPMulti = 1;
    float m_CurDayDungeonAttackStrMulti = 20;
    float m_CurDayDungeonHPMulti = 1;
};

}  // namespace game
