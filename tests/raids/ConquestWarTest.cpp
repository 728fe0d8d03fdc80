// The four conquest wars run through the same cases: map and site answers in
// each war's field order, the registered list order, the requests' keys, the
// start answer opening the stage, and the battle synchronisation.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/Heron.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "core/PHPServerLayer.h"
#include "data/GameTableManager.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "harness/ClientHarness.h"
#include "raids/AzitInfoWindow.h"
#include "raids/AzitMapWindow.h"
#include "raids/ConquestRegListSlot.h"
#include "raids/ConquestSiteIcon.h"
#include "raids/ConquestWarRoom.h"
#include "raids/RaidTypeRankingWindow.h"
#include "raids/RandomRaidBattleRegUserListSlot.h"
#include "raids/RandomRaidInfoWindow.h"
#include "raids/RandomRaidMapWindow.h"
#include "raids/FakeConquestField.h"
#include "server/Reply.h"
#include "stage/Stage.h"
#include "text/Format.h"
#include "ui/MessageBoxManager.h"
#include "ui/Vesk_IDManager.h"
#include "ui/RewardText.h"
#include "ui/RewardTextManager.h"
#include "union/UnionAzitInfoWindow.h"
#include "union/UnionAzitMapWindow.h"
#include "union/UnionRaidInfoWindow.h"
#include "union/UnionRaidMapWindow.h"
#include "widgets/Label.h"

namespace game {
namespace {

using conquesttest::FakeField;
using conquesttest::FakeUnit;

constexpr const char* kPlayerId = "player-1";
constexpr const char* kPlayerNick = "Hero";

// One war and what its answers and requests look like.
struct WarCase {
    const char* name;
    const ConquestWarConfig& (*config)();
    // The map answer: schedule with registration war 5 on site 2, site 2 with
    // level 77 and owner 900 "Rivals" (union "Allies" or 4 registered where
    // the war has them), and a record for a site the table lacks.
    const char* mapBody;
    // The site answer's record 0 for site 2: 3 registered, owner 900 "Rivals", former owner "Old".
    const char* siteHead;
    // A registered entry (index or id, name, boss HP left of 1000).
    std::string (*entry)(int index, const char* name, int left);
    bool sortedByLeftHP;
    std::vector<std::string> tableKeys;
    std::vector<std::string> registerKeys;
    std::vector<std::string> startKeys;
    std::vector<std::string> reportKeys;
    std::vector<std::string> pollKeys;
    int monsterGroup;
    int coAttackerLimit;
    bool cards;
    // The full HP of the war's local test battle boss; 0: the war has no test battle.
    std::int64_t testBossHP;
};

// The test names and failure lines show the war by its name.
void PrintTo(const WarCase& war, std::ostream* out) { *out << war.name; }

std::string ClanEntry(int index, const char* name, int left) {
    return text::Format("{0}`{1}`Boss`3`120`4`{2}`1000`2`-1`0`&", index, name, left);
}
std::string UserEntry(int index, const char* name, int left) {
    return text::Format("user-{0}`{1}`Clan`Union`0`0`1`0`1000`{2}``&", index, name, left);
}
std::string UnionEntry(int index, const char* name, int left) {
    return text::Format("{0}`Boss`300`3`{2}`1000`2`4`{1}&", index, name, left);
}

const std::vector<WarCase>& Wars() {
    static const std::vector<WarCase> wars = {
        {"ClanAzit", &ConquestWarConfig::ClanAzit,
         "0`5`2026-12-29 12:00:00`2026-12-29 13:00:00`5`2&2`77`900`Rivals`3`Allies&99`1`1`x`1`y&",
         "2`1`2026-12-29 12:00:00`2026-12-29 13:00:00`900`Rivals`3`Old`5`Allies`OldUnion&", &ClanEntry, true,
         {"ClanIndex"}, {"AttackAzitIndex", "ClanIndex", "ClanSecurityCode"},
         {"StageStartCnt", "AttackAzitIndex", "ClanIndex"},
         {"ClanIndex", "LastMessageTime", "AttackPoint", "reportAttackPoint"}, {"ClanIndex", "CurHPState"}, 1000, 3,
         true, 10000000},
        {"RandomRaid", &ConquestWarConfig::RandomRaid,
         "0`5`2026-12-29 12:00:00`2026-12-29 13:00:00`5`2&2`77`900`Rivals`4&99`1`1`x`1&",
         "2`1`2026-12-29 12:00:00`2026-12-29 13:00:00`3`900`Rivals`Old&", &UserEntry, false, {},
         {"AttackRandomRaidIndex", "ClanIndex", "ClanSecurityCode"}, {"StageStartCnt", "AttackRandomRaidIndex"},
         {"LastMessageTime", "AttackPoint", "reportAttackPoint"},
         {"AttackRandomRaidIndex", "RandomRaidIndex", "CurHPState"}, 1009, 3, true, 0},
        {"UnionAzit", &ConquestWarConfig::UnionAzit,
         "0`5`2026-12-29 12:00:00`2026-12-29 13:00:00`5`2&2`77`900`Rivals`3`Allies&99`1`1`x`1`y&",
         "2`1`2026-12-29 12:00:00`2026-12-29 13:00:00`3`900`Rivals`Old`5`Allies`OldUnion&", &ClanEntry, true,
         {"ClanIndex"}, {"AttackUnionAzitIndex", "ClanIndex", "ClanSecurityCode"},
         {"StageStartCnt", "AttackUnionAzitIndex", "ClanIndex"},
         {"ClanIndex", "LastMessageTime", "AttackPoint", "reportAttackPoint"}, {"ClanIndex", "CurHPState"}, 1000, 3,
         true, 10000000},
        {"UnionRaid", &ConquestWarConfig::UnionRaid,
         "0`5`2026-12-29 12:00:00`2026-12-29 13:00:00`5`2&2`77`900`Rivals&99`1`1`x&",
         "2`1`2026-12-29 12:00:00`2026-12-29 13:00:00`3`900`Rivals`Old&", &UnionEntry, true, {"UnionIndex"},
         {"AttackUnionRaidIndex", "UnionIndex", "UnionSecurityCode"},
         {"StageStartCnt", "AttackUnionRaidIndex", "UnionIndex"},
         {"UnionIndex", "LastMessageTime", "AttackPoint", "reportAttackPoint"}, {"UnionIndex", "CurHPState"}, 1009,
         24, false, 50000000},
    };
    return wars;
}

// A poll record of another attacker: online, two heroes of the sample table, HP state text.
std::string Attacker(const ConquestWarConfig& config, const std::string& id, std::int64_t points, int war,
                     const std::string& hp, int online) {
    std::string record = text::Format(
        "{0}`{0}-name`{1}`{2}`{3}`{4}`11,12`11,0,0,1,-1,-1,-1,-1,0,0,0,0,-1,-1,-1,-1,-1,0,0,0,0,0|"
        "12,1,0,1,-1,-1,-1,-1,0,0,0,0,-1,-1,-1,-1,-1,0,0,0,0,0|`-1`",
        id, points, war, hp, online);
    if (config.pollPrinceLevels) record += "`1`1";
    return record + "&";
}

class ConquestWarTest : public ::testing::TestWithParam<WarCase> {
protected:
    ConquestWarTest() {
        client.Step();  // start-up: widgets bound, counters made
        Main::m_GameTableManager->LoadGameTable(0);
        UserData& user = client.userData();
        user.m_UserInfo.m_ID = kPlayerId;
        user.m_UserInfo.m_NickName = kPlayerNick;
        user.m_GoldController->SetValue(5000000);
        ClanData& clan = user.m_MyClanData;
        clan.m_ClanIndex = 77;
        clan.m_ClanName = "Wolves";
        clan.m_ClanSecurityCode = 4242;
        clan.m_MasterUserID = kPlayerId;
        UnionData& own = user.m_MyUnionData;
        own.m_UnionIndex = 55;
        own.m_UnionName = "Pack";
        own.m_UnionSecurityCode = 99;
        own.m_MasterUserID = kPlayerId;
        for (const char* command : {config().siteCommand, config().regCommand, config().startCommand,
                                    config().reportCommand, config().pollCommand, config().tableCommand})
            client.server().Handle(command, [](const devserver::ServerRequest&) { return devserver::Reply::Answer("2"); });
    }

