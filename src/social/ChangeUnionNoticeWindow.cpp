#include "social/ChangeUnionNoticeWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string ChangeUnionNoticeWindow::RES_changeunionnotice(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "ChangeUnionNoticeWindow::RES_changeunionnotice");
}

}  // namespace game
