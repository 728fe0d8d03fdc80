#include "items/RuneSettingWindow.h"

#include "core/PendingFeature.h"
#include "data/ItemRows.h"

namespace game {

std::string RuneSettingWindow::RES_SettingRune(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "RuneSettingWindow::RES_SettingRune");
}

std::string RuneSettingWindow::RES_RemoveRune(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "RuneSettingWindow::RES_RemoveRune");
}

std::string RuneSettingWindow::RES_RuneSlotUnLock(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "RuneSettingWindow::RES_RuneSlotUnLock");
}

void RuneSettingWindow::ClickRuneSettingBtn(RuneTable* _RNT) {
    const std::string row = _RNT ? std::to_string(_RNT->m_iIndex) : std::string("none");
    PendingFeature::Call(*this, "RuneSettingWindow::ClickRuneSettingBtn(" + row + ")");
}

void RuneSettingWindow::ClickRuneRemoveBtn(RuneTable* _RNT, int _SlotIndex) {
    const std::string row = _RNT ? std::to_string(_RNT->m_iIndex) : std::string("none");
    const std::string slot = std::to_string(_SlotIndex);
    PendingFeature::Call(*this, "RuneSettingWindow::ClickRuneRemoveBtn(" + row + "," + slot + ")");
}

void RuneSettingWindow::ClickRuneSlotUnLockBtn(int _SlotIndex) {
    PendingFeature::Call(*this, "RuneSettingWindow::ClickRuneSlotUnLockBtn(" + std::to_string(_SlotIndex) + ")");
}

}  // namespace game