    const ConquestWarConfig& config() const { return GetParam().config(); }
    ConquestSiteWindow& site() { return *ConquestWarRoom::SiteWindowFor(config().stageType); }
    ConquestMapWindow& map() { return *site().MapWindow(); }
    ConquestSite Site(int index) { return config().FindSite(*Main::m_GameTableManager, index); }
    int Registered() { return *config().Registration(client.userData()).war; }

    // The keys a request carried after "select" and "UserID".
    std::vector<std::string> KeysOf(const char* command) {
        const std::vector<devserver::ServerRequest> sent = client.server().RequestsFor(command);
        if (sent.empty()) return {"(not sent)"};
        std::vector<std::string> keys;
        for (const std::string& key : sent.back().keys())
            if (key != "select" && key != "UserID" && key != "LoginKey" && key != "UserIDLoginKey") keys.push_back(key);
        return keys;
    }

    // Steps until the server has answered that many requests of the command.
    bool Answered(const char* command, std::size_t count) {
        return client.StepUntil([this, command, count]() -> bool {
            return client.server().RequestsFor(command).size() >= count && !client.serverLayer().isSending();
        });
    }

    void OpenOnSite2() {
        map().RES_TableInfo("1", GetParam().mapBody);
        site().OpenSite(Site(2));
        ASSERT_TRUE(Answered(config().siteCommand, 1));
    }

    // The site boss the room spawned (the enemy end-line unit in use), or null.
    static Heron* SpawnedBoss() {
        for (Heron* unit : Main::m_BattleManager->m_UnitList)
            if (unit->m_isUse && !unit->m_isAlly && unit->m_CharStateValue.m_isEndLineBoss) return unit;
        return nullptr;
    }

    // Lets the room open the battle until the boss stands on the field.
    Heron* StepUntilTheBossSpawns() {
        client.StepUntil([] { return SpawnedBoss() != nullptr; }, 3000);
        return SpawnedBoss();
    }

    // Floating notices showing that text.
    static int NoticesShowing(const std::string& text) {
        int count = 0;
        for (RewardText* line : Main::m_RewardTextManager->m_RewardTextList)
            if (line->m_Enable && line->m_MessageLabel && line->m_MessageLabel->text() == text) ++count;
        return count;
    }

    // Starts a battle of the war against the fake field, boss at 1,000,000.
    FakeField& StartBattle() {
        site().RES_Start("1", "0`7`123456`5000000&");
        // The room opens the battle; its state machine is stopped so that its
        // spawner leaves the fake field's units in place.
        client.Step(2);
        Main::m_Stage->Clear();
        site().m_Battle.SetField(&field);
        for (int position = 0; position < 5; ++position) site().m_Battle.SetPlayerUnit(position, &mine[position]);
        ConquestWarRoom::OnBossRegistered(config().stageType);
        return field;
    }

