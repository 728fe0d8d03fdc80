#pragma once
// A battle field for the conquest war synchronisation without a battle: a
// boss and the ally units the synchronisation asks for, kept in place so a
// test can look at each.

#include <deque>
#include <string>
#include <vector>

#include "data/CharInvenData.h"
#include "raids/ConquestBattleField.h"

namespace game::conquesttest {

class FakeUnit : public ConquestBattleUnit {
public:
    explicit FakeUnit(double hp = 1000) : hp(hp) {}
    double CurHP() const override { return hp; }
    void SetCurHP(double value) override { hp = value; }
    bool isDie() const override { return dead; }
    void SetDie() override {
        dead = true;
        ++deaths;
    }
    void ShowHP() override { ++redraws; }
    void UpdateHPBarHeight() override { ++barRedraws; }

    double hp;
    bool dead = false;
    int deaths = 0;
    int redraws = 0;     // co-attacker HP shown
    int barRedraws = 0;  // the whole bar redrawn (the boss)
    int group = -1;
    int position = -1;
    int heroIndex = -1;
    std::string owner;
};

class FakeField : public ConquestBattleField {
public:
    ConquestBattleUnit* Boss() override { return hasBoss ? &boss : nullptr; }
    ConquestBattleUnit* AddAllyUnit(int group, int position, const CharInvenData& hero,
                                    const std::string& ownerName) override {
        FakeUnit& unit = units.emplace_back(5000);
        unit.group = group;
        unit.position = position;
        unit.heroIndex = hero.m_CharIndex;
        unit.owner = ownerName;
        return &unit;
    }
    void SetArtifactState(int group, const std::string&) override { artifactGroups.push_back(group); }
    void SetGroupName(int group, const std::string& name, int) override { names.push_back(std::to_string(group) + " " + name); }
    void LinkCards(int cell, ConquestBattleUnit* unit) override {
        if (unit != nullptr) linkedCells.push_back(cell);
    }
    void InitPrincessSkills(int group) override { princessSkillGroups.push_back(group); }

    bool hasBoss = true;
    FakeUnit boss{1000000};
    std::deque<FakeUnit> units;  // stable addresses
    std::vector<int> artifactGroups;
    std::vector<std::string> names;
    std::vector<int> linkedCells;
    std::vector<int> princessSkillGroups;
};

}  // namespace game::conquesttest
