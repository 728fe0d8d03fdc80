/*
 * Lists the goods of one category, buys the selected one and applies the server's answers. A click
 * on a slot selects it, ClickBuyBtn checks the price and opens the confirmation, and
 * ClickConfirmBtn picks the command from the row and starts the matching request. The RES_ methods
 * then set balances from the answer and show a message. Rewarded videos take a separate path that
 * pauses the game until the video reports its result. The selected slot is shared by these steps
 * and is dropped whenever the list is rebuilt for a tab or an opening.
 */
#include "items/ShopWindow.h"

#include <utility>

#include "activities/ActivityAnswer.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "core/PHPServerLayer.h"
#include "core/WindowWidgets.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "heroes/SummonStoneManager.h"
#include "items/BuyGoldSlot.h"
#include "platform/Analytics.h"
#include "platform/RewardedAd.h"
#include "text/Clamp.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "ui/OptionWindow.h"
#include "ui/TutorialType.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/ObjectRef.h"

namespace game {

namespace {

constexpr int kTicketLimitMessage = 195;
constexpr int kNotEnoughGold = 125;
constexpr int kNotEnoughJewels = 123;
constexpr int kGoldBoughtMessage = 100;
constexpr int kTicketsBoughtMessage = 197;
constexpr int kGoodsBoughtMessage = 198;
constexpr int kAdRewardMessage = 199;
constexpr int kAdRewardTakenMessage = 200;
constexpr int kAdSkippedMessage = 193;
constexpr int kAdFailedMessage = 194;
// The same value that PurchaseCommand turns into "buyticket"; the two have to change together.
constexpr int kRaidTicketGetType = 3;
// Added to the kind in a box answer to get the material's table index: kind 1 means row 89.
constexpr int kMaterialBoxOffset = 88;
constexpr int kMaterialsPerBox = 10;

// A missing counter counts as not enough. In BuyRefusal this refuses a gold or jewel purchase, but
// it lets the ticket limit pass, since there a "true" is what refuses.
bool Enough(ValueController* counter, std::int64_t amount) { return counter && counter->isEnoughValue(amount); }

// Returns a reference, so the fallback has to be static: a local string would be gone by the time
// the caller reads it.
const std::string& MaterialName(int index) {
    static const std::string kNone;
    const MaterialItemTable* row = Main::m_GameTableManager ? Main::m_GameTableManager->Find_MIT_Table(index) : nullptr;
    return row ? InLanguage(row->m_ItemName, CommonFuctions::SelectedLanguageIndex()) : kNone;
}

// A purchase answer other than "1": one box with the handler's prefix and the
// result; true when the records should be read.
bool PurchaseAccepted(const std::string& result, const char* prefix) {
    if (result == "1") return true;
    ActivityAnswer::ShowPlain(prefix + result);
    return false;
}

// Shared by two answers whose balances differ. For gold, first is the gold balance and second the
// jewels; for tickets, first is the ticket balance and second the jewels. Both are totals, while
// amount is what was bought.
struct CurrencyRecord {
    int amount = 0;
    std::int64_t first = 0;
    std::int64_t second = 0;
};

// count is the number bought, used in the message; stones is the state string that the stone
// manager loads, and gold is the balance left.
struct StoneRecord {
    int stone = 0;
    int count = 0;
    std::string stones;
    std::int64_t gold = 0;
};

// kind is the number as sent, before GrantMaterials adds its offset; jewels is the balance left.
struct MaterialRecord {
    int kind = 0;
    std::int64_t jewels = 0;
};

}  // namespace

engine::SceneObject* ShopWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::AnimatedPanel(windowObject, "ShopPanel", kPanelId);
    WindowWidgets::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
    WindowWidgets::Widget<widgets::Button>(*panel, "ItemTab", kItemTabId);
    WindowWidgets::Widget<widgets::Button>(*panel, "GoldTab", kGoldTabId);
    BuildList(*panel, {kScrollViewId, kGridId, kSlotPrefabId}, kRowPrefab, &BuyGoldSlot::BuildRow);
    WindowWidgets::Widget<widgets::Button>(*panel, "BuyBtn", kBuyButtonId);
    ShopBuyPopUpWindow::BuildWidgets(*panel);
    // Finds the popup by the name that ShopBuyPopUpWindow::BuildWidgets gave it, so that call has
    // to come first and the names have to agree. Otherwise the two buttons land on the shop panel
    // and no longer hide with the popup.
    engine::SceneObject* popup = panel->Find("ShopBuyPopUp");
    WindowWidgets::Widget<widgets::Button>(popup ? *popup : *panel, "ConfirmBtn", kConfirmButtonId);
    WindowWidgets::Widget<widgets::Button>(popup ? *popup : *panel, "CancelBtn", kCancelButtonId);
    WindowWidgets::Widget<widgets::Button>(*panel, "FreeMarketBtn", kFreeMarketButtonId);
    WindowWidgets::Widget<widgets::Button>(*panel, "AdsBtn", kAdsButtonId);
    return panel;
}