    harness::ClientHarness client;
    FakeField field;
    FakeUnit mine[5]{FakeUnit(900.7), FakeUnit(800), FakeUnit(700), FakeUnit(600), FakeUnit(500)};
};

TEST_P(ConquestWarTest, TheMapAnswerFillsTheScheduleTheRegistrationAndTheSitesInTheWarsFieldOrder) {
    EXPECT_EQ(map().RES_TableInfo("1", GetParam().mapBody), "1");
    EXPECT_EQ(map().m_Schedule.state, 0);
    EXPECT_EQ(map().m_Schedule.uniqueIndex, 5);
    EXPECT_EQ(map().m_Schedule.endTime - map().m_Schedule.startTime, 3600);
    EXPECT_EQ(Registered(), 5);
    EXPECT_EQ(*config().Registration(client.userData()).site, 2);
    ConquestSite two = Site(2);
    EXPECT_EQ(*two.level, 77);
    EXPECT_EQ(*two.ownerIndex, 900);
    EXPECT_EQ(*two.ownerName, "Rivals");
    if (two.ownerUnionName) {
        EXPECT_EQ(*two.ownerUnionName, "Allies");
    }
    if (config().entrant == ConquestEntrant::Player) {
        EXPECT_EQ(*two.regCount, 4);
    }

    // The balloon stands over the registered site only, "등록됨" in the registration period.
    ASSERT_GT(map().m_MapIcons.size(), 2u);
    EXPECT_TRUE(map().m_MapIcons[2]->m_BallonTipRoot->activeSelf());
    EXPECT_EQ(map().m_MapIcons[2]->m_ClanStateLabel->text(), ConquestMapWindow::kRegisteredText);
    EXPECT_FALSE(map().m_MapIcons[1]->m_BallonTipRoot->activeSelf());

    // A damaged record applies nothing of the answer.
    const std::string damaged = std::string("1`6`x`y`1`1&2`notanumber&");
    EXPECT_EQ(map().RES_TableInfo("1", damaged), "0");
    EXPECT_EQ(map().m_Schedule.uniqueIndex, 5);
    EXPECT_EQ(*Site(2).level, 77);
}

TEST_P(ConquestWarTest, TheMapIconsNameTheirSitesInTheSelectedLanguage) {
    const ConquestSite two = Site(2);
    ASSERT_TRUE(two);
    ASSERT_GE(two.row->m_Name.size(), 2u);
    ASSERT_NE(two.row->m_Name[1], two.row->m_Name[0]);  // the sample table names the site in two languages
    client.userData().m_SelectedLanguageIndex = 1;
    map().RES_TableInfo("1", GetParam().mapBody);
    ASSERT_GT(map().m_MapIcons.size(), 2u);
    EXPECT_EQ(map().m_MapIcons[2]->m_NameLabel->text(), two.row->m_Name[1]);
}

TEST_P(ConquestWarTest, TheLobbyCountdownTabSlidesOnTheClanAzitMapOnly) {
    engine::SceneObject* tab = Main::m_Vesk_IDManager->FindObjectInID(config().mapTabId);
    ASSERT_NE(tab, nullptr);
    auto x = [tab] { return tab->transform().localPosition.x; };
    const bool slides = config().entrant == ConquestEntrant::Clan && config().stageType == StageType::Azit;
    // Start-up slid it to its hidden place, seen once the map shows.
    map().OpenWindow();
    client.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(x(), slides ? 33.0f : 0.0f);

    ASSERT_TRUE(client.Tap(config().mapTabId));
    EXPECT_TRUE(map().m_isLobbyLeftTimeShow);
    client.StepSeconds(0.1);
    if (slides) {
        EXPECT_LT(x(), 33.0f);  // under way, with an ease-in start
        EXPECT_GT(x(), 0.0f);
    }
    client.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(x(), slides ? -105.0f : 0.0f);

    ASSERT_TRUE(client.Tap(config().mapTabId));
    EXPECT_FALSE(map().m_isLobbyLeftTimeShow);
    client.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(x(), slides ? 33.0f : 0.0f);
}

// The countdown labels are written only when the whole seconds or the period
// change; a new second, a new schedule and labels bound anew all show at once.
TEST_P(ConquestWarTest, TheCountdownLabelsFollowEachChangeOfTheWholeSecondsLeft) {
    auto* countdown = Main::m_Vesk_IDManager->FindInID<widgets::Label>(config().mapCountdownId);
    ASSERT_NE(countdown, nullptr);
    auto* tab = config().mapTabLabelId != 0 ? Main::m_Vesk_IDManager->FindInID<widgets::Label>(config().mapTabLabelId)
                                            : nullptr;
    // The tab's label, on the wars that have one.
    auto expectTab = [tab](const char* text) {
        if (tab != nullptr) {
            EXPECT_EQ(tab->text(), text);
        }
    };
    map().m_Schedule.startTime = 100000;
    map().m_Schedule.endTime = 103600;
    const struct {
        double now;
        const char* text;
        const char* tabText;
    } steps[] = {
        {100000 - 3725.2, "01:02:05", "01:02:05"},
        {100000 - 3725.9, "01:02:05", "01:02:05"},  // the same whole second
        {100000 - 3724.5, "01:02:04", "01:02:04"},
        {100000 - 61, "00:01:01", "00:01:01"},
        {100000, "점령전 진행중", "진행중"},
        {103600, "점령전 진행중", "진행중"},
        {103605, "-01:00:-05", "-01:00:-05"},
    };
    for (const auto& step : steps) {
        Main::m_ServerTime = step.now;
        map().UpdateLeftBattleTimeLabel();
        EXPECT_EQ(countdown->text(), step.text) << step.now;
        expectTab(step.tabText);
    }

    // A schedule the answers rewrote shows on the next redraw at the same time.
    map().m_Schedule.startTime = 103605 + 7;
    map().m_Schedule.endTime = 103605 + 100;
    map().UpdateLeftBattleTimeLabel();
    EXPECT_EQ(countdown->text(), "00:00:07");
    expectTab("00:00:07");

    // Binding the labels anew clears them; the next redraw writes the
    // unchanged countdown again.
    map().m_InitGUI = false;
    map().InitGUI();
    EXPECT_EQ(countdown->text(), "");
    map().UpdateLeftBattleTimeLabel();
    EXPECT_EQ(countdown->text(), "00:00:07");
    expectTab("00:00:07");
}

TEST_P(ConquestWarTest, WithoutItsClanOrUnionThePlayersRegistrationIsNotStored) {
    client.userData().m_MyClanData.m_ClanIndex = -1;
    client.userData().m_MyUnionData.m_UnionIndex = -1;
    map().RES_TableInfo("1", GetParam().mapBody);
    // The random raid's registration is the player's own and always stored.
    EXPECT_EQ(Registered(), config().entrant == ConquestEntrant::Player ? 5 : 0);
}

TEST_P(ConquestWarTest, TheSiteAnswerFillsTheSiteAndListsTheRegisteredInTheWarsOrder) {
    OpenOnSite2();
    const auto entry = GetParam().entry;
    const std::string body = std::string(GetParam().siteHead) + entry(10, "Low", 100) + entry(77, "Mine", 300) +
                             entry(12, "High", 900) + entry(13, "Mid", 500);
    EXPECT_EQ(site().RES_SiteInfo("1", body), "1");
    ConquestSite two = Site(2);
    EXPECT_EQ(*two.regCount, 3);
    EXPECT_EQ(*two.ownerIndex, 900);
    EXPECT_EQ(*two.ownerName, "Rivals");
    EXPECT_EQ(*two.oldOwnerName, "Old");
    EXPECT_EQ(map().m_Schedule.state, 1);
    EXPECT_EQ(site().m_StateLabel->text(), ConquestSiteWindow::kConqueredText);

    std::vector<std::string> order;
    std::vector<std::string> rowNames;
    for (std::size_t i = 0; i < site().m_List.pool().size(); ++i) {
        if (!site().m_List.pool().isInUse(i)) continue;
        engine::SceneObject* row = site().m_List.pool().row(i);
        if (auto* clanRow = row->GetComponent<ConquestRegListSlot>()) {
            order.push_back(clanRow->m_isUnionRow ? clanRow->m_UnionData.m_UnionName : clanRow->m_ClanData.m_ClanName);
            rowNames.push_back(row->name());
        } else if (auto* userRow = row->GetComponent<RandomRaidBattleRegUserListSlot>()) {
            order.push_back(userRow->m_User.m_UserName);
        }
    }
    // The registered clans and unions are their own records, with their progress in their conquest fields.
    switch (config().entrant) {
        case ConquestEntrant::Clan: {
            ASSERT_EQ(site().m_ClanList.size(), 4u);
            const ClanData& high = site().m_ClanList.front();
            EXPECT_EQ(high.m_ClanName, "High");
            EXPECT_EQ(high.m_CurRegAttackAzitLeftHP, 900);
            EXPECT_EQ(high.m_CurRegAttackAzitMaxHP, 1000);
            EXPECT_EQ(high.m_CurRegAzitAttackMemberCnt, 2);
            EXPECT_EQ(high.m_MasterUserNickName, "Boss");
            EXPECT_EQ(high.m_ClanLevel, 3);
            EXPECT_EQ(high.m_ClanPoint, 120);
            EXPECT_EQ(high.m_MemberCnt, 4);
            break;
        }
        case ConquestEntrant::Union: {
            ASSERT_EQ(site().m_UnionList.size(), 4u);
            const UnionData& high = site().m_UnionList.front();
            EXPECT_EQ(high.m_UnionName, "High");
            EXPECT_EQ(high.m_UnionIndex, 12);
            EXPECT_EQ(high.m_CurRegAttackUnionRaidLeftHP, 900);
            EXPECT_EQ(high.m_CurRegAttackUnionRaidMaxHP, 1000);
            EXPECT_EQ(high.m_CurRegUnionRaidAttackMemberCnt, 2);
            EXPECT_EQ(high.m_UnionPoint, 300);
            EXPECT_EQ(high.m_MemberCnt, 3);
            EXPECT_EQ(high.m_UnionLevel, 4);
            // The player's own union record is never touched by the list.
            EXPECT_EQ(client.userData().m_MyUnionData.m_CurRegAttackUnionRaidLeftHP, 0);
            break;
        }
        case ConquestEntrant::Player: EXPECT_EQ(site().m_OtherUserList.size(), 4u); break;
    }
    if (GetParam().sortedByLeftHP) {
        EXPECT_EQ(order, (std::vector<std::string>{"High", "Mid", "Mine", "Low"}));
        // The player's own clan or union is named to sort first; the others by the share beaten.
        const bool ownIsUnion = config().entrant == ConquestEntrant::Union;
        EXPECT_EQ(rowNames[2], ownIsUnion ? "09930" : "00000");  // the union raid's own union is 55
        EXPECT_EQ(rowNames[0], "09990");
        EXPECT_EQ(rowNames[3], "09910");
    } else {
        EXPECT_EQ(order, (std::vector<std::string>{"Low", "Mine", "High", "Mid"}));
    }
}

TEST_P(ConquestWarTest, ARegisteredPlayersRowIsDrawnWholeAndEmptyClanNamesNeverMatch) {
    if (config().entrant != ConquestEntrant::Player) GTEST_SKIP() << "only the random raid lists players";
    OpenOnSite2();
    client.userData().m_MyClanData.m_ClanName = "";
    const std::string head = GetParam().siteHead;
    const std::string withParty =
        "user-1`Alpha``Union`0`0`1`0`1000`10`1,2`1,1,0,1,-1,-1,-1,-1,0,0,0,0,-1,-1,-1,-1,-1,0,0,0,0,0|"
        "2,2,0,1,-1,-1,-1,-1,0,0,0,0,-1,-1,-1,-1,-1,0,0,0,0,0|&";
    ASSERT_EQ(site().RES_SiteInfo("1", head + withParty), "1");
    auto firstRow = [this]() -> RandomRaidBattleRegUserListSlot* {
        for (std::size_t i = 0; i < site().m_List.pool().size(); ++i)
            if (site().m_List.pool().isInUse(i))
                return site().m_List.pool().row(i)->GetComponent<RandomRaidBattleRegUserListSlot>();
        return nullptr;
    };
    RandomRaidBattleRegUserListSlot* row = firstRow();
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->m_FriendMasterCharSlot[1]->activeSelf());
    EXPECT_FALSE(row->m_ClanNameLabel->color() == engine::Color(1, 1, 0, 1));  // both clan names are empty

