#pragma once
// The synchronisation of one conquest war battle with the server, kept by the
// war's site window and stepped by the battle room each frame:
//
//   - a damage report is due every 2 s while the room is PLAYING; the boss's
//     appearance zeroes its countdown, so the first report leaves in the first
//     PLAYING frame.  The server's boss HP only ever lowers the local boss;
//     at 0 the boss falls.
//     The damage counted since the last report is taken off only once the
//     server has accepted the report that carried it, so a report that fails
//     or gets no answer loses nothing: the next one carries it again.
//   - an attacker poll is due every 3 s while PLAYING, GAMEOVER or STAGECLEAR;
//     its answer re-ranks the attackers and brings the other players fighting
//     the same boss onto the field as ally groups 1 .. the war's limit, whose
//     units then follow the HP their owners report, and die when an owner dies
//     or goes offline.
//
// The attacker table holds the units by cell = group x 5 + position (0..3 the
// heroes, 4 the princess; group 0 the player, filled by the room's spawner).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/AnswerRecords.h"
#include "raids/ConquestBattleField.h"
#include "social/FriendData.h"
#include "stage/GAMEROOMSTATE.h"
#include "stage/StageType.h"

namespace game {

class GameTableManager;
class RaidTypeRankingWindow;
class ServerStageStartInfo;
struct ConquestWarConfig;

class ConquestBattleSync {
public:
    static constexpr float kReportInterval = 2.0f;
    static constexpr float kPollInterval = 3.0f;
    static constexpr int kNoticeMessage = 171;
    static constexpr float kNoticeEvery = 3.0f;

    struct Due {
        bool report = false;
        bool poll = false;
    };
    // What a report sends; `attack` is what the answer takes off once accepted.
    struct Report {
        std::int64_t total = 0;
        std::int64_t attack = 0;
    };
    // The player's side of a poll answer.
    struct PollContext {
        std::string myUserId;
        std::int32_t registeredWar = 0;
        RaidTypeRankingWindow* ranking = nullptr;
        GameTableManager* tables = nullptr;
    };

    explicit ConquestBattleSync(const ConquestWarConfig& config);

    const ConquestWarConfig& config() const { return m_config; }

    // A battle of this war opens: no field yet, no co-attackers, every cell empty.
    void ResetBattle();
    void SetField(ConquestBattleField* field) { m_Field = field; }
    ConquestBattleField* field() const { return m_Field; }
    // The room's spawner puts one of the player's units into cells 0 to 4.
    void SetPlayerUnit(int position, ConquestBattleUnit* unit);
    // The site boss has spawned: the first report leaves in the next PLAYING frame.
    void OnBossRegistered() { m_ReportTime = 0; }

    // One frame of the room: which requests fall due.  Nothing falls due in
    // another mode or in the war's test battle.
    Due Frame(float deltaTime, GAMEROOMSTATE roomState, StageType stageType);

    // The HP of cells 0 to 4: each unit's HP without its fraction, "-1" for an
    // empty cell.  The text stays valid until the next call.
    const std::string& MakeRaidHPState() const;

    // Reads the values of a report and stamps the play start time.
    Report TakeReport(ServerStageStartInfo& info, float now) const;
    // The server accepted the report: its damage is off the counter.
    static void ReportAccepted(ServerStageStartInfo& info, const Report& report);
    // A "1" report answer: the notice count (every fourth flagged answer shows
    // the notice; true then) and the boss HP, lowered only.  False when a
    // record does not read (nothing is applied then).
    bool ApplyReportAnswer(std::string_view body, bool& showNotice);
    // A "1" poll answer; false when a record does not read (nothing is applied then).
    bool ApplyPollAnswer(std::string_view body, const PollContext& context);

    // The co-attackers of this battle in order of arrival, with their group.
    std::vector<FriendData> m_AttackerList;
    std::vector<ConquestBattleUnit*> m_AttackerHeronList;
    float m_ShowDelayTime = kNoticeEvery;
    std::int64_t m_LastMessageTime = 0;

private:
    void CreateHerons(const FriendData& attacker, GameTableManager* tables);
    void UpdateHerons(const FriendData& known, const FriendData& fresh);
    void DeleteHerons(const FriendData& known);
    ConquestBattleUnit* Cell(int cell) const;

    // What one answer holds, kept between answers so that steady reports and
    // polls allocate nothing.
    struct ReportEntry {
        std::int64_t bossHP;
        std::int64_t flag;
    };
    struct PollEntry {
        FriendData data;
        bool self = false;
    };

    const ConquestWarConfig& m_config;
    ConquestBattleField* m_Field = nullptr;
    AnswerRecords m_Records;
    std::vector<ReportEntry> m_ReportEntries;
    std::vector<PollEntry> m_PollEntries;
    mutable std::string m_HPState;
    float m_ReportTime = 0;
    float m_PollTime = 0;
};

}  // namespace game
