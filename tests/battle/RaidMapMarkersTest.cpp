// The spawn markers of the single-boss battle maps: a raid map registers them
// with the battle map holder when it starts, once, says so in the log, and
// registers again after a battle reset cleared them while it stays loaded;
// unloading it takes the registration away; other maps register nothing.

#include "battle/RaidMapMarkers.h"

#include <gtest/gtest.h>

#include "battle/BattleManager.h"
#include "battle/BattleMapManager.h"
#include "core/Main.h"
#include "core/SceneManagerEx.h"
#include "engine/Scenes.h"
#include "harness/ClientHarness.h"
#include "text/Format.h"

namespace game {
namespace {

constexpr const char* kRegisteredLine = "set Main.m_BattleMapManager.m_RaidPosition";

class RaidMapMarkersTest : public ::testing::Test {
protected:
    RaidMapMarkersTest() { client.Step(); }
    BattleMapManager& map() { return *Main::m_BattleMapManager; }
    void Load(const std::string& scene) {
        map().m_RaidPosition = nullptr;
        client.log().Clear();
        client.runtime().scenes().LoadScene(scene);
        client.Step();
    }

    harness::ClientHarness client;
};

TEST_F(RaidMapMarkersTest, ARaidMapRegistersItsMarkersAndLogsIt) {
    for (const char* scene : {SceneManagerEx::kRaidSceneName, SceneManagerEx::kAzitSceneName,
                              SceneManagerEx::kUnionBattleSceneName, SceneManagerEx::kAllianceRaidSceneName}) {
        Load(scene);
        ASSERT_NE(map().m_RaidPosition, nullptr) << scene;
        // The boss's marker and five for each of the 25 ally groups.
        EXPECT_EQ(map().m_RaidPosition->m_Positions.size(), 126u) << scene;
        EXPECT_EQ(client.log().Count(kRegisteredLine), 1u) << scene;
    }
    // Frames register nothing more: the map registered once, when it started.
    client.Step(5);
    EXPECT_EQ(client.log().Count(kRegisteredLine), 1u);
    // A battle reset clears the registration; the map still loaded registers again.
    RaidPosition* registered = map().m_RaidPosition;
    Main::m_BattleManager->Reset();
    EXPECT_EQ(map().m_RaidPosition, registered);
    EXPECT_EQ(client.log().Count(kRegisteredLine), 2u);
    // Another map loaded: the raid map's markers are gone with it.
    Load(text::Format(SceneManagerEx::kBattleMapSceneFormat, 1));
    EXPECT_EQ(map().m_RaidPosition, nullptr);
    Main::m_BattleManager->Reset();
    EXPECT_EQ(map().m_RaidPosition, nullptr);
}

TEST_F(RaidMapMarkersTest, AnOrdinaryBattleMapRegistersNothing) {
    Load(text::Format(SceneManagerEx::kBattleMapSceneFormat, 1));
    EXPECT_EQ(map().m_RaidPosition, nullptr);
    EXPECT_EQ(client.log().Count(kRegisteredLine), 0u);
}

}  // namespace
}  // namespace game
