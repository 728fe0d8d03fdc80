// A battle is fought from its own seed: the same stage, party and tables give
// the same battle whether or not the intro talk (and the sound it plays) came
// first, and the counted record keeps the seed the battle was fought with.

#include <gtest/gtest.h>

#include "battle/Heron.h"
#include "stage/StageRoomFixture.h"
#include "ui/OptionLine.h"
#include "ui/OptionWindow.h"
#include "widgets/Toggle.h"

namespace game::stagetest {
namespace {

struct FightRecord {
    std::uint32_t seed = 0;
    long playingFrames = 0;
    int isClear = -1;
    int gold = 0, exp = 0;
    std::string items;
    std::vector<double> allyHP;
    std::vector<int> damage;
    bool talkShown = false;
};

// Counts the frames the room spends in PLAYING.
class PlayingFrameCounter : public engine::Component {
public:
    void LateUpdate() override {
        if (Main::m_Stage != nullptr && Main::m_Stage->m_RoomState == GAMEROOMSTATE::PLAYING) ++frames;
    }
    long frames = 0;
};

// One whole client fighting stage 1 as a player who has cleared it once.
class StageFight : public StageRoomFixture {
public:
    void TestBody() override {}

    FightRecord Fight(bool replayTalk) {
        FightRecord record;
        SignIn(1);
        // Stage 1 gets an intro talk that plays unless cleared stages skip it.
        for (std::vector<std::string>& lines : Row(1)->StageIntroTalk)
            lines = {"charindex=0", "speech=Ready?", "speech=Here they come!"};
        if (replayTalk) {
            OptionLine& line = *Main::m_OptionWindow->m_OptionLines[static_cast<std::size_t>(OptionTypeIndex::NOReplayTalk)];
            Main::m_OptionWindow->OpenWindow();
            line.m_OnOffToggle->Click();
            Main::m_OptionWindow->CloseWindow();
        }
        EXPECT_EQ(Main::m_OptionWindow->GetOptionOnOffState(OptionTypeIndex::NOReplayTalk), !replayTalk);
        auto* counter = client.main().gameObject().AddComponent<PlayingFrameCounter>();
        Enter(1);
        EXPECT_TRUE(client.StepUntil(
            [&] {
                if (Main::m_TalkWindowManager->m_isVisible) {
                    record.talkShown = true;
                    PassTalk();
                }
                return Main::m_StageResultWindow->m_isVisible;
            },
            9000));
        record.playingFrames = counter->frames;
        const ServerStageStartInfo& counted = battle().m_ClientStageStartInfo;
        record.seed = counted.m_BattleSeed;
        record.isClear = counted.m_isClear;
        record.gold = counted.m_DropCoinCnt;
        record.exp = counted.m_ExpValue;
        record.items = counted.CreateItemDropCntStr();
        for (Heron* unit : battle().m_UnitList) {
            if (!unit->m_isUse) continue;
            if (unit->m_isAlly) record.allyHP.push_back(unit->m_CharStateValue.m_CurHP);
            record.damage.push_back(unit->m_CharStateValue.m_OneStageNorAttackDamage);
            record.damage.push_back(unit->m_CharStateValue.m_OneStageSkillAttackDamage);
        }
        return record;
    }
};

TEST(StageReplayTest, TheSameStageFightsTheSameBattleWithOrWithoutTheIntroTalk) {
    FightRecord quiet;
    {
        StageFight fight;
        quiet = fight.Fight(false);
    }
    FightRecord talked;
    {
        StageFight fight;
        talked = fight.Fight(true);
    }
    EXPECT_FALSE(quiet.talkShown);
    EXPECT_TRUE(talked.talkShown);
    EXPECT_NE(quiet.seed, 0u);
    EXPECT_EQ(talked.seed, quiet.seed);
    EXPECT_GT(quiet.playingFrames, 30);
    EXPECT_EQ(talked.playingFrames, quiet.playingFrames);
    EXPECT_EQ(talked.isClear, quiet.isClear);
    EXPECT_EQ(talked.gold, quiet.gold);
    EXPECT_EQ(talked.exp, quiet.exp);
    EXPECT_EQ(talked.items, quiet.items);
    EXPECT_EQ(talked.allyHP, quiet.allyHP);
    EXPECT_EQ(talked.damage, quiet.damage);
}

}  // namespace
}  // namespace game::stagetest
