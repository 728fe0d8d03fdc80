/*
 * Copies the cells of one goods line into a row by fixed column number. A cell that is missing or
 * does not parse marks the shared TableCells as failed and leaves a default, and reading goes on,
 * so a row counts only if failed() is still false afterwards. Texts takes four columns, which is
 * why the next number jumps by four.
 */
#include "data/ItemRows.h"

#include "data/TableCells.h"

namespace game {

void MaterialItemTable::Read(TableCells& c) {
    m_iIndex = c.Int(0);
    m_Grade = c.Int(1);
    m_ItemType = c.Int(2);
    m_ItemName = c.Texts(3);
    m_ItemExp = c.Texts(7);
    m_ItemImageFileName = c.Text(11);
}

void MaterialMixTable::Read(TableCells& c) {
    m_iIndex = c.Int(0);
    m_iResultType = c.Int(1);
    m_iResultTypeArryIndex = c.Int(2);
    m_NeedItemsIndex = c.IntList(3);
    m_NeedItemsCnt = c.IntList(4);
    // Read in 64 bits, so a price above the int range still parses.
    m_NeedGold = c.Int64(5);
    m_Armor_Pos = c.Int(6);
    m_Armor_Pos_Offset = c.Int(7);
    m_ArrayIndex = c.Int(8);
    m_PrincessSkillList = c.IntList(9);
    m_BuffInfo = c.BuffEffects(10);
    m_Step = c.Int(11);
    m_Grade = c.Int(12);
    m_ATK = c.Int(13);
    m_HP = c.Int(14);
    m_ItemName = c.Texts(15);
    m_ItemImageFileName = c.Text(19);
    m_ItemExplain = c.Texts(20);
}

void RuneTable::Read(TableCells& c) {
    m_iIndex = c.Int(0);
    RuneGrade = c.Int(1);
    // A cell of 10 is stored as 3; values other than 4 and 10 stay as read, including the 0 of a
    // failed cell.
    if (RuneGrade == 4) RuneGrade = 2;
    else if (RuneGrade == 10) RuneGrade = 3;
    isUse = c.Int(2);
    OtherCharOverlap = c.Int(3);
    RuneEffects = c.Int(4);
    RuneEffectsValue = c.Real(5);
    m_Name = c.Texts(6);
    m_Explain = c.Texts(10);
}

void SummonStoneTable::Read(TableCells& c) {
    m_iIndex = c.Int(0);
    m_Name = c.Texts(1);
    m_Exp = c.Texts(5);
    m_SummonTimeSecond = c.Int(9);
}

void ShopTable::Read(TableCells& c) {
    index = c.Int(0);
    Category = c.Int(1);
    itemname = c.Texts(2);
    needpricetype = c.Int(6);
    needprice = c.Int(7);
    gettype = c.Int(8);
    getvalue = c.Int(9);
    googlecode = c.Text(10);
    ShopImageName = c.Text(11);
    m_UnlockStageIndex = c.Int(12);
}

}  // namespace game
