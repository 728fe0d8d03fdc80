/*
 * Fills the records and texts the boards share from the user data and tables held by Main. Without
 * user data the player's records come back as default-constructed ones.
 */
#include "raids/ArenaBoardParts.h"

#include "core/Main.h"
#include "data/GameTableManager.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "text/Format.h"

namespace game {

FriendData ArenaBoardParts::PlayerAsOpponent() {
    FriendData me;
    if (Main::m_UserData == nullptr) return me;
    const UserData& user = *Main::m_UserData;
    me.m_UserID = user.m_UserInfo.m_ID;
    me.m_UserName = user.m_UserInfo.m_NickName;
    me.m_ClanLevel = user.m_MyClanData.m_ClanLevel;
    me.m_ClanName = user.m_MyClanData.m_ClanName;
    me.m_MaxBattleRating = user.m_UserInfo.m_BattleRating;
    return me;
}

CharInvenData ArenaBoardParts::PlayerMaster() {
    if (Main::m_UserData == nullptr) return CharInvenData();
    const UserData& user = *Main::m_UserData;
    return MasterHero(static_cast<int>(user.m_UserInfo.m_Exp), user.m_UserInfo.m_CurExpCharTableIndex, 0);
}

CharInvenData ArenaBoardParts::MasterHero(int exp, int charIndex, int grade) {
    CharInvenData hero;
    hero.m_CurExp = exp;
    hero.m_CharIndex = charIndex;
    hero.m_CurGrade = grade;
    // The row belongs to the table manager; the hero only points to it.
    if (Main::m_GameTableManager != nullptr) hero.pCHT = Main::m_GameTableManager->Find_CHT_Table(charIndex);
    return hero;
}

std::string ArenaBoardParts::Countdown(int left, const char* separator) {
    // Whole hours are taken out of the minutes and not shown. For 3725: 3725 / 60 = 62, less 1 *
    // 60 leaves 2, and 3725 % 60 = 5, so the text is "02", the separator, "05".
    return text::Format("{0:00}{1}{2:00}", left / 60 - (left / 3600) * 60, separator, left % 60);
}

}  // namespace game
