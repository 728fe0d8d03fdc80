/*
 * Shows floating notices through a pool of lines and a table of timed lanes. BuildWidgets creates
 * the layer, root and template, InitGUI finds them by id, and the Add methods end in
 * AddRewardText, which takes a line and starts it. The starting line calls back for its lane, and
 * LateUpdate runs the lane times down. Line and lane are released separately: the lane when its
 * time is out, the line at the end of its fade.
 */
#include "ui/RewardTextManager.h"

#include <algorithm>

#include "core/Main.h"
#include "data/GameTableManager.h"
#include "data/LangTexts.h"
#include "data/UserData.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "ui/RewardText.h"
#include "ui/Vesk_ID.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Tweens.h"

namespace game {

engine::SceneObject* RewardTextManager::BuildWidgets(engine::SceneObject& parent) {
    engine::Resources& resources = parent.runtime().resources();
    if (!resources.Exists(RewardText::kPrefabName)) resources.RegisterPrefab(RewardText::kPrefabName, &RewardText::BuildLine);

    engine::SceneObject* layer = parent.CreateChild("RewardTextPanel");
    layer->AddComponent<Vesk_ID>(kMainPanelId);
    engine::SceneObject* root = layer->CreateChild("DamageShowRoot");
    root->AddComponent<Vesk_ID>(kDamageShowRootId);
    // The id goes on the template only: its copies are built by the prefab alone.
    engine::SceneObject* templateLine = resources.Instantiate(RewardText::kPrefabName, layer);
    templateLine->AddComponent<Vesk_ID>(kRewardTextPrefabId);
    templateLine->SetActive(false);
    return layer;
}

void RewardTextManager::InitGUI() {
    if (m_InitGUI) return;
    m_InitGUI = true;
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindObjectInID(kMainPanelId);
    m_DamageShowRoot = ids->FindObjectInID(kDamageShowRootId);
    m_RewardTextPrefab = ids->FindObjectInID(kRewardTextPrefabId);
}

// When no line can be made, the text is dropped.
void RewardTextManager::AddRewardText(std::string_view text) {
    if (RewardText* line = GetEmptyRewardText()) line->initialize(text);
}

void RewardTextManager::AddGold(int count) {
    if (count > 0) AddFormattedRewardText("[FFF200]골드[-] 획득 [FFF200]x{0:N0}[-]", count);
}

void RewardTextManager::AddRuby(int count) {
    if (count > 0) AddFormattedRewardText("[FF00FF]루비[-] 획득 [FF00FF]x{0:N0}[-]", count);
}

void RewardTextManager::AddTicket(int count) {
    if (count > 0) AddFormattedRewardText("[FFF200]티켓[-] 획득 [FFF200]x{0:N0}[-]", count);
}

void RewardTextManager::AddPWChest(int count) {
    if (count > 0) AddFormattedRewardText("[FFF200]비번상자[-] 획득 [FFF200]x{0:N0}[-]", count);
}

void RewardTextManager::AddExp(int count) {
    if (count > 0) AddFormattedRewardText("[00AEEF]경험치[-] 획득 [00AEEF]x{0:N0}[-]", count);
}

// A grade 3 material with count 5 reads "3성 name x5", the name in the selected language. An index
// without a row shows nothing.
void RewardTextManager::AddMITItem(int materialIndex, int count) {
    if (count == 0 || Main::m_GameTableManager == nullptr) return;
    const MaterialItemTable* row = Main::m_GameTableManager->Find_MIT_Table(materialIndex);
    if (row == nullptr) return;
    const int language = CommonFuctions::SelectedLanguageIndex();
    AddFormattedRewardText("{0}성 {1} x{2}", row->m_Grade, InLanguage(row->m_ItemName, language), count);
}

// Tweens and timed calls are stopped before the line is freed, or a pending disapear would still
// act on it. The lane times are not touched and run out on their own.
void RewardTextManager::Clear() {
    for (RewardText* line : m_RewardTextList) {
        widgets::Tweens::StopAll(line->gameObject());
        line->CancelInvoke();
        line->Disable();
    }
}

RewardText* RewardTextManager::GetEmptyRewardText() {
    for (RewardText* line : m_RewardTextList) {
        if (!line->m_Enable) {
            // Marked before it is returned, so two notices in one frame get different lines.
            line->Enable();
            return line;
        }
    }
    RewardText* line = MakeLine();
    if (line == nullptr) return nullptr;
    // Needed before initialize, which asks the manager for a lane and uses lane 0 without one.
    line->m_Manager = this;
    line->Enable();
    m_RewardTextList.push_back(line);
    return line;
}

RewardText* RewardTextManager::MakeLine() {
    engine::SceneObject& parent = m_DamageShowRoot != nullptr ? *m_DamageShowRoot : gameObject();
    if (m_RewardTextPrefab != nullptr) {
        engine::SceneObject* copy = runtime().resources().Instantiate(*m_RewardTextPrefab, &parent);
        return copy != nullptr ? copy->GetComponent<RewardText>() : nullptr;
    }
    // A scene without the template (tests of other managers): a line of the
    // same make, built in place.
    engine::SceneObject* object = parent.CreateChild(RewardText::kPrefabName);
    RewardText::BuildLine(*object);
    object->SetActive(false);
    return object->GetComponent<RewardText>();
}

// Three notices in quick succession get lanes 0, 1 and 2; once lane 0 has run out, the next notice
// takes it even while 1 and 2 are still taken.
int RewardTextManager::GetEmptyDamageSpaceIndex() {
    for (int lane = 0; lane < kLaneCount; ++lane) {
        float& time = m_fDamageSpaceCoolTime[static_cast<std::size_t>(lane)];
        if (time <= 0) {
            time = kLaneSeconds;
            // Reusing a lower lane must not shrink the range: with the end at 3, taking lane 0
            // leaves it at 3.
            m_TakenLaneEnd = std::max(m_TakenLaneEnd, static_cast<std::size_t>(lane) + 1);
            return lane;
        }
    }
    return 0;
}

// With lane times 0, 1.2 and 0.3, an end of 3 and a frame of 0.5 s, the times become 0, 0.7 and 0
// and the end drops to 2. Lane 0 is free but stays inside the walk because lane 1 is still taken.
void RewardTextManager::UpdateEmptyDamageSpaceCoolTime() {
    const float delta = runtime().time().deltaTime;
    // A frame time below 0 would lift the free lanes as well.
    if (delta < 0) m_TakenLaneEnd = m_fDamageSpaceCoolTime.size();
    for (std::size_t lane = 0; lane < m_TakenLaneEnd; ++lane)
        m_fDamageSpaceCoolTime[lane] = std::max(0.0f, m_fDamageSpaceCoolTime[lane] - delta);
    while (m_TakenLaneEnd > 0 && m_fDamageSpaceCoolTime[m_TakenLaneEnd - 1] <= 0) --m_TakenLaneEnd;
}

}  // namespace game
