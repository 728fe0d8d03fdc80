// Every request of hero growth, the inn and summoning against the scripted
// server: its exact keys, one request for two taps in a frame, the state its
// answer applies, and an answer with a damaged field that changes nothing.
// The growth, rune slot and stat point answers land on what their own
// request named, whatever the window shows when they arrive.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "HeroClient.h"
#include "activities/SideActivityClient.h"
#include "core/Main.h"
#include "core/PHPServerLayer.h"
#include "data/CharacterManager.h"
#include "data/GameTableManager.h"
#include "data/HeroRows.h"
#include "data/ItemRows.h"
#include "data/UserData.h"
#include "heroes/CharCardInfoSlot.h"
#include "heroes/CharCardWindow.h"
#include "heroes/CharDefaultGradeUpWindow.h"
#include "heroes/CharEnchantWindow.h"
#include "heroes/CharPointLine.h"
#include "heroes/CharPointSettingWindow.h"
#include "heroes/CharUpGradeWindow.h"
#include "heroes/EnchantOptionWindow.h"
#include "heroes/EquipEnchantWindow.h"
#include "heroes/INNWindowManager.h"
#include "heroes/SellCharWindow.h"
#include "heroes/SummonManager.h"
#include "heroes/SummonWindowManager.h"
#include "items/RuneExplainSlot.h"
#include "items/RuneSettingWindow.h"
#include "server/Fault.h"
#include "text/Split.h"
#include "widgets/Button.h"
#include "widgets/Toggle.h"

