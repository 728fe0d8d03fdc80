#pragma once
// The popup that edits the union notice, for the union master: the shared
// group notice popup with the union's own widgets (15560..15563, beside the
// my-union tab's block), command and record.

#include "social/GroupNoticePopup.h"

namespace game {

class ChangeUnionNoticeWindow : public GroupNoticePopup {
public:
    static constexpr int kPanelId = 15560;

    ChangeUnionNoticeWindow() : GroupNoticePopup(PopupConfig()) {}
    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject) {
        return Build(windowObject, PopupConfig());
    }

    engine::Task REQ_changeunionnotice(std::string _Message) { return SendNotice(std::move(_Message)); }
    std::string RES_changeunionnotice(const std::string& _Result, const std::string& _text) {
        return HandleNoticeAnswer(_Result, _text);
    }

private:
    static const Config& PopupConfig();
};

}  // namespace game
