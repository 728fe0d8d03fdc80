// The inn in the real scene: filters and sorts, the party moves and swaps,
// duplicate refusal, the deck switch that keeps decks apart, the party save
// that stays pending when the server does not take it or goes after the one
// in flight, the lock toggle tapped again before its answer, and the party
// cards redrawn with the equipment owned at the time.

#include "heroes/INNWindowManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "HeroClient.h"
#include "core/LobbyCharSlot.h"
#include <map>
#include <mutex>

#include "heroes/CharCardInfoSlot.h"
#include "heroes/CharCardWindow.h"
#include "widgets/Toggle.h"
#include "core/LobbyWindowManager.h"
#include "heroes/InnCharListSlot.h"
#include "widgets/PooledList.h"
#include "text/Format.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {
namespace {

using namespace herotest;

class INNWindowManagerTest : public ::testing::Test {
protected:
    INNWindowManagerTest() {
        heroes().m_CurDeckCharUniqueIndex12.assign(CharacterManager::kDeckEntries, -1);
        client.Answer("changeselectedchar", "1");
        Main::m_LobbyWindowManager->OpenWindow();
    }
    static INNWindowManager& inn() { return *Main::m_INNWindowManager; }
    static CharacterManager& heroes() { return *Main::m_CharacterManager; }
    // The unique indexes of the list rows in use, in order.
    static std::vector<int> ListOrder() {
        std::vector<int> order;
        const widgets::PooledList& list = inn().m_List.pool();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list.isInUse(i)) order.push_back(list.row(i)->GetComponent<InnCharListSlot>()->m_pCharInvenData->m_UniqueIndex);
        return order;
    }
    static std::vector<int> Party() {
        std::vector<int> party;
        for (const Record& member : heroes().m_MYChars) party.push_back(member ? member->m_UniqueIndex : -1);
        return party;
    }
    void Choose(int uniqueIndex) { inn().SetCurSelectedCharUniqueIndex(uniqueIndex); }
    void PressCard(int slot) { inn().ClickChangeCharBtn(inn().m_CurCharSlot[static_cast<std::size_t>(slot)]); }
    void Settle() {
        client.h.StepUntilIdle();
        client.h.Step(3);
    }
    HeroClient client;
};

TEST_F(INNWindowManagerTest, OpeningChoosesTheFirstHeroOfTheSortedFilteredList) {
    client.TapId(6103);
    ASSERT_TRUE(inn().m_isVisible);
    // Level, highest first: the two level-100 heroes, the capped pair, then the fresh ones.
    const std::vector<int> order = ListOrder();
    ASSERT_EQ(order.size(), 9u);
    EXPECT_EQ(inn().m_pCharInfoCharInvenData->m_UniqueIndex, order[0]);
    EXPECT_TRUE((order[0] == kHundred || order[0] == kHundredB));
    client.TapId(9827 + 1);  // lower levels first
    EXPECT_TRUE((ListOrder().back() == kHundred || ListOrder().back() == kHundredB));
    // Healers only (rows 3 and 8 of the table are healers; hero 103 is row 3).
    client.TapId(9824);
    EXPECT_EQ(ListOrder(), std::vector<int>{kFoodB});
    EXPECT_EQ(inn().m_pCharInfoCharInvenData->m_UniqueIndex, kFoodB);
    client.TapId(9820);
    EXPECT_EQ(ListOrder().size(), 9u);
}

TEST_F(INNWindowManagerTest, PartyCardsTakeMoveSwapAndRefuseDuplicates) {
    client.TapId(6103);
    Choose(kTarget);
    PressCard(0);
    Choose(kFoodA);
    PressCard(1);
    EXPECT_EQ(Party(), (std::vector<int>{kTarget, kFoodA, -1, -1}));
    Choose(kTarget);  // in the party: moves to an empty slot
    PressCard(3);
    EXPECT_EQ(Party(), (std::vector<int>{-1, kFoodA, -1, kTarget}));
    Choose(kFoodA);   // and swaps with an occupied one
    PressCard(3);
    EXPECT_EQ(Party(), (std::vector<int>{-1, kTarget, -1, kFoodA}));
    Choose(kFoodA);   // its own card: the slot empties and the choice clears
    PressCard(3);
    EXPECT_EQ(Party(), (std::vector<int>{-1, kTarget, -1, -1}));
    EXPECT_EQ(inn().m_CurSelectedCharUniqueIndex, -1);
    Choose(kEvolving);
    PressCard(0);
    Choose(kTwin);    // the same hero row: refused
    PressCard(2);
    EXPECT_EQ(Party(), (std::vector<int>{kEvolving, kTarget, -1, -1}));
    EXPECT_TRUE(inn().m_isChangeData);
    client.TapId(INNWindowManager::kCloseButtonId);
    Settle();
    const auto sent = client.RequestsFor("changeselectedchar");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Value("ChangeSelectedCharString"), "108,101,-1,-1");
    EXPECT_EQ(sent[0].Value("Deck"), "108,101,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1");
    EXPECT_FALSE(inn().m_isChangeData);
}

