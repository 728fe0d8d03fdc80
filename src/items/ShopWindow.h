#pragma once
// The shop: goods of the shop table for gold and jewels, listed by tab (Item,
// Gold) once the player's progress unlocks them; a purchase is a server
// request ("buygold", "buyticket", "buypotion", "buysummonstone",
// "buymitbox") whose answer sets the counters to the server's totals.  It
// also offers the rewarded video advertisement ("getostreladsreward").

#include <string>

#include "activities/PooledListWindow.h"
#include "core/SendGuard.h"
#include "engine/Task.h"
#include "items/ShopBuyPopUpWindow.h"

namespace platform {
class RewardedAd;
enum class AdResult;
}  // namespace platform

namespace game {

class BuyGoldSlot;
struct ShopTable;

enum class ShopCategory : int { Item = 0, Gold = 2 };

class ShopWindow : public PooledListWindow {
public:
    static constexpr int kPanelId = 5000;
    static constexpr int kCloseButtonId = 5002;
    static constexpr int kItemTabId = 5003;
    static constexpr int kGoldTabId = 5005;
    static constexpr int kScrollViewId = 5006;
    static constexpr int kGridId = 5007;
    static constexpr int kBuyButtonId = 5008;
    static constexpr int kConfirmButtonId = 5013;
    static constexpr int kCancelButtonId = 5014;
    static constexpr int kFreeMarketButtonId = 5015;
    static constexpr int kAdsButtonId = 5016;
    static constexpr int kSlotPrefabId = 5099;
    static constexpr char kRowPrefab[] = "BuyGoldSlot";
    static constexpr int kGoldPrice = 1;
    static constexpr int kJewelPrice = 2;
    static constexpr int kRaidTicketLimit = 200000;

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);
    static std::string GetPriceTypeString(int priceType);
    // The message the buy button shows instead of the popup, or 0 to open it:
    // the ticket limit first, then gold, then jewels.
    static int BuyRefusal(const ShopTable& row);
    // The purchase command of a row's price and get type, or the empty text.
    static std::string PurchaseCommand(const ShopTable& row);

    void Start() override;
    void OpenWindow() override;
    void CloseWindow() override;
    void ClickITemTab();
    void ClickGoldTab();
    void UpdateItemList();
    void UnSelectAllSlot();
    void ClickItemSlot(BuyGoldSlot* _Slot);
    void ClickBuyBtn();
    void ClickConfirmBtn();
    void ConfirmWindowClose();
    void ClickFreeMarket() {}
    void ClickShowOstrelAds();

    engine::Task SendAndReceive_BuyGoldPacket(std::string _ProductCode);
    engine::Task SendAndReceive_BuyTicketPacket(std::string _ProductCode);
    engine::Task SendAndReceive_BuyPotionPacket(std::string _ProductCode);
    engine::Task SendAndReceive_BuySummonStonePacket(std::string _ProductCode);
    engine::Task SendAndReceive_buymitbox(std::string _ProductCode);
    engine::Task REQ_getostreladsreward();
    engine::Task REQ_getadpopreward(std::string _campaignname, std::string _quantity);

    std::string RES_BuyGold(const std::string& _Result, const std::string& _text);
    std::string RES_BuyTicket(const std::string& _Result, const std::string& _text);
    std::string RES_BuySummonStone(const std::string& _Result, const std::string& _text);
    std::string RES_buymitbox(const std::string& _Result, const std::string& _text);
    std::string RES_buypotion(const std::string& _Result, const std::string& _text);
    std::string RES_getostreladsreward(const std::string& _Result, const std::string& _text);
    std::string RES_getadpopreward(const std::string& _Result, const std::string& _text);

    BuyGoldSlot* m_CurSelectedItemSlot = nullptr;
    ShopCategory m_iCurCategory = ShopCategory::Item;
    // A purchase is under way from its confirmation until its request ends.
    SendGuard m_SendGuard;  // the purchases, by command and product
    ShopBuyPopUpWindow m_ShopBuyPopUpWindow;
    // The advertisement service, set with the scene.
    platform::RewardedAd* m_RewardedAd = nullptr;

    GC_MESSAGES(PooledListWindow, engine::Method("ClickITemTab", &ShopWindow::ClickITemTab),
                engine::Method("ClickGoldTab", &ShopWindow::ClickGoldTab),
                engine::Method("ClickBuyBtn", &ShopWindow::ClickBuyBtn),
                engine::Method("ClickConfirmBtn", &ShopWindow::ClickConfirmBtn),
                engine::Method("ConfirmWindowClose", &ShopWindow::ConfirmWindowClose),
                engine::Method("ClickFreeMarket", &ShopWindow::ClickFreeMarket),
                engine::Method("ClickShowOstrelAds", &ShopWindow::ClickShowOstrelAds))

protected:
    void OnInitGUI() override;

private:
    // Each record: the jewel total, and `count` of the material named by
    // field 1 + indexOffset (a box kind or a potion's material).
    std::string GrantMaterials(const std::string& _Result, const std::string& _text, int indexOffset, int count);
    void OnAdFinished(platform::AdResult result, float timeScale);
    void SetTab(ShopCategory tab);
};

}  // namespace game
