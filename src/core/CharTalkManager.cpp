/*
 * Runs a countdown on frame time and, when it ends, lets a randomly drawn speaker say a random
 * line of its hero row. UpdataAutoTalk makes the pick and returns the next delay, which Update
 * stores as the new countdown. Separately, Start lends the address of m_pCTT to the table loader
 * and OnDestroy withdraws it, so the loader is not left with a pointer into a destroyed component.
 */
#include "core/CharTalkManager.h"

#include <algorithm>

#include "core/LOBBYSTATE.h"
#include "core/Lobby.h"
#include "core/LobbyCharSlot.h"
#include "core/LobbyPrincessCostumInfo.h"
#include "core/LobbyWindowManager.h"
#include "core/Main.h"
#include "data/GameTableManager.h"
#include "data/HeroRows.h"
#include "data/ItemRows.h"
#include "engine/Random.h"
#include "engine/Runtime.h"

namespace game {

void CharTalkManager::Start() {
    GameTableManager* tables = Main::m_GameTableManager;
    if (tables == nullptr) return;
    tables->SetLobbyTalkList(&m_pCTT);
    // Remembers which loader got the list, so that OnDestroy withdraws it from that one, if it
    // still exists, and not from whatever the hub holds by then.
    m_talkTableSource = tables;
}

void CharTalkManager::OnDestroy() {
    if (GameTableManager* tables = m_talkTableSource.get()) tables->SetLobbyTalkList(nullptr);
}

void CharTalkManager::Update() {
    m_UpdateAutoTalkLeftTime -= runtime().time().deltaTime;
    if (m_UpdateAutoTalkLeftTime <= 0) m_UpdateAutoTalkLeftTime = UpdataAutoTalk();
}

// Any speaker other than the princess indexes the card array unchecked, so it must be 0 to 3. The
// princess has no hero record here; her row index comes from the dress item she wears.
int CharTalkManager::SpeakerHeroIndex(int speaker) {
    const LobbyWindowManager* lobby = Main::m_LobbyWindowManager;
    if (lobby == nullptr) return -1;
    if (speaker == kPrincessSpeaker) {
        const LobbyPrincessCostumInfo* princess = lobby->m_LobbyPrincessCostumInfo;
        return princess != nullptr && princess->m_pDressItem != nullptr ? princess->m_pDressItem->m_iResultTypeArryIndex
                                                                        : -1;
    }
    const LobbyCharSlot* card = lobby->m_CurCharSlot[static_cast<std::size_t>(speaker)];
    return card != nullptr && card->m_pCharInvenData != nullptr ? card->m_pCharInvenData->m_CharIndex : -1;
}

// Follows the pointers without null checks: call it only after SpeakerHeroIndex gave 0 or more for
// the same speaker.
void CharTalkManager::GiveLine(int speaker, const std::string& line) {
    LobbyWindowManager* lobby = Main::m_LobbyWindowManager;
    if (speaker == kPrincessSpeaker) {
        lobby->m_LobbyPrincessCostumInfo->SetTalk(line, 0);
        return;
    }
    lobby->m_CurCharSlot[static_cast<std::size_t>(speaker)]->SetTalk(line, 0);
}

float CharTalkManager::UpdataAutoTalk() {
    engine::Random& random = runtime().presentationRandom();
    const Lobby* flow = Main::m_Lobby;
    GameTableManager* tables = Main::m_GameTableManager;
    // When the speaker drawn has no hero, or its row has no lines, the turn passes in silence; no
    // other speaker is drawn in its place.
    if (flow != nullptr && flow->GetState() == LOBBYSTATE::LOBBY && tables != nullptr) {
        const int speaker = random.Range(0, kSpeakerCount);
        const int heroIndex = SpeakerHeroIndex(speaker);
        // A speaker with a hero index has its holder, so the line always has somewhere to go.
        const CharTable* row = heroIndex >= 0 ? tables->Find_CHT_Table(heroIndex) : nullptr;
        if (row != nullptr && !row->m_LobbyTalk.empty()) {
            // The upper bound is exclusive: with three lines the pick is 0, 1 or 2.
            const int pick = random.Range(0, static_cast<int>(row->m_LobbyTalk.size()));
            GiveLine(speaker, row->m_LobbyTalk[static_cast<std::size_t>(pick)].m_Message);
        }
    }
    // 2 to 14, plus 2: the next pick comes after 4 to 16 seconds.
    return static_cast<float>(random.Range(2, 15) + 2);
}

int CharTalkManager::ListSort(const CharTalkTable& a, const CharTalkTable& b) {
    if (a.m_UseCnt < b.m_UseCnt) return -1;
    if (a.m_UseCnt > b.m_UseCnt) return 1;
    return 0;
}

// Sorts m_pCTT itself, so the order of the list changes with each call. With use counts 2, 0 and 1
// the row at 0 comes first and, if it qualifies, leaves with 1. Rows with equal counts come in no
// fixed order.
CharTalkTable* CharTalkManager::GetRandomCTT(int charType) {
    // Missing entries sort last and are skipped.
    std::sort(m_pCTT.begin(), m_pCTT.end(), [](const CharTalkTable* a, const CharTalkTable* b) {
        // Two null entries compare as equal, which std::sort needs for a consistent order.
        if (a == nullptr || b == nullptr) return a != nullptr;
        return ListSort(*a, *b) < 0;
    });
    for (CharTalkTable* row : m_pCTT) {
        if (row == nullptr) continue;
        // With -1 the talk list is not looked at, so the row returned may have an empty Talk.
        if (charType != -1 && (row->Talk.empty() || row->Talk.front().m_CharTypeIndex != charType)) continue;
        ++row->m_UseCnt;
        return row;
    }
    return nullptr;
}

}  // namespace game
