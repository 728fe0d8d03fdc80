#include "core/SelectLanguage.h"

#include <gtest/gtest.h>

#include "core/Main.h"
#include "data/UserData.h"
#include "harness/ClientHarness.h"
#include "ui/MessageBoxManager.h"

namespace game {
namespace {

TEST(SelectLanguageTest, OnlyARefusalShowsFailAndNothingIsApplied) {
    harness::ClientHarness client;
    client.Step();
    client.userData().m_SelectedLanguageIndex = 1;
    const std::pair<const char*, bool> cases[] = {{"0", true}, {"1", false}, {"2", false}, {"7", false}};
    for (auto [result, showsFail] : cases) {
        client.messageBox().m_YesNoWindows.clear();
        EXPECT_EQ(Main::m_SelectLanguage->RES_ChangeLanguage(result, "0`2&"), result);
        EXPECT_EQ(client.messageBox().m_YesNoWindows.size(), showsFail ? 1u : 0u) << result;
        if (showsFail) {
            EXPECT_EQ(client.messageBox().m_YesNoWindows.front().exp, "fail");
        }
        EXPECT_EQ(client.userData().m_SelectedLanguageIndex, 1);
    }
}

}  // namespace
}  // namespace game
