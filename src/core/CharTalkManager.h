#pragma once
// The lobby hero talk: while the game flow is in the lobby state, every 4 to
// 16 seconds one of the four party cards or the princess says a line drawn
// from its hero row's lobby talk list, in its balloon for 2 seconds.  The
// timer runs on every frame whatever the state; outside the lobby each pick
// only schedules the next one.  Draws come from the presentation random stream.
//
// The component also holds the rows of the talk table (CTT), which the table
// loader refills each time the tables load, and offers a least-used pick over
// them that nothing calls.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "widgets/ComponentRef.h"

namespace widgets {
class Label;
}

namespace game {

class GameTableManager;
struct CharTalkTable;

class CharTalkManager : public engine::Component {
public:
    // The speakers: the four party cards, then the princess.
    static constexpr int kPrincessSpeaker = 4;
    static constexpr int kSpeakerCount = 5;

    widgets::Label* m_StageResultMessageLabel = nullptr;  // not used
    float m_UpdateAutoTalkLeftTime = 0;  // seconds until the next pick; the first comes on the first frame
    std::vector<CharTalkTable*> m_pCTT;  // the talk-table rows (not owned)
    float m_MessageShowTime = 2;         // not used by the timing
    bool m_InitGUI = false;

    void InitGUI() { m_InitGUI = true; }

    // Hands the talk-table list to the hub's table loader.
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    // Picks and shows one line; returns the seconds until the next pick.
    float UpdataAutoTalk();
    // The least-used talk-table row whose first line belongs to the hero type
    // (-1: any row); its use count goes up.  Null when none qualifies.
    CharTalkTable* GetRandomCTT(int charType);
    // -1, 0 or 1 as a's use count is smaller than, equal to or larger than b's.
    static int ListSort(const CharTalkTable& a, const CharTalkTable& b);

    GC_MESSAGES(engine::Component, engine::Method("InitGUI", &CharTalkManager::InitGUI))

private:
    // The hero-table index of speaker 0..4; -1 when the speaker has no hero.
    static int SpeakerHeroIndex(int speaker);
    static void GiveLine(int speaker, const std::string& line);

    widgets::ComponentRef<GameTableManager> m_talkTableSource;
};

}  // namespace game
