/*
 * Fills the hero, talk, skill, level, match and buff rows from the cells of one table line, with
 * each Read copying cells into its own row by fixed column number, counted from 0. The Reads share
 * no state and do not call one another. They return nothing, so a cell that fails to read cannot
 * be seen from a result here. Inserting a column in a table means renumbering the literal indices
 * after it.
 */
#include "data/HeroRows.h"

#include "data/TableCells.h"

namespace game {

void CharTable::Read(TableCells& c) {
    m_Index = c.Int(0);
    m_DefaultGrade = c.Int(1);
    m_isMonster = c.Int(2);
    m_ArmyType = c.Int(3);
    m_iMatchIndex = c.Int(4);
    // Cells 5 to 8; the loop two lines down takes cells 10 to 19, with the princess skill at 9
    // between them.
    for (int i = 0; i < 4; ++i) m_SkillIndexs[static_cast<std::size_t>(i)] = c.Int(5 + i);
    m_iPrincessSkill = c.Int(9);
    for (int i = 0; i < 10; ++i) m_SkillArray[static_cast<std::size_t>(i)] = c.Int(10 + i);
    // The rank columns interleave kind and amount.
    for (int i = 0; i < 2; ++i) {
        // For i = 1 the kind comes from cell 22 and the amount from cell 23.
        m_RankBuffIndex[static_cast<std::size_t>(i)] = c.Int(20 + 2 * i);
        m_RankBuffValue[static_cast<std::size_t>(i)] = c.Int(21 + 2 * i);
    }
    m_FaceSpriteName = c.Text(24);
    m_HPBarHeight = c.Int(25);
    m_NPCTalkFileName = c.Text(26);
    m_ModelName = c.Text(27);
    // A Texts field takes up four columns, so the next field starts at 28 + 4 = 32.
    m_CharName = c.Texts(28);
    m_Exp = c.Texts(32);
    m_LobbyTalk = c.SelectedCharTalks(36);
}

void CharTalkTable::Read(TableCells& c) {
    c.Text(0);  // the key must be there; it is not kept
    Talk = c.SelectedCharTalks(1);
}

void SkillTable::Read(TableCells& c) {
    m_Index = c.Int(0);
    m_SkillName = c.Texts(1);
    m_Exp = c.Texts(5);
    m_SkillTextGradientTopColor = c.Colour(9);
    m_SkillTextGradientBottomColor = c.Colour(10);
    m_SearchTargetType = c.Int(11);
    m_NeedMP = c.Real(12);
    m_ArrivePosType = c.Int(13);
    m_ArrowSpeed = c.Int(14);
    m_isCurved = c.Int(15);
    m_AttackMultiple = c.Real(16);
    m_AttackCnt = c.Int(17);
    m_fAttackInterval = c.Real(18);
    m_isArriveFollowTarget = c.Int(19);
    m_isMultiTarget = c.Int(20);
    m_MultiTargetType = c.Int(21);
    m_MultiTargetRange = c.Real(22);
    m_FireEffectName = c.Text(23);
    m_ArrowEffectName = c.Text(24);
    m_HitEffectName = c.Text(25);
    m_SkillIconName = c.Text(26);
    m_HitBackForce = c.Int(27);
    // Every skill hits with the same strength, whatever the table says; the
    // columns above must still hold numbers.
    m_AttackMultiple = 20;
    // Both overrides must stay below the reads of cells 16 and 17, or the table's values would
    // win.
    m_AttackCnt = 1;
}

void CharLevelTable::Read(TableCells& c) {
    m_iLevel = c.Int(0);
    m_iNextLevelNeedExp = c.Int(1);
    m_iMinExp = c.Int(2);
    m_iRecommandPlayTime = c.Int(3);
    m_iOneBattleGetExp = c.Int(4);
    m_iDropLoop = c.Int(5);
    m_iOneBattleGetGold = c.Int(6);
}

void PrincessSkillTable::Read(TableCells& c) {
    m_iIndex = c.Int(0);
    m_SkillType = c.Int(1);
    m_SkillValue = c.Real(2);
    m_SkillTime = c.Real(3);
    // Read as a whole number, unlike the value and time cells before it, then widened to the float
    // field.
    m_CoolTime = static_cast<float>(c.Int(4));
    m_SkillIconFileName = c.Text(5);
    m_Name = c.Texts(6);
    m_Explain = c.Texts(10);
}

void MatchTable::Read(TableCells& c) {
    m_Index = c.Int(0);
    m_iShape = c.Int(1);
    m_iColor = c.Int(2);
    m_iSymbol = c.Int(3);
    m_FileName = c.Text(4);
}

void BuffTable::Read(TableCells& c) {
    m_BuffIndex = c.Int(0);
    m_isUse = c.Int(1);
    m_ArmyType = c.Int(2);
    m_RangeMin = c.Int(3);
    m_RangeMax = c.Int(4);
    m_MiniShow = c.Text(5);
    m_OptionDisplayText = c.Text(6);
    m_ExplainForDev = c.Text(7);
    // Cells 5 to 7 hold one text each; this one starts a group of columns.
    m_BuffDisplayText = c.Texts(8);
}

}  // namespace game
