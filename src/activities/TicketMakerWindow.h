#pragma once
// The gold-to-ticket exchange: a popup where a slider picks how many raid
// tickets to buy, from 1 to what the player's gold affords at 5000 gold each,
// sent with "goldtoticket".  The panel object is shown and hidden directly.
//
// UI ids: 6600 panel object, 6604 chosen count, 6605 count slider, 6607
// price, 6608 exchange button, 6609 close button.

#include <cstdint>
#include <string>

#include "core/SendGuard.h"
#include "engine/Task.h"
#include "ui/WindowBase.h"

namespace widgets {
class Button;
class Label;
class Slider;
}  // namespace widgets

namespace game {

class TicketMakerWindow : public WindowBase {
public:
    static constexpr int kPanelId = 6600;
    static constexpr int kLobbyButtonId = 6601;  // the button placed in the lobby: opens the window
    static constexpr int kUseTicketCntLabelId = 6604;
    static constexpr int kSliderId = 6605;
    static constexpr int kPriceLabelId = 6607;
    static constexpr int kExchangeButtonId = 6608;
    static constexpr int kCloseButtonId = 6609;

    engine::SceneObject* m_MainPanelObj = nullptr;
    widgets::Label* m_UseTicketCntLabel = nullptr;
    widgets::Label* m_RefinePriceLabel = nullptr;
    widgets::Slider* m_KryptonCntSlider = nullptr;
    widgets::Button* m_RefineBtn = nullptr;
    int m_CurBuyTicketCnt = 0;
    int m_ServerTicketPrice = 5000;
    bool m_EnableChangeSliderValue = false;

    // Computes the affordable count and redraws; also refreshes the open window.
    void OpenWindow() override;
    void CloseWindow() override;
    void UpdateWindow() override {}
    void ChangeRefineItemCntSlider();
    void ClickExchangeBtn();

    engine::Task REQ_GoldToTicket();
    SendGuard m_SendGuard;  // one exchange at a time
    std::string RES_goldtoticket(const std::string& _Result, const std::string& _text);

    // Builds the panel object (6600, hidden) with its labels, slider and buttons.
    static void BuildWidgets(engine::SceneObject& windowObject);

    GC_MESSAGES(WindowBase, engine::Method("ClickExchangeBtn", &TicketMakerWindow::ClickExchangeBtn),
                engine::Method("ChangeRefineItemCntSlider", &TicketMakerWindow::ChangeRefineItemCntSlider),
                engine::Method("REQ_GoldToTicket", &TicketMakerWindow::REQ_GoldToTicket))

protected:
    void OnInitGUI() override;

private:
    void ShowCountAndPrice();
};

}  // namespace game