    // The same row shows the next player without the first one's heroes; the
    // names they typed show their brackets once, never as colour markup.
    ASSERT_EQ(site().RES_SiteInfo("1", head + "user-2`[f00]Beta`[b]Clan``0`0`1`0`1000`10``&"), "1");
    ASSERT_EQ(firstRow(), row);
    EXPECT_EQ(row->m_User.m_UserName, "[f00]Beta");
    EXPECT_EQ(row->m_FriendNameLabel->text(), "[[]f00]Beta");
    EXPECT_EQ(row->m_ClanNameLabel->text(), "[[]b]Clan");
    for (engine::SceneObject* card : row->m_FriendMasterCharSlot) EXPECT_FALSE(card->activeSelf());
}

TEST_P(ConquestWarTest, ASiteAnswerListsItsRegisteredOnlyInTheWindowOfTheSiteItsRequestNamed) {
    map().RES_TableInfo("1", GetParam().mapBody);
    ASSERT_TRUE(Site(1));
    // Site 1 has one registered; site 2's answer changes nothing.
    std::string head = GetParam().siteHead;
    head.replace(0, 1, "1");
    const std::string siteOne = head + GetParam().entry(10, "Elsewhere", 100);
    const std::string key = config().siteKey;
    client.server().Handle(config().siteCommand, [siteOne, key](const devserver::ServerRequest& request) {
        return request.Value(key) == "1" ? devserver::Reply::Answer("1", siteOne) : devserver::Reply::Answer("2");
    });
    // Site 2 is opened while site 1's request is on its way.
    site().OpenSite(Site(1));
    site().OpenSite(Site(2));
    ASSERT_TRUE(Answered(config().siteCommand, 2));
    ASSERT_EQ(client.server().RequestsFor(config().siteCommand).front().Value(key), "1");
    EXPECT_EQ(*Site(1).regCount, 3);  // site 1's own row takes its answer
    EXPECT_TRUE(site().m_ClanList.empty());
    EXPECT_TRUE(site().m_UnionList.empty());
    EXPECT_TRUE(site().m_OtherUserList.empty());
    EXPECT_EQ(site().m_List.pool().inUseCount(), 0u);
}

TEST_P(ConquestWarTest, ASiteTheTableLacksUpdatesOnlyTheSchedule) {
    OpenOnSite2();
    std::string head = GetParam().siteHead;
    head.replace(0, 1, "99");
    EXPECT_EQ(site().RES_SiteInfo("1", head + GetParam().entry(1, "Ghost", 10)), "1");
    EXPECT_EQ(map().m_Schedule.state, 1);
    EXPECT_EQ(*Site(2).ownerIndex, 900);  // from the map answer, untouched
    EXPECT_EQ(site().m_List.pool().inUseCount(), 0u);
}

TEST_P(ConquestWarTest, EveryRequestCarriesTheWarsKeysInOrder) {
    OpenOnSite2();
    site().m_BattleRow = {};
    map().OpenWindow();
    site().OpenSite(Site(2));
    site().UpdateWindow();  // the prices are known
    site().ClickRegBtn();
    site().ClickAttackBtn();
    ASSERT_TRUE(Answered(config().regCommand, 1));
    ASSERT_TRUE(Answered(config().startCommand, 1));
    StartBattle();
    site().BattleFrame(0.1f, GAMEROOMSTATE::PLAYING, config().stageType);
    ASSERT_TRUE(Answered(config().reportCommand, 1));
    ASSERT_TRUE(Answered(config().pollCommand, 1));
    EXPECT_EQ(KeysOf(config().tableCommand), GetParam().tableKeys);
    EXPECT_EQ(KeysOf(config().siteCommand), std::vector<std::string>{config().siteKey});
    EXPECT_EQ(KeysOf(config().regCommand), GetParam().registerKeys);
    EXPECT_EQ(KeysOf(config().startCommand), GetParam().startKeys);
    EXPECT_EQ(KeysOf(config().reportCommand), GetParam().reportKeys);
    EXPECT_EQ(KeysOf(config().pollCommand), GetParam().pollKeys);
    const auto polls = client.server().RequestsFor(config().pollCommand);
    ASSERT_FALSE(polls.empty());
    EXPECT_EQ(polls.back().Value("CurHPState"), "900,800,700,600,500");
}

TEST_P(ConquestWarTest, TheStartAnswerPreparesTheBattleAndOpensTheStage) {
    OpenOnSite2();
    Main::m_RaidTypeRankingWindow->AddUserData("stale", 1);
    // What an earlier arena battle left in the battle's groups.
    Main::m_BattleManager->m_EnemyCharsList[0] = std::make_shared<CharInvenData>();
    Main::m_BattleManager->m_GroupUserName[1] = "stale rival";
    EXPECT_EQ(site().RES_Start("1", "0`7`123456`5000000&"), "1");
    EXPECT_EQ(Main::m_BattleManager->m_EnemyCharsList[0], nullptr);
    EXPECT_TRUE(Main::m_BattleManager->m_GroupUserName[1].empty());
    EXPECT_EQ(Main::m_Stage->m_StageType, config().stageType);
    EXPECT_EQ(client.userData().m_UserInfo.m_StageStartCnt, 7);
    EXPECT_EQ(client.userData().m_GoldController->GetValue(), 123456);
    ASSERT_TRUE(Main::m_BattleManager->m_ServerStageStartInfo);
    EXPECT_EQ(Main::m_BattleManager->m_ServerStageStartInfo->m_RaidBossMaxHP, 5000000);
    EXPECT_EQ(Main::m_BattleManager->m_ServerStageStartInfo->m_ItemDropCnt[0], -1);
    ASSERT_EQ(Main::m_Stage->m_CurStageTable, &site().m_BattleRow);
    EXPECT_EQ(site().m_BattleRow.m_iMGT_Index, GetParam().monsterGroup);
    EXPECT_GE(site().m_BattleRow.m_UseMapIndex, 1);
    EXPECT_LE(site().m_BattleRow.m_UseMapIndex, 11);
    EXPECT_TRUE(Main::m_RaidTypeRankingWindow->m_RankingList.empty());
    EXPECT_FALSE(site().m_isVisible);
    EXPECT_FALSE(map().m_isVisible);

    // A refusal opens nothing.
    Main::m_Stage->m_StageType = StageType::Normal;
    EXPECT_EQ(site().RES_Start("5", ""), "5");
    EXPECT_EQ(Main::m_Stage->m_StageType, StageType::Normal);
}

TEST_P(ConquestWarTest, TheSpawnedBossHasTheStartAnswersHPAndTheReportsLowerIt) {
    OpenOnSite2();
    // What an earlier battle left in the counted record must not build this boss.
    Main::m_BattleManager->m_ClientStageStartInfo.m_RaidBossMaxHP = 777;
    ASSERT_EQ(site().RES_Start("1", "0`7`123456`5000000&"), "1");
    Heron* boss = StepUntilTheBossSpawns();
    ASSERT_NE(boss, nullptr) << "no boss spawned";
    EXPECT_EQ(boss->m_CharStateValue.m_DefaultHP, 5000000);
    EXPECT_EQ(boss->m_CharStateValue.m_BuffDefaultHP, 5000000);
    EXPECT_GT(boss->m_CharStateValue.m_CurHP, 4000000);
    EXPECT_LE(boss->m_CharStateValue.m_CurHP, 5000000);
    EXPECT_FALSE(boss->isDie());
    EXPECT_EQ(Main::m_BattleManager->GetClientStageStartInfo().m_RaidBossMaxHP, 5000000);

    // The server's HP takes it down, to its death.
    ASSERT_EQ(site().RES_Report("1", "0`2000000`0&"), "1");
    EXPECT_EQ(boss->m_CharStateValue.m_CurHP, 2000000);
    EXPECT_FLOAT_EQ(boss->m_HPBarValue, 0.4f);
}

TEST_P(ConquestWarTest, TheTestBattleFightsALocalBossOfItsOwnHPAndSendsNothing) {
    if (GetParam().testBossHP == 0) {
        // The random raid's button is bound but has no test battle behind it.
        OpenOnSite2();
        site().ClickTestAttackBtn();
        client.Step(30);
        EXPECT_EQ(Main::m_Stage->m_StageType, StageType::Normal);
        EXPECT_EQ(SpawnedBoss(), nullptr);
        return;
    }
    OpenOnSite2();
    Main::m_BattleManager->m_ClientStageStartInfo.m_RaidBossMaxHP = 777;
    client.userData().m_GoldController->SetValue(0);  // no gold needed
    site().ClickTestAttackBtn();
    EXPECT_EQ(Main::m_Stage->m_StageType, config().testStageType);
    EXPECT_FALSE(site().m_isVisible);
    EXPECT_FALSE(map().m_isVisible);
    // The counted record the boss is built from carries the test boss's HP.
    EXPECT_EQ(Main::m_BattleManager->GetClientStageStartInfo().m_RaidBossMaxHP, GetParam().testBossHP);
    if (config().testStageType == StageType::TestUnionRaid) {
        // The union raid's test room has no layout, no start and no spawner:
        // it stays in its intro without a boss.
        client.Step(300);
        EXPECT_EQ(Main::m_Stage->m_RoomState, GAMEROOMSTATE::INTRO);
        EXPECT_EQ(SpawnedBoss(), nullptr);
    } else {
        Heron* boss = StepUntilTheBossSpawns();
        ASSERT_NE(boss, nullptr) << "no boss spawned";
        EXPECT_EQ(boss->m_CharStateValue.m_DefaultHP, static_cast<double>(GetParam().testBossHP));
        EXPECT_EQ(boss->m_CharStateValue.m_BuffDefaultHP, static_cast<double>(GetParam().testBossHP));
        EXPECT_GT(boss->m_CharStateValue.m_CurHP, 0.8 * static_cast<double>(GetParam().testBossHP));
    }
    // The battle stays local: no report, no poll, no start request, no gold spent.
    client.Step(300);
    EXPECT_EQ(Main::m_Stage->m_StageType, config().testStageType);
    EXPECT_TRUE(client.server().RequestsFor(config().reportCommand).empty());
    EXPECT_TRUE(client.server().RequestsFor(config().pollCommand).empty());
    EXPECT_TRUE(client.server().RequestsFor(config().startCommand).empty());
    EXPECT_EQ(client.userData().m_GoldController->GetValue(), 0);
}

TEST_P(ConquestWarTest, FlaggedReportAnswersShowNotice171EveryFourthTimeAcrossBattles) {
    OpenOnSite2();
    StartBattle();
    const std::string notice = NumberedMessage::Text(ConquestBattleSync::kNoticeMessage);
    std::vector<int> shown;
    for (int answer = 1; answer <= 6; ++answer) {
        ASSERT_EQ(site().RES_Report("1", "0`900000`1&"), "1");
        ASSERT_EQ(site().RES_Report("1", "0`900000`0&"), "1");  // unflagged answers do not count
        ASSERT_EQ(site().RES_Report("1", "0`900000`2&"), "1");  // nor flags other than 1
        shown.push_back(NoticesShowing(notice));
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 0, 0, 1, 1, 1}));
    // The count goes on in the next battle: two more flagged answers show the second notice.
    StartBattle();
    ASSERT_EQ(site().RES_Report("1", "0`900000`1&"), "1");
    EXPECT_EQ(NoticesShowing(notice), 1);
    ASSERT_EQ(site().RES_Report("1", "0`900000`1&"), "1");
    EXPECT_EQ(NoticesShowing(notice), 2);
}

