#pragma once
// The client scene for the hero windows' tests: the harness with the sample
// tables loaded, nine owned heroes of known rows, grades and experience,
// gold and jewels to spare and two bronze summon stones.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "activities/SideActivityClient.h"
#include "core/Main.h"
#include "data/CharacterManager.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "data/UserData.h"
#include "heroes/SummonManager.h"
#include "widgets/Button.h"

namespace game::herotest {

using Record = std::shared_ptr<CharInvenData>;

// The owned heroes of every case, by unique index.
enum Hero : int {
    kTarget = 101,   // row 7, grade 3
    kFoodA = 102,    // row 2, grade 1
    kFoodB = 103,    // row 3, grade 1
    kCapped = 104,   // row 0, grade 1 at its cap
    kCopy = 105,     // row 1, grade 1 at its cap
    kHundred = 106,  // row 16, grade 6 at level 100
    kHundredB = 107, // row 17, grade 6 at level 100
    kEvolving = 108, // row 168, grade 7
    kTwin = 109,     // row 168, grade 7
};

class HeroClient : public sidetest::SideActivityClient {
public:
    HeroClient() { OwnSampleHeroes(); }
    // The tables, heroes, currencies and stones of every case, on any client.
    static void OwnSampleHeroes() {
        Main::m_GameTableManager->LoadGameTable(0);
        Own(kTarget, 7, 3, 0);
        Own(kFoodA, 2, 1, 0);
        Own(kFoodB, 3, 1, 0);
        Own(kCapped, 0, 1, 51577);
        Own(kCopy, 1, 1, 51577);
        Own(kHundred, 16, 6, 380861);
        Own(kHundredB, 17, 6, 380861);
        Own(kEvolving, 168, 7, 0);
        Own(kTwin, 168, 7, 0);
        Gold().SetValue(200000000);
        Jewels().SetValue(50000);
        if (SummonStoneTable* bronze = Main::m_GameTableManager->Find_SUT_Table(0)) bronze->m_CurCnt = 2;
    }
    static void Own(int uniqueIndex, int row, int grade, int exp) {
        auto hero = std::make_shared<CharInvenData>();
        hero->m_UniqueIndex = uniqueIndex;
        hero->m_CharIndex = row;
        hero->m_CurGrade = grade;
        hero->m_CurExp = exp;
        Main::m_CharacterManager->AddInvenChar(hero);
    }
    static Record HeroOf(int uniqueIndex) { return Main::m_CharacterManager->FindInvenChar(uniqueIndex); }
    void TapId(int id) {
        widgets::Button* button = Find<widgets::Button>(id);
        ASSERT_NE(button, nullptr) << id;
        button->Click();
    }
    // Everything the answers may change, as one text.
    static std::string Fingerprint() {
        std::ostringstream out;
        for (const Record& h : Main::m_CharacterManager->m_CharInven) {
            out << h->m_UniqueIndex << ':' << h->m_CharIndex << ',' << h->m_CurExp << ',' << h->m_CurGrade << ','
                << h->m_SkillIndexi << ',' << h->m_isLock;
            for (int v : h->m_BuffValue) out << ',' << v;
            for (int v : h->m_EquipState) out << ',' << v;
            out << ';';
        }
        UserData& user = *Main::m_UserData;
        const SummonManager& summon = *Main::m_SummonManager;
        out << Gold().GetValue() << '/' << Jewels().GetValue() << '/' << user.m_AddInnSlot << '/'
            << user.m_UserInfo.m_CurExpCharTableIndex << '/' << static_cast<int>(summon.m_SummonState) << '/'
            << summon.m_CurSummonStoneGrade << '/' << summon.m_SummonStartTime << '/'
            << Main::m_GameTableManager->Find_SUT_Table(0)->m_CurCnt;
        return out.str();
    }
};

}  // namespace game::herotest
