/*
 * Runs one notice line from its start to its return to the pool. initialize places the line and
 * starts the rise, a timed call leads to disapear, and the end of the fade calls Disable, which
 * clears m_Enable so that the manager can hand the line out again.
 */
#include "ui/RewardText.h"

#include "engine/SceneObject.h"
#include "ui/RewardTextManager.h"
#include "widgets/Label.h"
#include "widgets/Panel.h"
#include "widgets/Tweens.h"

namespace game {

void RewardText::BuildLine(engine::SceneObject& object) {
    auto* panel = object.AddComponent<widgets::Panel>();
    auto* line = object.AddComponent<RewardText>();
    line->m_MainPanel = panel;
    line->m_MessageLabel = object.CreateChild("Message")->AddComponent<widgets::Label>();
    line->m_MessageLabel->Reserve(kMessageRoom);
}

void RewardText::initialize(std::string_view text) {
    engine::SceneObject& object = gameObject();
    // A line handed out again starts afresh.
    widgets::Tweens::StopAll(object);
    // A call left from an earlier run would fade the new text too early.
    CancelInvoke("disapear");
    m_Enable = true;

    const int lane = m_Manager != nullptr ? m_Manager->GetEmptyDamageSpaceIndex() : 0;
    const float y = -kLaneHeight * static_cast<float>(lane);

    if (m_MessageLabel != nullptr) m_MessageLabel->SetText(text);
    if (m_MainPanel != nullptr) m_MainPanel->SetAlpha(1);
    engine::Transform& pose = object.transform();
    pose.localScale = engine::Vector3::One();
    pose.localEulerAngles = engine::Vector3{};
    pose.localPosition = engine::Vector3{0, y, 0};

    // Lane 2 starts at y -80 and rises to 20; disapear goes on from this stored height to 320.
    m_TargetPosY = y + kRiseHeight;
    widgets::Tweens::MoveLocalY(object, m_TargetPosY, kRiseSeconds).SetEase(widgets::Ease::OutQuart);

    object.SetActive(true);
    Invoke("disapear", kShowSeconds);
}

void RewardText::disapear() {
    engine::SceneObject& object = gameObject();
    widgets::Tweens::MoveLocalY(object, m_TargetPosY + kFadeHeight, kFadeSeconds).SetEase(widgets::Ease::InQuart);
    // Runs as long as the move above, so the line is hidden when both are done.
    widgets::Tweens::Value(object, 1, 0, kFadeSeconds)
        .OnUpdate([this](float alpha) {
            if (m_MainPanel != nullptr) m_MainPanel->SetAlpha(alpha);
        })
        .OnComplete([this] { Disable(); });
}

void RewardText::Disable() {
    m_Enable = false;
    gameObject().SetActive(false);
}

}  // namespace game
