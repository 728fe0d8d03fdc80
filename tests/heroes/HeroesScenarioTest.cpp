#include "heroes/HeroesScenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/Main.h"
#include "core/MainScene.h"
#include "core/ScenarioPlayer.h"
#include "data/CharacterManager.h"
#include "heroes/INNWindowManager.h"
#include "harness/ClientHarness.h"
#include "platform/DeviceId.h"
#include "server/game/DefaultGame.h"
#include "server/game/PlayerFacts.h"

namespace game {
namespace {

// The "heroes" scenario played in-process against the default game over real
// HTTP, as the program plays it, with the summon timer shortened.
class HeroesScenarioTest : public ::testing::Test {
protected:
    static harness::ClientHarnessOptions Options() {
        harness::ClientHarnessOptions options;
        options.deliverSignIns = true;
        return options;
    }

    HeroesScenarioTest() {
        game.Install(client.server());
        devserver::DevPlayer known = game.player();
        known.accountId = client.scene().deviceId().Get();
        known.nickname = "Returning";
        known.growth.summonSeconds = 2;
        game.SetPlayer(known);
    }
    // Plays the scenario to its end, its goal checked against the game's
    // account as the program's is; the road it printed.
    std::vector<std::string> Play() {
        auto* player = client.main().gameObject().AddComponent<ScenarioPlayer>();
        player->SetServerView([this] { return devserver::PlayerFacts::Of(game.player()); });
        std::vector<std::string> road;
        EXPECT_TRUE(player->Play(HeroesScenario::kName, [&road](const std::string& line) { road.push_back(line); }));
        EXPECT_TRUE(client.StepUntil([player] { return player->finished(); }, 30000));
        m_player = player;
        return road;
    }
    static std::string Lines(const std::vector<std::string>& road) {
        std::string text;
        for (const std::string& line : road) text += line + "\n";
        return text;
    }
    // The server's account agrees with what the client shows: heroes, locks, party and decks.
    void ExpectTheServerAgrees() {
        const devserver::DevPlayer account = game.player();
        const CharacterManager& heroes = *Main::m_CharacterManager;
        ASSERT_EQ(account.heroes.size(), heroes.m_CharInven.size());
        for (const devserver::DevHero& kept : account.heroes) {
            const std::shared_ptr<CharInvenData> shown = heroes.FindInvenChar(kept.uniqueIndex);
            ASSERT_NE(shown, nullptr) << kept.uniqueIndex;
            EXPECT_EQ(shown->m_CurGrade, kept.grade) << kept.uniqueIndex;
            EXPECT_EQ(shown->m_CurExp, kept.exp) << kept.uniqueIndex;
            EXPECT_EQ(shown->m_isLock, kept.locked) << kept.uniqueIndex;
        }
        std::vector<int> party;
        for (int slot = 0; slot < CharacterManager::kPartySlots; ++slot) {
            const auto member = heroes.GetCharacter(slot);
            party.push_back(member ? member->m_UniqueIndex : -1);
        }
        EXPECT_EQ(account.party, party);
        EXPECT_EQ(account.growth.decks, heroes.m_CurDeckCharUniqueIndex12);
        EXPECT_EQ(account.growth.deckIndex, heroes.m_CurSelectedDeckIndex);
        EXPECT_FALSE(Main::m_INNWindowManager->m_isChangeData);
    }
    ScenarioPlayer* m_player = nullptr;

