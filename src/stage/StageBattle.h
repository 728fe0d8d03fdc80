#pragma once
// What the battle room asks of the battle kernel, in one place: resetting the
// battle, the groups and the run record, placing units, starting the armies,
// the front line, and whether a side still has a living unit.
//
// While the kernel offers only its run records, the calls that need units
// write their "not built yet" line and answer as a battle without units
// would: nothing is placed, no side has a living unit, so every battle is
// decided as lost as soon as the allies are placed.  The run records, the
// grant and the counted copy are kept as the kernel keeps them.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/CharacterManager.h"

namespace engine {
class Component;
}

namespace game {

class Heron;
class ServerStageStartInfo;

class StageBattle {
public:
    using Record = CharacterManager::Record;

    explicit StageBattle(const engine::Component& owner) : m_owner(owner) {}

    void Reset();
    // The player's party into ally group 0.
    void ResetGroupInfo();
    // Keeps the granted record and resets the counted one for a new run.
    void SetServerStageStartInfo(std::shared_ptr<ServerStageStartInfo> _Info, float _Now);
    void ClearCountedFlag();
    void SetCountedClear(int _isClear);
    int CountedClear() const;

    Heron* AddChar(const Record& _Record, bool _isAlly, int _Group, int _Pos, bool _isEndLine);
    bool isAliveGroup(bool _isAlly) const;
    void SetArmyStateBattle();
    void StageEnd();

    // The front line: lowered by 1000 a second and raised to its leading unit.
    void StepFrontLine(float _dt);
    float FrontLine() const;
    void ResetFrontLine();

    int AllyGroupCnt() const;
    int EnemyGroupCnt() const;
    // Entry 4g + i of the side's hero lists; null when none.
    Record AllyChar(int _Index) const;
    Record EnemyChar(int _Index) const;
    std::string GroupUserName(int _Group) const;
    // The single-boss map has placed its spawn markers.
    bool RaidPositionPlaced() const;
    // The camera follows nothing.
    void ClearCameraTarget();

private:
    void Pending(const char* operation) const;

    const engine::Component& m_owner;
    float m_FrontLine = 0;
    // The records of the placed units (a unit points at its record), kept until the battle is reset.
    std::vector<Record> m_Placed;
    // Each pending operation is reported once a room.
    mutable std::set<std::string> m_reported;
};

}  // namespace game