TEST_F(INNWindowManagerTest, SwitchingDecksSavesTheOldDeckAndBringsItBackWhole) {
    heroes().m_CurDeckCharUniqueIndex12 = {kTarget, kFoodA, -1, -1, kFoodB, kTarget, -1, -1, -1, -1, -1, -1};
    heroes().LoadDeckSetting();
    client.TapId(6103);
    Choose(kCapped);
    PressCard(2);  // an edit of deck 1 not yet sent
    client.TapId(INNWindowManager::kFirstDeckToggleId + 1);
    Settle();
    EXPECT_EQ(Party(), (std::vector<int>{kFoodB, kTarget, -1, -1}));
    client.TapId(INNWindowManager::kFirstDeckToggleId);
    Settle();
    // Hero 101 sat in slot 1 of deck 2; deck 1 comes back whole all the same.
    EXPECT_EQ(Party(), (std::vector<int>{kTarget, kFoodA, kCapped, -1}));
    const auto sent = client.RequestsFor("changeselectedchar");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Value("ChangeSelectedCharString"), "101,102,104,-1");
    EXPECT_EQ(sent[0].Value("CurSelectedDeckIndex"), "0");
    EXPECT_EQ(sent[0].Value("Deck"), "101,102,104,-1,103,101,-1,-1,-1,-1,-1,-1");
    EXPECT_EQ(sent[1].Value("CurSelectedDeckIndex"), "1");
    EXPECT_EQ(sent[1].Value("Deck"), "101,102,104,-1,103,101,-1,-1,-1,-1,-1,-1");
}

TEST_F(INNWindowManagerTest, ASaveTheServerRefusesStaysPendingAndGoesAgain) {
    client.Answer("changeselectedchar", "0");
    client.TapId(6103);
    Choose(kTarget);
    PressCard(0);
    client.TapId(INNWindowManager::kCloseButtonId);
    Settle();
    ASSERT_EQ(client.RequestsFor("changeselectedchar").size(), 1u);
    EXPECT_TRUE(inn().m_isChangeData);  // client and server disagree: the change is still to be saved
    client.Answer("changeselectedchar", "1");
    client.TapId(6103);
    client.TapId(INNWindowManager::kCloseButtonId);
    Settle();
    const auto sent = client.RequestsFor("changeselectedchar");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].Value("ChangeSelectedCharString"), "101,-1,-1,-1");
    EXPECT_FALSE(inn().m_isChangeData);
}

// A server that keeps what the saves and locks it takes, as a real one would.
struct KeptState {
    std::mutex mutex;
    std::string party;
    std::string deck;
    std::string deckIndex;
    std::map<std::string, std::string> locks;
};

void KeepSaves(HeroClient& client, KeptState& kept) {
    client.h.server().Handle("changeselectedchar", [&kept](const devserver::ServerRequest& request) {
        std::lock_guard<std::mutex> lock(kept.mutex);
        kept.party = request.Value("ChangeSelectedCharString");
        kept.deck = request.Value("Deck");
        kept.deckIndex = request.Value("CurSelectedDeckIndex");
        return devserver::Reply::Answer("1");
    });
    client.h.server().Handle("setcharlock", [&kept](const devserver::ServerRequest& request) {
        std::lock_guard<std::mutex> lock(kept.mutex);
        kept.locks[request.Value("UniqueIndex")] = request.Value("isLock");
        return devserver::Reply::Records("1", {{"0", request.Value("UniqueIndex"), request.Value("isLock")}});
    });
}

TEST_F(INNWindowManagerTest, ASaveAskedForWhileOneIsInFlightGoesAfterItWithTheNewestPartyAndDeck) {
    KeptState server;
    KeepSaves(client, server);
    heroes().m_CurDeckCharUniqueIndex12 = {kTarget, kFoodA, -1, -1, kFoodB, kCopy, -1, -1, -1, -1, -1, -1};
    heroes().LoadDeckSetting();
    client.TapId(6103);
    // Deck 2, and the inn closed before that save is answered.
    client.TapId(INNWindowManager::kFirstDeckToggleId + 1);
    ASSERT_EQ(client.h.serverLayer().isSending(), true);
    client.TapId(INNWindowManager::kCloseButtonId);
    Settle();
    const auto sent = client.RequestsFor("changeselectedchar");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Value("CurSelectedDeckIndex"), "0");
    EXPECT_EQ(sent[1].Value("CurSelectedDeckIndex"), "1");
    EXPECT_EQ(sent[1].Value("ChangeSelectedCharString"), "103,105,-1,-1");
    // The server ends on what the client shows.
    EXPECT_EQ(server.party, heroes().GetCurSelectedCharString());
    EXPECT_EQ(server.deck, heroes().GetCurDeckString());
    EXPECT_EQ(server.deckIndex, std::to_string(heroes().m_CurSelectedDeckIndex));
    EXPECT_EQ(server.deckIndex, "1");
    EXPECT_FALSE(inn().m_isChangeData);

    // Closing twice with nothing new while a save is in flight repeats it: one request.
    client.TapId(6103);
    Choose(kTarget);
    PressCard(3);
    client.TapId(INNWindowManager::kCloseButtonId);
    inn().isChangeCharExistChange();
    inn().m_isChangeData = true;
    inn().isChangeCharExistChange();
    Settle();
    EXPECT_EQ(client.RequestsFor("changeselectedchar").size(), 3u);
    EXPECT_EQ(server.party, "103,105,-1,101");
}

