#pragma once
// The signed-in player's account values.  One record lives in UserData; the
// login answer fills it and feature answers keep single values current.

#include <cstdint>
#include <string>

namespace game {

class UserInfo {
public:
    std::string m_NickName;          // empty until the player chose one (the intro then runs)
    std::string m_ID;                // player id, sent as "UserID"
    float m_Exp = 0;                 // account experience: that of the player's best hero
    int m_CurExpCharTableIndex = 0;  // hero row shown on the player card
    int m_CurExpCharCurGrade = 0;    // star grade shown on the player card
    int m_MaxBattleRating = 0;
    int m_BattleRating = 0;          // sum of the party's battle points (CharacterManager::UpdateMyBattleRating)
    int m_StageStartCnt = 0;
    int m_iMaxClearStageIndex = 0;
    std::string m_FriendMessage;
    int m_RecomCode = 0;

    // Stored as received; nothing reads them.
    std::string m_Email;
    bool m_Admin = false;
    std::string m_SecurityCode;
    std::string m_strChar4Infos;     // the server's hero summary string of the player
    std::int64_t FarmProfit = 0;
    std::int64_t LogBridgeProfit = 0;
    std::int64_t RaidProfit = 0;
    std::int64_t PvPProfit = 0;
    std::int64_t PasswordChestProfit = 0;
    std::int64_t TotalProfit = 0;
    std::int64_t AzitBattleProfit = 0;
    std::int64_t StageProfit = 0;
    std::int64_t AchieveProfit = 0;
    std::int64_t SellMITProfit = 0;
    std::int64_t OnlineRewardProfit = 0;
    std::int64_t ClanDayRewardProfit = 0;
    std::int64_t CashProfit = 0;
};

}  // namespace game
