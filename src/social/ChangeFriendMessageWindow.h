#pragma once
// The popup that edits the player's greeting, shown in the player's own row
// of the friend list ("changefriendmessage").

#include <string>

#include "social/TextEditPopup.h"

namespace game {

class ChangeFriendMessageWindow : public TextEditPopup {
public:
    static constexpr int kPanelId = 2220;
    static constexpr int kSuccessNumber = 146;

    engine::Task REQ_changefriendmessage(std::string _Message);
    std::string RES_changefriendmessage(const std::string& _Result, const std::string& _text);

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject) {
        return BuildPopup(windowObject, "ChangeFriendMessagePanel", Ids::Block(kPanelId));
    }

protected:
    Ids PopupIds() const override { return Ids::Block(kPanelId); }
    std::string EditIntent() const override { return SendGuard::Intent("changefriendmessage"); }
    SendGuard::MakeRequest EditRequest(std::string text) override {
        return [this, text = std::move(text)] { return REQ_changefriendmessage(text); };
    }
};

}  // namespace game