TEST_F(INNWindowManagerTest, TheCardPopupsLockTappedTwiceEndsWhereTheToggleShows) {
    KeptState server;
    KeepSaves(client, server);
    Main::m_CharCardWindow->OpenWindow(HeroClient::HeroOf(kTarget), false, false);
    CharCardInfoSlot& panel = *Main::m_CharCardWindow->m_CharCardInfoSlot;
    ASSERT_NE(panel.m_LockToggle, nullptr);
    widgets::Button* lock = panel.m_LockToggle->gameObject().GetComponent<widgets::Button>();
    ASSERT_NE(lock, nullptr);
    lock->Click();  // locks
    lock->Click();  // and unlocks again before the answer
    Settle();
    const auto sent = client.RequestsFor("setcharlock");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Value("isLock"), "1");
    EXPECT_EQ(sent[1].Value("isLock"), "0");
    EXPECT_FALSE(panel.m_LockToggle->value());
    EXPECT_EQ(HeroClient::HeroOf(kTarget)->m_isLock, 0);
    EXPECT_EQ(server.locks["101"], "0");

    // Three taps: the last state goes, the one in between is never sent.
    lock->Click();
    lock->Click();
    lock->Click();
    Settle();
    ASSERT_EQ(client.RequestsFor("setcharlock").size(), 3u);
    EXPECT_TRUE(panel.m_LockToggle->value());
    EXPECT_EQ(HeroClient::HeroOf(kTarget)->m_isLock, 1);
    EXPECT_EQ(server.locks["101"], "1");
}

TEST_F(INNWindowManagerTest, AListSlotOfThePartyCardTypeChoosesItsHeroInTheInn) {
    client.TapId(6103);
    InnCharListSlot& slot = *InnCharListSlot::Build(*client.h.main().gameObject().CreateChild("PartySlot"));
    slot.SetOpenType(InnCharListSlotOpenType::SelectedCharSlot);
    slot.SetData(HeroClient::HeroOf(kCopy));
    inn().m_CurCharSlot[0]->m_FocusObj->SetActive(true);
    slot.ClickChar();
    EXPECT_EQ(inn().m_CurSelectedCharUniqueIndex, kCopy);
    EXPECT_EQ(inn().m_pCharInfoCharInvenData, HeroClient::HeroOf(kCopy));
    EXPECT_TRUE(slot.m_FocusObj->activeSelf());
    EXPECT_FALSE(inn().m_CurCharSlot[0]->m_FocusObj->activeSelf());  // every other marker off
    // An empty slot only clears the focus markers.
    inn().m_CurCharSlot[1]->m_FocusObj->SetActive(true);
    slot.SetData(nullptr);
    slot.ClickChar();
    EXPECT_FALSE(inn().m_CurCharSlot[1]->m_FocusObj->activeSelf());
    EXPECT_EQ(inn().m_CurSelectedCharUniqueIndex, kCopy);
}

TEST_F(INNWindowManagerTest, AListSlotShowsTheGradesAboveTheTableGrade) {
    InnCharListSlot& slot = *InnCharListSlot::Build(*client.h.main().gameObject().CreateChild("ListSlot"));
    slot.SetOpenType(InnCharListSlotOpenType::Inven);
    const Record owned = HeroClient::HeroOf(kTarget);
    const int tableGrade = owned->pCHT->m_DefaultGrade;
    const struct {
        int grade;
        std::string label;
    } cases[] = {{tableGrade, ""}, {tableGrade + 2, "(+2)"}, {tableGrade - 1, ""},
                 // Grades of an answer at the int limits draw without overflow.
                 {std::numeric_limits<int>::min(), ""},
                 {std::numeric_limits<int>::max(), text::Format("(+{0})", std::numeric_limits<int>::max() - tableGrade)}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.grade);
        auto hero = std::make_shared<CharInvenData>(*owned);
        hero->m_CurGrade = test.grade;
        slot.SetData(hero);
        EXPECT_EQ(slot.m_UpgradeCntLabel->text(), test.label);
    }
}

