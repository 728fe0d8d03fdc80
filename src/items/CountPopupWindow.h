#pragma once
// The popups that sell or break a chosen number of one owned thing (materials,
// summon stones, runes): the chosen count starts at the whole owned count,
// stays as chosen while the popup stays open on the same row, and is cut to
// the owned count.  The slider derives the count only once the opening has
// set it (m_EnableChangeSliderValue), so the notification that setting the
// slider causes keeps the count the opening chose.

#include "items/PlainPopupWindow.h"

namespace widgets {
class Button;
class Label;
class Slider;
}  // namespace widgets

namespace game {

class CountPopupWindow : public PlainPopupWindow {
public:
    void ChangeItemCntSlider();

    widgets::Label* m_ItemExplainLabel = nullptr;
    widgets::Label* m_UseItemCntLabel = nullptr;
    widgets::Label* m_PriceLabel = nullptr;
    widgets::Slider* m_CntSlider = nullptr;
    widgets::Button* m_Btn = nullptr;
    int m_CurSellCnt = 0;
    int m_iOldMITIndex = -1;
    bool m_EnableChangeSliderValue = false;

protected:
    // Chooses the count for the row of that index with that many owned, sets
    // the button and the slider, redraws (UpdateWindow) and shows the popup.
    void OpenOnRow(int index, int owned);
    // Binds the shared widgets and the slider's change handler.
    void BindCountWidgets(int explainId, int chosenId, int sliderId, int priceId, int buttonId);
};

}  // namespace game
