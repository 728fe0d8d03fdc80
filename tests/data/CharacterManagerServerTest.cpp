// "getcharinven" over real HTTP against the development server: the request,
// the answer records filling the inventory, the party of the login text, and
// the answers that must change nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Main.h"
#include "data/CharacterManager.h"
#include "data/GameTableManager.h"
#include "data/UserData.h"
#include "harness/ClientHarness.h"
#include "server/Reply.h"
#include "ui/MessageBoxManager.h"

namespace game {
namespace {

using Fields = std::vector<std::string>;

// One answer record: 0 unread, 1 hero index, 2 unique index, 3 exp, 4 grade,
// 5 option kinds, 6 option values, 7 lock, 8 runes, 9 stat points, 10 skill slot.
Fields HeroRecord(int heroIndex, int uniqueIndex, int exp = 0, int grade = 1) {
    // The defaults make a well-formed record of eleven fields, so a test can overwrite one field
    // by its position and leave the rest valid.
    return {"0", std::to_string(heroIndex), std::to_string(uniqueIndex), std::to_string(exp), std::to_string(grade),
            "3,-1,7,-1", "10,0,25,0", "0", "-1,-1,-1,-1,-1", "0,0,0,0", "0"};
}

// Only the index and the army type vary. Both skill lists are filled with -1, so the rows differ
// in nothing else.
CharTable Row(int index, int armyType) {
    CharTable row;
    row.m_Index = index;
    row.m_ArmyType = armyType;
    row.m_SkillIndexs = {-1, -1, -1, -1};
    row.m_SkillArray.fill(-1);
    return row;
}

// Googletest builds a new fixture object for each test, so the inventory, the party and the log of
// requests start afresh with the harness. Tests set an answer first, then call Fetch, then look at
// the managers.
class CharacterManagerServerTest : public ::testing::Test {
public:
    CharacterManagerServerTest() {
        // Has to run before the lines below, which already use the user data and the table manager
        // behind Main's static pointer.
        h.Step();  // start-up
        h.userData().m_UserInfo.m_ID = "player-7";
        // Hero rows of the test alone: 100 Knight, 101 Archer, 102 Magician, 103 Healer.
        GameTableManager& tables = *Main::m_GameTableManager;
        // The rows present after start-up are dropped, so that a hero index from 100 to 103 can
        // resolve only to a row added here. With i = 2 the loop adds index 102 with army type 2.
        tables.m_CHT.clear();
        for (int i = 0; i < 4; ++i) tables.m_CHT.emplace_back(Row(100 + i, i));
    }

    // The handler captures its own copies of the arguments, because it runs later, when the
    // request arrives. A second call takes the place of the first, which the tests with two
    // answers depend on.
    void Answer(std::string result, std::vector<Fields> records) {
        h.server().Handle("getcharinven", [result, records](const devserver::ServerRequest&) {
            return devserver::Reply::Records(result, records);
        });
    }
    // Sends a body written out by the test instead of records: fields are parted by a backtick and
    // a record ends with an ampersand.
    void AnswerBody(std::string result, std::string body) {
        h.server().Handle("getcharinven", [result, body](const devserver::ServerRequest&) {
            return devserver::Reply::Answer(result, body);
        });
    }
    // Runs the request to its end, so the answer has been handled on return. The fatal assertion
    // leaves only this helper, not the test that called it.
    void Fetch() {
        h.StartTask(heroes().REQ_GetCharInven());
        ASSERT_TRUE(h.StepUntilIdle());
    }
    CharacterManager& heroes() { return *Main::m_CharacterManager; }
    // Keeps the order of the inventory, so comparing the result checks order as well as content.
    std::vector<int> Inventory() {
        std::vector<int> uniques;
        for (const auto& record : heroes().m_CharInven) uniques.push_back(record->m_UniqueIndex);
        return uniques;
    }
    // One entry per party slot, with -1 for an empty one, so positions are compared too.
    std::vector<int> Party() {
        std::vector<int> party;
        for (const auto& member : heroes().m_MYChars) party.push_back(member ? member->m_UniqueIndex : -1);
        return party;
    }
    // A box may still wait in the queue when Fetch returns, so looking at isShow alone could miss
    // it.
    bool BoxQueuedOrShown() {
        MessageBoxManager& box = h.messageBox();
        return box.isShow || !box.m_YesNoWindows.empty();
    }

