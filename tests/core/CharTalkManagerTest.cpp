// The lobby hero talk on the lobby scene: the pick timer under the manual
// clock with a seeded presentation stream, the speakers and their lines, the
// state gate, and the talk-table rows with their least-used pick.

#include "core/CharTalkManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LobbyScene.h"
#include "data/HeroRows.h"
#include "data/ItemRows.h"
#include "widgets/Label.h"

namespace game {
namespace {

using lobbytest::LobbyScene;

class CharTalkManagerTest : public ::testing::Test {
protected:
    static constexpr unsigned kSeed = 23;

    void SetUp() override {
        scene.RegisterModel("princess_dress_0");
        scene.Boot();
        scene.lobby->SetEnabled(false);  // no birds: the talk alone draws from the presentation stream
    }

    CharTalkManager& talk() { return *scene.talk; }
    // Seeds the presentation stream and schedules a pick for the next frame.
    void Restart() {
        scene.presentationRandom().Seed(kSeed);
        reference.Seed(kSeed);
        talk().m_UpdateAutoTalkLeftTime = 0;
    }
    // The balloons showing, by speaker (0..3 cards, 4 the princess).
    std::vector<int> Showing() {
        std::vector<int> speakers;
        for (int slot = 0; slot < 4; ++slot)
            if (scene.card(slot).TalkObj->activeSelf()) speakers.push_back(slot);
        if (scene.princess().TalkObj->activeSelf()) speakers.push_back(4);
        return speakers;
    }
    float FrameTime() { return scene.runtime.time().deltaTime; }
    int TotalLines() {
        int lines = scene.princess().m_TalkUse;
        for (int slot = 0; slot < 4; ++slot) lines += scene.card(slot).m_TalkUse;
        return lines;
    }