// Price types without a case, such as 3, get no text.
std::string ShopWindow::GetPriceTypeString(int priceType) {
    switch (priceType) {
        case 1: return NumberedMessage::Text(107);
        case 2: return NumberedMessage::Text(108);
        case 4: return NumberedMessage::Text(110);
        case 5: return NumberedMessage::Text(510);
        case 6: return NumberedMessage::Text(515);
        default: return "";
    }
}

void ShopWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    BindList(*ids, {kScrollViewId, kGridId, kSlotPrefabId});
    // Handlers are bound by method name, so renaming a method means changing its string here too.
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
    ids->SetButtonEvent(kItemTabId, &gameObject(), "ClickITemTab");
    ids->SetButtonEvent(kGoldTabId, &gameObject(), "ClickGoldTab");
    ids->SetButtonEvent(kBuyButtonId, &gameObject(), "ClickBuyBtn");
    ids->SetButtonEvent(kConfirmButtonId, &gameObject(), "ClickConfirmBtn");
    ids->SetButtonEvent(kCancelButtonId, &gameObject(), "ConfirmWindowClose");
    ids->SetButtonEvent(kFreeMarketButtonId, &gameObject(), "ClickFreeMarket");
    ids->SetButtonEvent(kAdsButtonId, &gameObject(), "ClickShowOstrelAds");
    // The popup is a plain object and no component, so the shop has to bind its widgets for it.
    m_ShopBuyPopUpWindow.InitGUI();
}

void ShopWindow::Start() {
    if (m_RewardedAd && m_RewardedAd->IsSupported()) {
        m_RewardedAd->AllowPreload(true);
        m_RewardedAd->Initialize();
    } else {
        runtime().log().Info("Platform not supported");
    }
}

void ShopWindow::OpenWindow() {
    InitGUI();
    if (Main::m_Analytics) Main::m_Analytics->LogScreen("Shop");
    if (m_MainPanel) m_MainPanel->BringIn();
    m_isVisible = true;
    // The list is rebuilt before the selection is cleared. UnSelectAllSlot then walks the rows as
    // they are now and turns off a focus frame left on from an earlier visit.
    UpdateItemList();
    m_CurSelectedItemSlot = nullptr;
    UnSelectAllSlot();
    if (Main::m_OptionWindow) Main::m_OptionWindow->ShowTutorialTalk(TutorialType::SHOP, false);
}

void ShopWindow::CloseWindow() {
    m_isVisible = false;
    if (m_MainPanel) m_MainPanel->Dismiss();
}

// The category is stored before the rebuild, which filters by it. The selection is dropped because
// the slots are pooled: after the rebuild the same slot may hold other goods, and Buy would then
// act on those.
void ShopWindow::SetTab(ShopCategory tab) {
    m_CurSelectedItemSlot = nullptr;
    m_iCurCategory = tab;
    UpdateItemList();
    UnSelectAllSlot();
}

void ShopWindow::ClickITemTab() { SetTab(ShopCategory::Item); }

void ShopWindow::ClickGoldTab() { SetTab(ShopCategory::Gold); }

