#include "activities/AchievementListWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string AchievementListWindow::RES_GetAchievementReward(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "AchievementListWindow::RES_GetAchievementReward");
}

std::string AchievementListWindow::RES_summitAchive(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "AchievementListWindow::RES_summitAchive");
}

void AchievementListWindow::AddAchievementCnt(int _iAchievementType, int _AddCnt) {
    PendingFeature::Call(*this, "AchievementListWindow::AddAchievementCnt(" + std::to_string(_iAchievementType) +
                                    "," + std::to_string(_AddCnt) + ")");
}

std::string AchievementListWindow::CreateAchievementString() {
    PendingFeature::Call(*this, "AchievementListWindow::CreateAchievementString");
    return {};
}

void AchievementListWindow::LoadDBAchievementState(const std::string&) {
    PendingFeature::Call(*this, "AchievementListWindow::LoadDBAchievementState");
}

void AchievementListWindow::LoadDBAchievementGetRewardState(const std::string&) {
    PendingFeature::Call(*this, "AchievementListWindow::LoadDBAchievementGetRewardState");
}

void AchievementListWindow::UpdateNoticeOnly() { PendingFeature::Call(*this, "AchievementListWindow::UpdateNoticeOnly"); }

}  // namespace game
