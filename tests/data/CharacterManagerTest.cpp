// The hero inventory, the party rules, the decks, the album flags, the hero
// summary string and the battle-rating notices, on a small scene of the
// managers they talk to (inn cost label, lobby rating label, floating notices).

#include "data/CharacterManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "HeroStatFixture.h"
#include "core/LobbyWindowManager.h"
#include "data/UserData.h"
#include "engine/Clock.h"
#include "engine/Runtime.h"
#include "heroes/INNWindowManager.h"
#include "ui/RewardText.h"
#include "ui/RewardTextManager.h"
#include "widgets/Label.h"

namespace game {
namespace {

using Record = CharacterManager::Record;

// Calls the managers directly and does not step the runtime, so each effect checked here has to
// happen inside the call itself. The hero rows, the Hero helper and the tables come from the base
// fixture.
class CharacterManagerTest : public herotest::HeroStatFixture {
public:
    CharacterManagerTest() : runtime(clock) {
        heroes = runtime.CreateObject("CharacterManager")->AddComponent<CharacterManager>();
        user = runtime.CreateObject("UserData")->AddComponent<UserData>();
        inn = runtime.CreateObject("INNWindowManager")->AddComponent<INNWindowManager>();
        // The label sits on the window manager's own object and is assigned by hand; the tests
        // read the party cost back from it.
        inn->m_DeckCostLabel = inn->gameObject().AddComponent<widgets::Label>();
        lobby = runtime.CreateObject("LobbyWindowManager")->AddComponent<LobbyWindowManager>();
        lobby->m_BattleRatingLabel = lobby->gameObject().AddComponent<widgets::Label>();
        notices = runtime.CreateObject("RewardTextManager")->AddComponent<RewardTextManager>();
        // The managers find each other through these static pointers, so they are set before a
        // test calls anything.
        Main::m_CharacterManager = heroes;
        Main::m_UserData = user;
        Main::m_INNWindowManager = inn;
        Main::m_LobbyWindowManager = lobby;
        Main::m_RewardTextManager = notices;
    }

    // An owned hero of the inventory.
    Record Own(int heroIndex, int uniqueIndex, int grade = 0, int exp = 0) {
        // Mind the order: Hero takes experience before grade, while this helper takes grade before
        // experience. The unique index is set before adding, since AddInvenChar refuses one that
        // is already owned.
        auto record = std::make_shared<CharInvenData>(Hero(heroIndex, exp, grade));
        record->m_UniqueIndex = uniqueIndex;
        // Makes a set-up that repeats a unique index fail visibly. A fatal assertion cannot be
        // used in a function that returns a value.
        EXPECT_TRUE(heroes->AddInvenChar(record));
        return record;
    }
    // One entry per slot, -1 for an empty one, so a test compares positions as well as members.
    std::vector<int> Party() const {
        std::vector<int> party;
        for (const Record& member : heroes->m_MYChars) party.push_back(member ? member->m_UniqueIndex : -1);
        return party;
    }
    // Lists the enabled lines in the order of the notice list. As no frames run, notices of
    // earlier calls are still there, and tests compare everything shown so far.
    std::vector<std::string> NoticeTexts() const {
        std::vector<std::string> texts;
        for (RewardText* line : notices->m_RewardTextList)
            if (line->m_Enable) texts.push_back(line->m_MessageLabel->text());
        return texts;
    }

