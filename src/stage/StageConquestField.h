#pragma once
// The conquest wars' view of a battle running in the room: the site boss,
// the player's units and the co-attackers' units are the battle runtime's
// units, seen through ConquestBattleUnit; co-attackers are placed as ally
// groups 1.. with records the field keeps until the next battle.

#include <cstddef>
#include <deque>
#include <string>

#include "data/CharInvenData.h"
#include "raids/ConquestBattleField.h"

namespace game {

class Heron;

// One battle unit as the war's synchronisation sees it.
class HeronConquestUnit : public ConquestBattleUnit {
public:
    explicit HeronConquestUnit(Heron* _Unit) : m_Unit(_Unit) {}
    Heron* unit() const { return m_Unit; }

    double CurHP() const override;
    void SetCurHP(double _HP) override;
    bool isDie() const override;
    void SetDie() override;
    void ShowHP() override;

private:
    Heron* m_Unit;
};

class StageConquestField : public ConquestBattleField {
public:
    // A new battle: no unit is seen any more (the runtime's units were reset).
    void Reset();
    // The view of one of the room's units (null for none); valid until Reset.
    HeronConquestUnit* View(Heron* _Unit);

    ConquestBattleUnit* Boss() override;
    ConquestBattleUnit* AddAllyUnit(int _Group, int _Position, const CharInvenData& _Hero,
                                    const std::string& _OwnerName) override;
    void SetArtifactState(int _Group, const std::string& _State) override;
    void SetGroupName(int _Group, const std::string& _Name, int _BattleRating) override;
    void LinkCards(int _Cell, ConquestBattleUnit* _Unit) override;
    void InitPrincessSkills(int _Group) override;

private:
    std::deque<HeronConquestUnit> m_Views;
    std::size_t m_ViewsUsed = 0;
    std::deque<CharInvenData> m_Records;
    std::size_t m_RecordsUsed = 0;
};

}  // namespace game
