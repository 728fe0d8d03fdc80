/*
 * Reads the signed-in player's names, clan, union and indexes through Main::m_UserData on each
 * call, and writes the indexes and security codes into requests as keys. Nothing is cached, so
 * results follow the user data of the moment. While that pointer is null, the getters give empty
 * text, a null record or -1.
 */
#include "raids/ConquestPlayer.h"

#include "core/Main.h"
#include "core/RequestDictionary.h"
#include "data/UserData.h"
#include "raids/ConquestWarConfig.h"

namespace game {
namespace {
// Returned by reference when there is no user, so it has to outlive the call.
const std::string kNone;
}

UserData* ConquestPlayer::User() { return Main::m_UserData; }

const std::string& ConquestPlayer::MyId() { return User() ? User()->m_UserInfo.m_ID : kNone; }

const std::string& ConquestPlayer::MyNickName() { return User() ? User()->m_UserInfo.m_NickName : kNone; }

const ClanData* ConquestPlayer::MyClan() { return User() ? &User()->m_MyClanData : nullptr; }

const UnionData* ConquestPlayer::MyUnion() { return User() ? &User()->m_MyUnionData : nullptr; }

int ConquestPlayer::MyClanIndex() { return MyClan() ? MyClan()->m_ClanIndex : -1; }

int ConquestPlayer::MyUnionIndex() { return MyUnion() ? MyUnion()->m_UnionIndex : -1; }

void ConquestPlayer::AddEntrantKey(RequestDictionary& keys, const ConquestWarConfig& config) {
    if (config.entrant == ConquestEntrant::Clan) keys.Add("ClanIndex", MyClanIndex());
    if (config.entrant == ConquestEntrant::Union) keys.Add("UnionIndex", MyUnionIndex());
}

// Any entrant other than Union gets the clan keys. Without user data they still go in, as -1 and
// 0.
void ConquestPlayer::AddSecurityKeys(RequestDictionary& keys, const ConquestWarConfig& config) {
    if (config.entrant == ConquestEntrant::Union) {
        keys.Add("UnionIndex", MyUnionIndex());
        keys.Add("UnionSecurityCode", MyUnion() ? MyUnion()->m_UnionSecurityCode : 0);
        return;
    }
    keys.Add("ClanIndex", MyClanIndex());
    keys.Add("ClanSecurityCode", MyClan() ? MyClan()->m_ClanSecurityCode : 0);
}

}  // namespace game
