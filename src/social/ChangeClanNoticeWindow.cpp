#include "social/ChangeClanNoticeWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string ChangeClanNoticeWindow::RES_changeclannotice(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "ChangeClanNoticeWindow::RES_changeclannotice");
}

}  // namespace game
