#pragma once
// What the conquest war synchronisation needs of a running battle: the shared
// boss, and units it can make for co-attackers and later hurt or kill.  The
// battle runtime stands behind it in a real battle; tests and benchmarks give
// their own.  Units are owned by the battle; the synchronisation only points
// at them until the next battle opens.

#include <string>

namespace game {

class CharInvenData;

class ConquestBattleUnit {
public:
    virtual ~ConquestBattleUnit() = default;
    virtual double CurHP() const = 0;
    virtual void SetCurHP(double hp) = 0;
    virtual bool isDie() const = 0;
    // Marks the unit dead and puts it into its Die state.
    virtual void SetDie() = 0;
    // A co-attacker's unit after its owner's report: the HP bar shows current
    // HP over buffed full HP and the HP label "{0:N0}" of the current HP.
    virtual void ShowHP() = 0;
    // The boss after the server's HP: the whole HP bar is placed and redrawn
    // (height, value, trailing bar, level and HP text, scale).
    virtual void UpdateHPBarHeight() = 0;
};

class ConquestBattleField {
public:
    virtual ~ConquestBattleField() = default;
    // The site boss once it has spawned, else null.
    virtual ConquestBattleUnit* Boss() = 0;
    // A co-attacker's unit on the ally side: a hero at positions 0 to 3 or
    // the princess at 4 (whose level label then shows the owner's name).
    // Null when the battle cannot place it.
    virtual ConquestBattleUnit* AddAllyUnit(int group, int position, const CharInvenData& hero,
                                            const std::string& ownerName) = 0;
    // The group's buff values from its owned-equipment text.
    virtual void SetArtifactState(int group, const std::string& state) = 0;
    // Battle-screen parts of the wars whose co-attackers have cards: the group's
    // name and rating label, skill and stat card [cell] (null unit: emptied)
    // and the group's princess skills.
    virtual void SetGroupName(int group, const std::string& name, int battleRating) = 0;
    virtual void LinkCards(int cell, ConquestBattleUnit* unit) = 0;
    virtual void InitPrincessSkills(int group) = 0;
};

}  // namespace game
