/*
 * Keeps one conquest battle in step with the server. Frame runs two countdowns that tell the
 * caller when to send; the answers come back through ApplyReportAnswer and ApplyPollAnswer. Both
 * read the whole answer into kept buffers first and touch the battle only when every record was
 * readable. Units live in one flat table, m_AttackerHeronList, which the spawner, the HP text and
 * the co-attacker methods all index by group and position. ResetBattle must come before SetField
 * and SetPlayerUnit, because it clears what they set.
 */
#include "raids/ConquestBattleSync.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/AnswerRecords.h"
#include "data/CharInvenData.h"
#include "data/GameTableManager.h"
#include "data/HeroRows.h"
#include "data/ItemRows.h"
#include "raids/ConquestWarConfig.h"
#include "raids/RaidTypeRankingWindow.h"
#include "social/ClanPartyHeroes.h"
#include "stage/ServerStageStartInfo.h"
#include "text/Parse.h"

namespace game {
namespace {

constexpr int kCells = ConquestWarConfig::kCellsPerGroup;
constexpr int kPrincessPosition = 4;
// Fields of a poll record: the four every record has, then the co-attacker's.
constexpr std::size_t kPollRankFields = 4;
constexpr std::size_t kPollUnitFields = 10;
// Two more than a plain unit record: the prince levels in fields 10 and 11.
constexpr std::size_t kPollPrinceFields = 12;

// A unit's HP as the state text carries it: the fraction dropped, within 32 bits.
std::int32_t HPStateValue(double hp) {
    // Converting NaN, infinity or an out-of-range double to an integer is undefined, so these
    // cases are settled before the cast. For example 1234.9 becomes 1234, and 3e9 becomes
    // 2147483647.
    if (!std::isfinite(hp)) return 0;
    const double cut = std::trunc(hp);
    if (cut >= std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (cut <= std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(cut);
}

}  // namespace

// The unit table gets its full size here and never grows, so a cell index stays valid for the life
// of the object. The configuration is held by reference and must outlive this object.
ConquestBattleSync::ConquestBattleSync(const ConquestWarConfig& config)
    : m_AttackerHeronList(static_cast<std::size_t>(config.cellCount), nullptr), m_config(config) {
    m_AttackerList.reserve(static_cast<std::size_t>(config.coAttackerLimit));
}

// Both countdowns restart at zero, so the first PLAYING frame with a positive deltaTime makes a
// report and a poll due together. The answer buffers are left alone, since each answer refills
// them.
void ConquestBattleSync::ResetBattle() {
    // The units of the last battle are gone with it: the room gives the new battle's field.
    m_Field = nullptr;
    m_AttackerList.clear();
    std::fill(m_AttackerHeronList.begin(), m_AttackerHeronList.end(), nullptr);
    m_ReportTime = 0;
    m_PollTime = 0;
}

// Group 0 makes the cell equal to the position. Positions outside 0 to 4 are ignored, which keeps
// the spawner out of the co-attackers' cells; a null unit empties the cell.
void ConquestBattleSync::SetPlayerUnit(int position, ConquestBattleUnit* unit) {
    if (position >= 0 && position < kCells) m_AttackerHeronList[static_cast<std::size_t>(position)] = unit;
}

// In another stage type the countdowns stand still. After falling due, a countdown restarts at the
// full interval and drops the overshoot, so a long frame yields one request and not a burst.
ConquestBattleSync::Due ConquestBattleSync::Frame(float deltaTime, GAMEROOMSTATE roomState, StageType stageType) {
    Due due;
    if (stageType != m_config.stageType) return due;
    if (roomState == GAMEROOMSTATE::PLAYING) {
        m_ReportTime -= deltaTime;
        if (m_ReportTime < 0) {
            m_ReportTime = kReportInterval;
            due.report = true;
        }
    }
    // Polling goes on after the battle is decided, while reports stop with PLAYING.
    if (roomState == GAMEROOMSTATE::PLAYING || roomState == GAMEROOMSTATE::GAMEOVER ||
        roomState == GAMEROOMSTATE::STAGECLEAR) {
        m_PollTime -= deltaTime;
        if (m_PollTime < 0) {
            m_PollTime = kPollInterval;
            due.poll = true;
        }
    }
    return due;
}

// The text holds five values in cell order, for example "1200,-1,350,80,500" when position 1 is
// empty. The position in the text is the only link to the unit, so an empty cell must still write
// its "-1".
const std::string& ConquestBattleSync::MakeRaidHPState() const {
    m_HPState.clear();
    for (int cell = 0; cell < kCells; ++cell) {
        if (cell > 0) m_HPState += ',';
        const ConquestBattleUnit* unit = Cell(cell);
        if (unit == nullptr) {
            m_HPState += "-1";
            continue;
        }
        // The longest value, "-2147483648", takes 11 characters, so to_chars cannot run out of
        // room.
        char digits[16];
        const auto written = std::to_chars(digits, digits + sizeof digits, HPStateValue(unit->CurHP()));
        m_HPState.append(digits, written.ptr);
    }
    return m_HPState;
}

// The counters are only read here. The caller keeps the returned Report until the answer arrives
// and passes it to ReportAccepted.
ConquestBattleSync::Report ConquestBattleSync::TakeReport(ServerStageStartInfo& info, float now) const {
    info.m_PlayStartTime = now;
    return {info.m_TotalAttackValue, info.m_ReportAttackValue};
}

void ConquestBattleSync::ReportAccepted(ServerStageStartInfo& info, const Report& report) {
    // Damage keeps adding while the report is out; only what it carried comes off.
    info.m_ReportAttackValue = std::max<std::int64_t>(0, info.m_ReportAttackValue - report.attack);
}

bool ConquestBattleSync::ApplyReportAnswer(std::string_view body, bool& showNotice) {
    showNotice = false;
    m_Records.Reread(body);
    m_ReportEntries.clear();
    for (AnswerRecord& record : m_Records) m_ReportEntries.push_back({record.Long(1), record.Long(2)});
    // Reading a field is what marks a record as failed, so this check has to follow the loop that
    // reads them all.
    if (m_Records.anyFailed()) return false;
    for (const ReportEntry& entry : m_ReportEntries) {
        if (entry.flag == 1) {
            // From 3 the count goes 2, 1, 0, -1, and the fourth flagged entry falls below zero,
            // shows the notice and starts again at 3.
            m_ShowDelayTime -= 1;
            if (m_ShowDelayTime < 0) {
                m_ShowDelayTime = kNoticeEvery;
                showNotice = true;
            }
        }
        ConquestBattleUnit* boss = m_Field != nullptr ? m_Field->Boss() : nullptr;
        // A local boss at 900 keeps its HP when the server says 1000, since the server may not
        // have counted the latest hits yet; at 1000 it drops to a server value of 900. A dead boss
        // is left alone.
        if (boss != nullptr && !boss->isDie() && boss->CurHP() >= static_cast<double>(entry.bossHP)) {
            boss->SetCurHP(static_cast<double>(entry.bossHP));
            // A boss the server holds beaten falls now, not at the party's next hit
            // (which never comes once the party has fallen).
            if (entry.bossHP <= 0) {
                boss->SetCurHP(0);
                boss->SetDie();
            }
            boss->UpdateHPBarHeight();
        }
    }
    return true;
}

bool ConquestBattleSync::ApplyPollAnswer(std::string_view body, const PollContext& context) {
    // The entries are kept from poll to poll and refilled in place, so a
    // steady battle's polls allocate nothing.
    m_Records.Reread(body);
    std::size_t used = 0;
    for (AnswerRecord& record : m_Records) {
        // The buffer only grows. After a shorter answer the entries from `used` onward still hold
        // an older poll, so later loops must stop at `used` and not at size().
        if (used == m_PollEntries.size()) m_PollEntries.emplace_back();
        PollEntry& entry = m_PollEntries[used++];
        FriendData& data = entry.data;
        record.Require(kPollRankFields);
        data.m_UserID.assign(record.Text(0));
        data.m_UserName.assign(record.Text(1));
        data.*m_config.pollPoints = record.Long(2);
        data.*m_config.pollWar = record.Int(3);
        entry.self = data.m_UserID == context.myUserId;
        // The entry may still hold another player from the last poll. The optional fields are
        // emptied because the player's own record ends the reading before they are filled.
        data.m_CurSelectedCharRaidHPState.clear();
        data.m_iRaidOnline = 0;
        data.m_CurSelectedChar.clear();
        data.m_strChar4Infos.clear();
        data.m_CurPrincessCostumIndex = 0;
        data.m_ArtifactState.clear();
        data.m_iPrinceATKLevel = 0;
        data.m_iPrinceHPLevel = 0;
        // The player's own record needs just the four ranking fields; asking it for the unit
        // fields would reject the whole answer.
        if (entry.self || record.failed()) continue;
        record.Require(m_config.pollPrinceLevels ? kPollPrinceFields : kPollUnitFields);
        data.m_CurSelectedCharRaidHPState.assign(record.Text(4));
        data.m_iRaidOnline = record.Int(5);
        data.m_CurSelectedChar.assign(record.Text(6));
        data.m_strChar4Infos.assign(record.Text(7));
        data.m_CurPrincessCostumIndex = record.Int(8);
        data.m_ArtifactState.assign(record.Text(9));
        if (m_config.pollPrinceLevels) {
            data.m_iPrinceATKLevel = record.Int(10);
            data.m_iPrinceHPLevel = record.Int(11);
        }
    }
    if (m_Records.anyFailed()) return false;

    if (context.ranking) context.ranking->ResetUserData();
    for (std::size_t e = 0; e < used; ++e) {
        const PollEntry& entry = m_PollEntries[e];
        const FriendData& fresh = entry.data;
        // Only attackers registered for the player's own war are ranked, the player included,
        // which is why this comes before the self check. Joining the field below does not depend
        // on it.
        if (fresh.*m_config.pollWar == context.registeredWar && context.ranking)
            context.ranking->AddUserData(fresh.m_UserName, fresh.*m_config.pollPoints);
        if (entry.self) continue;
        FriendData* known = nullptr;
        for (FriendData& attacker : m_AttackerList)
            if (attacker.m_UserID == fresh.m_UserID) known = &attacker;
        // A known attacker who goes offline loses the units once; m_RaidDisable keeps later polls
        // from repeating it. Coming back online does not revive them, because UpdateHerons passes
        // over dead units.
        if (known != nullptr) {
            if (fresh.m_iRaidOnline != 0) {
                UpdateHerons(*known, fresh);
            } else if (!known->m_RaidDisable) {
                DeleteHerons(*known);
                known->m_RaidDisable = true;
            }
            continue;
        }
        if (fresh.m_iRaidOnline != 1) continue;
        // Attackers are not removed during a battle, so size plus one is a free group number and
        // stays theirs. The third to join gets group 3 and cells 15 to 19.
        const int group = static_cast<int>(m_AttackerList.size()) + 1;
        if (group > m_config.coAttackerLimit) continue;  // ranked, but no room on the field
        FriendData& joined = m_AttackerList.emplace_back(fresh);
        joined.m_RaidGroupIndex = group;
        CreateHerons(joined, context.tables);
    }
    if (context.ranking) context.ranking->UpdateWindow();
    return true;
}

void ConquestBattleSync::CreateHerons(const FriendData& attacker, GameTableManager* tables) {
    if (m_Field == nullptr) return;
    const int group = attacker.m_RaidGroupIndex;
    const ClanPartyHeroes::Party party = ClanPartyHeroes::Read(attacker.m_strChar4Infos, attacker.m_CurSelectedChar);
    if (m_config.coAttackerCards) m_Field->SetGroupName(group, attacker.m_UserName, attacker.m_CurBattleRating);
    m_Field->SetArtifactState(group, attacker.m_ArtifactState);
    // A party slot without a hero still writes null to its cell and card, so nothing stale remains
    // there.
    for (int position = 0; position < static_cast<int>(party.size()); ++position) {
        const int cell = group * kCells + position;
        const CharacterManager::Record& hero = party[static_cast<std::size_t>(position)];
        ConquestBattleUnit* unit =
            hero != nullptr ? m_Field->AddAllyUnit(group, position, *hero, attacker.m_UserName) : nullptr;
        if (cell < static_cast<int>(m_AttackerHeronList.size())) m_AttackerHeronList[static_cast<std::size_t>(cell)] = unit;
        if (m_config.coAttackerCards) m_Field->LinkCards(cell, unit);
    }
    if (m_config.coAttackerCards) m_Field->InitPrincessSkills(group);

    if (tables == nullptr) return;
    // The princess is not part of the party text: the costume index leads to a mix row, whose
    // result index leads to her character row. If either is missing, the heroes fight without her.
    const MaterialMixTable* dress = tables->Find_MIX_Table(attacker.m_CurPrincessCostumIndex);
    CharTable* princessRow = dress != nullptr ? tables->Find_CHT_Table(dress->m_iResultTypeArryIndex) : nullptr;
    if (princessRow == nullptr) return;
    CharInvenData princess;
    princess.m_CharIndex = princessRow->m_Index;
    princess.m_CurExp = 0;
    princess.m_UniqueIndex = -1;
    princess.pCHT = princessRow;
    // For group 2 this is cell 14, the last of the group.
    const int cell = group * kCells + kPrincessPosition;
    if (cell < static_cast<int>(m_AttackerHeronList.size()))
        m_AttackerHeronList[static_cast<std::size_t>(cell)] =
            m_Field->AddAllyUnit(group, kPrincessPosition, princess, attacker.m_UserName);
}

// For group 2, "350,0,-1,80,90" sets cell 10 to 350 and fells the unit in cell 11. A "-1" normally
// meets an empty cell here too; a living unit found there would fall, as with any value of zero or
// less.
void ConquestBattleSync::UpdateHerons(const FriendData& known, const FriendData& fresh) {
    const std::string_view state = fresh.m_CurSelectedCharRaidHPState;
    if (state.empty()) return;
    // The values are read in place, one per cell; further values are ignored.
    std::size_t start = 0;
    // After the last value `start` is one past the size, which ends the loop. A trailing comma
    // leaves it equal to the size and yields one empty, unreadable value.
    for (int k = 0; k < kCells && start <= state.size(); ++k) {
        std::size_t end = state.find(',', start);
        if (end == std::string_view::npos) end = state.size();
        const std::string_view value = state.substr(start, end - start);
        start = end + 1;
        std::int64_t hp = 0;
        if (!text::TryParse(value, hp)) continue;  // an unreadable value changes nothing
        ConquestBattleUnit* unit = Cell(known.m_RaidGroupIndex * kCells + k);
        if (unit == nullptr || unit->isDie()) continue;
        unit->SetCurHP(static_cast<double>(hp));
        if (hp <= 0) {
            unit->SetCurHP(0);
            unit->SetDie();
        }
        unit->ShowHP();
    }
}

// The cells keep their pointers, so later polls find the units dead and not missing.
void ConquestBattleSync::DeleteHerons(const FriendData& known) {
    for (int k = 0; k < kCells; ++k)
        if (ConquestBattleUnit* unit = Cell(known.m_RaidGroupIndex * kCells + k)) unit->SetDie();
}

// Callers may compute any index; one outside the table counts as an empty cell.
ConquestBattleUnit* ConquestBattleSync::Cell(int cell) const {
    if (cell < 0 || cell >= static_cast<int>(m_AttackerHeronList.size())) return nullptr;
    return m_AttackerHeronList[static_cast<std::size_t>(cell)];
}

}  // namespace game
