#pragma once
// The popup that edits the clan notice, for the clan master: the shared
// group notice popup with the clan's ids, command and record.

#include "social/GroupNoticePopup.h"

namespace game {

class ChangeClanNoticeWindow : public GroupNoticePopup {
public:
    static constexpr int kPanelId = 5560;

    ChangeClanNoticeWindow() : GroupNoticePopup(PopupConfig()) {}
    engine::Task REQ_changeclannotice(std::string _Message) { return SendNotice(std::move(_Message)); }
    std::string RES_changeclannotice(const std::string& _Result, const std::string& _text) {
        return HandleNoticeAnswer(_Result, _text);
    }
    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject) {
        return Build(windowObject, PopupConfig());
    }

private:
    static const Config& PopupConfig();
};

}  // namespace game