TEST_P(ConquestWarTest, CoAttackersPastTheWarsLimitAreRankedButGetNoUnits) {
    OpenOnSite2();
    FakeField& battle = StartBattle();
    const ConquestWarConfig& war = config();
    const int registered = Registered();
    const int limit = GetParam().coAttackerLimit;
    std::string body;
    for (int i = 0; i < 30; ++i)
        body += Attacker(war, text::Format("a{0}", i), 10 + i, registered, "4000,3000,-1,-1,-1", 1);
    ASSERT_EQ(site().RES_Poll("1", body), "1");
    ASSERT_EQ(site().m_Battle.m_AttackerList.size(), static_cast<std::size_t>(limit));
    EXPECT_EQ(site().m_Battle.m_AttackerList.back().m_RaidGroupIndex, limit);
    EXPECT_EQ(site().m_Battle.m_AttackerList.back().m_UserID, text::Format("a{0}", limit - 1));
    ASSERT_EQ(battle.units.size(), static_cast<std::size_t>(limit) * 2);
    EXPECT_EQ(battle.units.back().group, limit);
    EXPECT_EQ(Main::m_RaidTypeRankingWindow->m_RankingList.size(), 30u);
    // The last group's units sit in the last cells the table has for it.
    const std::size_t lastCell = static_cast<std::size_t>(limit) * ConquestWarConfig::kCellsPerGroup;
    ASSERT_LT(lastCell + 1, site().m_Battle.m_AttackerHeronList.size());
    EXPECT_EQ(site().m_Battle.m_AttackerHeronList[lastCell + 1], &battle.units.back());

    // The next poll admits nobody more; the late ones stay ranked.
    ASSERT_EQ(site().RES_Poll("1", body), "1");
    EXPECT_EQ(site().m_Battle.m_AttackerList.size(), static_cast<std::size_t>(limit));
    EXPECT_EQ(battle.units.size(), static_cast<std::size_t>(limit) * 2);
    EXPECT_EQ(Main::m_RaidTypeRankingWindow->m_RankingList.size(), 30u);
}

