/*
 * Builds and draws one row of the achievement list. BuildRow makes the widgets, SetData points the
 * row at a table entry, and UpdateWindow derives texts, gauge, button state and sort key from that
 * entry. The sort key becomes the object's name, by which the window's grid orders the rows. A tap
 * on the reward button is passed on to the window, which sends the claim.
 */
#include "activities/AchievementListSlot.h"

#include <algorithm>

#include "activities/AchievementListWindow.h"
#include "core/Main.h"
#include "data/ActivityRows.h"
#include "data/LangTexts.h"
#include "data/UserData.h"
#include "engine/SceneObject.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"

namespace game {

void AchievementListSlot::BuildRow(engine::SceneObject& row) {
    AchievementListSlot* slot = row.AddComponent<AchievementListSlot>();
    slot->m_AchievementNameLabel = row.CreateChild("AchievementNameLabel")->AddComponent<widgets::Label>();
    slot->m_CurProgressGauge = row.CreateChild("CurProgressGauge")->AddComponent<widgets::Slider>();
    slot->m_ProgressTextLabel = row.CreateChild("ProgressTextLabel")->AddComponent<widgets::Label>();
    slot->m_AchievementExpLabel = row.CreateChild("AchievementExpLabel")->AddComponent<widgets::Label>();
    slot->m_RewardRubyCntLabel = row.CreateChild("RewardRubyCntLabel")->AddComponent<widgets::Label>();
    engine::SceneObject* button = row.CreateChild("RewardBtn");
    slot->m_RewardBtn = button->AddComponent<widgets::Button>();
    slot->m_RewardBtnLabel = button->CreateChild("RewardBtnLabel")->AddComponent<widgets::Label>();
    // Captures this row's own component, so the tap reaches the window with the right slot.
    slot->m_RewardBtn->AddOnClick([slot] { slot->ClickRewardBtn(); });
}

// Smaller keys come first, so everything that should move a row up is subtracted. Two claimable
// rewards, progress 0.5 and index 7 give 9999999 - 2000 - 50 - 7 = 9997942, ahead of a row with
// none claimable. A negative count is taken as 0.
std::int64_t AchievementListSlot::SortKey(int claimableCnt, float progress, int index) {
    const int progressPercent = static_cast<int>(progress * 100.0f);
    return std::int64_t{9999999} - std::int64_t{1000} * std::max(claimableCnt, 0) - progressPercent - index;
}

void AchievementListSlot::SetData(AchievementTable* _pACV) {
    // Keeps the pointer, not a copy, so a later UpdateWindow shows changed counts without a new
    // SetData.
    m_pACV = _pACV;
    UpdateWindow();
}

void AchievementListSlot::UpdateWindow() {
    if (m_pACV == nullptr) return;
    const AchievementTable& row = *m_pACV;
    const int language = CommonFuctions::SelectedLanguageIndex();
    // A step below 1 is outside the table's bound; it shows as no progress
    // instead of dividing by zero.
    const int step = row.NeedCnts;
    // Progress restarts with each reward step: a count of 120 with steps of 50 shows 20/50 and a
    // gauge of 0.4.
    const int inStep = step > 0 ? row.m_CurCnt % step : 0;
    const float progress = step > 0 ? static_cast<float>(inStep) / static_cast<float>(step) : 0.0f;

    if (m_AchievementNameLabel) {
        m_AchievementNameLabel->SetText(text::Format("{0}. {1}", row.index, InLanguage(row.AchievementTitle, language)));
    }
    if (m_CurProgressGauge) m_CurProgressGauge->SetValue(progress);
    if (m_ProgressTextLabel) m_ProgressTextLabel->SetText(text::Format("{0}/{1}", inStep, step));
    // The whole count, not cut to the current step: 120 in the example where the progress text
    // says 20/50.
    if (m_AchievementExpLabel) m_AchievementExpLabel->SetText(text::Format("{0:N0}", row.m_CurCnt));
    if (m_RewardRubyCntLabel) m_RewardRubyCntLabel->SetText(text::Format("{0:N0}", row.RewardGoldCnts));

    const int claimable = row.AvailableRewardCnt();
    // Takes the value back from the gauge, so the order follows what the row displays; without a
    // gauge the computed progress serves.
    const float shownProgress = m_CurProgressGauge ? m_CurProgressGauge->value() : progress;
    // Names are compared as text, so the key is padded to seven digits to make text order agree
    // with number order.
    gameObject().SetName(text::Format("{0:0000000}", SortKey(claimable, shownProgress, row.index)));

    if (claimable <= 0) {
        if (m_RewardBtnLabel) m_RewardBtnLabel->SetText("보상받기");
        if (m_RewardBtn) m_RewardBtn->SetIsEnabled(false);
    } else {
        if (Main::m_AchievementListWindow) Main::m_AchievementListWindow->m_LobbyNoticeCnt += claimable;
        if (m_RewardBtnLabel) m_RewardBtnLabel->SetText(text::Format("보상받기 ( {0} )", claimable));
        if (m_RewardBtn) m_RewardBtn->SetIsEnabled(true);
    }
    CommonFuctions::ActiveSubBtnState(m_RewardBtn);
}

void AchievementListSlot::ClickRewardBtn() {
    if (Main::m_AchievementListWindow) Main::m_AchievementListWindow->ClickRewardBtn(this);
}

}  // namespace game
