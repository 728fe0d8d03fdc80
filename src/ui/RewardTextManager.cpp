#include "ui/RewardTextManager.h"

#include "engine/SceneObject.h"
#include "text/Format.h"
#include "ui/RewardText.h"
#include "widgets/Label.h"

namespace game {

void RewardTextManager::AddRewardText(const std::string& text) {
    if (RewardText* line = GetEmptyRewardText()) line->initialize(text);
}

void RewardTextManager::AddGold(int count) {
    if (count > 0) AddRewardText(text::Format("[FFF200]골드[-] 획득 [FFF200]x{0:N0}[-]", count));
}

void RewardTextManager::AddRuby(int count) {
    if (count > 0) AddRewardText(text::Format("[FF00FF]루비[-] 획득 [FF00FF]x{0:N0}[-]", count));
}

void RewardTextManager::AddTicket(int count) {
    if (count > 0) AddRewardText(text::Format("[FFF200]티켓[-] 획득 [FFF200]x{0:N0}[-]", count));
}

void RewardTextManager::AddPWChest(int count) {
    if (count > 0) AddRewardText(text::Format("[FFF200]비번상자[-] 획득 [FFF200]x{0:N0}[-]", count));
}

void RewardTextManager::AddExp(int count) {
    if (count > 0) AddRewardText(text::Format("[00AEEF]경험치[-] 획득 [00AEEF]x{0:N0}[-]", count));
}

RewardText* RewardTextManager::GetEmptyRewardText() {
    for (RewardText* line : m_RewardTextList) {
        if (!line->m_Enable) {
            line->Enable();
            return line;
        }
    }
    engine::SceneObject* object = gameObject().CreateChild("RewardText");
    auto* line = object->AddComponent<RewardText>();
    line->m_MessageLabel = object->AddComponent<widgets::Label>();
    line->Enable();
    m_RewardTextList.push_back(line);
    return line;
}

}  // namespace game
