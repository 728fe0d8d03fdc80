#include "ui/RewardText.h"

#include "widgets/Label.h"

namespace game {

void RewardText::initialize(const std::string& text) {
    m_Enable = true;
    if (m_MessageLabel) m_MessageLabel->SetText(text);
}

}  // namespace game
