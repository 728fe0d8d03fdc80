#pragma once
// Rows of the goods tables: materials (MIT), crafting recipes with equipment and
// princess dresses (MIX), runes (RNT), summon stones (SUT) and shop goods (SHT).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/LangTexts.h"

namespace game {

class TableCells;

// MIT: a material.  Slot order is shared with the server's material strings.
struct MaterialItemTable {
    void Read(TableCells& cells);

    int m_iIndex = 0;  // 108 = rune pieces
    int m_Grade = 0;
    int m_ItemType = 0;
    LangTexts m_ItemName;
    LangTexts m_ItemExp;
    std::string m_ItemImageFileName;

    // Run time.
    int m_CurCnt = 0;
    int m_RefineCurCnt = 0;
    double m_BuffStarTime = 0;
};

// One buff of a piece of equipment or a dress: option index and scaled value.
struct MaterialMixTable_BuffInfo {
    int m_BuffIndex = 0;
    float m_EffectValue = 0;
};

// MIX: a crafting recipe; result type 4 is class equipment, 5 a princess dress.
struct MaterialMixTable {
    // Battle group slots of the owned levels: ally group g at g, enemy group g at g + 25.
    static constexpr int kOwnerSlots = 30;

    void Read(TableCells& cells);

    int m_iIndex = 0;
    int m_iResultType = 0;
    int m_iResultTypeArryIndex = 0;
    std::vector<int> m_NeedItemsIndex;
    std::vector<int> m_NeedItemsCnt;
    std::int64_t m_NeedGold = 0;
    int m_Armor_Pos = 0;
    int m_Armor_Pos_Offset = 0;
    int m_ArrayIndex = 0;
    std::vector<int> m_PrincessSkillList;
    std::vector<MaterialMixTable_BuffInfo> m_BuffInfo;
    int m_Step = 0;
    int m_Grade = 0;
    int m_ATK = 0;
    int m_HP = 0;
    LangTexts m_ItemName;
    std::string m_ItemImageFileName;
    LangTexts m_ItemExplain;

    // Run time: owned level per battle group slot; 0 = not owned, n = owned with n - 1 rebirths.
    std::array<int, kOwnerSlots> m_isHave{};
};

// RNT: a rune.
struct RuneTable {
    void Read(TableCells& cells);

    int m_iIndex = 0;
    int RuneGrade = 0;  // 1..3; the table writes 4 for 2 and 10 for 3
    int isUse = 0;
    int OtherCharOverlap = 0;
    int RuneEffects = 0;  // a RuneBuffArrayType value
    float RuneEffectsValue = 0;
    LangTexts m_Name;
    LangTexts m_Explain;

    // Run time.
    std::string m_ItemImageFileName;  // never set
    int m_CurCnt = 0;
};

// SUT: a summon stone.
struct SummonStoneTable {
    void Read(TableCells& cells);

    int m_iIndex = 0;
    LangTexts m_Name;
    LangTexts m_Exp;
    int m_SummonTimeSecond = 0;

    // Run time.
    int m_CurCnt = 0;
};

// SHT: goods of the shop.
struct ShopTable {
    void Read(TableCells& cells);

    int index = 0;
    int Category = 0;
    LangTexts itemname;
    int needpricetype = 0;
    int needprice = 0;
    int gettype = 0;
    int getvalue = 0;
    std::string googlecode;
    std::string ShopImageName;
    int m_UnlockStageIndex = 0;
};

}  // namespace game