TEST_P(ConquestWarTest, TheFirstReportLeavesInTheFirstPlayingFrameThenEveryTwoSecondsAndPollsEveryThree) {
    OpenOnSite2();
    StartBattle();
    ConquestBattleSync& sync = site().m_Battle;
    const float frame = 1.0f / 30.0f;
    // Not before play begins, not in the test battle, not in another mode.
    EXPECT_FALSE(sync.Frame(frame, GAMEROOMSTATE::READY, config().stageType).report);
    EXPECT_FALSE(sync.Frame(frame, GAMEROOMSTATE::PLAYING, StageType::Normal).report);
    if (config().hasTestBattle()) {
        EXPECT_FALSE(sync.Frame(frame, GAMEROOMSTATE::PLAYING, config().testStageType).poll);
    }

    std::vector<int> reports, polls;
    for (int i = 0; i < 30 * 12; ++i) {
        const GAMEROOMSTATE state = i < 30 * 9 ? GAMEROOMSTATE::PLAYING : GAMEROOMSTATE::GAMEOVER;
        const ConquestBattleSync::Due due = sync.Frame(frame, state, config().stageType);
        if (due.report) reports.push_back(i);
        if (due.poll) polls.push_back(i);
    }
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.front(), 0);
    EXPECT_EQ(polls.front(), 0);
    for (std::size_t k = 1; k < reports.size(); ++k) {
        EXPECT_GE(reports[k] - reports[k - 1], 60);
        EXPECT_LE(reports[k] - reports[k - 1], 61);
    }
    for (std::size_t k = 1; k < polls.size(); ++k) {
        EXPECT_GE(polls[k] - polls[k - 1], 90);
        EXPECT_LE(polls[k] - polls[k - 1], 91);
    }
    // Reports stop with play; polls go on while the end shows.
    EXPECT_LT(reports.back(), 30 * 9);
    EXPECT_GE(polls.back(), 30 * 9);
}

