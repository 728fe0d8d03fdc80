#include "stage/StageScenario.h"

#include "stage/DungeonScenarios.h"

#include <gtest/gtest.h>

#include "stage/StageRoomFixture.h"

namespace game::stagetest {
namespace {

class StageScenarioTest : public StageRoomFixture {
protected:
    // Plays the scenario against the default game to its end; the road it printed.
    std::vector<std::string> PlayToTheEnd(const std::string& name, int maxClearStage) {
        devserver::DevPlayer known = game.player();
        known.accountId = client.scene().deviceId().Get();
        known.nickname = "Returning";
        known.maxClearStage = maxClearStage;
        game.SetPlayer(known);  // the tickets and the rest stay as the test set them
        auto* player = client.main().gameObject().AddComponent<ScenarioPlayer>();
        std::vector<std::string> printed;
        EXPECT_TRUE(player->Play(name, [&printed](const std::string& line) { printed.push_back(line); }));
        EXPECT_TRUE(client.StepUntil([player] { return player->finished(); }, 30000));
        EXPECT_TRUE(player->reachedGoal()) << player->outcome();
        return printed;
    }

    static void ExpectInOrder(const std::vector<std::string>& road, const std::vector<std::string>& expected) {
        std::size_t at = 0;
        for (const std::string& line : road)
            if (at < expected.size() && line.rfind(expected[at], 0) == 0) ++at;
        EXPECT_EQ(at, expected.size()) << "missing from the road: " << (at < expected.size() ? expected[at] : "");
    }
};

TEST_F(StageScenarioTest, AReturningPlayerPlaysTheNextStageToItsResultAndReturnsToTheLobby) {
    const std::vector<std::string> road = PlayToTheEnd(StageScenario::kName, 12);
    ExpectInOrder(road, {"scenario stage", "state LOBBY", "tap 6109 (world map)", "window WorldMapWindow opened",
                         "tap 9221 (area 2)", "window StageListWindow opened", "tap 9313 (stage 13)", "state STAGE",
                         "request startstage", "answer startstage?1", "window StageWindowManager opened",
                         "request stageclear", "answer stageclear?1", "window StageResultWindow opened", "result: ",
                         "tap 2036 (lobby)", "state LOBBY", "goal reached: played stage 13"});
    EXPECT_EQ(game.player().stageStartCount, 1);
    EXPECT_FALSE(game.player().stages.run.open);
}

}  // namespace
}  // namespace game::stagetest

namespace game::stagetest {
namespace {

TEST_F(StageScenarioTest, AReturningPlayerPlaysADayDungeonRunToItsResult) {
    const std::vector<std::string> road = PlayToTheEnd(DungeonScenarios::kDayDungeon, 3);
    ExpectInOrder(road, {"scenario daydungeon", "state LOBBY", "tap 6190 (day-of-week dungeon)",
                         "window DayDungeonWindow opened", "tap 7020 (difficulty 1)", "state STAGE",
                         "request startdaydungeon", "answer startdaydungeon?1", "request daydungeonclear",
                         "answer daydungeonclear?1", "window DayDungeonResultWindow opened", "result: ", "tap 9036 (lobby)",
                         "state LOBBY", "goal reached"});
    EXPECT_FALSE(game.player().stages.run.open);
}

TEST_F(StageScenarioTest, AReturningPlayerPlaysAnEndlessDungeonRunToItsResult) {
    const int ticketsBefore = game.player().raidTickets;
    const std::vector<std::string> road = PlayToTheEnd(DungeonScenarios::kInfinity, 3);
    ExpectInOrder(road, {"scenario infinity", "state LOBBY", "tap 6189 (endless dungeon)",
                         "request infinitydungeonranking", "answer infinitydungeonranking?1", "tap 8357 (start)",
                         "tap 1301 (yes)", "request startinfinitydungeon", "answer startinfinitydungeon?1", "state STAGE",
                         "request endinfinitydungeon", "answer endinfinitydungeon?1",
                         "window InfinityDungeonResultWindow opened", "tap 7551 (lobby)", "state LOBBY", "goal reached"});
    EXPECT_EQ(game.player().stages.infinityAttackCount, 1);
    EXPECT_EQ(game.player().raidTickets, ticketsBefore - 10);
}

}  // namespace
}  // namespace game::stagetest