namespace game {
namespace {

using sidetest::Fields;
using namespace herotest;

// One row of the request table. The tests register the answer first, then run open, tap and, once
// the client is idle, applied. Each of these steps gets the client of the current test, so a row
// keeps no state of its own between runs.
struct RequestCase {
    // Serves as the name the scripted answer is registered under, as the filter for the requests
    // received, and as the expected value of the "select" key.
    const char* command;
    std::function<void(HeroClient&)> open;  // brings the control up
    std::function<void(HeroClient&)> tap;   // the control that sends
    std::vector<std::string> keys;          // after "select" and "UserID"
    // Pairs checked by value. A key that stands in keys but not here, such as NewAchievementState,
    // is checked for its presence and place alone.
    std::vector<std::pair<std::string, std::string>> values;
    // The fields of one answer record, in order. The first is 0 in each row; a list such as
    // "2,0,0,1" is a single field with commas inside.
    Fields answer;
    std::function<void(HeroClient&)> applied;
    // Counts from 0. The damage test overwrites this field, so it has to be one whose value the
    // handler parses; skipsummon names field 2, its gold, instead of the default.
    std::size_t damagedField = 1;  // a field the answer reads
};

void Tap(HeroClient& c, int id) { c.TapId(id); }

// The table is built once and shared by all tests, while each test run makes new clients. That
// works because the rows look up Main's windows inside their functions, when they run, and never
// while the table is built.
const std::vector<RequestCase>& Cases() {
    static const std::vector<RequestCase> cases = {
        {"setmasterchar", [](HeroClient&) { Main::m_CharCardWindow->OpenWindow(HeroClient::HeroOf(kTarget), false, false); },
         [](HeroClient& c) { Tap(c, CharCardWindow::kMasterCharButtonId); }, {"CharIndex"}, {{"CharIndex", "7"}},
         {"0", "23"}, [](HeroClient&) { EXPECT_EQ(Main::m_UserData->m_UserInfo.m_CurExpCharTableIndex, 23); }},
        {"enchantchar",
         [](HeroClient&) {
             CharEnchantWindow& w = *Main::m_CharEnchantWindow;
             w.OpenWindow(HeroClient::HeroOf(kTarget));
             // The order of these two calls is the order in the request: 102 and then 103 give
             // "102,103".
             w.AddResourceChar(HeroClient::HeroOf(kFoodA));
             w.AddResourceChar(HeroClient::HeroOf(kFoodB));
         },
         [](HeroClient& c) { Tap(c, 2934); }, {"TargetCharUniqueIndex", "ResourceCharUniqueIndex", "NewAchievementState"},
         {{"TargetCharUniqueIndex", "101"}, {"ResourceCharUniqueIndex", "102,103"}},
         {"0", "101", "5000", "190000000", "5000", "0", "3", "0"},
         [](HeroClient& c) {
             // 5000 is the server's number. The window's own sum for these two foods would be 258,
             // so this shows that the answer is applied and not the local forecast.
             EXPECT_EQ(HeroClient::HeroOf(kTarget)->m_CurExp, 5000);
             // The answer does not list the materials, so the client has to remove the ones it
             // sent with the request.
             EXPECT_EQ(HeroClient::HeroOf(kFoodA), nullptr);
             EXPECT_EQ(HeroClient::HeroOf(kFoodB), nullptr);
             // Gold in an answer is the new balance and replaces the old one; it is not an amount
             // to add or subtract.
             EXPECT_EQ(c.Gold().GetValue(), 190000000);
             EXPECT_TRUE(Main::m_CharCardWindow->m_isVisible);
             EXPECT_TRUE(Main::m_CharEnchantWindow->m_ResourceCharList.empty());  // reopened on the hero
         }},
        {"upgradechar",
         [](HeroClient&) {
             // The target has to be set before the material, because opening the window starts a
             // new choice.
             Main::m_CharUpGradeWindow->OpenWindow(HeroClient::HeroOf(kCapped));
             Main::m_CharUpGradeWindow->AddResourceChar(HeroClient::HeroOf(kCopy));
         },
         [](HeroClient& c) { Tap(c, 3034); }, {"TargetCharUniqueIndex", "ResourceCharUniqueIndex", "NewAchievementState"},
         {{"TargetCharUniqueIndex", "104"}, {"ResourceCharUniqueIndex", "105"}}, {"0", "104", "2", "100"},
         [](HeroClient& c) {
             EXPECT_EQ(HeroClient::HeroOf(kCapped)->m_CurGrade, 2);
             EXPECT_EQ(HeroClient::HeroOf(kCopy), nullptr);
             EXPECT_EQ(c.Gold().GetValue(), 100);
             // A star upgrade closes its window when the answer is applied, unlike feeding, which
             // opens again on the same hero.
             EXPECT_FALSE(Main::m_CharUpGradeWindow->m_isVisible);
         }},
        {"rubyupgradechar", [](HeroClient&) { Main::m_CharUpGradeWindow->OpenWindow(HeroClient::HeroOf(kCapped)); },
         [](HeroClient& c) { Tap(c, CharUpGradeWindow::kRubyButtonId); }, {"TargetCharUniqueIndex", "NewAchievementState"},
         {{"TargetCharUniqueIndex", "104"}}, {"0", "104", "2", "48800"},
         [](HeroClient& c) {
             EXPECT_EQ(HeroClient::HeroOf(kCapped)->m_CurGrade, 2);
             // The ruby way takes no material, so the copy that the other way would use up must
             // still be owned, and the price comes off the jewels.
             EXPECT_NE(HeroClient::HeroOf(kCopy), nullptr);
             EXPECT_EQ(c.Jewels().GetValue(), 48800);
         }},
        {"chardefaultgradeup",
         [](HeroClient&) {
             Main::m_CharDefaultGradeUpWindow->OpenWindow(HeroClient::HeroOf(kEvolving));
             Main::m_CharDefaultGradeUpWindow->AddResourceChar(HeroClient::HeroOf(kTwin));
         },
         [](HeroClient& c) { Tap(c, 10534); }, {"TargetCharUniqueIndex", "ResourceCharUniqueIndex", "NewAchievementState"},
         {{"TargetCharUniqueIndex", "108"}, {"ResourceCharUniqueIndex", "109"}}, {"0", "108", "208", "5"},
         [](HeroClient& c) {
             const Record hero = HeroClient::HeroOf(kEvolving);
             // Evolution keeps the unique index and moves the hero to another table row.
             // m_CharIndex and pCHT both name that row, so they have to change together, and the
             // new row has to be marked as seen in the album.
             EXPECT_EQ(hero->m_CharIndex, 208);
             ASSERT_NE(hero->pCHT, nullptr);
             EXPECT_EQ(hero->pCHT->m_Index, 208);
             EXPECT_EQ(hero->pCHT->m_InAlbum, 1);
             EXPECT_EQ(HeroClient::HeroOf(kTwin), nullptr);
             EXPECT_EQ(c.Gold().GetValue(), 5);
         }},
        {"charpointsetting",
         [](HeroClient&) {
             CharPointSettingWindow& w = *Main::m_CharPointSettingWindow;
             w.OpenWindow(HeroClient::HeroOf(kHundred));
             w.m_AfterValue[0]->ClickPlusBtn();
             w.m_AfterValue[0]->ClickPlusBtn();
             w.m_AfterValue[3]->ClickPlusBtn();
         },
         [](HeroClient& c) { Tap(c, CharPointSettingWindow::kOkButtonId); },
         {"TargetCharUniqueIndex", "AddValue0", "AddValue1", "AddValue2", "AddValue3"},
         {{"TargetCharUniqueIndex", "106"}, {"AddValue0", "2"}, {"AddValue1", "0"}, {"AddValue3", "1"}},
         {"0", "106", "2,0,0,1"},
         [](HeroClient&) {
             EXPECT_EQ(HeroClient::HeroOf(kHundred)->m_EquipState, (std::array<int, 4>{2, 0, 0, 1}));
             // Once the answer has put the points on the hero, the pending ones must be back at
             // zero, or the next confirmation would send them again.
             EXPECT_EQ(Main::m_CharPointSettingWindow->PendingPoints(), (std::array<int, 4>{}));
             // Three points are spent out of 100, which leaves 97.
             EXPECT_EQ(Main::m_CharPointSettingWindow->m_CurLeftPoint, 97);
         }},
        {"equipenchantchar",
         [](HeroClient&) {
             // Both heroes are at level 100, the one level this window accepts for a material.
             Main::m_EquipEnchantWindow->OpenWindow(HeroClient::HeroOf(kHundred));
             Main::m_EquipEnchantWindow->AddResourceChar(HeroClient::HeroOf(kHundredB));
         },
         [](HeroClient& c) { Tap(c, 14134); }, {"TargetCharUniqueIndex", "ResourceCharUniqueIndex"},
         {{"TargetCharUniqueIndex", "106"}, {"ResourceCharUniqueIndex", "107"}}, {"0", "106", "3,3,3,3", "7"},
         [](HeroClient& c) {
             // The four values arrive as one field and replace the hero's four option values
             // together.
             EXPECT_EQ(HeroClient::HeroOf(kHundred)->m_BuffValue, (std::array<int, 4>{3, 3, 3, 3}));
             EXPECT_EQ(HeroClient::HeroOf(kHundredB), nullptr);
             EXPECT_EQ(c.Gold().GetValue(), 7);
         }},
        {"rubyequipenchantchar", [](HeroClient&) { Main::m_EquipEnchantWindow->OpenWindow(HeroClient::HeroOf(kHundred)); },
         [](HeroClient& c) { Tap(c, EquipEnchantWindow::kRubyButtonId); }, {"TargetCharUniqueIndex"},
         {{"TargetCharUniqueIndex", "106"}}, {"0", "106", "3,3,3,3", "32000"},
         [](HeroClient& c) {
             EXPECT_EQ(HeroClient::HeroOf(kHundred)->m_BuffValue, (std::array<int, 4>{3, 3, 3, 3}));
             // Paying with rubies must leave the second level 100 hero alone, although it would
             // have been a valid material.
             EXPECT_NE(HeroClient::HeroOf(kHundredB), nullptr);
             EXPECT_EQ(c.Jewels().GetValue(), 32000);
         }},
        {"enchantoptionchar",
         [](HeroClient&) {
             Main::m_EnchantOptionWindow->OpenWindow(HeroClient::HeroOf(kHundred));
             Main::m_EnchantOptionWindow->AddResourceChar(HeroClient::HeroOf(kHundredB));
         },
         [](HeroClient& c) { Tap(c, 5234); },
         {"TargetCharUniqueIndex", "ResourceCharUniqueIndex", "ArmyType", "NewAchievementState"},
         {{"TargetCharUniqueIndex", "106"}, {"ResourceCharUniqueIndex", "107"}, {"ArmyType", "0"}},
         {"0", "106", "2", "9"},
         [](HeroClient& c) {
             // The answer carries the new option as a row number, and the hero stores it as it
             // came.
             EXPECT_EQ(HeroClient::HeroOf(kHundred)->m_SkillIndexi, 2);
             EXPECT_EQ(HeroClient::HeroOf(kHundredB), nullptr);
             EXPECT_EQ(c.Gold().GetValue(), 9);
         }},
        {"rubyenchantoptionchar", [](HeroClient&) { Main::m_EnchantOptionWindow->OpenWindow(HeroClient::HeroOf(kHundred)); },
         [](HeroClient& c) { Tap(c, EnchantOptionWindow::kRubyButtonId); }, {"TargetCharUniqueIndex"},
         {{"TargetCharUniqueIndex", "106"}}, {"0", "106", "1", "45000"},
         [](HeroClient& c) {
             // The ruby request names the target alone, so there is neither a material to remove
             // nor a gold balance to set.
             EXPECT_EQ(HeroClient::HeroOf(kHundred)->m_SkillIndexi, 1);
             EXPECT_EQ(c.Jewels().GetValue(), 45000);
         }},
        {"sellchar",
         [](HeroClient&) {
             Main::m_SellCharWindow->OpenWindow();
             Main::m_SellCharWindow->AddResourceChar(HeroClient::HeroOf(kFoodA));
         },
         [](HeroClient& c) { Tap(c, 1534); }, {"ResourceCharUniqueIndex", "GoldValue", "NewAchievementState"},
         {{"ResourceCharUniqueIndex", "102"}, {"GoldValue", "1"}}, {"0", "1"},
         [](HeroClient&) {
             EXPECT_EQ(HeroClient::HeroOf(kFoodA), nullptr);
             // The sale's answer brings no gold balance. Its one number after the leading 0 shows
             // up as the count of the rune piece material.
             EXPECT_EQ(Main::m_GameTableManager->Find_MIT_Table(SellCharWindow::kRunePieceMaterial)->m_CurCnt, 1);
             EXPECT_TRUE(Main::m_SellCharWindow->m_ResourceCharList.empty());
         }},
        {"expandinn", [](HeroClient&) {},
         [](HeroClient&) { Main::m_INNWindowManager->StartTask(Main::m_INNWindowManager->REQ_ExpandInn()); }, {}, {},
         {"0", "49000", "5"},
         [](HeroClient& c) {
             EXPECT_EQ(c.Jewels().GetValue(), 49000);
             // The two numbers of the answer go to different owners: the jewel balance and the
             // number of added inn places.
             EXPECT_EQ(Main::m_UserData->m_AddInnSlot, 5);
         }},
        {"setcharlock", [](HeroClient&) { Main::m_CharCardWindow->OpenWindow(HeroClient::HeroOf(kTarget), false, false); },
         // The lock asked for twice with the same state (a second tap on the toggle itself
         // carries the other state and is sent after the answer: see the inn's tests).
         [](HeroClient&) {
             CharCardInfoSlot& panel = *Main::m_CharCardWindow->m_CharCardInfoSlot;
             // The tap function runs twice, and setting the toggle each time makes both calls ask
             // for the locked state. Without this line the two calls would not be certain to carry
             // the same request.
             panel.m_LockToggle->SetValue(true);
             panel.ClickLockBtn();
         },
         {"isLock", "UniqueIndex"},
         {{"isLock", "1"}, {"UniqueIndex", "101"}}, {"0", "101", "1"},
         [](HeroClient&) { EXPECT_EQ(HeroClient::HeroOf(kTarget)->m_isLock, 1); }},
        {"startsummon", [](HeroClient&) { Main::m_SummonWindowManager->OpenWindow(); },
         [](HeroClient& c) { Tap(c, SummonWindowManager::kStartButtonId); }, {"SummonGrade"}, {{"SummonGrade", "0"}},
         {"0", "999999999999999", "0", "1,0,0,0,0"},
         [](HeroClient&) {
             EXPECT_EQ(Main::m_SummonManager->m_CurSummonStoneGrade, 0);
             // This is read several frames after the answer, so the summon must still be running
             // by then and not count as finished.
             EXPECT_EQ(Main::m_SummonManager->m_SummonState, SummonState::Summoning);
             // The stone counts come as one list with an entry for each grade, so the leading 1
             // belongs to grade 0.
             EXPECT_EQ(Main::m_GameTableManager->Find_SUT_Table(0)->m_CurCnt, 1);
         }},
        {"skipsummon", [](HeroClient&) { Main::m_SummonManager->InitServerData(0, Main::m_ServerTime); },
         [](HeroClient&) { Main::m_SummonManager->StartTask(Main::m_SummonManager->REQ_SkipSummon()); }, {}, {},
         {"0", "0", "5000"},
         [](HeroClient& c) {
             EXPECT_EQ(c.Gold().GetValue(), 5000);
             // A start time of 0 marks a summon with nothing left to wait for. The summon case
             // that follows starts from the same value.
             EXPECT_EQ(Main::m_SummonManager->m_SummonStartTime, 0);
         },
         2},
        {"summon", [](HeroClient&) { Main::m_SummonManager->InitServerData(0, 0); },
         [](HeroClient&) { Main::m_SummonManager->ClickArriveBtn(); }, {}, {}, {"0", "5", "300", "2", "1,2,3,4", "1"},
         [](HeroClient&) {
             const Record hero = HeroClient::HeroOf(300);
             // An ASSERT inside one of these functions leaves that function only. It protects the
             // reads of the hero below, and the test then carries on with the failure recorded.
             ASSERT_NE(hero, nullptr);
             // The answer gives the table index 5 before the unique index 300. Mixing up the two
             // would create a hero that the lookup by 300 does not find.
             EXPECT_EQ(hero->m_CharIndex, 5);
             EXPECT_EQ(hero->m_BuffValue, (std::array<int, 4>{1, 2, 3, 4}));
             EXPECT_EQ(hero->m_SkillIndexi, 1);
             // With the hero collected no stone is in progress any more, which is written as -1
             // because 0 is a valid grade.
             EXPECT_EQ(Main::m_SummonManager->m_CurSummonStoneGrade, -1);
             EXPECT_TRUE(Main::m_CharCardWindow->m_isVisible);
         }},
        {"instantsummon", [](HeroClient&) { Main::m_SummonWindowManager->OpenWindow(); },
         [](HeroClient& c) { Tap(c, SummonWindowManager::kInstantButtonId); }, {"SummonGrade", "UseSummonOptionStone"},
         {{"SummonGrade", "0"}, {"UseSummonOptionStone", "0,0,0,0,0,0,0"}},
         {"0", "5", "301", "2", "999", "1,0,0,0,0", "40000", "0,0,0,0", "0,0,0,0,0,0,0", "0"},
         [](HeroClient& c) {
             // An instant summon creates the hero from the same answer that updates gold, jewels
             // and stone counts, so all four are checked together.
             EXPECT_NE(HeroClient::HeroOf(301), nullptr);
             EXPECT_EQ(c.Gold().GetValue(), 999);
             EXPECT_EQ(c.Jewels().GetValue(), 40000);
             EXPECT_EQ(Main::m_GameTableManager->Find_SUT_Table(0)->m_CurCnt, 1);
         }},
    };
    return cases;
}

// Takes out the two keys common to the requests and leaves the others in their order. The result
// is compared as a vector, so a request with the right keys in another order fails.
std::vector<std::string> KeysAfterUser(const devserver::ServerRequest& request) {
    std::vector<std::string> keys = sidetest::SideActivityClient::OwnKeys(request);
    std::erase(keys, std::string("select"));
    std::erase(keys, std::string("UserID"));
    return keys;
}

TEST(HeroRequestsTest, EachRequestSendsItsKeysOnceAndItsAnswerIsApplied) {
    for (const RequestCase& c : Cases()) {
        SCOPED_TRACE(c.command);
        // Each case gets its own client, so heroes used up or gold spent by one case cannot reach
        // the next.
        HeroClient client;
        // The answer is registered before anything is tapped, so that the request finds it
        // whenever it arrives.
        client.Answer(c.command, "1", {c.answer});
        c.open(client);
        c.tap(client);
        c.tap(client);  // a second tap in the same frame sends nothing more
        // A tap does not wait for the server, so frames are stepped until the request has been
        // received. The wait for idle then covers the answer as well.
        ASSERT_TRUE(client.h.StepUntil([&] { return !client.RequestsFor(c.command).empty(); }));
        client.h.StepUntilIdle();
        // A few more frames give a wrongly queued second request time to arrive before the
        // requests are counted.
        client.h.Step(3);
        const std::vector<devserver::ServerRequest> sent = client.RequestsFor(c.command);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Value("select"), c.command);
        EXPECT_EQ(KeysAfterUser(sent[0]), c.keys);
        for (const auto& [key, value] : c.values) EXPECT_EQ(sent[0].Value(key), value) << key;
        c.applied(client);
    }
}

TEST(HeroRequestsTest, AnAnswerWithADamagedFieldChangesNothing) {
    for (const RequestCase& c : Cases()) {
        SCOPED_TRACE(c.command);
        HeroClient client;
        Fields damaged = c.answer;
        // The text begins with a digit on purpose: a lenient parser would stop at the x and read
        // 1, while the answer has to be refused as a whole.
        damaged[c.damagedField] = "1x";  // not a number
        client.Answer(c.command, "1", {damaged});
        c.open(client);
        client.h.Step(2);  // the summon state machine takes its state first
        // Taken after open, because opening windows and choosing materials change state too. What
        // is compared is the effect of the tap and its answer alone.
        const std::string before = HeroClient::Fingerprint();
        c.tap(client);
        // The request has to have reached the server; if nothing had been sent, the unchanged
        // state would prove nothing.
        ASSERT_TRUE(client.h.StepUntil([&] { return !client.RequestsFor(c.command).empty(); }));
        client.h.StepUntilIdle();
        client.h.Step(3);
        EXPECT_EQ(HeroClient::Fingerprint(), before);
    }
}

TEST(HeroRequestsTest, ShortRecordsAndHugeNumbersAreRefusedWhole) {
    // Bodies are written out raw here, with a backtick between fields and an ampersand after each
    // record. The list of fields used elsewhere could not express a second, shorter record.
    struct Case {
        const char* command;
        std::string body;
    };
    // A second, short record refuses the first too; numbers past their range refuse the record.
    const Case cases[] = {
        {"upgradechar", "0`104`2`100&0`104&"},
        {"upgradechar", "0`104`99999999999`100&"},
        {"enchantchar", "0`101`5000`190000000`nan`0`3`0&"},
        {"equipenchantchar", "0`106`3,,3,3`7&"},
        {"expandinn", "0`49000`99999999999&"},
    };
    // The damage differs by case: a record cut short, 99999999999 beyond a 32-bit int, the word
    // nan in a number field, and an empty entry between two commas. In each one the fields around
    // it are valid, so applying part of the record would change the fingerprint.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        HeroClient client;
        client.AnswerBody(c.command, "1", c.body);
        // The steps that open the window and send are borrowed from the request table by command,
        // so a command used here needs a row there.
        for (const RequestCase& request : Cases())
            if (std::string(request.command) == c.command) request.open(client);
        const std::string before = HeroClient::Fingerprint();
        for (const RequestCase& request : Cases())
            if (std::string(request.command) == c.command) request.tap(client);
        ASSERT_TRUE(client.h.StepUntil([&] { return !client.RequestsFor(c.command).empty(); }));
        client.h.StepUntilIdle();
        client.h.Step(3);
        EXPECT_EQ(HeroClient::Fingerprint(), before);
    }
}