TEST_F(INNWindowManagerTest, BuyingCapacityIsGatedByTheLimitAndTheJewels) {
    struct Case {
        int addInnSlot;
        std::int64_t jewels;
        GameMessageType kind;
    };
    for (const Case& c : {Case{59, 1000, GameMessageType::ExpandINN}, Case{60, 5000, GameMessageType::NorMessage},
                          Case{10, 999, GameMessageType::NorMessage}}) {
        if (!inn().m_isVisible) client.TapId(6103);
        client.h.messageBox().m_YesNoWindows.clear();
        Main::m_UserData->m_AddInnSlot = c.addInnSlot;
        client.Jewels().SetValue(c.jewels);
        client.TapId(INNWindowManager::kAddSlotButtonId);
        ASSERT_EQ(client.h.messageBox().m_YesNoWindows.size(), 1u) << c.addInnSlot;
        EXPECT_EQ(client.h.messageBox().m_YesNoWindows[0].WindowType, c.kind) << c.addInnSlot;
    }
    EXPECT_TRUE(client.RequestsFor("expandinn").empty());
}

// The server decides how many slots a purchase adds: its count is taken with
// the new jewel total, past the 60 the client gates its own offer on, and only
// a count past any real inn is held at the bound.
TEST_F(INNWindowManagerTest, AnExpansionAnswerIsTakenWithTheServersSlotCount) {
    struct Case {
        const char* count;
        int slots;
    };
    for (const Case& c : {Case{"60", 60}, Case{"64", 64}, Case{"500", 500},
                          Case{"2000000000", UserData::kAnsweredInnSlotBound}}) {
        SCOPED_TRACE(c.count);
        client.Answer("expandinn", "1", {{"0", "49000", c.count}});
        Main::m_UserData->m_AddInnSlot = 59;
        client.Jewels().SetValue(50000);
        MessageBoxManager& box = client.h.messageBox();
        box.ShowMessage(false);
        box.m_YesNoWindows.clear();
        const std::size_t sent = client.RequestsFor("expandinn").size();
        inn().StartTask(inn().REQ_ExpandInn());
        ASSERT_TRUE(client.h.StepUntil([&] { return client.RequestsFor("expandinn").size() > sent; }));
        Settle();
        EXPECT_EQ(client.Jewels().GetValue(), 49000);
        EXPECT_EQ(Main::m_UserData->m_AddInnSlot, c.slots);
        std::vector<std::string> shown;
        if (box.isShow) shown.push_back(box.m_CurWindowInfo.exp);
        for (const auto& queued : box.m_YesNoWindows) shown.push_back(queued.exp);
        EXPECT_EQ(shown, std::vector<std::string>{"슬롯이 확장되었습니다."});
    }
}

// Every party card's battle point and option grade follow the equipment owned
// when the cards are drawn: a redraw after the ownership changed shows the new
// figures, for heroes of different classes drawn together.
TEST_F(INNWindowManagerTest, PartyCardsRedrawnAfterAnEquipmentChangeShowTheNewGradeAndBattlePoint) {
    GameTableManager& tables = *Main::m_GameTableManager;
    const auto ownEveryStep = [&tables](int level) {
        for (auto& row : tables.m_MIX)
            if (row) row->m_isHave[0] = level;
    };
    const std::vector<int> members = {kTarget, kCapped, kFoodA, kHundred};
    for (std::size_t i = 0; i < members.size(); ++i) {
        Record hero = HeroClient::HeroOf(members[i]);
        ASSERT_NE(hero, nullptr);
        // Options just under the second grade: with nothing owned there is no top
        // step, and twenty rebirths of the top step lift every slot over it.
        hero->m_BuffValue = {40, 40, 40, 40};
        hero->m_EquipState = {};
        heroes().m_MYChars[i] = hero;
    }
    const auto expectCards = [this, &members](const char* gradeSprite) {
        for (std::size_t i = 0; i < members.size(); ++i) {
            const LobbyCharSlot& card = *inn().m_CurCharSlot[i];
            CharInvenData& hero = *heroes().m_MYChars[i];
            EXPECT_EQ(card.m_GradeSprite->spriteName(), gradeSprite) << members[i];
            EXPECT_EQ(card.m_EnchantOptionLabel->text(),
                      text::Format("{0:N0}", CharacterManager::GetBattlePoint(hero, BattlePointType::Cur)))
                << members[i];
        }
    };
    ownEveryStep(0);
    inn().UpdateCharSlot();
    expectCards(CharacterManager::GetBuffGradeFileName(1));
    ownEveryStep(21);
    inn().UpdateCharSlot();
    expectCards(CharacterManager::GetBuffGradeFileName(2));
}

}  // namespace
}  // namespace game
