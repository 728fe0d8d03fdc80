#pragma once
// Rows of the tables that have loaders and finders but are not loaded by the
// game: tutorial scripts (TTT), map objects (OBJ), weapons (WPT) and bosses (BST).

#include <string>
#include <vector>

#include "engine/Math.h"

namespace game {

class TableCells;

// TTT: a tutorial script.
struct TutorialTable {
    void Read(TableCells& cells);

    int m_iFloor = 0;
    std::vector<std::string> TutorialScript;  // in the language selected at load
};

// OBJ: a map object.
struct ObjTable {
    void Read(TableCells& cells);

    int m_SortType = 0;
    std::string m_ObjTypeName;
    int m_SubIndex = 0;
    int m_MapIndex = 0;
    std::string m_FileName;
    int m_AniFrameRate = 0;
    int m_Depth = 0;
    int m_Loop = 0;
    int m_Reverse = 0;
};

// WPT: a weapon.
struct WeaponTable {
    void Read(TableCells& cells);

    int weapon_id = 0;
    std::string weapon_name;  // in the language selected at load (three language columns)
    int wear_unit_id = 0;
    int weapon_lv = 0;
    int weapon_multipleAdd = 0;  // its column is not read
    int sell_price = 0;
    int weapon_type = 0;
    std::string weapon_file_name;
    int temp = 0;
};

// BST: a boss.
struct BossTable {
    void Read(TableCells& cells);

    int Bossindex = 0;
    int showfloor = 0;
    int isBoss = 0;
    std::string name;  // in the language selected at load (three language columns)
    int challengeLevel = 0;
    int challengeIndex = 0;
    std::string strJobText;
    engine::Vector3 FirePos;  // its column is not read
    std::string WeaponType;
    float AttackAniSpeed = 0;
    float WalkAniSpeed = 0;
    int AniType = 0;
    std::string StackImageName;
    float WalkingTime = 0;
    float AttackRange = 0;
    float AttackTime = 0;
    std::string AttckSound;
    int isMyUnitAble = 0;
    std::string SeletctTalk;  // in the language selected at load (three language columns)
    std::string ExportTalk;   // in the language selected at load (three language columns)
    int m_CallPrice = 0;      // truncate((showfloor + 25) / 25 x 900)
    bool m_isCall = false;
};

}  // namespace game
