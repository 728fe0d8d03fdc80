// The conquest wars' result pages: what they show of a result record, and
// where their back and view buttons lead.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/LOBBYSTATE.h"
#include "core/Lobby.h"
#include "core/Main.h"
#include "data/GameTableManager.h"
#include "harness/ClientHarness.h"
#include "raids/AzitResultWindow.h"
#include "raids/ConquestMapWindow.h"
#include "raids/ConquestSiteWindow.h"
#include "raids/ConquestWarRoom.h"
#include "union/UnionAzitResultWindow.h"
#include "union/UnionRaidResultWindow.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"

namespace game {
namespace {

// One row per result page, so that the same tests run on all three. The name is both the scene
// object's name and the suffix of the test's name.
struct PageCase {
    const char* name;
    const ConquestWarConfig& (*war)();
    int panelId;
    // In the table below the back button's id is the panel's id plus 11 and a view button's is the
    // panel's plus 12, as in 16500, 16511 and 16512.
    int backButtonId;
    int viewButtonId;  // 0: the page has none
    // Opens the page on a record of that boss HP left of full and damage.
    void (*open)(ConquestResultWindow& page, std::int64_t left, std::int64_t max, std::int64_t attack);
};

// GoogleTest finds this by argument-dependent lookup and prints the page's name. Without it a
// failure would show the struct's raw bytes.
void PrintTo(const PageCase& page, std::ostream* out) { *out << page.name; }

// Each page takes its own record type, so the template wraps the three OpenWindow calls in
// functions of one signature that the table can point to.
template <class Window, class Info>
void OpenAs(ConquestResultWindow& page, std::int64_t left, std::int64_t max, std::int64_t attack) {
    Info info;
    info.iLeftHP = left;
    info.iMaxHP = max;
    info.iAttackPoint = attack;
    // The cast is unchecked: a table row must pair this window type with the name of an object
    // that carries it.
    static_cast<Window&>(page).OpenWindow(info);
}

const PageCase kPages[] = {
    {"AzitResultWindow", &ConquestWarConfig::ClanAzit, 6500, 6511, 0, &OpenAs<AzitResultWindow, AzitResultInfo>},
    {"UnionAzitResultWindow", &ConquestWarConfig::UnionAzit, 16500, 16511, 16512,
     &OpenAs<UnionAzitResultWindow, UnionAzitResultInfo>},
    {"UnionRaidResultWindow", &ConquestWarConfig::UnionRaid, 16900, 16911, 0,
     &OpenAs<UnionRaidResultWindow, UnionRaidResultInfo>},
};

class ConquestResultWindowTest : public ::testing::TestWithParam<PageCase> {
protected:
    // The step runs the start-up, which binds the widgets, before the game table is loaded.
    ConquestResultWindowTest() {
        client.Step();
        Main::m_GameTableManager->LoadGameTable(0);
    }
    // Looks the component up by its base class, so one helper serves all three pages.
    ConquestResultWindow& page() {
        engine::SceneObject* object = client.ObjectOf(GetParam().name);
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<ConquestResultWindow>();
    }
    ConquestSiteWindow& site() { return *ConquestWarRoom::SiteWindowFor(GetParam().war().stageType); }

    harness::ClientHarness client;
};

TEST_P(ConquestResultWindowTest, ShowsTheShareOfTheBossBeatenThePlayersShareAndDamage) {
    ConquestResultWindow& window = page();
    ASSERT_NE(window.m_MainPanel, nullptr);  // bound at start-up through its ids
    // The boss lost 750,000 of 1,000,000 HP, which gives 0.75 and "75%". The player's 100,000
    // damage is a tenth of the full HP, shown as "10" without a percent sign.
    GetParam().open(window, 250000, 1000000, 100000);
    EXPECT_TRUE(window.m_isVisible);
    EXPECT_FLOAT_EQ(window.m_ConquerGauge->value(), 0.75f);
    EXPECT_EQ(window.m_ConquerPercentLabel->text(), "75%");
    EXPECT_EQ(window.m_MyShareLabel->text(), "10");
    EXPECT_EQ(window.m_MyDamageLabel->text(), "100,000");
    EXPECT_EQ(window.m_LeftHPLabel->text(), "250,000 / 1,000,000");

    // A record without full HP divides by nothing.
    GetParam().open(window, 5, 0, 7);
    // With a full HP of 0 both shares fall back to 0, while the HP label still shows the record's
    // own numbers.
    EXPECT_FLOAT_EQ(window.m_ConquerGauge->value(), 0.0f);
    EXPECT_EQ(window.m_ConquerPercentLabel->text(), "0%");
    EXPECT_EQ(window.m_MyShareLabel->text(), "0");
    EXPECT_EQ(window.m_LeftHPLabel->text(), "5 / 0");
}

TEST_P(ConquestResultWindowTest, BackReturnsToTheLobbyWithTheMapAndTheLastSiteOpen) {
    const ConquestSite kept = GetParam().war().FindSite(*Main::m_GameTableManager, 2);
    ASSERT_TRUE(kept);
    // Opening and closing the site makes it the last one shown, which is what the back button has
    // to bring back.
    site().OpenSite(kept);
    site().CloseWindow();
    ConquestResultWindow& window = page();
    GetParam().open(window, 1, 2, 1);
    ASSERT_TRUE(client.Tap(GetParam().backButtonId));
    // The tap only needs to be accepted here; the lobby and its windows are checked after a
    // further step.
    client.Step();
    EXPECT_FALSE(window.m_isVisible);
    EXPECT_EQ(client.lobby().GetState(), LOBBYSTATE::LOBBY);
    EXPECT_TRUE(site().MapWindow()->m_isVisible);
    EXPECT_TRUE(site().m_isVisible);
    EXPECT_EQ(site().m_Site.row, kept.row);
}

TEST_P(ConquestResultWindowTest, OnlyTheUnionAzitPageHasAViewButtonAndItOnlyCloses) {
    ConquestResultWindow& window = page();
    GetParam().open(window, 1, 2, 1);
    if (GetParam().viewButtonId == 0) {
        // Taps the id where a view button would be, 6512 or 16912. The tap finds nothing and the
        // page stays open.
        EXPECT_FALSE(client.Tap(GetParam().panelId + 12));  // no view button on this page
        EXPECT_TRUE(window.m_isVisible);
        return;
    }
    ASSERT_TRUE(client.Tap(GetParam().viewButtonId));
    EXPECT_FALSE(window.m_isVisible);
    // Unlike back, view opens neither the map nor the site window.
    EXPECT_FALSE(site().MapWindow()->m_isVisible);
    EXPECT_FALSE(site().m_isVisible);
}

// Names each test after its page instead of a number, so the names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(ThreePages, ConquestResultWindowTest, ::testing::ValuesIn(kPages),
                         [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
