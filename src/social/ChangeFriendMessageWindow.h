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
    void StartEdit(std::string text) override { StartTask(m_SendGuard.Guard(REQ_changefriendmessage(std::move(text)))); }
};

}  // namespace game