void ShopWindow::UpdateItemList() {
    InitGUI();
    ClearList<BuyGoldSlot>();
    GameTableManager* tables = Main::m_GameTableManager;
    // Without user data the player counts as having cleared stage 0, so goods that unlock later
    // stay hidden.
    const int maxClear = Main::m_UserData ? Main::m_UserData->m_UserInfo.m_iMaxClearStageIndex : 0;
    if (tables) {
        for (std::size_t i = 0; i < tables->m_SHT.size(); ++i) {
            auto& row = tables->m_SHT[i];
            // The unlock stage itself is enough: goods with unlock stage 30 are hidden at a
            // highest cleared stage of 29 and listed at 30.
            if (!row || row->Category != static_cast<int>(m_iCurCategory) || row->m_UnlockStageIndex > maxClear) continue;
            BuyGoldSlot* slot = GetEmptySlot<BuyGoldSlot>();
            if (slot == nullptr) continue;
            // Named after the position in the table, not in the list: if only rows 0 and 4 pass
            // the filter, the slots are named "0" and "4".
            slot->gameObject().SetName(text::Format("{0}", static_cast<int>(i)));
            // Passes the address of the table's own row, not a copy, so the table has to keep its
            // rows in place while the list uses them.
            slot->SetData(&*row);
        }
    }
    // Runs even when there are no tables, so a cleared list is finished as well.
    FinishRebuild();
}

// Only turns the focus frames off; m_CurSelectedItemSlot is left to the callers. Pool entries
// without an object, a slot or a frame are passed over.
void ShopWindow::UnSelectAllSlot() {
    const widgets::PooledList& pool = m_List.pool();
    for (std::size_t i = 0; i < pool.size(); ++i)
        if (engine::SceneObject* row = pool.row(i))
            if (BuyGoldSlot* slot = row->GetComponent<BuyGoldSlot>(); slot && slot->m_FocusFrameObj) slot->m_FocusFrameObj->SetActive(false);
}

void ShopWindow::ClickItemSlot(BuyGoldSlot* _Slot) {
    m_CurSelectedItemSlot = _Slot;
    if (_Slot == nullptr) return;
    // All frames go off before the new one goes on, so one row at most is marked.
    UnSelectAllSlot();
    if (_Slot->m_FocusFrameObj) _Slot->m_FocusFrameObj->SetActive(true);
}

// Returns the number of the message to show, or 0 when the purchase may go on. The ticket limit is
// tested first, so a player who is over it and also short of jewels is told about the limit. Price
// types other than gold and jewels are not checked here.
int ShopWindow::BuyRefusal(const ShopTable& row) {
    UserData* user = Main::m_UserData;
    if (row.gettype == kRaidTicketGetType && Enough(user ? user->m_RaidTicketController : nullptr, kRaidTicketLimit + 1))
        return kTicketLimitMessage;
    if (row.needpricetype == kGoldPrice && !Enough(user ? user->m_GoldController : nullptr, row.needprice)) return kNotEnoughGold;
    if (row.needpricetype == kJewelPrice && !Enough(user ? user->m_JewelController : nullptr, row.needprice)) return kNotEnoughJewels;
    return 0;
}

void ShopWindow::ClickBuyBtn() {
    if (m_CurSelectedItemSlot == nullptr || m_CurSelectedItemSlot->m_pSHT == nullptr) return;
    // The refusal is settled before the popup opens; ClickConfirmBtn does not test the balance
    // again.
    if (const int refusal = BuyRefusal(*m_CurSelectedItemSlot->m_pSHT)) {
        ActivityAnswer::ShowPlain(NumberedMessage::Text(refusal));
        return;
    }
    m_ShopBuyPopUpWindow.OpenWindow(m_CurSelectedItemSlot);
}

// The command depends on both the currency and the kind of goods. With a jewel price, kind 12
// gives "buymitbox" and kind 25 gives "buypotion"; with a gold price, only kinds 4 to 8 give a
// command. Any other pair, such as kind 19 for jewels, gives the empty string, for which
// ClickConfirmBtn sends nothing.
std::string ShopWindow::PurchaseCommand(const ShopTable& row) {
    const int get = row.gettype;
    if (row.needpricetype == kJewelPrice) {
        if (get == 1) return "buygold";
        if (get == 3) return "buyticket";
        if (get >= 20 && get <= 29) return "buypotion";
        if (get >= 9 && get <= 18) return "buymitbox";
    }
    if (row.needpricetype == kGoldPrice && get >= 4 && get <= 8) return "buysummonstone";
    return "";
}