// A request whose answer is delayed while the window moves on to another
// hero or other materials: the answer lands on what the request named.
struct OwnTargetCase {
    // Labels the case in failure output. The command identifies the request itself.
    const char* name;
    std::function<void(HeroClient&)> open;    // the window on the request's hero and materials
    std::function<void(HeroClient&)> tap;     // sends the request
    const char* command;
    Fields answer;
    std::function<void(HeroClient&)> change;  // while the answer is on its way
    std::function<void(HeroClient&)> check;   // after the answer
};

// Owned by each growth case: a twin of the first material its request
// names, which the player chooses instead while the answer is on its way.
constexpr int kTwinMaterial = 110;

// A growth case from the request table: the window's chosen materials are
// swapped for the twin; the answer takes those its request named and leaves
// the twin.
template <class Window>
OwnTargetCase GrowthCase(const char* name, const char* command, Window* const& window) {
    // Points into the static table of Cases, which is never changed after it is built, so the
    // pointer stays valid.
    const RequestCase* request = nullptr;
    for (const RequestCase& c : Cases())
        if (std::string(c.command) == command) request = &c;
    EXPECT_NE(request, nullptr) << command;
    // ASSERT cannot be used in a function that returns a value, so a missing row is reported by
    // the EXPECT above and an empty case is returned.
    if (request == nullptr) return {name, {}, {}, command, {}, {}, {}};
    // The request's own steps are copied, but the window is held as a reference to Main's pointer.
    // This table outlives each client, so the pointer has to be read when the step runs and not
    // when the case is built.
    return {name,
            request->open,
            request->tap,
            command,
            request->answer,
            [&window](HeroClient&) {
                // A copy is needed because RemoveResourceChar changes the window's list while the
                // loop below walks through the chosen materials.
                const std::vector<Record> sent = window->m_ResourceCharList;
                ASSERT_FALSE(sent.empty());
                // The twin repeats the first material's hero, grade and experience, so it meets
                // the same conditions in each of the windows and differs by its unique index
                // alone.
                HeroClient::Own(kTwinMaterial, sent[0]->m_CharIndex, sent[0]->m_CurGrade, sent[0]->m_CurExp);
                for (const Record& material : sent) window->RemoveResourceChar(material);
                window->AddResourceChar(HeroClient::HeroOf(kTwinMaterial));
                // From here on the window names the twin and nothing else. A handler that read the
                // window instead of its request would therefore take the wrong hero.
                ASSERT_EQ(window->GetResourceCharUniqueIndexString(), std::to_string(kTwinMaterial));
            },
            [command](HeroClient& c) {
                // The names come from the request as the server received it, since the window has
                // moved on. Feeding sends two, "102,103", so the text is split at the commas.
                const std::string named = c.RequestsFor(command).at(0).Value("ResourceCharUniqueIndex");
                ASSERT_FALSE(named.empty());
                for (const std::string& material : text::Split(named, ','))
                    EXPECT_EQ(HeroClient::HeroOf(std::stoi(material)), nullptr) << "material " << material << " is taken";
                EXPECT_NE(HeroClient::HeroOf(kTwinMaterial), nullptr) << "the material chosen meanwhile stays";
            }};
}

