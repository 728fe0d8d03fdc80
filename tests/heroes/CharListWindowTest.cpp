// The collection album in the real scene: its slots come in default-grade
// order, lowest first, heroes of one grade in table order.

#include "heroes/CharListWindow.h"

#include <gtest/gtest.h>

#include <vector>

#include "HeroClient.h"
#include "data/HeroRows.h"
#include "heroes/CharCardInfoSlot.h"
#include "heroes/CharCardWindow.h"
#include "heroes/InnCharListSlot.h"
#include "widgets/Button.h"
#include "widgets/Grid.h"
#include "widgets/PooledList.h"

namespace game {
namespace {

using namespace herotest;

struct Placed {
    int defaultGrade;
    int tableIndex;
    float x;
    float y;
};

TEST(CharListWindowTest, TheAlbumShowsHeroesByDefaultGradeLowestFirst) {
    HeroClient client;
    CharListWindow& album = *Main::m_CharListWindow;
    album.OpenWindow();
    const widgets::PooledList& pool = album.m_List.pool();
    // Where each hero stands in the grid, in the order the grid lays them out.
    std::vector<Placed> placed;
    for (engine::SceneObject* row : album.m_List.m_Grid->GetChildList()) {
        const InnCharListSlot* slot = row->GetComponent<InnCharListSlot>();
        ASSERT_NE(slot, nullptr);
        ASSERT_NE(slot->m_pCharInvenData, nullptr);
        const CharTable* hero = slot->m_pCharInvenData->pCHT;
        placed.push_back({hero->m_DefaultGrade, hero->m_Index, row->transform().localPosition.x,
                          row->transform().localPosition.y});
    }
    ASSERT_EQ(placed.size(), pool.inUseCount());
    bool gradesDiffer = false;
    for (std::size_t i = 1; i < placed.size(); ++i) {
        const Placed& a = placed[i - 1];
        const Placed& b = placed[i];
        gradesDiffer = gradesDiffer || a.defaultGrade != b.defaultGrade;
        ASSERT_LE(a.defaultGrade, b.defaultGrade) << "position " << i;
        if (a.defaultGrade == b.defaultGrade) {
            EXPECT_LT(a.tableIndex, b.tableIndex) << "position " << i;
        }
        // Laid out in that order: along a line, then down.
        EXPECT_TRUE(b.y < a.y || (b.y == a.y && b.x > a.x)) << "position " << i;
    }
    EXPECT_TRUE(gradesDiffer);  // the sample table has heroes of several grades
    // ... and is not itself in grade order, so the order above is the album's own.
    bool tableOutOfOrder = false;
    int lastGrade = 0;
    for (const auto& row : Main::m_GameTableManager->m_CHT) {
        if (!row || row->m_isMonster != 0) continue;
        tableOutOfOrder = tableOutOfOrder || row->m_DefaultGrade < lastGrade;
        lastGrade = row->m_DefaultGrade;
    }
    EXPECT_TRUE(tableOutOfOrder);
}

TEST(CharListWindowTest, ATapOnASeenHeroOpensItsCardOnTheStoryPageAndAnUnseenHeroIgnoresIt) {
    HeroClient client;
    std::vector<CharTable*> heroes;
    for (auto& row : Main::m_GameTableManager->m_CHT) {
        if (row && row->m_isMonster == 0) heroes.push_back(&*row);
    }
    ASSERT_GE(heroes.size(), 2u);
    CharTable& seen = *heroes[0];
    CharTable& unseen = *heroes[1];
    seen.m_InAlbum = 2;
    unseen.m_InAlbum = 0;
    CharListWindow& album = *Main::m_CharListWindow;
    album.OpenWindow();
    auto slotOf = [&](const CharTable& row) -> InnCharListSlot* {
        for (engine::SceneObject* object : album.m_List.m_Grid->GetChildList()) {
            InnCharListSlot* slot = object->GetComponent<InnCharListSlot>();
            if (slot && slot->m_isUse && slot->m_pCharInvenData && slot->m_pCharInvenData->pCHT == &row) return slot;
        }
        return nullptr;
    };
    CharCardWindow& card = *Main::m_CharCardWindow;

    InnCharListSlot* hidden = slotOf(unseen);
    ASSERT_NE(hidden, nullptr);
    EXPECT_TRUE(hidden->m_HideRoot->activeSelf());
    hidden->gameObject().GetComponent<widgets::Button>()->Click();
    EXPECT_FALSE(card.m_isVisible);

    InnCharListSlot* shown = slotOf(seen);
    ASSERT_NE(shown, nullptr);
    shown->gameObject().GetComponent<widgets::Button>()->Click();
    ASSERT_TRUE(card.m_isVisible);
    // The card shows the album's own record: the row at its default grade, no owned hero.
    ASSERT_EQ(card.m_pCurCharInvenData, shown->m_pCharInvenData);
    EXPECT_EQ(card.m_pCurCharInvenData->m_UniqueIndex, -1);
    EXPECT_EQ(card.m_pCurCharInvenData->m_CurGrade, seen.m_DefaultGrade);
    EXPECT_FALSE(card.m_BitEffectRoot->activeSelf());
    EXPECT_TRUE(card.m_CharCardInfoSlot->m_StoryRoot->activeSelf());
    EXPECT_FALSE(card.m_CharCardInfoSlot->m_StatRoot->activeSelf());
}

}  // namespace
}  // namespace game