void ShopWindow::ClickConfirmBtn() {
    // Read from the current selection and not from the popup's preview, so the selection has to
    // stay unchanged while the popup is open.
    ShopTable* row = m_CurSelectedItemSlot ? m_CurSelectedItemSlot->m_pSHT : nullptr;
    if (row) {
        const std::string command = PurchaseCommand(*row);
        if (command == "buygold") StartTask(SendAndReceive_BuyGoldPacket(row->googlecode));
        else if (command == "buyticket") StartTask(SendAndReceive_BuyTicketPacket(row->googlecode));
        else if (command == "buypotion") StartTask(SendAndReceive_BuyPotionPacket(row->googlecode));
        else if (command == "buysummonstone") StartTask(SendAndReceive_BuySummonStonePacket(row->googlecode));
        else if (command == "buymitbox") StartTask(SendAndReceive_buymitbox(row->googlecode));
    }
    // Closes at once without waiting for the answer; the outcome is shown later by the RES_
    // method.
    m_ShopBuyPopUpWindow.CloseWindow();
}

void ShopWindow::ConfirmWindowClose() { m_ShopBuyPopUpWindow.CloseWindow(); }

engine::Task ShopWindow::SendAndReceive_BuyGoldPacket(std::string _ProductCode) {
    // Built before the request, because the next line moves the product code away and would leave
    // nothing reliable to build the intent from. The code is part of the intent, so purchases of
    // two different products are kept apart.
    std::string intent = SendGuard::Intent("buygold", _ProductCode);
    // Without a server layer an empty task takes the request's place, so the null pointer is not
    // followed.
    engine::Task request = Main::m_PHPServerLayer ? Main::m_PHPServerLayer->REQ_BuyGold(std::move(_ProductCode)) : engine::Task();
    return m_SendGuard.Guard(std::move(intent), std::move(request));
}

engine::Task ShopWindow::SendAndReceive_BuyTicketPacket(std::string _ProductCode) {
    std::string intent = SendGuard::Intent("buyticket", _ProductCode);
    engine::Task request = Main::m_PHPServerLayer ? Main::m_PHPServerLayer->REQ_BuyTicket(std::move(_ProductCode)) : engine::Task();
    return m_SendGuard.Guard(std::move(intent), std::move(request));
}

engine::Task ShopWindow::SendAndReceive_BuyPotionPacket(std::string _ProductCode) {
    std::string intent = SendGuard::Intent("buypotion", _ProductCode);
    engine::Task request = Main::m_PHPServerLayer ? Main::m_PHPServerLayer->REQ_BuyPotion(std::move(_ProductCode)) : engine::Task();
    return m_SendGuard.Guard(std::move(intent), std::move(request));
}

engine::Task ShopWindow::SendAndReceive_BuySummonStonePacket(std::string _ProductCode) {
    engine::Task request = Main::m_PHPServerLayer ? Main::m_PHPServerLayer->REQ_SummonStone(std::move(_ProductCode)) : engine::Task();
    // No product code in this intent, unlike gold, tickets and potions: purchases of different
    // stones share one intent.
    return m_SendGuard.Guard(SendGuard::Intent("buysummonstone"), std::move(request));
}

engine::Task ShopWindow::SendAndReceive_buymitbox(std::string _ProductCode) {
    engine::Task request = Main::m_PHPServerLayer ? Main::m_PHPServerLayer->REQ_buymitbox(std::move(_ProductCode)) : engine::Task();
    // As with stones, one intent covers every box, whichever product code is sent.
    return m_SendGuard.Guard(SendGuard::Intent("buymitbox"), std::move(request));
}

void ShopWindow::ClickShowOstrelAds() {
    if (m_RewardedAd == nullptr) return;
    engine::Runtime& rt = runtime();
    // Saved before the game is paused, so that OnAdFinished can bring back the speed that was in
    // force: a game at 1 goes to 0 and returns to 1.
    const float timeScale = rt.time().timeScale;
    rt.SetTimeScale(0);
    // The video can end after the shop object is gone. The callback asks this reference first and
    // uses the captured this only if the object still exists.
    widgets::ObjectRef self(&gameObject());
    m_RewardedAd->Show([this, self, timeScale](platform::AdResult result) {
        if (self.get() == nullptr) return;
        OnAdFinished(result, timeScale);
    });
}