    LobbyScene scene;
    engine::Random reference;
};

TEST_F(CharTalkManagerTest, OutsideTheLobbyStateNoLineIsShownButPicksGoOnEveryFourToSixteenSeconds) {
    scene.SetParty(0, scene.Own(0, 100));
    scene.lobby->OpenWindow();
    Restart();
    std::vector<float> delays;
    for (int pick = 0; pick < 12; ++pick) delays.push_back(static_cast<float>(reference.Range(2, 15) + 2));

    scene.Step();
    for (std::size_t pick = 0; pick < delays.size(); ++pick) {
        EXPECT_FLOAT_EQ(talk().m_UpdateAutoTalkLeftTime, delays[pick]) << pick;
        EXPECT_GE(delays[pick], 4.0f);
        EXPECT_LE(delays[pick], 16.0f);
        // The next pick comes in the frame in which the delay runs out.
        while (talk().m_UpdateAutoTalkLeftTime - FrameTime() > 0) scene.Step();
        scene.Step();
    }
    EXPECT_EQ(TotalLines(), 0);
}

TEST_F(CharTalkManagerTest, InTheLobbyTheDrawnSpeakerSaysADrawnLineOfItsHeroRow) {
    for (int slot = 0; slot < 4; ++slot) scene.SetParty(slot, scene.Own(slot, 100 + slot));
    scene.lobby->OpenWindow();
    scene.EnterLobbyState();
    Restart();

    for (int pick = 0; pick < 8; ++pick) {
        const int speaker = reference.Range(0, 5);
        const int heroIndex = speaker == 4 ? scene.princess().m_pDressItem->m_iResultTypeArryIndex
                                           : scene.card(speaker).m_pCharInvenData->m_CharIndex;
        const std::vector<CharTalk>& lines = scene.tables().Find_CHT_Table(heroIndex)->m_LobbyTalk;
        ASSERT_FALSE(lines.empty());
        const std::string line = lines[static_cast<std::size_t>(reference.Range(0, static_cast<int>(lines.size())))]
                                     .m_Message;
        if (speaker == 4) reference.Range(0, 2);  // her "Idle" for the line
        const float delay = static_cast<float>(reference.Range(2, 15) + 2);

        scene.Step();  // the pick; the balloon shows on this frame or the next
        scene.Step();
        const widgets::Label* label =
            speaker == 4 ? scene.princess().TalkLabel : scene.card(speaker).TalkLabel;
        EXPECT_EQ(label->text(), line) << pick;
        EXPECT_EQ(Showing(), std::vector<int>{speaker}) << pick;
        EXPECT_NEAR(talk().m_UpdateAutoTalkLeftTime, delay - FrameTime(), 1e-4) << pick;

        scene.StepSeconds(2.1);
        EXPECT_TRUE(Showing().empty()) << pick;  // shown for 2 seconds
        while (talk().m_UpdateAutoTalkLeftTime - FrameTime() > 0) scene.Step();
    }
    EXPECT_EQ(TotalLines(), 8);
}

TEST_F(CharTalkManagerTest, AnEmptyPartyAndAPrincessWithoutLinesNeverTalk) {
    MaterialMixTable silentDress = *scene.tables().Find_MIX_Table(CharacterManager::kDefaultPrincessCostumIndex);
    silentDress.m_iResultTypeArryIndex = 100;  // a monster row: no lobby lines
    ASSERT_TRUE(scene.tables().Find_CHT_Table(100)->m_LobbyTalk.empty());
    scene.lobby->OpenWindow();
    scene.princess().SetData(&silentDress);
    scene.EnterLobbyState();
    Restart();
    scene.StepSeconds(180);
    EXPECT_EQ(TotalLines(), 0);
    EXPECT_GT(talk().m_UpdateAutoTalkLeftTime, 0);  // picks are still scheduled
}

TEST_F(CharTalkManagerTest, TheTalkTableRowsComeFromTheLoaderAndAReloadDoesNotRepeatThem) {
    const std::size_t rows = talk().m_pCTT.size();
    ASSERT_GT(rows, 0u);
    std::size_t loaded = 0;
    for (const auto& slot : scene.tables().m_CTT) loaded += slot ? 1 : 0;
    EXPECT_EQ(rows, loaded);
    scene.tables().LoadGameTable(1);
    EXPECT_EQ(talk().m_pCTT.size(), rows);
}

TEST_F(CharTalkManagerTest, ListSortOrdersByUseCount) {
    const struct {
        int a, b, expected;
    } cases[] = {{0, 1, -1}, {2, 1, 1}, {1, 1, 0}};
    for (const auto& c : cases) {
        CharTalkTable a, b;
        a.m_UseCnt = c.a;
        b.m_UseCnt = c.b;
        EXPECT_EQ(CharTalkManager::ListSort(a, b), c.expected) << c.a << " " << c.b;
    }
}

TEST_F(CharTalkManagerTest, GetRandomCTTTakesTheLeastUsedRowOfTheType) {
    auto Row = [](int useCount, int charType) {
        CharTalkTable row;
        row.m_UseCnt = useCount;
        if (charType != -2) row.Talk.push_back(CharTalk{charType, "line"});
        return row;
    };
    std::vector<CharTalkTable> rows = {Row(2, 0), Row(1, 1), Row(0, 0), Row(0, -2), Row(1, 0)};
    talk().m_pCTT.clear();
    for (CharTalkTable& row : rows) talk().m_pCTT.push_back(&row);
    talk().m_pCTT.push_back(nullptr);  // missing entries are skipped

    EXPECT_EQ(talk().GetRandomCTT(0), &rows[2]);  // use count 0, type 0
    EXPECT_EQ(rows[2].m_UseCnt, 1);
    CharTalkTable* next = talk().GetRandomCTT(0);  // rows 2 and 4 now both at 1
    EXPECT_TRUE(next == &rows[2] || next == &rows[4]);
    EXPECT_EQ(talk().GetRandomCTT(1), &rows[1]);
    EXPECT_EQ(talk().GetRandomCTT(7), nullptr);
    EXPECT_EQ(talk().GetRandomCTT(-1), &rows[3]);  // any row: the least used, even without lines
    EXPECT_EQ(rows[3].m_UseCnt, 1);
    talk().m_pCTT.clear();
}

}  // namespace
}  // namespace game