// The rune window: the request's hero is kTarget, the window moves on to kFoodA.
RuneSettingWindow& Runes() { return *Main::m_RuneSettingWindow; }
// Finds the first rune row in use and gives it a count of 5, so that the rune window has one to
// work with. The pointer leads into the game table; without a usable row it is null.
RuneTable* OwnedRune() {
    for (auto& row : Main::m_GameTableManager->m_RNT)
        if (row && row->isUse != 0) {
            row->m_CurCnt = 5;
            return &*row;
        }
    return nullptr;
}
using Slots = std::array<int, RuneSettingWindow::kSlotCount>;
constexpr int kE = RuneExplainSlot::kEmptySlot;
constexpr int kL = RuneExplainSlot::kLockedSlot;
// Writes the slots as one answer field. The comma is put in front of each number except the first,
// when the text is still empty, so five slots give four commas and none at the end.
std::string SlotText(const Slots& slots) {
    std::string text;
    for (int slot : slots) text += (text.empty() ? "" : ",") + std::to_string(slot);
    return text;
}
// The hero with an option value on all four slots and its rune slots.
Record RuneHero(int hero, int optionValue, const Slots& slots) {
    // The owned hero is changed in place and returned. Calling this again on a hero whose answer
    // has arrived would overwrite the slots that the answer set.
    const Record record = HeroClient::HeroOf(hero);
    record->m_BuffValue = {optionValue, optionValue, optionValue, optionValue};
    record->m_RuneIndexes = slots;
    return record;
}