    harness::ClientHarness h;
};

// The replaced fields differ from the defaults of HeroRecord and from one another, so a value read
// from the wrong position would show up.
TEST_F(CharacterManagerServerTest, AnAnswerOfSeveralHeroesFillsTheInventory) {
    Fields first = HeroRecord(100, 11, 250, 2);
    first[7] = "1";
    first[8] = "4,5,-1,-1,6";
    first[9] = "1,2,3,4";
    first[10] = "3";
    Answer("1", {first, HeroRecord(101, 12), HeroRecord(102, 13)});
    Fetch();

    const auto requests = h.server().RequestsFor("getcharinven");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Value("UserID"), "player-7");

    // Fatal on a mismatch, because the next line dereferences the record found for 11.
    ASSERT_EQ(Inventory(), (std::vector<int>{11, 12, 13}));
    const CharInvenData& hero = *heroes().FindInvenChar(11);
    EXPECT_EQ(hero.m_CharIndex, 100);
    EXPECT_EQ(hero.m_CurExp, 250);
    EXPECT_EQ(hero.m_CurGrade, 2);
    EXPECT_EQ(hero.m_BuffIndex, (std::array<int, 4>{3, -1, 7, -1}));
    EXPECT_EQ(hero.m_BuffValue, (std::array<int, 4>{10, 0, 25, 0}));
    EXPECT_EQ(hero.m_isLock, 1);
    EXPECT_EQ(hero.m_RuneIndexes, (std::array<int, 5>{4, 5, -1, -1, 6}));
    EXPECT_EQ(hero.m_EquipState, (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_EQ(hero.m_SkillIndexi, 3);
    EXPECT_EQ(hero.pCHT, Main::m_GameTableManager->Find_CHT_Table(100));
    EXPECT_GT(hero.m_CurBP, 0);
    EXPECT_FALSE(BoxQueuedOrShown());
}

// The heroes are fetched first because the login text names them by unique index, which is looked
// up in the inventory. From "14,-1,11,99" slots 0 and 2 are filled, and 99 leaves slot 3 empty
// just as -1 does slot 1.
TEST_F(CharacterManagerServerTest, ThePartyOfTheLoginTextResolvesToTheFetchedHeroes) {
    Answer("1", {HeroRecord(100, 11), HeroRecord(101, 12), HeroRecord(103, 14)});
    Fetch();
    h.userData().m_CurSelectedCharServerData = "14,-1,11,99";  // 99 is not owned
    h.userData().InitServerData();
    EXPECT_EQ(Party(), (std::vector<int>{14, -1, 11, -1}));
    EXPECT_EQ(heroes().GetCharacter(0), heroes().FindInvenChar(14));
    EXPECT_TRUE(heroes().m_ShowBRText);
    EXPECT_EQ(h.userData().m_UserInfo.m_BattleRating,
              heroes().FindInvenChar(14)->m_CurBP + heroes().FindInvenChar(11)->m_CurBP);
}

// A duplicate costs only its own record, not the answer: 13, which comes after it, is still added.
// Experience 10 against 20 tells which of the two records stayed.
TEST_F(CharacterManagerServerTest, ADuplicateUniqueIndexIsRefusedAndTheFirstRecordKept) {
    Answer("1", {HeroRecord(100, 11, 10), HeroRecord(101, 11, 20), HeroRecord(102, 13)});
    Fetch();
    EXPECT_EQ(Inventory(), (std::vector<int>{11, 13}));
    EXPECT_EQ(heroes().FindInvenChar(11)->m_CharIndex, 100);
    EXPECT_EQ(heroes().FindInvenChar(11)->m_CurExp, 10);
}

TEST_F(CharacterManagerServerTest, ASecondAnswerReplacesTheFirstAndEmptiesPartySlotsOfHeroesGone) {
    Answer("1", {HeroRecord(100, 11, 10), HeroRecord(101, 12)});
    Fetch();
    // Holds the record itself, so that after the second answer the test can tell a refreshed
    // record from a new one with the same index.
    const CharacterManager::Record kept = heroes().FindInvenChar(11);
    heroes().SetCharacter(0, kept, false);
    heroes().SetCharacter(1, heroes().FindInvenChar(12), false);

    // Hero 11 moves from first to second place here, and the inventory is expected to follow the
    // order of the new answer.
    Answer("1", {HeroRecord(102, 13), HeroRecord(100, 11, 500)});  // 12 was sold elsewhere
    Fetch();
    EXPECT_EQ(Inventory(), (std::vector<int>{13, 11}));
    EXPECT_EQ(heroes().FindInvenChar(12), nullptr);
    EXPECT_EQ(heroes().FindInvenChar(11), kept);  // the same record, refreshed
    EXPECT_EQ(kept->m_CurExp, 500);
    EXPECT_EQ(Party(), (std::vector<int>{11, -1, -1, -1}));
}

// Missing option kinds become -1, missing option values and stat points 0, and runes past the
// fifth are dropped. A wholly empty list is accepted, unlike an empty piece inside a list such as
// "1,,2,3".
TEST_F(CharacterManagerServerTest, ShortListsArePaddedAndLongListsCut) {
    Fields record = HeroRecord(100, 11);
    record[5] = "3";
    record[6] = "";
    record[8] = "4,5,6,7,8,9,10";
    record[9] = "1";
    Answer("1", {record});
    Fetch();
    const CharInvenData& hero = *heroes().FindInvenChar(11);
    EXPECT_EQ(hero.m_BuffIndex, (std::array<int, 4>{3, -1, -1, -1}));
    EXPECT_EQ(hero.m_BuffValue, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(hero.m_RuneIndexes, (std::array<int, 5>{4, 5, 6, 7, 8}));
    EXPECT_EQ(hero.m_EquipState, (std::array<int, 4>{1, 0, 0, 0}));
}

// Answers that must change nothing: the inventory of an earlier answer stays.
struct BadAnswer {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    int field;          // the field of the second record to replace, or -1 to cut the record short
    // Read only when field is 0 or more.
    const char* value;
};

class CharacterManagerServerBadAnswerTest : public CharacterManagerServerTest,
                                            public ::testing::WithParamInterface<BadAnswer> {};

// The first record of the bad answer, hero 13, is sound. Its absence afterwards shows that one bad
// record rejects the whole answer before anything is applied.
TEST_P(CharacterManagerServerBadAnswerTest, AppliesNothingAndFails) {
    Answer("1", {HeroRecord(100, 11)});
    Fetch();
    const BadAnswer& bad = GetParam();
    Fields second = HeroRecord(101, 12);
    if (bad.field < 0) second.pop_back();
    else second[bad.field] = bad.value;
    Answer("1", {HeroRecord(102, 13), second});
    Fetch();
    EXPECT_EQ(Inventory(), (std::vector<int>{11}));
    EXPECT_TRUE(BoxQueuedOrShown());
}

// The values include a number with trailing text, which a prefix parse would take as 12, and one
// above 2147483647, the largest 32-bit int.
const BadAnswer kBadAnswers[] = {
    {"TooFewFields", -1, ""},
    {"ExperienceNotANumber", 3, "12x"},
    {"UniqueIndexEmpty", 2, ""},
    {"HeroIndexOutOfIntRange", 1, "99999999999"},
    {"RuneListWithANonNumber", 8, "1,x,-1,-1,-1"},
    {"OptionListWithAnEmptyPiece", 6, "1,,2,3"},
};

INSTANTIATE_TEST_SUITE_P(Answers, CharacterManagerServerBadAnswerTest, ::testing::ValuesIn(kBadAnswers),
                         [](const ::testing::TestParamInfo<BadAnswer>& info) { return info.param.name; });

// Calls the handler directly, without a request, to see its return value. In the first text the
// records stop at ten and three fields, short of the eleven needed. The second text has all
// eleven, and its one-number lists are accepted.
TEST_F(CharacterManagerServerTest, TheHandlerReturnsTheFailureOfADamagedAnswer) {
    EXPECT_EQ(heroes().RES_GetCharInven("1", "0`100`11`0`1`3`4`0`5`6&0`101`x&"), "0");
    EXPECT_TRUE(heroes().m_CharInven.empty());
    EXPECT_EQ(heroes().RES_GetCharInven("1", "0`100`11`0`1`3`4`0`5`6`0&"), "1");
    EXPECT_EQ(Inventory(), (std::vector<int>{11}));
}

TEST_F(CharacterManagerServerTest, ARefusalShowsAnEmptyBoxAndOtherResultsAreIgnored) {
    Answer("1", {HeroRecord(100, 11)});
    Fetch();
    // The record is well formed, so only the result "2" can keep hero 12 out.
    AnswerBody("2", "0`101`12`0`1`3`4`0`5`6`0&");
    Fetch();
    EXPECT_EQ(Inventory(), (std::vector<int>{11}));
    EXPECT_FALSE(BoxQueuedOrShown());

    Answer("0", {});
    Fetch();
    // Gives a queued box frames in which to open before isShow is asserted.
    h.Step(2);
    EXPECT_EQ(Inventory(), (std::vector<int>{11}));
    ASSERT_TRUE(h.messageBox().isShow);
    EXPECT_EQ(h.messageBox().m_CurWindowInfo.WindowType, GameMessageType::NorMessage);
    EXPECT_EQ(h.messageBox().m_CurWindowInfo.exp, "");
}

}  // namespace
}  // namespace game