    // Declared before the runtime, which is constructed with it: members are built in order of
    // declaration and destroyed in reverse.
    engine::ManualClock clock;
    engine::Runtime runtime;
    // These point at components created on the runtime's objects. The fixture does not delete
    // them.
    CharacterManager* heroes = nullptr;
    UserData* user = nullptr;
    INNWindowManager* inn = nullptr;
    LobbyWindowManager* lobby = nullptr;
    RewardTextManager* notices = nullptr;
};

TEST_F(CharacterManagerTest, AnAddedHeroIsLinkedAndItsBattlePointAndOptionGradeAreCached) {
    auto record = std::make_shared<CharInvenData>();
    record->m_CharIndex = kKnight;
    record->m_UniqueIndex = 5;
    record->m_CurGrade = 1;
    // Only the option values are set, not the kinds. The battle point is the same 402 that a
    // Knight of grade 1 gets elsewhere in these tests, while the option grade comes to 3.5 + 0.5 =
    // 4.
    record->m_BuffValue = {300, 300, 0, 0};
    ASSERT_TRUE(heroes->AddInvenChar(record));
    EXPECT_EQ(record->pCHT, tables.Find_CHT_Table(kKnight));
    EXPECT_EQ(record->m_CurBP, 402);        // see the battle-point cases: Knight star 1 without buffs
    EXPECT_EQ(record->m_CurBuffGrade, 4);   // 7 + 7: 14 * 0.25 + 0.5
    EXPECT_EQ(heroes->FindInvenChar(5), record);
    EXPECT_EQ(heroes->FindInvenChar(6), nullptr);
}

// The second hero uses another row and grade, so overwriting the first record in place would be
// noticed as well as adding a second one.
TEST_F(CharacterManagerTest, AUniqueIndexAlreadyOwnedIsRefusedAndTheFirstRecordStays) {
    Record first = Own(kKnight, 5, 1);
    auto second = std::make_shared<CharInvenData>(Hero(kArcher, 0, 3));
    second->m_UniqueIndex = 5;
    EXPECT_FALSE(heroes->AddInvenChar(second));
    ASSERT_EQ(heroes->m_CharInven.size(), 1u);
    EXPECT_EQ(heroes->FindInvenChar(5), first);
    EXPECT_EQ(first->m_CharIndex, kKnight);
}

// The clash is between hero rows, not unique indexes: heroes 1 and 3 are different records, but
// both are Knights. The refused hero leaves its target slot empty and puts up a notice.
TEST_F(CharacterManagerTest, TwoHeroesOfOneHeroRowNeverShareTheParty) {
    Record a = Own(kKnight, 1), b = Own(kArcher, 2), c = Own(kKnight, 3);
    heroes->SetCharacter(0, a, false);
    heroes->SetCharacter(1, b, false);
    // A marker that no sum of battle points would give. If it is still there afterwards, the
    // rating was not refreshed.
    user->m_UserInfo.m_BattleRating = -7;
    heroes->SetCharacter(2, c, true);
    EXPECT_EQ(Party(), (std::vector<int>{1, 2, -1, -1}));
    EXPECT_EQ(NoticeTexts(), std::vector<std::string>{CharacterManager::kDuplicateHeroText});
    EXPECT_EQ(user->m_UserInfo.m_BattleRating, -7);  // refused: not even the redraw ran
}

// The rule against two heroes of one row must not count the record being moved. Hero 1 goes from
// slot 0 to the empty slot 2, leaving slot 0 empty. Back in slot 0, it is then set on slot 1,
// where hero 2 stands, and the two change places.
TEST_F(CharacterManagerTest, TheSameHeroMovesToAnEmptySlotOrSwapsWithAnOccupiedOne) {
    Record a = Own(kKnight, 1), b = Own(kArcher, 2);
    heroes->SetCharacter(0, a, false);
    heroes->SetCharacter(1, b, false);
    heroes->SetCharacter(2, a, false);
    EXPECT_EQ(Party(), (std::vector<int>{-1, 2, 1, -1}));
    heroes->SetCharacter(0, a, false);
    heroes->SetCharacter(1, a, false);
    EXPECT_EQ(Party(), (std::vector<int>{2, 1, -1, -1}));
}

TEST_F(CharacterManagerTest, EmptyingASlotRewritesTheCostLabelAndRedrawsOnlyWhenAsked) {
    Record a = Own(kKnight, 1, 3), b = Own(kArcher, 2, 2);
    heroes->SetCharacter(0, a, false);
    heroes->SetCharacter(1, b, false);
    EXPECT_EQ(inn->m_DeckCostLabel->text(), "5 / 5");  // grades 3 + 2; dress step 1 + 4
    user->m_UserInfo.m_BattleRating = -7;
    // A null record empties the slot. The label falls by the grade of the hero that left, from 5
    // to 5 - 3 = 2, even though no redraw was asked for.
    heroes->SetCharacter(0, nullptr, false);
    EXPECT_EQ(Party(), (std::vector<int>{-1, 2, -1, -1}));
    EXPECT_EQ(inn->m_DeckCostLabel->text(), "2 / 5");
    EXPECT_EQ(user->m_UserInfo.m_BattleRating, -7);  // no redraw, no rating refresh
    // The last argument asks for the redraw. The party is now empty, so the refreshed rating is
    // the empty sum, 0.
    heroes->SetCharacter(1, nullptr, true);
    EXPECT_EQ(user->m_UserInfo.m_BattleRating, 0);  // the redraw refreshed the rating
}

// Members are written and looked up by unique index, here 17 and 9, not by hero row. A slot number
// outside 0 to 3 yields null instead of reading past the party.
TEST_F(CharacterManagerTest, PartyQueries) {
    Record a = Own(kKnight, 17), c = Own(kMagician, 9);
    heroes->SetCharacter(0, a, false);
    heroes->SetCharacter(2, c, false);
    EXPECT_EQ(heroes->GetCurSelectedCharString(), "17,-1,9,-1");
    EXPECT_TRUE(heroes->isExistSelectedChar(9));
    EXPECT_FALSE(heroes->isExistSelectedChar(10));
    EXPECT_EQ(heroes->GetArmyTypeCharInMyChars(2), c);
    EXPECT_EQ(heroes->GetArmyTypeCharInMyChars(1), nullptr);
    EXPECT_EQ(heroes->GetCharacter(2), c);
    EXPECT_EQ(heroes->GetCharacter(4), nullptr);
    EXPECT_EQ(heroes->GetCharacter(-1), nullptr);
}

// The twelve entries are three decks of four, so deck n takes entries 4n to 4n + 3 and deck 1
// takes 4 to 7. Asking for the string is not a pure read: it also stores the party in the selected
// deck's entries, as the second check shows.
TEST_F(CharacterManagerTest, TheDeckStringWritesThePartyIntoTheSelectedDeck) {
    Record a = Own(kKnight, 17);
    heroes->m_CurDeckCharUniqueIndex12 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    heroes->m_CurSelectedDeckIndex = 1;
    heroes->SetCharacter(0, a, false);
    EXPECT_EQ(heroes->GetCurDeckString(), "1,2,3,4,17,-1,-1,-1,9,10,11,12");
    EXPECT_EQ(heroes->m_CurDeckCharUniqueIndex12,
              (std::vector<int>{1, 2, 3, 4, 17, -1, -1, -1, 9, 10, 11, 12}));
}

// With an empty array and an empty party the string still covers all three decks, each entry being
// -1.
TEST_F(CharacterManagerTest, WithoutADeckArrayTheDeckStringHasTwelveEntries) {
    EXPECT_EQ(heroes->GetCurDeckString(), "-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1");
}

// The old party must not take part in the duplicate check while a deck loads. Heroes 1, 3 and 5
// are all Knights, so checking hero 3 of deck 1 against hero 1, still standing from deck 0, would
// refuse it wrongly.
TEST_F(CharacterManagerTest, LoadingADeckReplacesThePartyAndKeepsDecksApart) {
    Record a = Own(kKnight, 1), b = Own(kArcher, 2), c = Own(kKnight, 3), d = Own(kHealer, 4);
    Record e = Own(kKnight, 5);
    heroes->SetCharacter(0, a, false);
    heroes->SetCharacter(1, b, false);
    // Deck 1: slot 0 hero 4, slot 1 hero 3 (hero 1's row: hero 1 is not in this deck),
    // slot 2 a hero not owned (the slot empties), slot 3 empty.
    heroes->m_CurDeckCharUniqueIndex12 = {1, 2, -1, -1, 4, 3, 99, -1, 5, 3, -1, -1};
    heroes->m_CurSelectedDeckIndex = 1;
    heroes->LoadDeckSetting();
    EXPECT_EQ(Party(), (std::vector<int>{4, 3, -1, -1}));
    // Back to deck 0 while hero 3 sits in slot 1: deck 0 comes back whole, and saving it
    // writes deck 0 as it was.
    heroes->m_CurSelectedDeckIndex = 0;
    heroes->LoadDeckSetting();
    EXPECT_EQ(Party(), (std::vector<int>{1, 2, -1, -1}));
    // Entry 6 still reads 99 although that hero is not owned. Only the selected deck's entries are
    // rewritten from the party, and the string was not asked for while deck 1 was selected.
    EXPECT_EQ(heroes->GetCurDeckString(), "1,2,-1,-1,4,3,99,-1,5,3,-1,-1");
    std::vector<std::string> texts = NoticeTexts();
    // Counts only the duplicate text, so that other notices the loads may leave do not matter.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), CharacterManager::kDuplicateHeroText), 0);
    // A deck that itself holds two heroes of one row keeps the first and says why.
    heroes->m_CurSelectedDeckIndex = 2;
    // Deck 2 is entries 8 to 11, which hold 5, 3, -1, -1. Hero 5 takes slot 0, and hero 3, a
    // Knight too, is refused for slot 1.
    heroes->LoadDeckSetting();
    EXPECT_EQ(Party(), (std::vector<int>{5, -1, -1, -1}));
    texts = NoticeTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), CharacterManager::kDuplicateHeroText), 1);
    (void)c;
    (void)d;
    (void)e;
}