    devserver::DefaultGame game;
    harness::ClientHarness client{Options()};
};

TEST_F(HeroesScenarioTest, AReturningPlayerGrowsSellsPlacesAndSummonsHeroes) {
    const std::vector<std::string> road = Play();
    ASSERT_TRUE(m_player->reachedGoal()) << Lines(road);

    const std::vector<std::string> expected = {
        "scenario heroes",          "request login",           "answer login?1",
        "tap 6103 (inn)",           "request enchantchar",     "answer enchantchar?1",
        "request upgradechar",      "answer upgradechar?1",    "request charpointsetting",
        "answer charpointsetting?1", "request setcharlock",    "answer setcharlock?1",
        "request sellchar",         "answer sellchar?1",       "request changeselectedchar",
        "answer changeselectedchar?1", "request startsummon",  "answer startsummon?1",
        "request summon",           "answer summon?1",         "goal reached"};
    std::size_t at = 0;
    for (const std::string& line : road)
        if (at < expected.size() && line.rfind(expected[at], 0) == 0) ++at;
    EXPECT_EQ(at, expected.size()) << "missing from the road: " << (at < expected.size() ? expected[at] : "");

    // The server's account agrees with what the client shows.
    const devserver::DevPlayer account = game.player();
    const auto heroOf = [&account](int grade, int exp) {
        return std::count_if(account.heroes.begin(), account.heroes.end(),
                             [grade, exp](const devserver::DevHero& h) { return h.grade == grade && h.exp == exp; });
    };
    EXPECT_EQ(heroOf(2, 51577), 1);  // the upgraded hero, its copy consumed
    EXPECT_EQ(account.growth.summonStone, -1);
    EXPECT_EQ(account.growth.deckIndex, 0);
    ASSERT_EQ(account.growth.decks.size(), 12u);
    EXPECT_EQ(account.party[0], account.growth.decks[0]);
    EXPECT_GT(account.growth.runePieces, 0);
    // 4 party heroes + 6 of the bench - 2 fed - 1 material - 1 sold + 1 summoned.
    EXPECT_EQ(account.heroes.size(), 7u);
    ExpectTheServerAgrees();
}

// Another account: no heroes of grade 1, a capped grade-3 hero without a copy
// (so the star costs jewels), materials of grade 2, a long summon stone.
devserver::DevHero Hero(int uniqueIndex, int row, int grade, int exp) {
    devserver::DevHero hero;
    hero.uniqueIndex = uniqueIndex;
    hero.heroIndex = row;
    hero.grade = grade;
    hero.exp = exp;
    return hero;
}

TEST_F(HeroesScenarioTest, AnotherAccountIsPlayedWithWhatItHolds) {
    devserver::DevPlayer other = game.player();
    other.heroes = {Hero(11, 7, 3, 0), Hero(12, 8, 3, 0), Hero(13, 9, 3, 0), Hero(14, 10, 3, 0),
                    Hero(21, 4, 3, 135158), Hero(22, 5, 2, 0), Hero(23, 6, 2, 0), Hero(24, 11, 2, 0), Hero(25, 12, 2, 0)};
    other.party = {11, 12, 13, 14};
    other.nextHeroUniqueIndex = 30;
    other.jewels = 9000;
    other.gold = 5000000;
    other.growth.summonSeconds = 3600;  // longer than the road waits: cut short for gold
    other.items.summonStones.assign(5, 0);
    other.items.summonStones[2] = 1;    // one stone, not of the first kind
    game.SetPlayer(other);
    const std::vector<std::string> road = Play();
    ASSERT_TRUE(m_player->reachedGoal()) << Lines(road);
    EXPECT_NE(std::find_if(road.begin(), road.end(),
                           [](const std::string& line) { return line.find("(upgrade for jewels)") != std::string::npos; }),
              road.end());
    const auto skipped = std::find_if(road.begin(), road.end(), [](const std::string& line) {
        return line.rfind("request skipsummon", 0) == 0;
    });
    EXPECT_NE(skipped, road.end());
    const devserver::DevPlayer account = game.player();
    const auto upgraded = std::find_if(account.heroes.begin(), account.heroes.end(),
                                       [](const devserver::DevHero& h) { return h.uniqueIndex == 21; });
    ASSERT_NE(upgraded, account.heroes.end());
    EXPECT_EQ(upgraded->grade, 4);
    ExpectTheServerAgrees();
}

TEST_F(HeroesScenarioTest, AnAccountWithoutARoleNamesItAndStopsAtOnce) {
    devserver::DevPlayer bare = game.player();
    bare.heroes = {Hero(11, 7, 3, 0), Hero(12, 8, 3, 0), Hero(13, 9, 3, 0), Hero(14, 10, 3, 0)};
    bare.party = {11, 12, 13, 14};
    bare.nextHeroUniqueIndex = 30;
    game.SetPlayer(bare);
    const std::vector<std::string> road = Play();
    ASSERT_TRUE(m_player->finished());
    EXPECT_FALSE(m_player->reachedGoal());
    EXPECT_EQ(m_player->outcome(), "the account lacks a hero of star grade 5 or less at its level cap (the star upgrade)");
    // Nothing was acted on.
    for (const std::string& line : road) EXPECT_NE(line.rfind("tap 6103", 0), 0u) << line;
    EXPECT_EQ(game.player().heroes.size(), 4u);
}

// A server that answers a request as taken but keeps nothing of it: the
// client shows the change, so only the goal's look at the server's account
// can tell, and it names what was lost.
struct LostSave {
    const char* command;
    const char* named;  // what the goal reports missing
};

class HeroesScenarioLostSaveTest : public HeroesScenarioTest, public ::testing::WithParamInterface<LostSave> {};

TEST_P(HeroesScenarioLostSaveTest, TheGoalIsNotReachedWhenTheServerLosesAChange) {
    client.server().Handle(GetParam().command, [this](const devserver::ServerRequest& request) {
        const devserver::DevPlayer kept = game.player();
        devserver::Reply reply = game.Run(request);
        game.SetPlayer(kept);
        return reply;
    });
    Play();
    ASSERT_TRUE(m_player->finished());
    EXPECT_FALSE(m_player->reachedGoal());
    EXPECT_NE(m_player->outcome().find(GetParam().named), std::string::npos) << m_player->outcome();
}

INSTANTIATE_TEST_SUITE_P(Saves, HeroesScenarioLostSaveTest,
                         ::testing::Values(LostSave{"enchantchar", "(grade, exp, lock)"},
                                           LostSave{"charpointsetting", "stat points"},
                                           LostSave{"setcharlock", "(grade, exp, lock)"},
                                           LostSave{"sellchar", "heroes owned"},
                                           LostSave{"changeselectedchar", "the party"}),
                         [](const ::testing::TestParamInfo<LostSave>& info) { return std::string(info.param.command); });

}  // namespace
}  // namespace game
