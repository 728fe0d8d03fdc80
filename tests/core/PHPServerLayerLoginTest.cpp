// The sign-in request and the login answer, through real HTTP to the scripted
// server and back through the answer dispatcher, as the game flow runs them.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "activities/KriptoniteMiningManager.h"
#include "battle/AutoWindow.h"
#include "core/LobbyWindowManager.h"
#include "data/GameTableManager.h"
#include "items/UsePotionWindow.h"
#include "stage/StoryQuestLobbyWindow.h"
#include "activities/PWChestPlayWindow.h"
#include "activities/TicketMiningManager.h"
#include "core/LoginRecord.h"
#include "core/LoginRecordSample.h"
#include "core/LoginWindow.h"
#include "core/Main.h"
#include "core/PHPServerLayer.h"
#include "data/CharacterManager.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "harness/ClientHarness.h"
#include "heroes/SummonWindowManager.h"
#include "items/MaterialItemManager.h"
#include "items/RefiningWindow.h"
#include "items/SellMaterialWindow.h"
#include "raids/AzitMapWindow.h"
#include "raids/PvPWindow.h"
#include "ui/MessageBoxManager.h"
#include "social/Clan_MyClanInfo_Window.h"
#include "social/FriendManager.h"
#include "text/Split.h"
#include "text/ToText.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"

namespace game {
namespace {

using devserver::Reply;
using devserver::ServerRequest;
using Records = std::vector<std::vector<std::string>>;

// Fixture for the login tests. An answer takes one of two routes: LoginWith sends it over HTTP and
// then runs the dispatcher, while some tests call RES_Login directly with a body built by
// Reply::JoinRecords. The first route covers transport and dispatch, the second only the parsing
// and applying of the records.
class PHPServerLayerLoginTest : public ::testing::Test {
protected:
    // The first frame runs before a test body starts, because the bodies use the Main:: windows
    // and managers without testing them for null.
    PHPServerLayerLoginTest() { client.Step(); }

    PHPServerLayer& layer() { return client.serverLayer(); }
    UserData& user() { return client.userData(); }
    CharacterManager& heroes() { return *Main::m_CharacterManager; }

    // The scripted server answers "login" with the reply; the request runs
    // over HTTP and its answer goes through the dispatcher.
    std::string LoginWith(Reply reply) {
        // The handler keeps its own copy of the reply, because it stays registered with the server
        // after this function and its parameter are gone.
        client.server().Handle("login", [reply](const ServerRequest&) { return reply; });
        client.StartTask(layer().REQ_Login());
        EXPECT_TRUE(client.StepUntilIdle());
        // REQ_Login ends with the answer only downloaded. This call decodes and applies it and
        // gives the result text the tests compare, so state read before it would still be the old
        // one.
        return layer().ParseDownloadData();
    }
    // Wraps the records in an answer whose server result is "1". A "0" coming back from this
    // overload therefore means that the client refused the records, not that the server did.
    std::string LoginWith(const Records& records) { return LoginWith(Reply::Records("1", records)); }