// The request values have to be taken while the old deck is still selected. If the index changed
// first, the party of deck 0 would be written into the entries of deck 1.
TEST_F(CharacterManagerTest, ADeckSwitchTakesTheRequestValuesBeforeTheSwitch) {
    Record a = Own(kKnight, 1), b = Own(kArcher, 2), c = Own(kHealer, 3);
    heroes->m_CurDeckCharUniqueIndex12 = {1, -1, -1, -1, 3, -1, -1, -1, -1, -1, -1, -1};
    heroes->m_CurSelectedDeckIndex = 0;
    heroes->LoadDeckSetting();
    // Changes only the party; the deck array still has -1 at entry 1 until the deck string is
    // built.
    heroes->SetCharacter(1, b, false);  // an edit of deck 0 not yet sent
    const CharacterManager::PartyChangeSnapshot sent = heroes->SwitchDeck(1);
    EXPECT_EQ(sent.ChangeSelectedCharString, "1,2,-1,-1");
    EXPECT_EQ(sent.Deck, "1,2,-1,-1,3,-1,-1,-1,-1,-1,-1,-1");
    // The snapshot carries the index of the deck being left, 0, while the manager already stands
    // at 1.
    EXPECT_EQ(sent.CurSelectedDeckIndex, 0);
    EXPECT_EQ(heroes->m_CurSelectedDeckIndex, 1);
    EXPECT_EQ(Party(), (std::vector<int>{3, -1, -1, -1}));
    // The old deck keeps its edit for the next request too.
    EXPECT_EQ(heroes->GetCurDeckString(), "1,2,-1,-1,3,-1,-1,-1,-1,-1,-1,-1");
    (void)a;
    (void)c;
}

