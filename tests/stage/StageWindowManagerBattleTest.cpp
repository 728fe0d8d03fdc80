// The battle screen while a real stage runs: the spawners link the party's
// heroes to the cards, and the cards follow the battle frame by frame.

#include <gtest/gtest.h>

#include <algorithm>

#include "battle/BattleMPManager.h"
#include "battle/Heron.h"
#include "stage/InGameCharStat.h"
#include "stage/IngameSkillSlot.h"
#include "stage/StageRoomFixture.h"
#include "stage/StageWindowManager.h"
#include "widgets/Slider.h"
#include "widgets/Toggle.h"

namespace game::stagetest {
namespace {

class StageWindowManagerBattleTest : public StageRoomFixture {};

TEST_F(StageWindowManagerBattleTest, TheCardsFollowTheHeroesOfARunningStage) {
    SignIn(5);
    Enter(3);
    ASSERT_TRUE(StepToState(GAMEROOMSTATE::PLAYING, 6000));
    StageWindowManager& screen = *Main::m_StageWindowManager;
    ASSERT_TRUE(screen.m_isVisible);

    int linked = 0;
    for (int i = 0; i < 4; ++i) {
        IngameSkillSlot* card = screen.m_IngameAllySkillSlots[static_cast<std::size_t>(i)];
        if (card->m_MasterHeron == nullptr) continue;
        ++linked;
        EXPECT_EQ(card->m_MasterHeron->m_IngameSkillSlots, card);
        EXPECT_TRUE(card->m_MasterHeron->m_isAlly);
        EXPECT_EQ(screen.m_InGameAllyCharStatSlots[static_cast<std::size_t>(i)]->m_pMasterHeron, card->m_MasterHeron);
    }
    ASSERT_GT(linked, 0);

    // Automatic skills on for every hero: the cards order skills as the fight goes on.
    screen.ClickAuto();
    for (widgets::Toggle* toggle : screen.m_SkillAutoToggle) toggle->SetValue(true);
    float lowestHealth = 1;
    bool ordered = false;
    bool deathShown = false;
    ASSERT_TRUE(client.StepUntil(
        [&] {
            for (int i = 0; i < 4; ++i) {
                const InGameCharStat* stat = screen.m_InGameAllyCharStatSlots[static_cast<std::size_t>(i)];
                const IngameSkillSlot* card = screen.m_IngameAllySkillSlots[static_cast<std::size_t>(i)];
                if (stat->m_pMasterHeron == nullptr) continue;
                lowestHealth = std::min(lowestHealth, stat->m_HpBar->value());
                deathShown = deathShown || stat->m_DieRoot->activeSelf();
                ordered = ordered || card->m_SkillCoolTimeLeftTime > 0;
            }
            return stage().m_RoomState != GAMEROOMSTATE::PLAYING;
        },
        9000));
    EXPECT_LT(lowestHealth, 1.0f);
    EXPECT_TRUE(ordered || deathShown);
}

}  // namespace
}  // namespace game::stagetest