TEST_P(ConquestWarTest, TheServersBossHPOnlyEverLowersTheBoss) {
    OpenOnSite2();
    FakeField& battle = StartBattle();
    battle.boss.hp = 600000;
    EXPECT_EQ(site().RES_Report("1", "0`800000`0&"), "1");
    EXPECT_EQ(battle.boss.hp, 600000);
    EXPECT_EQ(site().RES_Report("1", "0`450000`0&"), "1");
    EXPECT_EQ(battle.boss.hp, 450000);
    EXPECT_EQ(battle.boss.barRedraws, 1);
    // A record that does not read changes nothing.
    EXPECT_EQ(site().RES_Report("1", "0`x`0&"), "0");
    EXPECT_EQ(battle.boss.hp, 450000);
    // The server holding the boss beaten fells it, once.
    EXPECT_FALSE(battle.boss.dead);
    EXPECT_EQ(site().RES_Report("1", "0`0`0&"), "1");
    EXPECT_EQ(battle.boss.hp, 0);
    EXPECT_TRUE(battle.boss.dead);
    EXPECT_EQ(site().RES_Report("1", "0`0`0&"), "1");
    EXPECT_EQ(battle.boss.deaths, 1);
}

TEST_P(ConquestWarTest, ReportedDamageComesOffOnlyOnceTheServerAcceptedIt) {
    OpenOnSite2();
    StartBattle();
    ServerStageStartInfo& counted = Main::m_BattleManager->m_ClientStageStartInfo;
    counted.m_TotalAttackValue = 700;
    counted.m_ReportAttackValue = 500;
    client.server().Handle(config().reportCommand,
                           [](const devserver::ServerRequest&) { return devserver::Reply::Answer("0"); });
    ConquestWarRoom::Frame(config().stageType, GAMEROOMSTATE::PLAYING, 0.1f);
    ASSERT_TRUE(Answered(config().reportCommand, 1));
    EXPECT_EQ(counted.m_ReportAttackValue, 500);  // refused: nothing lost

    client.server().Handle(config().reportCommand,
                           [](const devserver::ServerRequest&) { return devserver::Reply::Answer("1", "0`1`0&"); });
    site().BattleFrame(2.5f, GAMEROOMSTATE::PLAYING, config().stageType);
    counted.m_ReportAttackValue += 40;  // dealt while the report is out
    ASSERT_TRUE(Answered(config().reportCommand, 2));
    const auto sent = client.server().RequestsFor(config().reportCommand);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Value("reportAttackPoint"), "500");
    EXPECT_EQ(sent[1].Value("reportAttackPoint"), "500");
    EXPECT_EQ(sent[1].Value("AttackPoint"), "700");
    EXPECT_EQ(sent[1].Value("LastMessageTime"), "0");
    EXPECT_EQ(counted.m_ReportAttackValue, 40);
}