const std::vector<OwnTargetCase>& OwnTargetCases() {
    // The function is called before the test makes its client, so building the list must not read
    // through Main's pointers. The rows do that inside their functions, and GrowthCase merely
    // binds a reference.
    static const std::vector<OwnTargetCase> cases = [] {
        std::vector<OwnTargetCase> all = {
            GrowthCase("feeding", "enchantchar", Main::m_CharEnchantWindow),
            GrowthCase("star upgrade", "upgradechar", Main::m_CharUpGradeWindow),
            GrowthCase("evolution", "chardefaultgradeup", Main::m_CharDefaultGradeUpWindow),
            GrowthCase("equipment efficiency", "equipenchantchar", Main::m_EquipEnchantWindow),
            GrowthCase("option re-roll", "enchantoptionchar", Main::m_EnchantOptionWindow),
            GrowthCase("selling", "sellchar", Main::m_SellCharWindow),
        };
        // Grade 7 (all five slots usable); the answer puts rune 1 in slot 0.
        all.push_back({"rune setting",
                       [](HeroClient&) { Runes().OpenWindow(RuneHero(kTarget, 300, {kE, kE, kE, kE, kE})); },
                       [](HeroClient&) { Runes().ClickRuneSettingBtn(OwnedRune()); },
                       "settingrune",
                       {"0", "101", SlotText({1, kE, kE, kE, kE})},
                       [](HeroClient&) { Runes().OpenWindow(RuneHero(kFoodA, 300, {kE, kE, kE, kE, kE})); },
                       [](HeroClient&) {
                           // Both heroes start with five empty slots, so the place where rune 1
                           // turns up shows which of them the answer was applied to.
                           EXPECT_EQ(HeroClient::HeroOf(kTarget)->m_RuneIndexes, (Slots{1, kE, kE, kE, kE}));
                           EXPECT_EQ(HeroClient::HeroOf(kFoodA)->m_RuneIndexes, (Slots{kE, kE, kE, kE, kE}));
                       }});
        // Both heroes carry rune 1 in slot 0, so emptying the wrong one would show on kFoodA as
        // well as on kTarget.
        all.push_back({"rune removal",
                       [](HeroClient&) { Runes().OpenWindow(RuneHero(kTarget, 300, {1, kE, kE, kE, kE})); },
                       [](HeroClient&) { Runes().ClickRuneRemoveBtn(OwnedRune(), 0); },
                       "removerune",
                       {"0", "101", SlotText({kE, kE, kE, kE, kE}), "40000", "1"},
                       [](HeroClient&) { Runes().OpenWindow(RuneHero(kFoodA, 300, {1, kE, kE, kE, kE})); },
                       [](HeroClient&) {
                           EXPECT_EQ(HeroClient::HeroOf(kTarget)->m_RuneIndexes, (Slots{kE, kE, kE, kE, kE}));
                           EXPECT_EQ(HeroClient::HeroOf(kFoodA)->m_RuneIndexes, (Slots{1, kE, kE, kE, kE}));
                       }});
        // Grade 3 (slot 0 usable); the answer opens slot 1 for gold.
        all.push_back({"rune slot unlock",
                       [](HeroClient&) { Runes().OpenWindow(RuneHero(kTarget, 100, {kE, kL, kL, kL, kL})); },
                       [](HeroClient&) { Runes().ClickRuneSlotUnLockBtn(1); },
                       "runeslotunlock",
                       {"0", "101", SlotText({kE, kE, kL, kL, kL}), "190000000"},
                       [](HeroClient&) { Runes().OpenWindow(RuneHero(kFoodA, 100, {kE, kL, kL, kL, kL})); },
                       [](HeroClient&) {
                           EXPECT_EQ(HeroClient::HeroOf(kFoodA)->m_RuneIndexes, (Slots{kE, kL, kL, kL, kL}));
                           // IsSlotUsable answers for the hero shown, which is still kFoodA, so
                           // this has to be asked before the window is opened again.
                           EXPECT_FALSE(Runes().IsSlotUsable(1)) << "the hero shown keeps slot 1 locked";
                           EXPECT_EQ(HeroClient::HeroOf(kTarget)->m_RuneIndexes, (Slots{kE, kE, kL, kL, kL}));
                           // The hero is fetched plainly and not through RuneHero, which would
                           // write the slots anew and hide what the answer did.
                           Runes().OpenWindow(HeroClient::HeroOf(kTarget));
                           EXPECT_TRUE(Runes().IsSlotUsable(1)) << "the request's hero has slot 1 open";
                       }});
        // Two points for kHundred; meanwhile one is pending for kHundredB.
        all.push_back({"stat points",
                       [](HeroClient&) {
                           CharPointSettingWindow& w = *Main::m_CharPointSettingWindow;
                           w.OpenWindow(HeroClient::HeroOf(kHundred));
                           w.m_AfterValue[0]->ClickPlusBtn();
                           w.m_AfterValue[0]->ClickPlusBtn();
                       },
                       [](HeroClient& c) { Tap(c, CharPointSettingWindow::kOkButtonId); },
                       "charpointsetting",
                       {"0", "106", "2,0,0,0"},
                       [](HeroClient&) {
                           CharPointSettingWindow& w = *Main::m_CharPointSettingWindow;
                           w.OpenWindow(HeroClient::HeroOf(kHundredB));
                           w.m_AfterValue[1]->ClickPlusBtn();
                       },
                       [](HeroClient&) {
                           EXPECT_EQ(HeroClient::HeroOf(kHundred)->m_EquipState, (std::array<int, 4>{2, 0, 0, 0}));
                           EXPECT_EQ(HeroClient::HeroOf(kHundredB)->m_EquipState, (std::array<int, 4>{}));
                           EXPECT_EQ(Main::m_CharPointSettingWindow->PendingPoints(), (std::array<int, 4>{0, 1, 0, 0}))
                               << "the points pending for the hero shown stay";
                       }});
        return all;
    }();
    return cases;
}