TEST_F(CharacterManagerTest, ThePartyOfTheLoginText) {
    Own(kKnight, 17);
    Own(kMagician, 9);
    // Checked beforehand, so that the flag found set below must come from loading the party.
    EXPECT_FALSE(heroes->m_ShowBRText);
    heroes->LoadCurSelectedCharStateString("17,-1,9,55,8,8");  // 55 not owned; pieces past four ignored
    EXPECT_EQ(Party(), (std::vector<int>{17, -1, 9, -1}));
    EXPECT_TRUE(heroes->m_ShowBRText);
}

// The text is judged as a whole before a slot is filled: the valid 17 in front of "x" is not
// applied either. Too few pieces are no error, and the slots without a piece stay empty.
TEST_F(CharacterManagerTest, APartyTextWithANonNumberAppliesNothing) {
    Own(kKnight, 17);
    heroes->LoadCurSelectedCharStateString("17,x,9,-1");
    EXPECT_EQ(Party(), (std::vector<int>{-1, -1, -1, -1}));
    heroes->LoadCurSelectedCharStateString("");
    EXPECT_EQ(Party(), (std::vector<int>{-1, -1, -1, -1}));
    heroes->LoadCurSelectedCharStateString("17");  // a short text fills what it has
    EXPECT_EQ(Party(), (std::vector<int>{17, -1, -1, -1}));
}