void ShopWindow::OnAdFinished(platform::AdResult result, float timeScale) {
    // Comes before the switch so that the game runs again after a skipped or failed video too, not
    // only after a finished one.
    runtime().SetTimeScale(timeScale);
    switch (result) {
        case platform::AdResult::Finished: StartTask(REQ_getostreladsreward()); break;
        case platform::AdResult::Skipped: ActivityAnswer::ShowPlain(NumberedMessage::Text(kAdSkippedMessage)); break;
        case platform::AdResult::Failed: ActivityAnswer::ShowPlain(NumberedMessage::Text(kAdFailedMessage)); break;
    }
}

engine::Task ShopWindow::REQ_getostreladsreward() {
    // Every finished video earns its reward: a second one finished while the
    // first reward is asked for waits at the request gate, it is not dropped.
    if (Main::m_PHPServerLayer == nullptr) co_return;
    PHPServerLayer::Request request;
    request.command = "getostreladsreward";
    engine::Task send = Main::m_PHPServerLayer->SendRequest(std::move(request));
    co_await std::move(send);
}

// Takes both strings by value: a coroutine keeps value parameters in its frame, whereas references
// could dangle if the task starts after the caller's strings are gone. The quantity is passed on
// as text and not parsed.
engine::Task ShopWindow::REQ_getadpopreward(std::string _campaignname, std::string _quantity) {
    // A reward of its own, waiting at the request gate like the video's.
    if (Main::m_PHPServerLayer == nullptr) co_return;
    PHPServerLayer::Request request;
    request.command = "getadpopreward";
    request.keys = [campaign = std::move(_campaignname), quantity = std::move(_quantity)](RequestDictionary& dictionary) {
        dictionary.Add("campaignname", campaign);
        dictionary.Add("quantity", quantity);
    };
    engine::Task send = Main::m_PHPServerLayer->SendRequest(std::move(request));
    co_await std::move(send);
}

std::string ShopWindow::RES_BuyGold(const std::string& _Result, const std::string& _text) {
    if (!PurchaseAccepted(_Result, "RES_BuyGold ")) return _Result;
    auto records = ActivityAnswer::ReadRecords<CurrencyRecord>(_text, [](AnswerRecord& record, CurrencyRecord& entry) {
        entry.amount = record.Int(1);
        entry.first = record.Long(2);
        entry.second = record.Int(3);
        return true;
    });
    if (!records) return ActivityAnswer::Damaged();
    UserData* user = Main::m_UserData;
    // Keeps the amount of the last record, because one message follows the loop. Records of 100
    // and 200 would set the balances twice and show a single box with 200.
    int bought = 0;
    for (const CurrencyRecord& entry : *records) {
        if (user && user->m_GoldController) user->m_GoldController->SetValue(entry.first);
        if (user && user->m_JewelController) user->m_JewelController->SetValue(entry.second);
        bought = entry.amount;
    }
    ActivityAnswer::ShowPlain(text::Format(NumberedMessage::Text(kGoldBoughtMessage), bought));
    return _Result;
}

std::string ShopWindow::RES_BuyTicket(const std::string& _Result, const std::string& _text) {
    if (!PurchaseAccepted(_Result, "RES_BuyTicket ")) return _Result;
    auto records = ActivityAnswer::ReadRecords<CurrencyRecord>(_text, [](AnswerRecord& record, CurrencyRecord& entry) {
        entry.amount = record.Int(1);
        entry.first = record.Int(2);
        entry.second = record.Long(3);
        return true;
    });
    if (!records) return ActivityAnswer::Damaged();
    UserData* user = Main::m_UserData;
    for (const CurrencyRecord& entry : *records) {
        if (user && user->m_RaidTicketController) user->m_RaidTicketController->SetValue(entry.first);
        if (user && user->m_JewelController) user->m_JewelController->SetValue(entry.second);
        // Inside the loop, unlike the gold purchase: each record brings its own box.
        ActivityAnswer::ShowPlain(text::Format(NumberedMessage::Text(kTicketsBoughtMessage), entry.amount));
    }
    return _Result;
}

