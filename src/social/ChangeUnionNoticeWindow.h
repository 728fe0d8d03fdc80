#pragma once
// The popup that edits the union notice, for the union master
// ("changeunionnotice").  It owns its own widgets (15560..15563, beside the
// my-union tab's block) so that an edit never also sends the clan notice.
// The answer's notice goes to the my-union tab's notice label and into the
// player's union record.

#include <string>

#include "social/TextEditPopup.h"

namespace game {

class ChangeUnionNoticeWindow : public TextEditPopup {
public:
    static constexpr int kPanelId = 15560;
    static constexpr int kNoticeLabelId = 15550;  // the my-union tab's notice label
    static constexpr int kSuccessNumber = 145;

    engine::Task REQ_changeunionnotice(std::string _Message);
    std::string RES_changeunionnotice(const std::string& _Result, const std::string& _text);

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject) {
        return BuildPopup(windowObject, "ChangeUnionNoticePanel", Ids::Block(kPanelId));
    }

protected:
    Ids PopupIds() const override { return Ids::Block(kPanelId); }
    void StartEdit(std::string text) override { StartTask(m_SendGuard.Guard(REQ_changeunionnotice(std::move(text)))); }
};

}  // namespace game