// A member is written as twelve numbers closed by a bar: unique index, hero index, experience,
// grade, four option kinds and four option values. Empty slots write nothing, so hero 9 in slot 2
// comes out as the only entry and an empty party gives an empty string.
TEST_F(CharacterManagerTest, TheHeroSummaryStringOfTheParty) {
    EXPECT_EQ(heroes->GetChar4Infos(), "");
    Record c = Own(kMagician, 9, 2, 250);
    c->m_BuffIndex = {3, -1, 7, -1};
    c->m_BuffValue = {10, 0, 25, 0};
    heroes->SetCharacter(2, c, false);
    EXPECT_EQ(heroes->GetChar4Infos(), "9,102,250,2,3,-1,7,-1,10,0,25,0|");
}

TEST_F(CharacterManagerTest, AlbumFlagsByHeroIndex) {
    // The position of a piece in the album text is the hero index, so rows 0, 1 and 2 are added
    // for the text to address.
    for (int index = 0; index < 3; ++index) tables.m_CHT.emplace_back(herotest::HeroRow(index, 0));
    heroes->LoadCharAlbumString("1,,1,1");  // entry 1 empty: unchanged; entry 3 has no row
    EXPECT_EQ(tables.Find_CHT_Table(0)->m_InAlbum, 1);
    EXPECT_EQ(tables.Find_CHT_Table(1)->m_InAlbum, 0);
    EXPECT_EQ(tables.Find_CHT_Table(2)->m_InAlbum, 1);
    // Had the leading pieces been applied, row 0 would fall to 0 and row 1 rise to 1. Both keep
    // their former flags.
    heroes->LoadCharAlbumString("0,1,zz");  // a non-number: nothing applied
    EXPECT_EQ(tables.Find_CHT_Table(0)->m_InAlbum, 1);
    EXPECT_EQ(tables.Find_CHT_Table(1)->m_InAlbum, 0);

    // Adding a single hero also marks its row as new, which loading the album text does not do for
    // row 0, as the check further down shows.
    heroes->UpdateCharAlbum(1);
    EXPECT_EQ(tables.Find_CHT_Table(1)->m_InAlbum, 1);
    EXPECT_TRUE(tables.Find_CHT_Table(1)->m_isNew);
    heroes->UpdateCharAlbum(0);  // already in the album: not new again
    EXPECT_FALSE(tables.Find_CHT_Table(0)->m_isNew);
    heroes->UpdateCharAlbum(4242);  // no row: nothing
}

// One bad piece stops the whole removal, so 20 stays after "20,x". An index that is not owned,
// such as 77, is skipped and the call still succeeds. The party shares ownership of its records,
// so hero 10 remains usable after leaving the inventory.
TEST_F(CharacterManagerTest, ConsumedHeroesLeaveTheInventoryButNotTheParty) {
    Record a = Own(kKnight, 10);
    Own(kArcher, 20);
    Own(kHealer, 30);
    heroes->SetCharacter(0, a, false);
    EXPECT_FALSE(heroes->RemoveResourceChar("20,x"));
    EXPECT_EQ(heroes->m_CharInven.size(), 3u);
    EXPECT_TRUE(heroes->RemoveResourceChar("20,10,77"));
    ASSERT_EQ(heroes->m_CharInven.size(), 1u);
    EXPECT_EQ(heroes->m_CharInven[0]->m_UniqueIndex, 30);
    EXPECT_EQ(Party(), (std::vector<int>{10, -1, -1, -1}));
    EXPECT_EQ(a->m_UniqueIndex, 10);  // a record handed out stays valid
}

