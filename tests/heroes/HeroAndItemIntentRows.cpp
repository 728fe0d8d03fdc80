// The guarded controls of the hero and item windows, as rows of the one
// intent table.  Two targets: two heroes, stones, materials, potions,
// dresses, products.  The growth and rune requests, the hero sale, the prince
// upgrade and the stone and box purchases end unsent while another request is
// in flight, so their rows check only the double tap.  Where an answer changes
// its target (a count, a hero, a slot), the server answers each request for
// what it names, and the row checks each target after both answers.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "HeroClient.h"
#include "core/CreateNickName.h"
#include "core/IntentRows.h"
#include "core/Main.h"
#include "data/CharacterManager.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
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
#include "core/LobbyWindowManager.h"
#include "heroes/SellCharWindow.h"
#include "heroes/SummonManager.h"
#include "heroes/SummonWindowManager.h"
#include "items/DressMakingWindow.h"
#include "items/EquipMakingWindow.h"
#include "items/EquipWindow.h"
#include "items/ExtractRuneWindow.h"
#include "items/MaterialItemManager.h"
#include "items/RefiningWindow.h"
#include "items/RuneMakeWindow.h"
#include "items/RuneSettingWindow.h"
#include "items/SellMaterialWindow.h"
#include "items/SellSummonStoneWindow.h"
#include "items/ShopWindow.h"
#include "items/UsePotionWindow.h"
#include "text/ToText.h"
#include "widgets/Button.h"
#include "widgets/TextInput.h"
#include "widgets/Toggle.h"