TEST_P(ConquestWarTest, CoAttackersJoinUpToTheWarsLimitFollowTheirHPDieAndGoOffline) {
    OpenOnSite2();
    FakeField& battle = StartBattle();
    const ConquestWarConfig& war = config();
    const int registered = Registered();
    std::string body = text::Format("{0}`{1}`999`{2}&", kPlayerId, kPlayerNick, registered);
    for (int i = 0; i < 5; ++i)
        body += Attacker(war, text::Format("a{0}", i), 100 * (i + 1), registered, "4000,3000,-1,-1,-1", 1);
    body += Attacker(war, "stranger", 5000, registered + 1, "1,1,1,1,1", 1);  // another war: not ranked
    ASSERT_EQ(site().RES_Poll("1", body), "1");

    const std::size_t joined = std::min<std::size_t>(6, static_cast<std::size_t>(GetParam().coAttackerLimit));
    ASSERT_EQ(site().m_Battle.m_AttackerList.size(), joined);
    EXPECT_EQ(site().m_Battle.m_AttackerList[0].m_RaidGroupIndex, 1);
    EXPECT_EQ(battle.units.size(), joined * 2);  // two heroes each, no princess costume
    // Ranked: the player and the five of this war, not the stranger, most points first.
    const auto& ranking = Main::m_RaidTypeRankingWindow->m_RankingList;
    ASSERT_EQ(ranking.size(), 6u);
    EXPECT_EQ(ranking[0].m_UserNickName, kPlayerNick);
    EXPECT_EQ(ranking[1].m_UserNickName, "a4-name");
    // Cards, names and princess skills only where the war has them.
    EXPECT_EQ(battle.linkedCells.empty(), !GetParam().cards);
    if (GetParam().cards) {
        ASSERT_FALSE(battle.linkedCells.empty());
        EXPECT_EQ(battle.linkedCells.front(), 5);
    }

    // HP follows the owner's reports; "-1" or 0 kills; offline kills the rest once.
    std::string update = Attacker(war, "a0", 100, registered, "2500,-1,-1,-1,-1", 1) +
                         Attacker(war, "a1", 100, registered, "", 0);
    ASSERT_EQ(site().RES_Poll("1", update), "1");
    FakeUnit& first = battle.units[0];
    FakeUnit& second = battle.units[1];
    EXPECT_EQ(first.hp, 2500);
    EXPECT_TRUE(second.dead);
    EXPECT_TRUE(battle.units[2].dead);
    EXPECT_TRUE(battle.units[3].dead);
    EXPECT_TRUE(site().m_Battle.m_AttackerList[1].m_RaidDisable);
    ASSERT_EQ(site().RES_Poll("1", update), "1");
    EXPECT_EQ(battle.units[2].deaths, 1);  // a second offline answer does nothing more

    // A poll record too short for a co-attacker applies nothing.
    EXPECT_EQ(site().RES_Poll("1", "a0`a0-name`100`5`1,1&"), "0");
    EXPECT_EQ(first.hp, 2500);
}

TEST_P(ConquestWarTest, WhoMayRegisterAndAttackIsCheckedBeforeAnythingIsSent) {
    OpenOnSite2();
    site().UpdateWindow();
    UserData& user = client.userData();
    auto shown = [this]() -> std::string {
        MessageBoxManager& box = client.messageBox();
        std::string text = box.isShow ? box.m_CurWindowInfo.exp : box.m_YesNoWindows.empty() ? "(none)" : box.m_YesNoWindows.back().exp;
        box.m_YesNoWindows.clear();
        if (box.isShow) box.ClickNo();
        return text;
    };
    // Not the master: the clan wars refuse with 168, the union raid with its own text, the random raid sends.
    user.m_MyClanData.m_MasterUserID = "someone-else";
    user.m_MyUnionData.m_MasterUserID = "someone-else";
    site().ClickRegBtn();
    const std::string refusal = shown();
    switch (config().entrant) {
        case ConquestEntrant::Clan: EXPECT_EQ(refusal, NumberedMessage::Text(168)); break;
        case ConquestEntrant::Union: EXPECT_EQ(refusal, ConquestSiteWindow::kUnionMasterOnlyText); break;
        case ConquestEntrant::Player: EXPECT_TRUE(Answered(config().regCommand, 1)); break;
    }
    // Without the clan or union: attack refused with 169 (the random raid needs neither).
    user.m_MyClanData.m_ClanIndex = -1;
    user.m_MyUnionData.m_UnionIndex = -1;
    site().ClickAttackBtn();
    if (config().entrant == ConquestEntrant::Player) {
        EXPECT_TRUE(Answered(config().startCommand, 1));
        shown();
    } else {
        EXPECT_EQ(shown(), NumberedMessage::Text(169));
    }
    // Short of gold: 125, nothing sent.
    user.m_MyClanData.m_ClanIndex = 77;
    user.m_MyUnionData.m_UnionIndex = 55;
    user.m_GoldController->SetValue(99999);
    const std::size_t starts = client.server().RequestsFor(config().startCommand).size();
    site().ClickAttackBtn();
    EXPECT_EQ(shown(), NumberedMessage::Text(125));
    client.Step(10);
    EXPECT_EQ(client.server().RequestsFor(config().startCommand).size(), starts);
}

INSTANTIATE_TEST_SUITE_P(FourWars, ConquestWarTest, ::testing::ValuesIn(Wars()),
                         [](const ::testing::TestParamInfo<WarCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