// In the sums below, Q is D plus a tenth of D plus A, and the battle point is Q plus H. For star 0
// that is 80 + 8 + 40 = 128, then 128 + 140 = 268. Each update has to renew the cached value,
// since the party rating is added up from it.
TEST_F(CharacterManagerTest, RecordUpdatesRecomputeTheBattlePointAndShowTheExperienceGain) {
    Record a = Own(kKnight, 10, 1);
    ASSERT_EQ(a->m_CurBP, 402);
    heroes->UpdateGradeInvenChar(10, 0);
    // star 0: A 40, C 10, H 140: D = 80; Q = 80 + 8 + 40 = 128; BP 268
    EXPECT_EQ(a->m_CurBP, 268);
    // The hero starts without experience, so 250 is at once the new total and the gain shown in
    // the notice.
    heroes->UpdateExpInvenChar(10, 250);
    // level 3: A 100, H 220: D = 200; Q = 200 + 20 + 100 = 320; BP 540
    EXPECT_EQ(a->m_CurBP, 540);
    EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"[00AEEF]경험치[-] 획득 [00AEEF]x250[-]"});
    // Changing the hero index must also relink the table row, or the battle point would still be
    // worked out from the Knight. Experience is kept, so the Archer is at level 3 as well.
    heroes->UpdateCharIndexInvenChar(10, kArcher);
    EXPECT_EQ(a->pCHT, tables.Find_CHT_Table(kArcher));
    // Archer level 3: A 100, I 2: D = 50; Q = 50 + 5 + 100 = 155; BP 220 + 155 = 375
    EXPECT_EQ(a->m_CurBP, 375);
    heroes->UpdateSkillIndexChar(10, 4);
    EXPECT_EQ(a->m_SkillIndexi, 4);
    heroes->UpdateGradeInvenChar(99, 5);  // not owned: nothing
    heroes->UpdateExpInvenChar(99, 5);
    EXPECT_EQ(NoticeTexts().size(), 1u);
}

// The notice shows the difference from the previous rating, which is remembered even while notices
// are off. So after 1000 the next value gives 800 - 1000 = -200, and then 1234 - 800 = +434. Falls
// and rises have different colours, and an equal value adds no line.
TEST_F(CharacterManagerTest, RatingNoticesStartOnceThePartyHasLoaded) {
    heroes->UpdateMyBattleRating(1000);  // notices not yet on: an empty line
    EXPECT_EQ(NoticeTexts(), std::vector<std::string>{""});
    EXPECT_EQ(user->m_UserInfo.m_BattleRating, 1000);
    heroes->m_ShowBRText = true;
    heroes->UpdateMyBattleRating(800);
    heroes->UpdateMyBattleRating(800);  // no change: no notice
    heroes->UpdateMyBattleRating(1234);
    EXPECT_EQ(NoticeTexts(), (std::vector<std::string>{"", "총 전투력 [F68E56]-200[-]", "총 전투력 [22ff22]+434[-]"}));
    EXPECT_EQ(heroes->m_nOldMyBattleRating, 1234);
}

