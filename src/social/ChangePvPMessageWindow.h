#pragma once
// The popup that edits the greeting of the player's PvP seat
// ("changepvpmessage"); opened with the seat's level slot index.

#include <string>

#include "social/TextEditPopup.h"

namespace game {

class ChangePvPMessageWindow : public TextEditPopup {
public:
    static constexpr int kPanelId = 3830;
    static constexpr int kSuccessNumber = 146;
    static constexpr int kRefusedNumber = 147;  // result "4"

    int m_LevelSlotIndex = 0;

    void OpenWindow(int _LevelSlotIndex);

    engine::Task REQ_changepvpmessage(int _LevelSlotIndex, std::string _Message);
    std::string RES_changepvpmessage(const std::string& _Result, const std::string& _text);

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject) {
        return BuildPopup(windowObject, "ChangePvPMessagePanel", Ids::Block(kPanelId));
    }

    using TextEditPopup::OpenWindow;

protected:
    Ids PopupIds() const override { return Ids::Block(kPanelId); }
    // The seat is the one the popup was opened for at the click.
    std::string EditIntent() const override { return SeatIntent(m_LevelSlotIndex); }
    static std::string SeatIntent(int seat) { return SendGuard::Intent("changepvpmessage", seat); }
    SendGuard::MakeRequest EditRequest(std::string text) override {
        return [this, seat = m_LevelSlotIndex, text = std::move(text)] { return REQ_changepvpmessage(seat, text); };
    }
};

}  // namespace game
