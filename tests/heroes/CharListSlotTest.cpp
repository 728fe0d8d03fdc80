// The small album slot on the sample hero rows: the row's picture and its
// default grade in stars; without a row the slot hides; a tap opens nothing.

#include "heroes/CharListSlot.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "HeroClient.h"
#include "data/HeroRows.h"
#include "heroes/CharCardWindow.h"
#include "heroes/CharStarController.h"
#include "widgets/Button.h"
#include "widgets/Sprite.h"

namespace game {
namespace {

using namespace herotest;

int ShownStars(const CharStarController& stars) {
    int shown = 0;
    for (const engine::SceneObject* star : stars.m_Stars) shown += star->activeSelf() ? 1 : 0;
    return shown;
}

TEST(CharListSlotTest, ASlotShowsItsRowsPictureAndDefaultGradeAndHidesWithoutARow) {
    HeroClient client;
    engine::SceneObject& object = *client.h.main().gameObject().CreateChild("AlbumSlot");
    CharListSlot& slot = *CharListSlot::Build(object);
    // One seen hero row of each default grade in the sample table, drawn on the same slot in turn.
    std::map<int, CharTable*> byGrade;
    for (auto& row : Main::m_GameTableManager->m_CHT) {
        if (row && row->m_isMonster == 0) byGrade.emplace(row->m_DefaultGrade, &*row);
    }
    ASSERT_GE(byGrade.size(), 3u);
    for (auto& [grade, row] : byGrade) {
        SCOPED_TRACE(row->m_Index);
        row->m_InAlbum = 1;
        slot.SetData(row);
        EXPECT_EQ(slot.m_pCHT, row);
        EXPECT_EQ(slot.m_CharSprite->spriteName(), "chr_" + std::to_string(row->m_Index));
        EXPECT_EQ(ShownStars(*slot.m_CharStarController), grade);
        EXPECT_TRUE(object.activeSelf());
        // Unlike the collection's hero list slot, a tap on a seen hero opens no card.
        object.GetComponent<widgets::Button>()->Click();
        EXPECT_FALSE(Main::m_CharCardWindow->m_isVisible);
    }
    const std::string lastPicture = slot.m_CharSprite->spriteName();
    slot.SetData(nullptr);
    EXPECT_EQ(slot.m_pCHT, nullptr);
    EXPECT_FALSE(object.activeSelf());
    EXPECT_EQ(slot.m_CharSprite->spriteName(), lastPicture);  // nothing to draw
}

}  // namespace
}  // namespace game