TEST_F(CharacterManagerTest, ThePartyRatingIsTheSumOfCachedPointsShownWithoutSeparators) {
    Record a = Own(kKnight, 1, 1);   // 402
    Record b = Own(kPrince, 2, 1);   // dress 300 / 2000, no prince levels: A 450, H 3000:
    // D = 900; Q = 900 + 90 + 450 = 1440; BP 4440
    heroes->SetCharacter(0, a, false);
    heroes->SetCharacter(3, b, false);
    // Setting the members without a redraw leaves the rating alone, so it is refreshed here. The
    // overload without an argument adds up the party itself: 402 + 4440 = 4842, with nothing for
    // the two empty slots.
    heroes->UpdateMyBattleRating();
    EXPECT_EQ(user->m_UserInfo.m_BattleRating, 4842);
    EXPECT_EQ(lobby->m_BattleRatingLabel->text(), "전투력 4842");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The reader has to accept what the writer produces. Only the twelve written numbers come back;
// runes and skill slot take their defaults, and the table row is linked anew from the hero index.
TEST_F(CharacterManagerTest, TheSummaryStringOfThePartyReadsBackIntoRecords) {
    Record c = Own(kMagician, 9, 2, 250);
    c->m_BuffIndex = {3, -1, 7, -1};
    c->m_BuffValue = {10, 0, 25, 0};
    heroes->SetCharacter(1, c, false);
    const auto read = CharacterManager::ReadChar4Infos(heroes->GetChar4Infos());
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->size(), 1u);
    const CharInvenData& back = *read->front();
    EXPECT_EQ(back.m_UniqueIndex, 9);
    EXPECT_EQ(back.m_CharIndex, kMagician);
    EXPECT_EQ(back.m_CurExp, 250);
    EXPECT_EQ(back.m_CurGrade, 2);
    EXPECT_EQ(back.m_BuffIndex, c->m_BuffIndex);
    EXPECT_EQ(back.m_BuffValue, c->m_BuffValue);
    EXPECT_EQ(back.m_RuneIndexes, (std::array<int, 5>{-1, -1, -1, -1, -1}));  // not written: defaults
    EXPECT_EQ(back.m_SkillIndexi, 0);
    EXPECT_EQ(back.pCHT, tables.Find_CHT_Table(kMagician));
}

// Fields are read by position: 0 to 3 the indexes, experience and grade, 4 to 7 option kinds, 8 to
// 11 option values, 12 to 16 runes, 17 to 20 equipment state, 21 the skill slot. An entry may end
// anywhere after the grade, even inside a list, and what it does not reach keeps its default.
TEST_F(CharacterManagerTest, SummaryEntriesOfEveryLengthAreReadAsFarAsTheyGo) {
    const auto read = CharacterManager::ReadChar4Infos(
        "1,100,50,3|x|"                                             // a one-character piece: skipped
        "2,101,0,1,0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,21,99|"  // 23 fields: the last ignored
        "3,102,7,2,5,5|");                                          // a part of the option kinds
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->size(), 3u);
    EXPECT_EQ((*read)[0]->m_CurGrade, 3);
    EXPECT_EQ((*read)[0]->m_BuffIndex, (std::array<int, 4>{-1, -1, -1, -1}));
    const CharInvenData& full = *(*read)[1];
    EXPECT_EQ(full.m_BuffIndex, (std::array<int, 4>{0, 1, 2, 3}));
    EXPECT_EQ(full.m_BuffValue, (std::array<int, 4>{4, 5, 6, 7}));
    EXPECT_EQ(full.m_RuneIndexes, (std::array<int, 5>{8, 9, 10, 11, 12}));
    EXPECT_EQ(full.m_EquipState, (std::array<int, 4>{13, 14, 15, 16}));
    EXPECT_EQ(full.m_SkillIndexi, 21);
    EXPECT_EQ((*read)[2]->m_BuffIndex, (std::array<int, 4>{5, 5, -1, -1}));
    // A non-number in the second entry discards the good first one too. An empty text, by
    // contrast, is a valid result with no heroes.
    EXPECT_FALSE(CharacterManager::ReadChar4Infos("1,100,5,3|2,1x1,0,0|").has_value());
    EXPECT_TRUE(CharacterManager::ReadChar4Infos("")->empty());
}

}  // namespace
}  // namespace game
