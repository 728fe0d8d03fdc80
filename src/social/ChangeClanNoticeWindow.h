#pragma once
// The popup that edits the clan notice, for the clan master
// ("changeclannotice").  The answer's notice goes to the my-clan tab's notice
// label and into the player's clan record, so a later redraw keeps it.

#include <string>

#include "social/TextEditPopup.h"

namespace game {

class ChangeClanNoticeWindow : public TextEditPopup {
public:
    static constexpr int kPanelId = 5560;
    static constexpr int kNoticeLabelId = 5550;  // the my-clan tab's notice label
    static constexpr int kSuccessNumber = 145;

    engine::Task REQ_changeclannotice(std::string _Message);
    std::string RES_changeclannotice(const std::string& _Result, const std::string& _text);

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject) {
        return BuildPopup(windowObject, "ChangeClanNoticePanel", Ids::Block(kPanelId));
    }

protected:
    Ids PopupIds() const override { return Ids::Block(kPanelId); }
    void StartEdit(std::string text) override { StartTask(m_SendGuard.Guard(REQ_changeclannotice(std::move(text)))); }
};

}  // namespace game