    // A state that no login answer of these tests holds, to see that nothing changed.
    void SetSentinels() {
        // Each value differs from the one in SampleLoginFields: clan 3 against 12, language 1
        // against 2, gold 77 against 9876543210, server state 5 against 0. An answer applied only
        // in part therefore shows up in at least the fields it reached.
        UserData::SetUserNickName("before");
        user().m_UserInfo.m_ID = "id-before";
        user().m_GoldController->SetValue(77);
        user().m_SelectedLanguageIndex = 1;
        user().m_MyClanData.m_ClanIndex = 3;
        user().m_MaintenanceStruct.ServerState = 5;
        heroes().m_CurDeckCharUniqueIndex12 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        Main::m_ServerTime = 5;
    }
    // Counterpart of SetSentinels. The two must be changed together, and a value added there has
    // to stay different from the sample record or the check proves nothing.
    void ExpectSentinels() {
        EXPECT_EQ(user().m_UserInfo.m_NickName, "before");
        EXPECT_EQ(user().m_UserInfo.m_ID, "id-before");
        EXPECT_EQ(user().m_GoldController->GetValue(), 77);
        EXPECT_EQ(user().m_SelectedLanguageIndex, 1);
        EXPECT_EQ(user().m_MyClanData.m_ClanIndex, 3);
        EXPECT_EQ(user().m_MaintenanceStruct.ServerState, 5);
        EXPECT_EQ(heroes().m_CurDeckCharUniqueIndex12, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
        // A bound is used instead of an exact value. The sample answer would set the clock to
        // 1766716800.5, far above 1000, so the bound still tells an applied answer from a few
        // frames of running time.
        EXPECT_LT(Main::m_ServerTime, 1000);  // the hub's clock runs on from 5
    }

    // Turns a list of numbers into one comma-separated text, so that list fields fit the same text
    // comparison as the single values.
    template <class List>
    static std::string Joined(const List& values) {
        std::vector<std::string> pieces;
        for (const auto& value : values) pieces.push_back(text::ToString(value));
        return text::Join(pieces, ",");
    }
    // A null label reads as "?", so a missing one fails the comparison with a visible mark instead
    // of crashing the test.
    static std::string TicketRewardCounts() {
        std::vector<std::string> counts;
        for (const widgets::Label* label : Main::m_TicketMiningManager->m_RewardCntLabels)
            counts.push_back(label != nullptr ? label->text() : "?");
        return text::Join(counts, ",");
    }
    // The taken flags of the first level-bonus rows.
    static std::string LevelBonusTaken(std::size_t rows) {
        // The loop stops at the end of a shorter table, so too few rows give a shorter text and
        // the comparison fails. A null row reads as "0", the same as a reward not yet taken.
        const auto& table = Main::m_GameTableManager->m_LVB;
        std::vector<std::string> flags;
        for (std::size_t i = 0; i < rows && i < table.size(); ++i)
            flags.push_back(table[i] && table[i]->m_AlreadyGet ? "1" : "0");
        return text::Join(flags, ",");
    }

    // GoogleTest builds a new fixture, and with it a new harness, for each test. Cases looped
    // inside one test share it, which is why those loops set their starting state again in each
    // round.
    harness::ClientHarness client;
};

// Starts the request while the gate is closed and changes the Google ID during the wait. The ID
// that reaches the server tells whether the keys were read at the start ("early") or when the gate
// opened ("g-1").
TEST_F(PHPServerLayerLoginTest, TheRequestSendsTheSignInIdsOfTheMomentTheGateOpens) {
    LoginWindow& window = *Main::m_LoginWindow;
    window.m_GoogleID = "early";
    window.m_GoogleUserNickName = "Nick";
    client.server().Handle("login", [](const ServerRequest&) { return Reply::Answer("0"); });

    // SentPacket closes the gate as a real request would, and the ReceivePacket below opens it
    // again. The two calls must stay paired, or the login request would wait without end.
    layer().SentPacket();  // another request is in flight
    client.StartTask(layer().REQ_Login());
    // These frames let the waiting task run against the closed gate. The ID is changed only after
    // them, so a request that had already built its keys would still hold the old value.
    client.Step(5);
    window.m_GoogleID = "g-1";
    layer().ReceivePacket();
    ASSERT_TRUE(client.StepUntilIdle());

    const auto requests = client.server().RequestsFor("login");
    ASSERT_EQ(requests.size(), 1u);
    ASSERT_TRUE(requests[0].ok()) << requests[0].problem();
    // The whole text is compared, which fixes the key order and the value types too. Without a
    // player ID the UserIDLoginKey is a JSON null, while the unset login key travels as the string
    // "-1".
    EXPECT_EQ(requests[0].json(),
              R"({"select":"login","GoogleID":"g-1","GoogleUserNickName":"Nick","UserNickName":"",)"
              R"("UserIDLoginKey":null,"LoginKey":"-1"})");
    // The request task leaves the answer to the game flow.
    EXPECT_EQ(user().m_UserInfo.m_ID, "");
    // Running the dispatcher now returns the server's own "0", which shows that the answer was
    // still waiting to be read.
    EXPECT_EQ(layer().ParseDownloadData(), "0");
}

// One login is applied, then each field is read back from the object that owns it. The table
// covers the indexes 0 to 107 except 99, the deck list, which is compared as a vector after the
// loop.
TEST_F(PHPServerLayerLoginTest, AFullLoginAnswerFillsEachFieldIntoItsOwner) {
    ASSERT_EQ(LoginWith(Records{SampleLoginFields()}), "1");
    // Both references point into the live user data, and the table's functions capture them by
    // reference. That holds because the functions run before this test body ends.
    const UserInfo& info = user().m_UserInfo;
    const ClanData& clan = user().m_MyClanData;
    // The field index appears in the failure message. The reader returns text, so ints, longs,
    // floats and lists can share one table and one loop.
    struct Case {
        int field;
        std::function<std::string()> actual;
        std::string expected;
    };
    // The profit values end in their own field index, such as 7000000069 for field 69, so two
    // swapped fields cannot pass. The date-times are read at UTC+9: 1772568367 is 20:06:07 UTC and
    // 05:06:07 the next morning in Korea, and the end time lies 3600 seconds later. Values such as
    // 5000000000 do not fit in 32 bits and would come back changed if a field were read as an int.
    const Case cases[] = {
        // texts
        {0, [&] { return info.m_NickName; }, "용사"},
        {1, [&] { return info.m_ID; }, "user-77"},
        {3, [&] { return clan.m_ClanName; }, "Knights"},
        {24, [&] { return user().m_ArchievementStateServerData; }, "f24"},
        {30, [&] { return user().m_CurSelectedCharServerData; }, "f30"},
        {93, [&] { return user().m_MaintenanceStruct.MaintenanceMessage[1]; }, "Maintenance"},
        {94, [&] { return user().m_MaintenanceStruct.MaintenanceMessage[2]; }, "メンテナンス"},
        {102, [&] { return user().m_StageMineSeverState; }, "f102"},
        {105, [&] { return user().m_QuestStateServerData; }, "f105"},
        // ints
        {2, [&] { return std::to_string(clan.m_ClanIndex); }, "12"},
        {8, [&] { return std::to_string(Main::m_Clan_MyClanInfo_Window->m_isExistClanReward); }, "1"},
        {10, [&] { return text::ToString(info.m_Admin); }, "True"},
        {12, [&] { return std::to_string(user().m_SelectedLanguageIndex); }, "2"},
        {14, [&] { return std::to_string(user().m_JewelController->GetValue()); }, "1500"},
        {17, [&] { return std::to_string(user().iLoginKey); }, "31337"},
        {40, [&] { return std::to_string(heroes().m_CurPrincessCostumIndex); }, "81"},
        {43, [&] { return std::to_string(Main::m_RefiningWindow->m_ServerRefinePrice); }, "250"},
        {44, [&] { return std::to_string(Main::m_SellMaterialWindow->m_ServerSellBasePrice); }, "40"},
        {46, [&] { return std::to_string(Main::m_FriendManager->m_ServerFriendMaxCnt); }, "50"},
        {47, [&] { return std::to_string(user().m_RaidTicketController->GetValue()); }, "29"},
        {52, [&] { return std::to_string(Main::m_MaterialItemManager->m_MaxMitCnt); }, "200"},
        {88, [&] { return std::to_string(user().m_AddInnSlot); }, "15"},
        {95, [&] { return std::to_string(info.m_RecomCode); }, "123456"},
        {98, [&] { return std::to_string(heroes().m_CurSelectedDeckIndex); }, "1"},
        {107, [&] { return std::to_string(user().m_PrinceHPLevel); }, "5"},
        // longs, beyond the 32-bit range
        {5, [&] { return std::to_string(clan.m_AzitBattlePoint); }, "5000000000"},
        {15, [&] { return std::to_string(user().m_GoldController->GetValue()); }, "9876543210"},
        {19, [&] { return std::to_string(user().m_MedalController->GetValue()); }, "6000000000"},
        {69, [&] { return std::to_string(info.FarmProfit); }, "7000000069"},
        {81, [&] { return std::to_string(info.CashProfit); }, "7000000081"},
        // floats and the double
        {36, [&] { return text::ToString(info.m_Exp); }, "1234.5"},
        {85, [&] { return text::ToString(user().m_CurAzitDefaultAttackStrMulti); }, "22.25"},
        {35, [&] { return text::ToString(Main::m_ServerTime); }, "1766716800.5"},
        // ints kept as doubles
        {54, [&] { return text::ToString(Main::m_KriptoniteMiningManager->m_MiningTime); }, "54"},
        {62, [&] { return text::ToString(Main::m_TicketMiningManager->m_MiningTime); }, "62"},
        {67, [&] { return text::ToString(Main::m_PvPWindow->m_LastPvPElapsedTime); }, "67"},
        // date-times, read as Korean time
        {65, [&] { return std::to_string(Main::m_AzitMapWindow->m_NextAzitBattleTime); }, "1772568367"},
        {66, [&] { return std::to_string(Main::m_AzitMapWindow->m_NextAzitBattleEndTime); }, "1772571967"},
        // the lists and texts handed to their owners
        {18, [&] { return Joined(Main::m_MaterialItemManager->m_GradeDropPercent); }, "50,30,15,5,0,0,0,0,0,0,0"},
        {45, [&] { return TicketRewardCounts(); }, "1,2,3,4"},
        {51, [&] { return text::Join(Main::m_PWChestPlayWindow->m_PlayResultList, "^"); }, "1,2,3,4,0,1,2,0^5,6,7,8,1,1,1,1"},
        {55, [&] { return Main::m_AutoWindow->m_SaveSettingStr; }, "f55"},
        {68, [&] { return std::to_string(Main::m_StoryQuestLobbyWindow->m_ServerLastGetRewardSQTIndex); }, "6"},
        {87, [&] { return LevelBonusTaken(4); }, "1,0,1,0"},
        {89, [&] { return text::ToString(Main::m_UsePotionWindow->m_BuffList.at(0).m_BuffEndTime); }, "1766716800"},
        {96, [&] { return text::ToString(Main::m_LobbyWindowManager->m_BoxGauge->value()); }, "0.925"},
        // the union record follows the clan's union
        {103, [&] { return std::to_string(user().m_MyUnionData.m_UnionIndex); }, "9"},
        {104, [&] { return user().m_MyUnionData.m_UnionName; }, "Alliance"},        // the rest of the texts
        {4, [&] { return clan.m_ClanJoinDay; }, "2026-01-02 03:04:05"},
        {9, [&] { return info.m_SecurityCode; }, "sec-9"},
        {11, [&] { return info.m_Email; }, "hero@example.com"},
        {21, [&] { return user().m_ItemStateServerData; }, "f21"},
        {22, [&] { return user().m_RuneStateServerData; }, "f22"},
        {23, [&] { return user().m_CharAlbumServerData; }, "f23"},
        {25, [&] { return user().m_ArchievementStarStateServerData; }, "f25"},
        {26, [&] { return user().m_EquipHaveStateServerData; }, "f26"},
        {27, [&] { return info.m_FriendMessage; }, "hello friends"},
        {28, [&] { return info.m_strChar4Infos; }, "f28"},
        {29, [&] { return user().m_SummonStoneStateServerData; }, "f29"},
        {31, [&] { return user().m_FriendIDListServerData; }, "f31"},
        {32, [&] { return user().m_OtherFriendListServerData; }, "f32"},
        {56, [&] { return Main::m_PWChestPlayWindow->m_ServerTryString; }, "f56"},
        {57, [&] { return Main::m_PWChestPlayWindow->m_ServerRewardRubyString; }, "f57"},
        {58, [&] { return user().m_RuneValueServerData; }, "f58"},
        {91, [&] { return user().m_MaintenanceStruct.LimitEnterBundleVersion; }, "1.0.3"},
        {92, [&] { return user().m_MaintenanceStruct.MaintenanceMessage[0]; }, "점검 중"},
        {100, [&] { return user().m_MineAddLevelServerState; }, "f100"},
        {101, [&] { return user().m_MineStartTimeSeverState; }, "f101"},
        // the rest of the ints
        {6, [&] { return std::to_string(clan.m_LastEnterAzitBattleUniqueIndex); }, "44"},
        {7, [&] { return std::to_string(clan.m_AzitBattleEnterCnt); }, "3"},
        {13, [&] { return std::to_string(info.m_iMaxClearStageIndex); }, "37"},
        {16, [&] { return std::to_string(user().iGetDayRewardArrayIndex); }, "4"},
        {20, [&] { return std::to_string(user().m_MPPotionItemController->GetValue()); }, "7"},
        {33, [&] { return std::to_string(user().m_iSummonStartTimeServerData); }, "1700000000"},
        {34, [&] { return std::to_string(user().m_iSummonStoneGradeServerData); }, "3"},
        {37, [&] { return std::to_string(info.m_CurExpCharTableIndex); }, "10001"},
        {38, [&] { return std::to_string(info.m_CurExpCharCurGrade); }, "5"},
        {39, [&] { return std::to_string(info.m_MaxBattleRating); }, "9999"},
        {41, [&] { return std::to_string(info.m_StageStartCnt); }, "12"},
        {42, [&] { return std::to_string(user().m_KryptonController->GetValue()); }, "321"},
        {48, [&] { return std::to_string(user().m_PasswordChestController->GetValue()); }, "6"},
        {49, [&] { return std::to_string(Main::m_PWChestPlayWindow->m_LeftTryCnt); }, "3"},
        {50, [&] { return std::to_string(Main::m_PWChestPlayWindow->m_MaxTryCnt); }, "6"},
        {53, [&] { return std::to_string(Main::m_KriptoniteMiningManager->m_KriptoniteMiningLevel); }, "4"},
        {59, [&] { return std::to_string(Main::m_KriptoniteMiningManager->m_DefaultMiningTimeMin); }, "120"},
        {60, [&] { return std::to_string(Main::m_TicketMiningManager->m_DefaultMiningTimeMin); }, "90"},
        {61, [&] { return std::to_string(Main::m_TicketMiningManager->m_TicketMiningLevel); }, "2"},
        {63, [&] { return std::to_string(Main::m_AzitMapWindow->m_AzitBattleState); }, "1"},
        {64, [&] { return std::to_string(Main::m_AzitMapWindow->m_AzitBattleUniqueIndex); }, "88"},
        {82, [&] { return std::to_string(user().m_CurDay); }, "3"},
        {90, [&] { return std::to_string(user().m_MaintenanceStruct.ServerState); }, "0"},
        {97, [&] { return std::to_string(user().m_FaceBookRubyEventState); }, "1"},
        {106, [&] { return std::to_string(user().m_PrinceATKLevel); }, "4"},
        // the rest of the longs
        {70, [&] { return std::to_string(info.LogBridgeProfit); }, "7000000070"},
        {71, [&] { return std::to_string(info.RaidProfit); }, "7000000071"},
        {72, [&] { return std::to_string(info.PvPProfit); }, "7000000072"},
        {73, [&] { return std::to_string(info.PasswordChestProfit); }, "7000000073"},
        {74, [&] { return std::to_string(info.TotalProfit); }, "7000000074"},
        {75, [&] { return std::to_string(info.AzitBattleProfit); }, "7000000075"},
        {76, [&] { return std::to_string(info.StageProfit); }, "7000000076"},
        {77, [&] { return std::to_string(info.AchieveProfit); }, "7000000077"},
        {78, [&] { return std::to_string(info.SellMITProfit); }, "7000000078"},
        {79, [&] { return std::to_string(info.OnlineRewardProfit); }, "7000000079"},
        {80, [&] { return std::to_string(info.ClanDayRewardProfit); }, "7000000080"},
        // the rest of the floats
        {83, [&] { return text::ToString(user().m_CurDayValue); }, "2.5"},
        {84, [&] { return text::ToString(user().m_CurDayDungeonDefaultAttackStrMulti); }, "21.5"},
        {86, [&] { return text::ToString(user().m_CurDayDungeonDefaultHPMulti); }, "1.5"},
    };
    // EXPECT rather than ASSERT, so one run reports each wrong field instead of stopping at the
    // first.
    for (const Case& c : cases) EXPECT_EQ(c.actual(), c.expected) << "field " << c.field;

    // The deck list has twelve entries whatever the answer holds. Empty and missing positions are
    // filled with -1.
    EXPECT_EQ(heroes().m_CurDeckCharUniqueIndex12,
              (std::vector<int>{5, -1, 7, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
    // The clock resets take the device's local time of the moment the answer is applied.
    EXPECT_EQ(Main::m_LastCheckTime, client.clock().LocalNow());
    // The PvP window keeps a check time of its own beside the one in Main. No frame is stepped
    // between the dispatch and these reads, so both can be compared for equality with the harness
    // clock.
    EXPECT_EQ(Main::m_PvPWindow->m_LastCheckTime, client.clock().LocalNow());
}

// Other numbers such as 2 and -1 are not an error here: the answer is still accepted with "1" and
// the flag is simply false.
TEST_F(PHPServerLayerLoginTest, TheAdministratorFlagIsSetOnlyByOne) {
    const std::pair<const char*, bool> cases[] = {{"1", true}, {"0", false}, {"2", false}, {"-1", false}};
    for (auto [value, admin] : cases) {
        std::vector<std::string> fields = SampleLoginFields();
        fields[10] = value;
        // The flag starts as the opposite of the expected value, so the check passes only if the
        // answer really wrote it.
        user().m_UserInfo.m_Admin = !admin;
        // RES_Login is called with the result and the joined body, without HTTP, which keeps a
        // loop over many variants of one record short.
        ASSERT_EQ(layer().RES_Login("1", Reply::JoinRecords({fields})), "1") << value;
        EXPECT_EQ(user().m_UserInfo.m_Admin, admin) << value;
    }
}

// The extra inn slots of the login answer are held under the bound the inn
// expansion answer uses, so the hero capacity (slots + 100) never overflows.
TEST_F(PHPServerLayerLoginTest, TheInnSlotCountIsHeldUnderTheExpansionAnswersBound) {
    // A count out of range is held at a bound and the login still succeeds, unlike the language
    // index, where such a value refuses the answer. 2147483647 comes down to kAnsweredInnSlotBound
    // and -2147483648 goes up to 0, which leaves a capacity of 0 + 100 = 100.
    const std::pair<const char*, int> cases[] = {
        {"15", 15}, {"2147483647", UserData::kAnsweredInnSlotBound}, {"-2147483648", 0}};
    for (auto [value, slots] : cases) {
        SCOPED_TRACE(value);
        std::vector<std::string> fields = SampleLoginFields();
        fields[88] = value;
        ASSERT_EQ(layer().RES_Login("1", Reply::JoinRecords({fields})), "1");
        EXPECT_EQ(user().m_AddInnSlot, slots);
        EXPECT_EQ(user().HeroCapacity(), slots + 100);
        // The comparison is strict: an inventory that holds exactly slots + 100 heroes has no room
        // left. The size is cast to a signed 64-bit type so that it is not compared as unsigned
        // with the int capacity.
        EXPECT_EQ(SummonWindowManager::HasHeroRoom(), static_cast<std::int64_t>(heroes().m_CharInven.size()) < slots + 100);
    }
}

// Position matters in this list. "5,,7" keeps 7 in the third place and puts -1 in the gap; moving
// later entries forward would put heroes into other deck places.
TEST_F(PHPServerLayerLoginTest, TheDecksFieldFillsTwelveEntries) {
    // The empty text gives twelve times -1, and of fourteen numbers the last two are dropped. The
    // final case has its "x" as the thirteenth piece, so it is not parsed and does not refuse the
    // answer.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"5,,7", {5, -1, 7, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
        {"", {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
        {"1,2,3,4,5,6,7,8,9,10,11,12,13,14", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"1,2,3,4,5,6,7,8,9,10,11,12,x", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},  // past the length: ignored
    };
    for (const auto& [decks, expected] : cases) {
        std::vector<std::string> fields = SampleLoginFields();
        fields[99] = decks;
        ASSERT_EQ(layer().RES_Login("1", Reply::JoinRecords({fields})), "1") << decks;
        EXPECT_EQ(heroes().m_CurDeckCharUniqueIndex12, expected) << decks;
    }
}

TEST_F(PHPServerLayerLoginTest, APlayerWithoutAUnionLeavesTheUnionRecordEmpty) {
    // A union left from before is set first, so the test shows that the answer clears the record
    // and does not merely leave an empty one alone.
    user().m_MyUnionData.m_UnionIndex = 4;
    user().m_MyUnionData.m_UnionName = "Old";
    std::vector<std::string> fields = SampleLoginFields();
    fields[103] = "-1";
    fields[104] = "";
    ASSERT_EQ(LoginWith(Records{fields}), "1");
    // Field 103 is stored twice, in the clan data and in the union record, and both copies must
    // end at -1.
    EXPECT_EQ(user().m_MyClanData.m_UnionIndex, -1);
    EXPECT_EQ(user().m_MyUnionData.m_UnionIndex, -1);
    EXPECT_EQ(user().m_MyUnionData.m_UnionName, "");
}

// Both records write into the same player data, so the later one wins field by field.
TEST_F(PHPServerLayerLoginTest, TwoRecordsAreAppliedInOrderAndTheSecondRemains) {
    std::vector<std::string> second = SampleLoginFields();
    second[0] = "second";
    // Gold is set, not added: after 9876543210 from the first record and 42 from the second, the
    // controller holds 42.
    second[15] = "42";
    second[0 + 1] = "user-2";
    ASSERT_EQ(LoginWith(Records{SampleLoginFields(), second}), "1");
    EXPECT_EQ(user().m_UserInfo.m_NickName, "second");
    EXPECT_EQ(user().m_UserInfo.m_ID, "user-2");
    EXPECT_EQ(user().m_GoldController->GetValue(), 42);
}

TEST_F(PHPServerLayerLoginTest, AnEmptyNicknameIsKeptEmptyForTheIntro) {
    std::vector<std::string> fields = SampleLoginFields();
    fields[0] = "";
    // The old name must give way to the empty one. For this text field empty is a value of its
    // own, whereas an empty int field refuses the whole answer.
    UserData::SetUserNickName("old");
    ASSERT_EQ(LoginWith(Records{fields}), "1");
    EXPECT_EQ(user().m_UserInfo.m_NickName, "");
}

// Each case damages a copy of the good record in one way and expects the same outcome: the result
// "0" although the server said "1", the old state untouched, and one message box.
TEST_F(PHPServerLayerLoginTest, ABadAnswerAppliesNothingAndFails) {
    struct Case {
        const char* name;
        // Changes the good records in place. It gets the whole list, so a case can also remove
        // records or append new ones.
        std::function<void(Records&)> spoil;
    };
    // The limits lie close to valid input: 107 fields is one short of the 108 needed, and
    // 2147483648 is one above the largest 32-bit int. "12a" shows that a leading number is not
    // enough, and "50,,5" that the drop percentages allow no gaps, unlike the deck list.
    const Case cases[] = {
        {"no record at all", [](Records& r) { r.clear(); }},
        {"107 fields", [](Records& r) { r[0].pop_back(); }},
        {"only the nickname", [](Records& r) { r[0].resize(1); }},
        {"int field not a number", [](Records& r) { r[0][14] = "12a"; }},
        {"int field empty", [](Records& r) { r[0][2] = ""; }},
        {"int field beyond 32 bits", [](Records& r) { r[0][14] = "2147483648"; }},
        {"long field not a number", [](Records& r) { r[0][15] = "lots"; }},
        {"float field not finite", [](Records& r) { r[0][36] = "NaN"; }},
        {"double field not finite", [](Records& r) { r[0][35] = "Infinity"; }},
        {"language out of range", [](Records& r) { r[0][12] = "3"; }},
        {"deck index out of range", [](Records& r) { r[0][98] = "-1"; }},
        {"deck list with a non-number", [](Records& r) { r[0][99] = "5,x,7"; }},
        {"drop percent list with a non-number", [](Records& r) { r[0][18] = "50,,5"; }},
        {"buff time list with a non-number", [](Records& r) { r[0][89] = "1766716800,soon"; }},
        {"next azit start not a date", [](Records& r) { r[0][65] = "soon"; }},
        {"next azit end empty", [](Records& r) { r[0][66] = ""; }},
        {"a good record, then 64 KB of empty records", [](Records& r) { r.insert(r.end(), 65536, {}); }},
        {"a good record, then a bad one", [](Records& r) {
             // The first record stays good, so the sentinels survive only if the complete answer
             // is checked before anything is applied.
             r.push_back(r[0]);
             // Field 107 is the last field of the last record, so the check has to read to the
             // very end to find the damage.
             r[1][107] = "x";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Records records{SampleLoginFields()};
        c.spoil(records);
        SetSentinels();
        // Boxes queued by the previous case are removed, because the count below must be exactly
        // one for this case.
        client.messageBox().m_YesNoWindows.clear();
        EXPECT_EQ(layer().RES_Login("1", Reply::JoinRecords(records)), "0");
        ExpectSentinels();
        // The sign-in page reopens with the reason, never silently.
        ASSERT_EQ(client.messageBox().m_YesNoWindows.size(), 1u);
        EXPECT_EQ(client.messageBox().m_YesNoWindows[0].exp, PHPServerLayer::kLoginRefusedText);
    }
}

// The language index is one of the three languages or -1, no language chosen
// yet; the deck index one of the three saved decks.  Any other value has no
// meaning: the answer is refused and the player told.
TEST_F(PHPServerLayerLoginTest, TheLanguageAndDeckIndexesTakeTheValuesThatHaveAMeaning) {
    struct Case {
        std::size_t field;
        const char* value;
        // True when the answer must be accepted and the value stored, false when the whole login
        // must be refused.
        bool taken;
    };
    const Case cases[] = {
        {LoginRecord::kLanguageIndexField, "-1", true}, {LoginRecord::kLanguageIndexField, "0", true},
        {LoginRecord::kLanguageIndexField, "2", true},  {LoginRecord::kLanguageIndexField, "-2", false},
        {LoginRecord::kLanguageIndexField, "3", false}, {LoginRecord::kSelectedDeckField, "0", true},
        {LoginRecord::kSelectedDeckField, "2", true},   {LoginRecord::kSelectedDeckField, "-1", false},
        {LoginRecord::kSelectedDeckField, "3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + "=" + c.value);
        Records records{SampleLoginFields()};
        records[0][c.field] = c.value;
        // The sentinel language is 1, which is not among the accepted cases, so a language value
        // found afterwards must have come from the answer.
        SetSentinels();
        client.messageBox().m_YesNoWindows.clear();
        EXPECT_EQ(LoginWith(records), c.taken ? "1" : "0");
        if (!c.taken) {
            ExpectSentinels();
            EXPECT_EQ(client.messageBox().m_YesNoWindows.size(), 1u);
            // A refused value was not stored, so the comparison at the end of the loop does not
            // apply to it.
            continue;
        }
        EXPECT_TRUE(client.messageBox().m_YesNoWindows.empty());
        const int value = std::stoi(c.value);
        // The two fields have different owners: the language belongs to the user data and the deck
        // index to the character manager.
        EXPECT_EQ(c.field == LoginRecord::kLanguageIndexField ? user().m_SelectedLanguageIndex
                                                              : heroes().m_CurSelectedDeckIndex,
                  value);
    }
}

// The records are good in the first two answers, so only the server's result keeps them from being
// applied. That result is handed back unchanged, "0" as well as "2".
TEST_F(PHPServerLayerLoginTest, ARefusedAnswerOverHttpIsPassedOnAndAppliesNothing) {
    SetSentinels();
    EXPECT_EQ(LoginWith(Reply::Records("0", {SampleLoginFields()})), "0");
    ExpectSentinels();
    EXPECT_EQ(LoginWith(Reply::Records("2", {SampleLoginFields()})), "2");
    ExpectSentinels();

    std::vector<std::string> shortRecord = SampleLoginFields();
    // Here the server reports "1" but the record ends after 100 of its 108 fields, so the "0"
    // comes from the client's own check.
    shortRecord.resize(100);
    EXPECT_EQ(LoginWith(Records{shortRecord}), "0");
    ExpectSentinels();
}

// The return value tells whether the pieces within the length were all numbers or empty. The list
// is filled in both cases: "1,x,3" returns false yet leaves 1, -1, 3. The "x" in "1,2,3,x" lies
// past the length of 3 and does not count.
TEST_F(PHPServerLayerLoginTest, LoadVer2DeckReadsPiecesUpToTheLength) {
    struct Case {
        const char* source;
        int length;
        std::vector<int> expected;
        bool allNumbers;
    };
    const Case cases[] = {
        {"", 4, {-1, -1, -1, -1}, true},
        {"3,,-1,8", 4, {3, -1, -1, 8}, true},
        {"3,4", 4, {3, 4, -1, -1}, true},
        {"1,2,3,x", 3, {1, 2, 3}, true},
        {"1,x,3", 3, {1, -1, 3}, false},
        {"1", 0, {}, true},
    };
    for (const Case& c : cases) {
        // The list starts with an entry that no case expects, so a function that appended to the
        // old content instead of replacing it would fail, even for length 0.
        std::vector<int> deck{99};
        EXPECT_EQ(PHPServerLayer::LoadVer2Deck(deck, c.source, c.length), c.allNumbers) << c.source;
        EXPECT_EQ(deck, c.expected) << c.source;
    }
}

}  // namespace
}  // namespace game