namespace game::intenttest {
namespace {

using devserver::ServerRequest;
using herotest::HeroClient;
using sidetest::Fields;

// The two heroes the hero rows act on.
constexpr int kHeroes[] = {herotest::kTarget, herotest::kFoodA};
// The unique index of the hero the first stone summons (the second's is one more).
constexpr int kSummoned = 900;

// Clicks the widget itself, without looking at whether it can be tapped on the screen. A missing
// button is passed over in silence, so a wrong id shows up only as a request that never goes out.
void TapButton(SideActivityClient& c, int id) {
    if (widgets::Button* button = c.Find<widgets::Button>(id)) button->Click();
}

// Material and Stone look the row up on each call, so they need a running client. StoneStock
// relies on Stone giving null after the last stone to find the end of the table.
MaterialItemTable* Material(int index) { return Main::m_GameTableManager->Find_MIT_Table(index); }
SummonStoneTable* Stone(int index) { return Main::m_GameTableManager->Find_SUT_Table(index); }

// A request without the key reads as 0; text that does not start with a number makes std::stoi
// throw.
int IntValue(const ServerRequest& request, const char* key) { return std::stoi(request.Value(key, "0")); }
std::string Text(std::int64_t value) { return std::to_string(value); }

// The command answered "1" with the records made for each request.
void AnswerEach(SideActivityClient& c, const char* command, std::function<std::vector<Fields>(const ServerRequest&)> records) {
    // The records function is moved into the handler because the handler runs later, once for each
    // request, when this call has long returned. Building the reply from the request is what lets
    // two requests in flight get different answers.
    c.h.server().Handle(command, [records = std::move(records)](const ServerRequest& request) {
        return devserver::Reply::Records("1", records(request));
    });
}

// The server's summon stone counts, starting from the client's: each sale or
// summon lowers its own stone's, and the answer carries them all.
class StoneStock {
public:
    // Copies the counts the client holds at this moment, so a row must set its stones' m_CurCnt
    // before it builds the stock. The copy stops at the first index without a stone, and a stone's
    // position in the list is its index.
    StoneStock() {
        for (int stone = 0; Stone(stone) != nullptr; ++stone) m_counts->push_back(Stone(stone)->m_CurCnt);
    }
    // Lowers one count and returns the whole list joined by commas: with counts 2,2 a Take(0, 1)
    // gives 1,2 and a following Take(1, 1) gives 1,1. A stone outside the list lowers nothing, but
    // the list is still returned. The method is const, though it changes the counts, because the
    // handlers hold the stock as a capture of a lambda that is not mutable.
    std::string Take(int stone, int count) const {
        if (stone >= 0 && stone < static_cast<int>(m_counts->size())) (*m_counts)[static_cast<std::size_t>(stone)] -= count;
        return text::JoinValues(*m_counts, ",");
    }

private:
    // Shared, because std::function copies the handler and the stock inside it. With a plain
    // vector each copy would count on its own and a later answer could forget an earlier sale.
    std::shared_ptr<std::vector<int>> m_counts = std::make_shared<std::vector<int>>();
};

// Owned materials of the sample table, so the popups have something to act on.
void OwnMaterials(std::initializer_list<int> indexes) {
    // The heroes come first, then each named material is set to 5. An index without a row is
    // skipped, and a row that needs another amount sets it afterwards.
    HeroClient::OwnSampleHeroes();
    for (int index : indexes)
        if (MaterialItemTable* row = Material(index)) row->m_CurCnt = 5;
}

// A control with one target: only its double tap is checked (the requests
// that end unsent while another is in flight, and those acting on nothing).
IntentRow OneTarget(const char* name, const char* command, std::function<void(SideActivityClient&)> prepare,
                    std::function<void(SideActivityClient&)> tap) {
    // The wrapper drops the target number, so both taps do the same thing. The tap is captured by
    // value because the row outlives this call, and the flag is set by name so that the fields
    // before it keep their defaults.
    IntentRow row{name, command, std::move(prepare), [tap](SideActivityClient& c, int) { tap(c); }};
    row.oneTarget = true;
    return row;
}

// A hero growth window opened on a hero with its materials, and its button.
IntentRow GrowthRow(const char* name, const char* command, std::function<void()> open, int button) {
    // The order inside matters: open looks its heroes up by unique index, so the sample heroes
    // must be owned before it runs. The command and open are captured by value, since prepare runs
    // long after the table is built.
    std::function<void(SideActivityClient&)> prepare = [command, open](SideActivityClient& c) {
        HeroClient::OwnSampleHeroes();
        c.Answer(command, "0");
        open();
    };
    return OneTarget(name, command, std::move(prepare), [button](SideActivityClient& c) { TapButton(c, button); });
}

// Takes the window pointer by reference and captures that reference, so Main's static pointer is
// read when the row runs and not when the table is built. Pass only a variable that lives on, such
// as a static member of Main; a temporary pointer would be gone by then.
template <typename Window>
std::function<void()> OnHero(Window* const& window, int hero, std::initializer_list<int> materials = {}) {
    // An initializer_list does not keep its elements alive beyond the call, so the indexes are
    // copied into a vector for the returned function to own.
    std::vector<int> chosen(materials);
    return [&window, hero, chosen] {
        // The heroes are also looked up at run time, by unique index. The window opens on the hero
        // that grows, then the materials are added in the order given; with an empty list, as in
        // the rows paid in jewels, nothing is added.
        window->OpenWindow(HeroClient::HeroOf(hero));
        for (int material : chosen) window->AddResourceChar(HeroClient::HeroOf(material));
    };
}

// A rune of the sample table with a count to spare, and a hero whose option
// grade opens all five rune slots, slot 0 holding that rune.
RuneTable* SpareRune() {
    // Returns the first row in use, so each call on the same table gives the same rune: the one
    // OpenRuneSlots puts in slot 0 is also the one the set and remove rows name. Each call sets
    // its count back to 5.
    for (auto& row : Main::m_GameTableManager->m_RNT)
        if (row && row->isUse != 0) {
            row->m_CurCnt = 5;
            return &*row;
        }
    // Not expected with the sample table: OpenRuneSlots reads the index straight from the result,
    // so at least one rune row must be in use.
    return nullptr;
}

void OpenRuneSlots(SideActivityClient& c, const char* command) {
    HeroClient::OwnSampleHeroes();
    c.Answer(command, "0");
    herotest::Record hero = HeroClient::HeroOf(herotest::kTarget);
    // The values and runes are written to the record before the window opens on it. Slot 0 gives
    // the remove row something to take out, and -1 leaves slots 1 to 4 empty.
    hero->m_BuffValue = {300, 300, 300, 300};
    hero->m_RuneIndexes = {SpareRune()->m_iIndex, -1, -1, -1, -1};
    Main::m_RuneSettingWindow->OpenWindow(hero);
}

// The common start of the shop rows. The plain 0 it scripts is enough where only the requests are
// looked at; a row that checks the result scripts its own answer after calling this.
void Shop(SideActivityClient& c, const char* command) {
    HeroClient::OwnSampleHeroes();
    c.Answer(command, "0");
    Main::m_ShopWindow->OpenWindow();
}

// The purchase of the shop's confirm button for a product.
using Purchase = engine::Task (ShopWindow::*)(std::string);
// Starts the purchase as a task owned by the shop, without going through the product list or the
// confirm button. The product is passed as a std::string by value, so the task has its own copy
// while it waits for the answer.
void Buy(Purchase purchase, const char* product) {
    ShopWindow& shop = *Main::m_ShopWindow;
    shop.StartTask((shop.*purchase)(product));
}

// Indexed by the target number: the first target buys product_a and the second product_b. The
// potion answer tells its two requests apart by these names.
constexpr const char* kProducts[] = {"product_a", "product_b"};
// What every material holds before an equipment making.
constexpr int kMaterialStock = 1000;

// The command is captured as a bare pointer, so it must be a string literal or something else that
// lives as long as the row. The last field names the request value that differs between the two
// targets.
IntentRow PurchaseRow(const char* name, const char* command, Purchase purchase) {
    return {name, command, [command](SideActivityClient& c) { Shop(c, command); },
            [purchase](SideActivityClient&, int target) { Buy(purchase, kProducts[target]); }, "productId"};
}

// A potion purchase: product p gives one of potion 124 + p.
IntentRow PotionPurchaseRow() {
    // Starts from the common purchase row, which already has the right tap and key, and replaces
    // only the preparation and adds the check of both potions.
    IntentRow row = PurchaseRow("shop: potions", "buypotion", &ShopWindow::SendAndReceive_BuyPotionPacket);
    // Shop comes first, because it scripts a plain answer for the same command that AnswerEach
    // then has to replace.
    row.prepare = [](SideActivityClient& c) {
        Shop(c, "buypotion");
        for (int potion : {124, 125}) Material(potion)->m_CurCnt = 5;
        AnswerEach(c, "buypotion", [](const ServerRequest& request) {
            const int potion = request.Value("productId") == kProducts[0] ? 124 : 125;
            return std::vector<Fields>{{"0", Text(potion), "50000"}};
        });
    };
    row.checkBoth = [](SideActivityClient&) {
        // Each potion goes from 5 to 6 through its own answer. If both answers went to one potion,
        // the other would still hold 5.
        for (int potion : {124, 125}) EXPECT_EQ(Material(potion)->m_CurCnt, 6) << "potion " << potion;
    };
    return row;
}

// Building the table needs no running client: the functions in it touch the windows and tables
// only when they are called, and OnHero merely binds to Main's pointers. Code added here must not
// read through those pointers outside a lambda.
std::vector<IntentRow> HeroRows() {
    return {
        {"hero card: representative hero", "setmasterchar",
         [](SideActivityClient& c) {
             HeroClient::OwnSampleHeroes();
             AnswerEach(c, "setmasterchar", [](const ServerRequest& request) {
                 return std::vector<Fields>{{"0", request.Value("CharIndex")}};
             });
         },
         [](SideActivityClient& c, int target) {
             // The card is opened again for each tap, so when the first answer arrives it may
             // already show the other hero.
             Main::m_CharCardWindow->OpenWindow(HeroClient::HeroOf(kHeroes[target]), false, false);
             TapButton(c, CharCardWindow::kMasterCharButtonId);
         },
         "CharIndex", "", false,
         [](SideActivityClient&) {
             // Only one hero can represent the player, so there is one final state to check
             // instead of one for each target. The answer repeats the requested CharIndex, which
             // makes the second request decide.
             EXPECT_EQ(Main::m_UserData->m_UserInfo.m_CurExpCharTableIndex, HeroClient::HeroOf(kHeroes[1])->m_CharIndex)
                 << "the second tap's hero represents the player";
         }},
        {"hero card: lock", "setcharlock",
         [](SideActivityClient& c) {
             // The answer repeats the hero and the lock state of its own request, so the client
             // can tell which hero it is about even when the card has moved on.
             HeroClient::OwnSampleHeroes();
             AnswerEach(c, "setcharlock", [](const ServerRequest& request) {
                 return std::vector<Fields>{{"0", request.Value("UniqueIndex"), request.Value("isLock")}};
             });
         },
         [](SideActivityClient&, int target) {
             Main::m_CharCardWindow->OpenWindow(HeroClient::HeroOf(kHeroes[target]), false, false);
             CharCardInfoSlot& panel = *Main::m_CharCardWindow->m_CharCardInfoSlot;
             // Setting the toggle first makes both taps ask for a lock, whatever state the toggle
             // was left in.
             panel.m_LockToggle->SetValue(true);
             panel.ClickLockBtn();
         },
         "UniqueIndex", "", false,
         [](SideActivityClient&) {
             // Both heroes must end up locked. An answer applied to the hero on the card, rather
             // than to the one it names, would leave the first unlocked.
             for (int hero : kHeroes) EXPECT_EQ(HeroClient::HeroOf(hero)->m_isLock, 1) << "hero " << hero;
         }},
        // A deck button saves the party: the first tap the deck it leaves, a
        // tap while that save is in flight the deck it switched to.
        {"inn: deck button", "changeselectedchar",
         [](SideActivityClient& c) {
             HeroClient::OwnSampleHeroes();
             c.Answer("changeselectedchar", "1");
             // Fills each deck entry with -1, so that no deck holds a hero and the saves differ by
             // their deck.
             Main::m_CharacterManager->m_CurDeckCharUniqueIndex12.assign(CharacterManager::kDeckEntries, -1);
             // The inn is reached through the lobby, so the lobby window has to be open before its
             // button is clicked.
             Main::m_LobbyWindowManager->OpenWindow();
             TapButton(c, 6103);  // the lobby's inn button
         },
         [](SideActivityClient& c, int target) { TapButton(c, INNWindowManager::kFirstDeckToggleId + target); },
         "CurSelectedDeckIndex"},
        {"summon stone window: timed summon", "startsummon",
         [](SideActivityClient& c) {
             HeroClient::OwnSampleHeroes();
             for (int stone : {0, 1}) Main::m_GameTableManager->Find_SUT_Table(stone)->m_CurCnt = 2;
             c.Answer("startsummon", "0");
             Main::m_SummonWindowManager->OpenWindow();
         },
         [](SideActivityClient& c, int target) {
             // The stone is chosen before the start button is clicked, since the button itself
             // carries no stone. Slot 0 stands for stone 0 and slot 1 for stone 1.
             Main::m_SummonWindowManager->ClickSummonStone(Main::m_SummonWindowManager->m_SummonStoneSlot[target]);
             TapButton(c, SummonWindowManager::kStartButtonId);
         },
         "SummonGrade"},
        {"summon stone window: instant summon", "instantsummon",
         [](SideActivityClient& c) {
             HeroClient::OwnSampleHeroes();
             // Must stay above the handler: StoneStock copies these counts when the lambda is
             // created. From 2 of each, one summon apiece leaves 1.
             for (int stone : {0, 1}) Stone(stone)->m_CurCnt = 2;
             // Stone g summons a hero of row 2 + g, unique index kSummoned + g.
             AnswerEach(c, "instantsummon", [stock = StoneStock()](const ServerRequest& request) {
                 // Stone 1, for example, is answered with table row 3 and unique index 901. The
                 // different indexes let the check find each summoned hero by itself.
                 const int stone = IntValue(request, "SummonGrade");
                 return std::vector<Fields>{{"0", Text(2 + stone), Text(kSummoned + stone), "1", "200000000",
                                             stock.Take(stone, 1), "50000", "0,0,0,0", "0,0,0,0,0,0,0", "0"}};
             });
             Main::m_SummonWindowManager->OpenWindow();
         },
         [](SideActivityClient& c, int target) {
             Main::m_SummonWindowManager->ClickSummonStone(Main::m_SummonWindowManager->m_SummonStoneSlot[target]);
             TapButton(c, SummonWindowManager::kInstantButtonId);
             Main::m_SummonWindowManager->ClickAutoSummonToggle();  // no repeat
         },
         "SummonGrade", "", false,
         [](SideActivityClient&) {
             // Each answer carries the counts of all stones, so the second must include what the
             // first summon used. The final 1 and 1 hold only if both summons were counted.
             for (int stone : {0, 1}) {
                 EXPECT_EQ(Stone(stone)->m_CurCnt, 1) << "stone " << stone;
                 herotest::Record hero = HeroClient::HeroOf(kSummoned + stone);
                 // Stops this check when the hero is missing, because the next line reads from it.
                 ASSERT_NE(hero, nullptr) << "the hero stone " << stone << " summoned";
                 EXPECT_EQ(hero->m_CharIndex, 2 + stone);
             }
         }},
        GrowthRow("feeding: level up", "enchantchar", OnHero(Main::m_CharEnchantWindow, herotest::kTarget, {herotest::kFoodA}),
                  2934),
        GrowthRow("star upgrade", "upgradechar", OnHero(Main::m_CharUpGradeWindow, herotest::kCapped, {herotest::kCopy}), 3034),
        GrowthRow("star upgrade for jewels", "rubyupgradechar", OnHero(Main::m_CharUpGradeWindow, herotest::kCapped),
                  CharUpGradeWindow::kRubyButtonId),
        GrowthRow("default-grade evolution", "chardefaultgradeup",
                  OnHero(Main::m_CharDefaultGradeUpWindow, herotest::kEvolving, {herotest::kTwin}), 10534),
        GrowthRow("equipment enchanting", "equipenchantchar",
                  OnHero(Main::m_EquipEnchantWindow, herotest::kHundred, {herotest::kHundredB}), 14134),
        GrowthRow("equipment enchanting for jewels", "rubyequipenchantchar", OnHero(Main::m_EquipEnchantWindow, herotest::kHundred),
                  EquipEnchantWindow::kRubyButtonId),
        GrowthRow("option re-roll", "enchantoptionchar",
                  OnHero(Main::m_EnchantOptionWindow, herotest::kHundred, {herotest::kHundredB}), 5234),
        GrowthRow("option re-roll for jewels", "rubyenchantoptionchar", OnHero(Main::m_EnchantOptionWindow, herotest::kHundred),
                  EnchantOptionWindow::kRubyButtonId),
        GrowthRow("hero selling", "sellchar",
                  [] {
                      // The sale window opens without a hero, so OnHero does not fit and the one
                      // hero to sell is added by hand.
                      Main::m_SellCharWindow->OpenWindow();
                      Main::m_SellCharWindow->AddResourceChar(HeroClient::HeroOf(herotest::kFoodA));
                  },
                  1534),
        GrowthRow("stat points", "charpointsetting",
                  [] {
                      Main::m_CharPointSettingWindow->OpenWindow(HeroClient::HeroOf(herotest::kHundred));
                      // With nothing pending the OK button is disabled, so one point is given
                      // first to have something to send.
                      Main::m_CharPointSettingWindow->m_AfterValue[0]->ClickPlusBtn();
                  },
                  CharPointSettingWindow::kOkButtonId),
        OneTarget(
            "inn: hero capacity", "expandinn",
            [](SideActivityClient& c) {
                // No window is opened here: the tap starts the request directly as a task of the
                // inn manager.
                HeroClient::OwnSampleHeroes();
                c.Answer("expandinn", "0");
            },
            [](SideActivityClient&) { Main::m_INNWindowManager->StartTask(Main::m_INNWindowManager->REQ_ExpandInn()); }),
        OneTarget(
            "summon timer: skip", "skipsummon",
            [](SideActivityClient& c) {
                HeroClient::OwnSampleHeroes();
                c.Answer("skipsummon", "0");
                // Passes the present server time, where the arrival row below passes 0. That is
                // the difference between a summon whose timer can be skipped and one whose hero is
                // ready to arrive.
                Main::m_SummonManager->InitServerData(0, Main::m_ServerTime);
            },
            [](SideActivityClient&) { Main::m_SummonManager->StartTask(Main::m_SummonManager->REQ_SkipSummon()); }),
        OneTarget(
            "lobby: summoned hero arrives", "summon",
            [](SideActivityClient& c) {
                HeroClient::OwnSampleHeroes();
                c.Answer("summon", "0");
                // Time 0 lies far in the past, so the hero can arrive on the first tap.
                Main::m_SummonManager->InitServerData(0, 0);
            },
            [](SideActivityClient&) { Main::m_SummonManager->ClickArriveBtn(); }),
        OneTarget(
            "nickname: create", "createnickname", [](SideActivityClient& c) { c.Answer("createnickname", "0"); },
            [](SideActivityClient&) {
                // The name is entered again on each tap, so the second tap does not depend on what
                // the first left in the field.
                CreateNickName& window = *Main::m_CreateNickName;
                window.m_NameInput->SetValue("Hero");
                window.ClickOK();
            }),
    };
}

// Where the answers carry counts, they are mostly derived from the index of the target. The two
// results then differ, and an answer applied to the wrong target shows up as a wrong number.
std::vector<IntentRow> ItemRows() {
    return {
        {"material popup: sell", "sellmaterial",
         [](SideActivityClient& c) {
             OwnMaterials({1, 2});
             // Material m keeps 40 + m.
             AnswerEach(c, "sellmaterial", [](const ServerRequest& request) {
                 // Material 1 is left with 41 and material 2 with 42, both different from the 5
                 // they start with.
                 return std::vector<Fields>{{"0", Text(40 + IntValue(request, "MITIndex")), "0", "200000000", "0"}};
             });
         },
         [](SideActivityClient&, int target) {
             // Target 0 is material 1 and target 1 is material 2. The second tap moves the popup
             // to another material while the first sale may still be waiting.
             Main::m_SellMaterialWindow->OpenWindow(Material(1 + target));
             Main::m_SellMaterialWindow->ClicBtn();
         },
         "MITIndex", "", false,
         [](SideActivityClient&) {
             // A client that booked each answer on the material in the popup would leave material
             // 1 at 5.
             for (int material : {1, 2}) EXPECT_EQ(Material(material)->m_CurCnt, 40 + material) << "material " << material;
         }},
        {"summon stone popup: sell", "sellsummonstone",
         [](SideActivityClient& c) {
             HeroClient::OwnSampleHeroes();
             // Set before the handler below is created, because its StoneStock starts from these
             // counts.
             for (int stone : {1, 2}) Stone(stone)->m_CurCnt = 3;
             AnswerEach(c, "sellsummonstone", [stock = StoneStock()](const ServerRequest& request) {
                 const int stone = IntValue(request, "SummonStoneIndex");
                 // The amount is read from the request, since the popup decides how many stones it
                 // sells; the stock is lowered by the same number.
                 const int sold = IntValue(request, "sellcnt");
                 return std::vector<Fields>{{"0", "200000000", stock.Take(stone, sold), Text(stone), Text(sold), "0"}};
             });
         },
         [](SideActivityClient&, int target) {
             Main::m_SellSummonStoneWindow->OpenWindow(Stone(1 + target));
             Main::m_SellSummonStoneWindow->ClicBtn();
         },
         "SummonStoneIndex", "", false,
         [](SideActivityClient& c) {
             // The expected count is worked out from the requests that were received: a sale of 1
             // leaves 2 and a sale of 3 leaves 0.
             for (const ServerRequest& sale : c.RequestsFor("sellsummonstone")) {
                 const int stone = IntValue(sale, "SummonStoneIndex");
                 EXPECT_EQ(Stone(stone)->m_CurCnt, 3 - IntValue(sale, "sellcnt")) << "stone " << stone;
             }
         }},
        {"refining popup: refine", "refining",
         [](SideActivityClient& c) {
             OwnMaterials({1, 2});
             // Raises the 5 that OwnMaterials gave to 12, the amount each refining is expected to
             // use up.
             for (int material : {1, 2}) Material(material)->m_CurCnt = 12;
             // Each refining uses the count its request names.
             AnswerEach(c, "refining", [](const ServerRequest& request) {
                 // The answer gives back the count that was asked for. A request for all 12 thus
                 // takes 12 off, and the check finds 0; a material whose answer went elsewhere
                 // would still hold 12.
                 return std::vector<Fields>{{"0", request.Value("UseKryptoniteCnt"), "0", "0", "50000", "200000000"}};
             });
         },
         [](SideActivityClient&, int target) {
             Main::m_RefiningWindow->OpenWindow(Material(1 + target));
             Main::m_RefiningWindow->ClickRefineBtn();
         },
         "MITIndex", "", false,
         [](SideActivityClient&) {
             // Each material refined whole, as the server holds them.
             for (int material : {1, 2}) EXPECT_EQ(Material(material)->m_CurCnt, 0) << "material " << material;
         }},
        {"potion popup: use", "usepotion",
         [](SideActivityClient& c) {
             OwnMaterials({124, 125});
             // Potion 124 + p keeps 30 + p and runs in line p until 5000 + p.
             AnswerEach(c, "usepotion", [](const ServerRequest& request) {
                 const int potion = IntValue(request, "MITIndex") - 124;
                 return std::vector<Fields>{{"0", Text(30 + potion), Text(potion), Text(5000 + potion)}};
             });
         },
         [](SideActivityClient&, int target) {
             Main::m_UsePotionWindow->OpenWindow(Material(124 + target));
             Main::m_UsePotionWindow->ClicBtn();
         },
         "MITIndex", "", false,
         [](SideActivityClient&) {
             // Checks the count and the end time together, as one answer carries both. The at()
             // call throws if the list has no such line, instead of reading past its end.
             for (int potion : {0, 1}) {
                 EXPECT_EQ(Material(124 + potion)->m_CurCnt, 30 + potion) << "potion " << 124 + potion;
                 EXPECT_EQ(Main::m_UsePotionWindow->m_BuffList.at(static_cast<std::size_t>(potion)).m_BuffEndTime, 5000 + potion);
             }
         }},
        {"dress room: wear", "changeprincesscostum",
         [](SideActivityClient& c) {
             HeroClient::OwnSampleHeroes();
             AnswerEach(c, "changeprincesscostum", [](const ServerRequest& request) {
                 // Repeats the requested dress, so the last answer decides which one is worn.
                 return std::vector<Fields>{{"0", request.Value("PrincessCostumIndex")}};
             });
         },
         [](SideActivityClient&, int target) {
             DressMakingWindow& dresses = *Main::m_DressMakingWindow;
             // The target number is itself the dress index. The request is started directly, as a
             // task of the dress window.
             dresses.StartTask(dresses.REQ_changeprincesscostum(target));
         },
         "PrincessCostumIndex", "", false,
         [](SideActivityClient&) { EXPECT_EQ(Main::m_CharacterManager->m_CurPrincessCostumIndex, 1) << "the second dress is worn"; }},
        {"equipment making", "makingitem",
         [](SideActivityClient& c) {
             HeroClient::OwnSampleHeroes();
             for (auto& row : Main::m_GameTableManager->m_MIT)
                 if (row) row->m_CurCnt = kMaterialStock;
             // Both makings get the same answer and it names no material, so the counts checked
             // below come from the client's own deduction.
             AnswerEach(c, "makingitem", [](const ServerRequest&) { return std::vector<Fields>{{"0", "200000000", ""}}; });
         },
         [](SideActivityClient&, int target) {
             EquipWindow& equipment = *Main::m_EquipWindow;
             // Makes one piece from the row at position 0 or 1 of the table. The request carries
             // the row's own index, which need not be that position.
             equipment.StartTask(equipment.REQ_MakingItem(&*Main::m_GameTableManager->m_MIX[target], 1));
         },
         "MIXIndex", "", false,
         [](SideActivityClient&) {
             // Each making used its own row's materials.
             std::map<int, int> expected;
             for (int made : {0, 1}) {
                 const MaterialMixTable& row = *Main::m_GameTableManager->m_MIX[made];
                 // Runs to the end of the shorter list, so that each material index has a count to
                 // go with it.
                 for (std::size_t j = 0; j < row.m_NeedItemsIndex.size() && j < row.m_NeedItemsCnt.size(); ++j) {
                     const int material = row.m_NeedItemsIndex[j];
                     // try_emplace puts in the starting stock only the first time a material
                     // appears, and later uses lower the same entry. If the two rows needed 3 and
                     // 4 of one material, 993 would be expected. Indexes without a material row
                     // are left out.
                     if (Material(material)) expected.try_emplace(material, kMaterialStock).first->second -= row.m_NeedItemsCnt[j];
                 }
             }
             // Without this, rows that need no material would let the check pass without comparing
             // anything.
             ASSERT_FALSE(expected.empty());
             for (const auto& [material, count] : expected) EXPECT_EQ(Material(material)->m_CurCnt, count) << "material " << material;
         }},
        {"equipment rebirth", "equiprebirth",
         [](SideActivityClient& c) {
             HeroClient::OwnSampleHeroes();
             c.Answer("equiprebirth", "0");
         },
         [](SideActivityClient&, int target) {
             // The request function takes no argument, so the row to reset is handed over through
             // this field, which has to be written before the task starts.
             Main::m_EquipMakingWindow->m_iResetMIXIndex = Main::m_GameTableManager->m_MIX[target]->m_iIndex;
             Main::m_EquipWindow->StartTask(Main::m_EquipWindow->REQ_EquipRebirth());
         },
         "ResetMIXIndex"},
        {"rune extraction", "extractrune",
         [](SideActivityClient& c) {
             HeroClient::OwnSampleHeroes();
             // Rune r keeps 20 + r.
             AnswerEach(c, "extractrune", [](const ServerRequest& request) {
                 // Rune r is answered with its own index and a count of 20 + r, so each answer
                 // says which rune it belongs to.
                 const int rune = IntValue(request, "RuneIndex");
                 return std::vector<Fields>{{"0", Text(rune), Text(20 + rune), "200000000", "1", "1"}};
             });
             // Gives each rune 3 to extract from, whichever rows stand at positions 0 and 1.
             for (auto& row : Main::m_GameTableManager->m_RNT)
                 if (row) row->m_CurCnt = 3;
         },
         [](SideActivityClient&, int target) {
             // The target picks a position in the table, while the request and the answer use the
             // rune's m_iIndex. The check below goes from one to the other through the row.
             Main::m_ExtractRuneWindow->OpenWindow(&*Main::m_GameTableManager->m_RNT[target]);
             Main::m_ExtractRuneWindow->ClickBtn();
         },
         "RuneIndex", "", false,
         [](SideActivityClient&) {
             for (int target : {0, 1}) {
                 const RuneTable& rune = *Main::m_GameTableManager->m_RNT[target];
                 EXPECT_EQ(rune.m_CurCnt, 20 + rune.m_iIndex) << "rune " << rune.m_iIndex;
             }
         }},
        PurchaseRow("shop: gold", "buygold", &ShopWindow::SendAndReceive_BuyGoldPacket),
        PurchaseRow("shop: tickets", "buyticket", &ShopWindow::SendAndReceive_BuyTicketPacket),
        PotionPurchaseRow(),
        OneTarget(
            "shop: summon stones", "buysummonstone", [](SideActivityClient& c) { Shop(c, "buysummonstone"); },
            [](SideActivityClient&) { Buy(&ShopWindow::SendAndReceive_BuySummonStonePacket, kProducts[0]); }),
        OneTarget(
            "shop: material box", "buymitbox", [](SideActivityClient& c) { Shop(c, "buymitbox"); },
            [](SideActivityClient&) { Buy(&ShopWindow::SendAndReceive_buymitbox, kProducts[0]); }),
        OneTarget(
            "potion popup: buff state", "getpotionstate",
            [](SideActivityClient& c) {
                // The state request needs no open popup; the tap starts it as a task of the potion
                // window.
                HeroClient::OwnSampleHeroes();
                c.Answer("getpotionstate", "0");
            },
            [](SideActivityClient&) { Main::m_UsePotionWindow->StartTask(Main::m_UsePotionWindow->REQ_GetPotionState()); }),
        OneTarget(
            "dress room: prince upgrade", "upgradeprince",
            [](SideActivityClient& c) {
                HeroClient::OwnSampleHeroes();
                c.Answer("upgradeprince", "0");
            },
            [](SideActivityClient&) { Main::m_DressMakingWindow->StartTask(Main::m_DressMakingWindow->REQ_UpgradePrince(0)); }),
        OneTarget(
            "rune making", "makerune",
            [](SideActivityClient& c) {
                HeroClient::OwnSampleHeroes();
                c.Answer("makerune", "0");
                // Ample rune pieces, so that the making is not held back by a lack of them. The
                // jewel row below sets none.
                Material(MaterialItemManager::kRunePieceIndex)->m_CurCnt = 100000;
            },
            [](SideActivityClient&) { Main::m_RuneMakeWindow->ClickRuneMakeBtn(); }),
        OneTarget(
            "rune making for jewels", "makepremiumrune",
            [](SideActivityClient& c) {
                HeroClient::OwnSampleHeroes();
                c.Answer("makepremiumrune", "0");
            },
            [](SideActivityClient&) { Main::m_RuneMakeWindow->ClickPremiumRuneMakeBtn(); }),
        OneTarget(
            "rune slots: set", "settingrune", [](SideActivityClient& c) { OpenRuneSlots(c, "settingrune"); },
            [](SideActivityClient&) { Main::m_RuneSettingWindow->ClickRuneSettingBtn(SpareRune()); }),
        OneTarget(
            "rune slots: remove", "removerune", [](SideActivityClient& c) { OpenRuneSlots(c, "removerune"); },
            [](SideActivityClient&) { Main::m_RuneSettingWindow->ClickRuneRemoveBtn(SpareRune(), 0); }),
        OneTarget(
            "rune slots: unlock", "runeslotunlock", [](SideActivityClient& c) { OpenRuneSlots(c, "runeslotunlock"); },
            [](SideActivityClient&) { Main::m_RuneSettingWindow->ClickRuneSlotUnLockBtn(1); }),
    };
}

}  // namespace

// The one function here that is visible outside; the helpers and the two tables stay in the
// unnamed namespace. The hero rows come first and the item rows follow, each group in the order
// written above.
std::vector<IntentRow> HeroAndItemIntentRows() {
    std::vector<IntentRow> rows = HeroRows();
    std::vector<IntentRow> items = ItemRows();
    rows.insert(rows.end(), items.begin(), items.end());
    return rows;
}

}  // namespace game::intenttest
