#pragma once
// Rows of the unit tables: heroes and monsters (CHT), lobby talk (CTT), skills (SKT),
// levels (LVT), princess skills (PST), match attributes (MAT) and options (BUF).
// Each Read fills the row from one table line in file column order and sets the
// values derived from that line alone.

#include <array>
#include <string>
#include <vector>

#include "data/Color32.h"
#include "data/LangTexts.h"

namespace game {

class TableCells;

// One lobby talk line: the hero type it belongs to (-1 any) and the message.
struct CharTalk {
    int m_CharTypeIndex = -1;
    std::string m_Message;
};

// CHT: a hero or monster.
struct CharTable {
    void Read(TableCells& cells);

    int m_Index = 0;
    int m_DefaultGrade = 0;
    int m_isMonster = 0;
    int m_ArmyType = 0;
    int m_iMatchIndex = 0;
    std::array<int, 4> m_SkillIndexs{};
    int m_iPrincessSkill = 0;
    std::array<int, 10> m_SkillArray{};
    std::array<int, 2> m_RankBuffIndex{};
    std::array<int, 2> m_RankBuffValue{};
    std::string m_FaceSpriteName;
    int m_HPBarHeight = 0;
    std::string m_NPCTalkFileName;
    std::string m_ModelName;
    LangTexts m_CharName;
    LangTexts m_Exp;
    std::vector<CharTalk> m_LobbyTalk;  // in the language selected at load

    // Run time.
    bool m_isNew = false;
    int m_InAlbum = 0;
    int m_Sex = 0;
};

// CTT: a lobby talk row; its key cell is required but not kept.
struct CharTalkTable {
    void Read(TableCells& cells);

    std::vector<CharTalk> Talk;  // in the language selected at load
    int m_UseCnt = 0;            // set to 0..2 at random when loaded
};

// SKT: a skill.
struct SkillTable {
    void Read(TableCells& cells);

    int m_Index = 0;
    LangTexts m_SkillName;
    LangTexts m_Exp;
    Color32 m_SkillTextGradientTopColor;
    Color32 m_SkillTextGradientBottomColor;
    int m_SearchTargetType = 0;
    float m_NeedMP = 0;
    int m_ArrivePosType = 0;
    int m_ArrowSpeed = 0;
    int m_isCurved = 0;
    float m_AttackMultiple = 0;  // always 20 once loaded
    int m_AttackCnt = 0;         // always 1 once loaded
    float m_fAttackInterval = 0;
    int m_isArriveFollowTarget = 0;
    int m_isMultiTarget = 0;
    int m_MultiTargetType = 0;
    float m_MultiTargetRange = 0;
    std::string m_FireEffectName;
    std::string m_ArrowEffectName;
    std::string m_HitEffectName;
    std::string m_SkillIconName;
    int m_HitBackForce = 0;
};

// LVT: a level of the experience curve.
struct CharLevelTable {
    void Read(TableCells& cells);

    int m_iLevel = 0;
    int m_iNextLevelNeedExp = 0;
    int m_iMinExp = 0;
    int m_iRecommandPlayTime = 0;
    int m_iOneBattleGetExp = 0;
    int m_iDropLoop = 0;
    int m_iOneBattleGetGold = 0;
};

// PST: a princess skill.
struct PrincessSkillTable {
    void Read(TableCells& cells);

    int m_iIndex = 0;
    int m_SkillType = 0;
    float m_SkillValue = 0;
    float m_SkillTime = 0;
    float m_CoolTime = 0;  // a whole number in the table
    std::string m_SkillIconFileName;
    LangTexts m_Name;
    LangTexts m_Explain;
};

// MAT: the match attributes of a hero.
struct MatchTable {
    void Read(TableCells& cells);

    int m_Index = 0;
    int m_iShape = 0;
    int m_iColor = 0;
    int m_iSymbol = 0;
    std::string m_FileName;
};

// BUF: an option kind (slot k holds option k).
struct BuffTable {
    void Read(TableCells& cells);

    int m_BuffIndex = 0;
    int m_isUse = 0;
    int m_ArmyType = 0;
    int m_RangeMin = 0;
    int m_RangeMax = 0;
    std::string m_MiniShow;
    std::string m_OptionDisplayText;
    std::string m_ExplainForDev;
    LangTexts m_BuffDisplayText;
};

}  // namespace game
