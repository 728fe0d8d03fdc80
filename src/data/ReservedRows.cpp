/*
 * Fills tutorial, map object, weapon and boss rows from the cells of one line. Texts of a language
 * group are narrowed to the selected language here, so a row does not hold the others. Parse
 * failures gather in the TableCells object, not in the row.
 */
#include "data/ReservedRows.h"

#include "data/CellParsers.h"
#include "data/TableCells.h"

namespace game {

void TutorialTable::Read(TableCells& c) {
    m_iFloor = c.Int(0);
    TutorialScript = CellParsers::StringParser(c.SelectedCell(1));
}

void ObjTable::Read(TableCells& c) {
    m_SortType = c.Int(0);
    m_ObjTypeName = c.Text(1);
    m_SubIndex = c.Int(2);
    m_MapIndex = c.Int(3);
    m_FileName = c.Text(4);
    m_AniFrameRate = c.Int(5);
    m_Depth = c.Int(6);
    m_Loop = c.Int(7);
    m_Reverse = c.Int(8);
}

void WeaponTable::Read(TableCells& c) {
    weapon_id = c.Int(0);
    // Columns 1 to 3 hold one name per language; with no language chosen, a group of three gives
    // its first column.
    weapon_name = std::string(c.SelectedCell(1, 3));
    wear_unit_id = c.Int(4);
    weapon_lv = c.Int(5);
    sell_price = c.Int(7);
    weapon_type = c.Int(8);
    weapon_file_name = c.Text(9);
    temp = c.Int(10);
}

void BossTable::Read(TableCells& c) {
    Bossindex = c.Int(0);
    showfloor = c.Int(1);
    isBoss = c.Int(2);
    name = std::string(c.SelectedCell(3, 3));
    challengeLevel = c.Int(6);
    challengeIndex = c.Int(7);
    strJobText = c.Text(8);
    WeaponType = c.Text(10);
    AttackAniSpeed = c.Real(11);
    WalkAniSpeed = c.Real(12);
    AniType = c.Int(13);
    StackImageName = c.Text(14);
    WalkingTime = c.Real(15);
    AttackRange = c.Real(16);
    AttackTime = c.Real(17);
    AttckSound = c.Text(18);
    isMyUnitAble = c.Int(19);
    SeletctTalk = std::string(c.SelectedCell(20, 3));
    ExportTalk = std::string(c.SelectedCell(23, 3));
    // Uses showfloor read above: floor 0 gives 900 and floor 25 gives 1800.
    m_CallPrice = CellParsers::TruncateToInt((static_cast<float>(showfloor) + 25.0f) / 25.0f * 900.0f);
}

}  // namespace game
