#pragma once
// What the battle room asks of the battle runtime (BattleManager), in one
// place: resetting the battle, the groups and the run record, placing units,
// starting and ending the armies, the front line, the group lists and names,
// the single-boss map's spawn markers and the camera target.  Every call goes
// to the hub's battle manager and does nothing (answers as an empty battle)
// while the scene has none.
//
// Units made from a table row alone (monsters, princesses, the tutorial's
// heroes) get their records from a pool that lives as long as the room; the
// records of the player's heroes are kept with the battle's hero lists.

#include <memory>
#include <string>
#include <vector>

#include "battle/UnitRecordPool.h"
#include "data/CharacterManager.h"

namespace game {

class BattleManager;
class Heron;
class ServerStageStartInfo;

class StageBattle {
public:
    using Record = CharacterManager::Record;

    // Clears the last battle: units, projectiles, numbers, drops, the front
    // line and the row records.
    void Reset();
    // The player's party into ally group 0; every other group cleared.
    void ResetGroupInfo();
    // Keeps the granted record and resets the counted one for a new run.
    void SetServerStageStartInfo(std::shared_ptr<ServerStageStartInfo> _Info);
    // The game stream for the battle about to be fought (BattleManager::SeedBattle).
    void SeedBattle();
    void ClearCountedFlag();
    void SetCountedClear(int _isClear);
    int CountedClear() const;

    // A record of a hero row alone (experience 0, unique index -1); null when
    // the tables have no such row.  Valid until the next Reset.
    CharInvenData* RowRecord(int _CharIndex);
    Heron* AddChar(CharInvenData* _Record, bool _isAlly, int _Group, int _Pos, bool _isEndLine);
    // A record of the hero lists (kept alive with the battle's units).
    Heron* AddChar(const Record& _Record, bool _isAlly, int _Group, int _Pos, bool _isEndLine);
    bool isAliveGroup(bool _isAlly) const;
    // Both sides go to their Battle state.
    void SetArmyStateBattle();
    void StageEnd();

    // The front line: lowered by 1000 a second and raised to its leading unit,
    // which the camera follows.
    void StepFrontLine(float _dt);
    float FrontLine() const;

    int AllyGroupCnt() const;
    int EnemyGroupCnt() const;
    // Entry 4g + i of the side's hero lists; null when none.
    Record AllyChar(int _Index) const;
    Record EnemyChar(int _Index) const;
    std::string GroupUserName(bool _isAlly, int _Group) const;
    // The single-boss map has placed its spawn markers.
    bool RaidPositionPlaced() const;
    // The camera follows nothing.
    void ClearCameraTarget();

private:
    static BattleManager* Battle();

    UnitRecordPool m_RowRecords;
    std::vector<Record> m_Placed;
};

}  // namespace game
