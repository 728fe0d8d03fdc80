#include "raids/RaidTypeRankingWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Main.h"
#include "harness/ClientHarness.h"
#include "raids/RaidTypeRankingSlot.h"
#include "text/Format.h"
#include "widgets/Label.h"

namespace game {
namespace {

class RaidTypeRankingWindowTest : public ::testing::Test {
protected:
    RaidTypeRankingWindow& window() { return *Main::m_RaidTypeRankingWindow; }
    // The rows shown, top to bottom: "place name points".
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (std::size_t i = 0; i < window().m_List.pool().size(); ++i) {
            if (!window().m_List.pool().isInUse(i)) continue;
            auto* slot = window().m_List.pool().row(i)->GetComponent<RaidTypeRankingSlot>();
            rows.push_back(slot->m_RankingLabel->text() + " " + slot->m_NameLabel->text() + " " +
                           slot->m_PointLabel->text());
        }
        return rows;
    }

    harness::ClientHarness client;
};

TEST_F(RaidTypeRankingWindowTest, ShowsTheNineWithTheMostPointsFirst) {
    window().OpenWindow();
    EXPECT_TRUE(window().m_PanelObject->activeSelf());
    EXPECT_TRUE(Rows().empty());  // an empty list shows an empty panel

    for (int i = 0; i < 12; ++i) window().AddUserData(text::Format("p{0}", i), 1000LL * i);
    window().AddUserData("big", 1234567);
    window().UpdateWindow();
    const std::vector<std::string> rows = Rows();
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[0], "1 big 1,234,567");
    EXPECT_EQ(rows[1], "2 p11 11,000");
    EXPECT_EQ(rows[8], "9 p4 4,000");
    EXPECT_EQ(window().m_RankingList.size(), 13u);  // the others stay listed without a row

    // A reset empties the panel; closing keeps the list.
    window().ResetUserData();
    EXPECT_TRUE(Rows().empty());
    window().AddUserData("[ff0000]x", 5);
    window().CloseWindow();
    EXPECT_FALSE(window().m_PanelObject->activeSelf());
    window().OpenWindow();
    EXPECT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0].find("[ff0000]"), std::string::npos);  // another player's name shows as typed, not as a colour
}

}  // namespace
}  // namespace game
