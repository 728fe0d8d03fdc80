#include "heroes/SummonManager.h"

#include "core/PendingFeature.h"

namespace game {

std::string SummonManager::RES_StartSummon(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "SummonManager::RES_StartSummon");
}

std::string SummonManager::RES_SkipSummon(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "SummonManager::RES_SkipSummon");
}

std::string SummonManager::RES_Summon(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "SummonManager::RES_Summon");
}

std::string SummonManager::RES_InstantSummon(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "SummonManager::RES_InstantSummon");
}

void SummonManager::InitServerData(int _iSummonStoneGrade, int _iSummonStartTime) {
    PendingFeature::Call(*this, "SummonManager::InitServerData(" + std::to_string(_iSummonStoneGrade) + "," +
                                    std::to_string(_iSummonStartTime) + ")");
}

void SummonManager::OpenWindow() { PendingFeature::Call(*this, "SummonManager::OpenWindow"); }

void SummonManager::SummonEffectOn() { PendingFeature::Call(*this, "SummonManager::SummonEffectOn"); }

void SummonManager::ClickArriveBtn() { PendingFeature::Call(*this, "SummonManager::ClickArriveBtn"); }

}  // namespace game
