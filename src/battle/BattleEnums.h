#pragma once
// The small value kinds of the battle: unit states, attack kinds, target
// searches, projectile states and landing rules, and drop picture kinds.

namespace game {

// What a battle unit does in its per-frame step.
enum class HeronState : int {
    None = 0,    // no behaviour
    Idle = 1,    // walk back to the base position
    Battle = 2,  // fight
    Die = 3,     // dead
};

enum class AttackType : int {
    Normal = 0,
    Skill = 1,
};

// The target search of a skill row.
enum class SearchTargetType : int {
    None = -1,  // no target needed
    Near = 0,
    WeekEnemy = 1,
    StrongEnemy = 2,
    WeekAlly = 3,
};

enum class ArrowState : int {
    None = 0,
    Move = 1,    // flying
    Arrive = 2,  // at the landing point
};

// Where a projectile lands (a skill row's m_ArrivePosType).
enum class ArrowArrivePosType : int {
    Fixed = 0,
    TargetPos = 1,
    AllyCenter = 2,
    EnemyCenter = 3,
    EnemyEnd = 4,
};

// The kind of a flying drop picture.
enum class DropItemType : int {
    GOLD = 0,
    ITEM = 1,
    FARM = 2,
    WORLDMAP = 3,
    Ruby = 4,
};

}  // namespace game
