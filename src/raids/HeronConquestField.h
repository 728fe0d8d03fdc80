#pragma once
// The conquest war synchronisation's view of the running battle: the war's
// boss as the battle runtime registered it, co-attacker units placed through
// the battle manager, and their cards, names and princess skills on the
// battle screen.  Each unit of the attacker table is reached through a small
// wrapper kept here in a fixed array (one per cell, one for the boss), so a
// poll or a report allocates nothing for the units it touches.  The hero
// records of co-attacker units live here too, one per cell, for as long as the
// battle keeps the units.

#include <vector>

#include "data/CharInvenData.h"
#include "raids/ConquestBattleField.h"

namespace game {

class Heron;
struct ConquestWarConfig;

// One battle unit as the synchronisation sees it.  An answer that arrives
// after the player left the war's battle finds no unit: the pooled unit may
// serve another battle by then.
class HeronConquestUnit : public ConquestBattleUnit {
public:
    void Bind(Heron* unit, const ConquestWarConfig* war) {
        m_Unit = unit;
        m_War = war;
    }
    // The bound unit while the room still plays the war's battle, else null.
    Heron* unit() const;

    double CurHP() const override;
    void SetCurHP(double hp) override;
    bool isDie() const override;
    void SetDie() override;
    void ShowHP() override;
    void UpdateHPBarHeight() override;

private:
    Heron* m_Unit = nullptr;
    const ConquestWarConfig* m_War = nullptr;
};

class HeronConquestField : public ConquestBattleField {
public:
    explicit HeronConquestField(const ConquestWarConfig& config);

    // A new battle: no unit is wrapped any more.
    void Reset();
    // The player's unit at position 0..4 (cells 0 to 4); null for none or a
    // position outside the player's group.
    ConquestBattleUnit* PlayerUnit(int position, Heron* unit);

    ConquestBattleUnit* Boss() override;
    ConquestBattleUnit* AddAllyUnit(int group, int position, const CharInvenData& hero,
                                    const std::string& ownerName) override;
    void SetArtifactState(int group, const std::string& state) override;
    void SetGroupName(int group, const std::string& name, int battleRating) override;
    void LinkCards(int cell, ConquestBattleUnit* unit) override;
    void InitPrincessSkills(int group) override;

private:
    HeronConquestUnit* Wrap(int cell, Heron* unit);

    const ConquestWarConfig& m_config;
    std::vector<HeronConquestUnit> m_Cells;
    std::vector<CharInvenData> m_Records;
    HeronConquestUnit m_Boss;
};

}  // namespace game
