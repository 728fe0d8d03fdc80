/*
 * Runs the count part of a popup: a slider from which the player picks how many of an owned item
 * to use. OpenOnRow chooses the count and sets the slider; ChangeItemCntSlider turns later slider
 * moves back into a count. m_EnableChangeSliderValue tells the two apart, and BindCountWidgets has
 * to run first to find the widgets they work on.
 */
#include "items/CountPopupWindow.h"

#include <algorithm>

#include "core/Main.h"
#include "items/ItemCountSlider.h"
#include "ui/CommonFuctions.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"

namespace game {

void CountPopupWindow::BindCountWidgets(int explainId, int chosenId, int sliderId, int priceId, int buttonId) {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_ItemExplainLabel = ids->FindInID<widgets::Label>(explainId);
    m_UseItemCntLabel = ids->FindInID<widgets::Label>(chosenId);
    m_CntSlider = ids->FindInID<widgets::Slider>(sliderId);
    m_PriceLabel = ids->FindInID<widgets::Label>(priceId);
    m_Btn = ids->FindInID<widgets::Button>(buttonId);
    if (m_CntSlider) m_CntSlider->AddOnChange([this](float) { ChangeItemCntSlider(); });
}

void CountPopupWindow::OpenOnRow(int index, int owned) {
    owned = std::max(0, owned);
    m_EnableChangeSliderValue = false;
    // A fresh opening or another row starts at the full owned count; the same row in an open popup
    // keeps the chosen one.
    if (!m_isVisible || index != m_iOldMITIndex) {
        m_CurSellCnt = owned;
        m_EnableChangeSliderValue = true;
    }
    m_iOldMITIndex = index;
    // The stock may have shrunk since: 5 chosen with 3 owned becomes 3.
    if (owned < m_CurSellCnt) {
        m_CurSellCnt = owned;
        m_EnableChangeSliderValue = true;
    }
    if (owned != 0) {
        if (m_Btn) m_Btn->SetIsEnabled(true);
        // The slider's own notification keeps the count the opening chose and,
        // fired or not (an unchanged value fires none), leaves the flag set, so
        // the player's first move counts.
        m_EnableChangeSliderValue = false;
        ItemCountSlider::Show(m_CntSlider, m_CurSellCnt, owned);
        m_EnableChangeSliderValue = true;
    } else {
        m_CurSellCnt = 0;
        if (m_Btn) m_Btn->SetIsEnabled(false);
        ItemCountSlider::Hide(m_CntSlider);
    }
    UpdateWindow();
    CommonFuctions::ActiveSubBtnState(m_Btn);
    ShowPopup();
}

void CountPopupWindow::ChangeItemCntSlider() {
    if (m_EnableChangeSliderValue && m_CntSlider)
        m_CurSellCnt = ItemCountSlider::CountAt(m_CntSlider->value(), ItemCountSlider::Positions(m_CntSlider));
    UpdateWindow();
    // The flag blocks one notification at most; the next slider move is read.
    m_EnableChangeSliderValue = true;
}

}  // namespace game