TEST(HeroRequestsTest, AnAnswerLandsOnWhatItsRequestNamedWhateverTheWindowShowsWhenItArrives) {
    for (const OwnTargetCase& c : OwnTargetCases()) {
        SCOPED_TRACE(c.name);
        HeroClient client;
        client.Answer(c.command, "1", {c.answer});
        c.open(client);
        // The delay is set after the window is open and just before the tap, so that the answer
        // held back for 300 milliseconds is the one under test.
        client.h.server().InjectFault(devserver::Fault::Delay(std::chrono::milliseconds(300)));
        c.tap(client);
        ASSERT_TRUE(client.h.StepUntil([&] { return !client.RequestsFor(c.command).empty(); }));
        // The window may move on only after the server has the request; earlier, the request might
        // still pick up the new hero or materials.
        c.change(client);
        // If the answer had already been handled, the change would have come too late to matter
        // and the case would pass without testing anything.
        ASSERT_TRUE(Main::m_PHPServerLayer->isSending()) << "the window moved on while the answer was on its way";
        ASSERT_TRUE(client.h.StepUntilIdle());
        client.h.Step(3);
        // Moving the window on must not have sent a request of its own, and the checks read the
        // first request as the one that was answered.
        ASSERT_EQ(client.RequestsFor(c.command).size(), 1u);
        c.check(client);
    }
}

}  // namespace
}  // namespace game
