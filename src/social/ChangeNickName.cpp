#include "social/ChangeNickName.h"

#include "core/PendingFeature.h"

namespace game {

std::string ChangeNickName::RES_ChangeNickName(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "ChangeNickName::RES_ChangeNickName");
}

}  // namespace game
