// The reward popup of a story chapter: a granted reward closes the popup of
// the chapter its request named, never the popup of another chapter opened
// while that request was on its way.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "activities/SideActivityClient.h"
#include "core/Main.h"
#include "data/ActivityRows.h"
#include "data/GameTableManager.h"
#include "server/Reply.h"
#include "stage/StoryQuestWindow.h"

namespace game {
namespace {

using sidetest::SideActivityClient;

StoryQuestTable& Chapter(int n) {
    int seen = 0;
    for (std::optional<StoryQuestTable>& row : Main::m_GameTableManager->m_SQT)
        if (row.has_value() && seen++ == n) return *row;
    throw std::out_of_range("the story table has fewer than two chapters");
}

struct PopupCase {
    const char* name;
    // The chapter whose popup is open when chapter 0's reward is granted.
    int shownChapter;
    bool staysOpen;
};

void PrintTo(const PopupCase& test, std::ostream* out) { *out << test.name; }

class StoryQuestWindowTest : public ::testing::TestWithParam<PopupCase> {};

TEST_P(StoryQuestWindowTest, AGrantedRewardClosesThePopupOfTheChapterItsRequestNamed) {
    const PopupCase& test = GetParam();
    SideActivityClient c;
    Main::m_GameTableManager->LoadGameTable(0);
    const std::string first = std::to_string(Chapter(0).m_Index);
    // Chapter 0's reward is granted; any other chapter's answer changes nothing.
    c.h.server().Handle("getstoryquestreward", [first](const devserver::ServerRequest& request) {
        if (request.Value("SQTIndex") != first) return devserver::Reply::Answer("2");
        return devserver::Reply::Records("1", {{"0", "700", "0", "0", "0", first}});
    });
    StoryQuestWindow& window = *Main::m_StoryQuestWindow;
    window.OpenWindow(&Chapter(0));
    window.GetRewardBtn();
    if (test.shownChapter != 0) {
        window.OpenWindow(&Chapter(test.shownChapter));
        window.GetRewardBtn();
    }
    ASSERT_TRUE(c.h.StepUntilIdle());
    EXPECT_EQ(c.RequestsFor("getstoryquestreward").size(), test.shownChapter != 0 ? 2u : 1u);
    EXPECT_EQ(SideActivityClient::Gold().GetValue(), 700);
    EXPECT_EQ(window.m_pCurSQT, &Chapter(test.shownChapter));
    EXPECT_EQ(window.m_isVisible, test.staysOpen);
}

INSTANTIATE_TEST_SUITE_P(Popups, StoryQuestWindowTest,
                         ::testing::Values(PopupCase{"TheRewardedChapter", 0, false},
                                           PopupCase{"AnotherChapterOpenedMeanwhile", 1, true}),
                         [](const ::testing::TestParamInfo<PopupCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