std::string ShopWindow::RES_BuySummonStone(const std::string& _Result, const std::string& _text) {
    if (!PurchaseAccepted(_Result, "RES_BuySummonStone ")) return _Result;
    auto records = ActivityAnswer::ReadRecords<StoneRecord>(_text, [](AnswerRecord& record, StoneRecord& entry) {
        entry.stone = record.Int(1);
        entry.count = record.Int(2);
        entry.stones = record.Text(3);
        entry.gold = record.Long(4);
        return true;
    });
    if (!records) return ActivityAnswer::Damaged();
    UserData* user = Main::m_UserData;
    for (const StoneRecord& entry : *records) {
        // State and gold are set before the stone is looked up, so a stone that is not found costs
        // the message but not the balances.
        if (user && user->m_SummonStoneManager) user->m_SummonStoneManager->LoadStatString(entry.stones);
        if (user && user->m_GoldController) user->m_GoldController->SetValue(entry.gold);
        const SummonStoneTable* stone = Main::m_GameTableManager ? Main::m_GameTableManager->Find_SUT_Table(entry.stone) : nullptr;
        if (stone)
            ActivityAnswer::ShowPlain(text::Format(NumberedMessage::Text(kGoodsBoughtMessage), entry.count,
                                                   InLanguage(stone->m_Name, CommonFuctions::SelectedLanguageIndex())));
    }
    return _Result;
}

std::string ShopWindow::RES_buymitbox(const std::string& _Result, const std::string& _text) {
    if (!PurchaseAccepted(_Result, "RES_buymitbox ")) return _Result;
    // A box answer of kind 5 becomes row 5 + 88 = 93, which gains 10 pieces.
    return GrantMaterials(_Result, _text, kMaterialBoxOffset, kMaterialsPerBox);
}

std::string ShopWindow::RES_buypotion(const std::string& _Result, const std::string& _text) {
    if (!PurchaseAccepted(_Result, "RES_Potion")) return _Result;
    // A potion answer names the row directly: kind 5 adds one piece to row 5.
    return GrantMaterials(_Result, _text, 0, 1);
}

// Shared by boxes and potions, which differ only in the offset and the number of pieces. The jewel
// balance is taken from the answer, but the material count is raised locally, so handling the same
// answer twice would add the pieces twice.
std::string ShopWindow::GrantMaterials(const std::string& _Result, const std::string& _text, int indexOffset, int count) {
    auto records = ActivityAnswer::ReadRecords<MaterialRecord>(_text, [](AnswerRecord& record, MaterialRecord& entry) {
        entry.kind = record.Int(1);
        entry.jewels = record.Int(2);
        return true;
    });
    if (!records) return ActivityAnswer::Damaged();
    UserData* user = Main::m_UserData;
    for (const MaterialRecord& entry : *records) {
        if (user && user->m_JewelController) user->m_JewelController->SetValue(entry.jewels);
        // Added as long long because kind comes from the answer: 2147483647 + 88 would overflow an
        // int. The test below then skips the lookup for an index that does not fit, and the
        // narrowing cast is reached only by values that do.
        const long long index = static_cast<long long>(entry.kind) + indexOffset;
        MaterialItemTable* row = Main::m_GameTableManager && index <= 2147483647LL
                                     ? Main::m_GameTableManager->Find_MIT_Table(static_cast<int>(index))
                                     : nullptr;
        if (row == nullptr) continue;  // a material the table lacks: nothing to grant here
        // Changes the table row itself, which holds the owned count. The clamped addition keeps a
        // count near the limit from wrapping round.
        row->m_CurCnt = text::AddClamped(row->m_CurCnt, count);
        ActivityAnswer::ShowPlain(text::Format(NumberedMessage::Text(kGoodsBoughtMessage), count, MaterialName(row->m_iIndex)));
    }
    return _Result;
}

// Shows a message and changes no balance. Results "4" and "5" share one text, and a result without
// a branch is returned with no box.
std::string ShopWindow::RES_getostreladsreward(const std::string& _Result, const std::string&) {
    if (_Result == "0") ActivityAnswer::ShowPlain("");
    else if (_Result == "1") ActivityAnswer::ShowPlain(NumberedMessage::Text(kAdRewardMessage));
    else if (_Result == "4" || _Result == "5") ActivityAnswer::ShowPlain(NumberedMessage::Text(kAdRewardTakenMessage));
    return _Result;
}

// Has no branch for "4" or "5", unlike the video reward, so those results are passed back without
// a message.
std::string ShopWindow::RES_getadpopreward(const std::string& _Result, const std::string&) {
    if (_Result == "0") ActivityAnswer::ShowPlain("");
    else if (_Result == "1") ActivityAnswer::ShowPlain(NumberedMessage::Text(kAdRewardMessage));
    return _Result;
}

}  // namespace game
