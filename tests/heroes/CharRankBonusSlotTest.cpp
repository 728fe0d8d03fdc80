// The rank-bonus rows: the texts of the bonus kinds, and white for a row the
// option grade reaches (A for the first, S for the second), grey before.

#include "heroes/CharRankBonusSlot.h"

#include <gtest/gtest.h>

#include <memory>

#include "HeroClient.h"
#include "data/HeroRows.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {
namespace {

using namespace herotest;

TEST(CharRankBonusSlotTest, RowsTurnWhiteAsTheOptionGradeReachesThem) {
    HeroClient client;
    CharRankBonusSlot& slot = *CharRankBonusSlot::Build(*client.h.main().gameObject().CreateChild("RankBonus"));
    CharTable row;
    row.m_RankBuffIndex = {1, 2};
    row.m_RankBuffValue = {30, 400};
    const engine::Color white = engine::Color::White();
    const engine::Color grey(128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f);
    struct Case {
        int grade;
        bool firstReached;
        bool secondReached;
    };
    for (const Case& c : {Case{5, false, false}, Case{6, true, false}, Case{7, true, true}}) {
        SCOPED_TRACE(c.grade);
        CharRankBonusSlot::DrawRows(row, c.grade, slot.m_RankSprite, slot.m_RankLabel);
        EXPECT_EQ(slot.m_RankLabel[0]->text(), "랭크 도달시 공격력 + 30");
        EXPECT_EQ(slot.m_RankLabel[1]->text(), "랭크 도달시 HP + 400");
        EXPECT_EQ(slot.m_RankLabel[0]->color(), c.firstReached ? white : grey);
        EXPECT_EQ(slot.m_RankSprite[0]->color(), c.firstReached ? white : grey);
        EXPECT_EQ(slot.m_RankLabel[1]->color(), c.secondReached ? white : grey);
        EXPECT_EQ(slot.m_RankSprite[1]->color(), c.secondReached ? white : grey);
    }
    // Another bonus kind keeps the label's text; SetData reads the hero's own row and grade.
    row.m_RankBuffIndex = {0, 2};
    slot.m_RankLabel[0]->SetText("kept");
    auto hero = std::make_shared<CharInvenData>();
    hero->pCHT = &row;
    slot.SetData(hero);
    EXPECT_EQ(slot.m_RankLabel[0]->text(), "kept");
    EXPECT_EQ(slot.m_RankLabel[0]->color(), grey);  // a hero without options is below grade A
    slot.SetData(nullptr);  // nothing to draw: the rows stay
    EXPECT_EQ(slot.m_RankLabel[1]->text(), "랭크 도달시 HP + 400");
}

}  // namespace
}  // namespace game
