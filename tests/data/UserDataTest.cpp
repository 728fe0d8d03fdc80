// The player state record: its defaults, the ten counters bound to their
// labels at start-up, and the nickname setter.

#include "data/UserData.h"

#include <gtest/gtest.h>

#include <set>

#include "CounterSceneFixture.h"
#include "data/ValueController.h"
#include "heroes/SummonStoneManager.h"

namespace game {
namespace {

class UserDataTest : public countertest::CounterSceneFixture {};

TEST_F(UserDataTest, ConstructionGivesTheDocumentedDefaults) {
    // A separate record, not the fixture's user(), whose start-up has already run and bound the
    // counters.
    UserData fresh;
    EXPECT_EQ(fresh.iLoginKey, -1);
    EXPECT_EQ(fresh.iGetDayRewardArrayIndex, -1);
    EXPECT_EQ(fresh.m_SelectedLanguageIndex, 0);
    EXPECT_EQ(fresh.m_AddInnSlot, 0);
    EXPECT_EQ(fresh.m_MyClanData.m_ClanIndex, -1);
    EXPECT_EQ(fresh.m_MyUnionData.m_UnionIndex, -1);
    EXPECT_EQ(fresh.m_MaintenanceStruct.MaintenanceMessage.size(), 3u);
    EXPECT_FALSE(fresh.m_MaintenanceStruct.isUnderMaintenance());
    EXPECT_FLOAT_EQ(fresh.m_CurDayDungeonDefaultAttackStrMulti, 20);
    EXPECT_FLOAT_EQ(fresh.m_CurAzitDefaultAttackStrMulti, 20);
    EXPECT_FLOAT_EQ(fresh.m_CurDayDungeonDefaultHPMulti, 1);
    EXPECT_FLOAT_EQ(fresh.m_CurDayDungeonAttackStrMulti, 20);
    EXPECT_FLOAT_EQ(fresh.m_CurDayDungeonHPMulti, 1);
    EXPECT_FALSE(fresh.m_UserInfo.m_Admin);
    EXPECT_EQ(fresh.m_GoldController, nullptr);  // counters come with the start-up
}

TEST_F(UserDataTest, StartUpAddsTenCountersBoundToTheirLabels) {
    UserData& state = user();
    const std::pair<ValueController*, int> counters[] = {
        {state.m_GoldController, 6140},           {state.m_JewelController, 6141},
        {state.m_MedalController, 6143},          {state.m_KryptonController, 6144},
        {state.m_RaidTicketController, 6145},     {state.m_PasswordChestController, 6146},
        {state.m_InGameTotalGoldController, 8501}, {state.m_InGamePlusGoldController, 8502},
        {state.m_MPPotionItemController, 1808},   {state.m_CriticalBuffItemController, 1809},
    };
    // The set drops duplicates, so two fields sharing one counter would leave fewer than ten
    // entries and fail the size check below.
    std::set<ValueController*> distinct;
    for (const auto& [counter, id] : counters) {
        ASSERT_NE(counter, nullptr) << id;
        distinct.insert(counter);
        EXPECT_EQ(counter->iGUIIndex, id);
        EXPECT_EQ(counter->m_ValueLabel, labels.at(id)) << id;
        EXPECT_FALSE(counter->m_ShowPlus);
        // Ten components of one type sit on this object, so the fields, not a lookup by type, tell
        // the counters apart.
        EXPECT_EQ(&counter->gameObject(), &state.gameObject());
        EXPECT_EQ(LabelText(id), "0") << id;
    }
    EXPECT_EQ(distinct.size(), 10u);
    ASSERT_NE(state.m_SummonStoneManager, nullptr);
    EXPECT_EQ(state.gameObject().GetComponent<SummonStoneManager>(), state.m_SummonStoneManager);
}

TEST_F(UserDataTest, TheInRunCountersAreIndependentOfTheGoldCounter) {
    UserData& state = user();
    state.m_GoldController->SetValue(700);
    // Copies the gold total once; the changes to the other in-run counter below must reach neither
    // this one nor the gold counter.
    state.m_InGameTotalGoldController->SetValue(state.m_GoldController->GetValue());
    state.m_InGamePlusGoldController->ResetValue();
    // SetValue takes a total and not a step: 30 followed by 75 ends at 75, not at 105.
    state.m_InGamePlusGoldController->SetValue(30);
    state.m_InGamePlusGoldController->SetValue(75);  // the run's tally, not the kill's coins
    // Forty frames are more than the one second (30 frames) the labels take to reach their totals.
    Step(40);
    EXPECT_EQ(LabelText(8501), "700");
    EXPECT_EQ(LabelText(8502), "75");
    EXPECT_EQ(LabelText(6140), "700");
    // Gold received just its first total, which is silent, and the in-run counters have no notice.
    EXPECT_TRUE(NoticeTexts().empty());
}

TEST_F(UserDataTest, TheNicknameSetterWritesTheHubsPlayerState) {
    // The setter is static and gets no object, so it has to find through the hub the same record
    // that user() returns.
    UserData::SetUserNickName("Quill");
    EXPECT_EQ(user().m_UserInfo.m_NickName, "Quill");
    // An empty name is stored like any other and does not mean "keep the old one".
    UserData::SetUserNickName("");
    EXPECT_EQ(user().m_UserInfo.m_NickName, "");
}

}  // namespace
}  // namespace game
