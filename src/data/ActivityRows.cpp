/*
 * Fills table rows from cells by fixed column position, so a column moved in a table has to be
 * moved here too. Where two Texts blocks follow each other they start four columns apart. Read
 * leaves the run-time fields as they are.
 */
#include "data/ActivityRows.h"

#include <cstdint>

#include "data/TableCells.h"

namespace game {

void QuestTable::Read(TableCells& c) {
    m_iIndex = c.Int(0);
    m_OpenMaxClearStageIndex = c.Int(1);
    m_MITDropStageIndex = c.Int(2);
    m_NeedMITIndex = c.Int(3);
    m_NeedMITCnt = c.Int(4);
    m_RewardRubyCnt = c.Int(5);
    m_QuestName = c.Texts(6);
    m_QuestStory = c.Texts(10);
}

void StoryQuestTable::Read(TableCells& c) {
    m_Index = c.Int(0);
    m_NeedClearStageIndex = c.Int(1);
    m_Rewards = c.Text(2);
    m_Title = c.Texts(3);
    m_SimpleStory = c.Texts(7);
}

void AchievementTable::Read(TableCells& c) {
    index = c.Int(0);
    NeedCnts = c.Int(1);
    RewardGoldCnts = c.Int(2);
    AchievementTitle = c.Texts(3);
}

// With a step of 10, a counter of 35 and 1 reward taken, 35 - 10 leaves 25, and 25 / 10 gives 2
// rewards. A counter behind the rewards taken gives zero or less.
int AchievementTable::AvailableRewardCnt() const {
    if (NeedCnts == 0) return 0;  // a step of 0 never earns a reward
    // The product is formed in 64 bits, as step times taken can exceed an int.
    const std::int64_t rest = std::int64_t{m_CurCnt} - std::int64_t{NeedCnts} * m_CurGetRewardCnt;
    return static_cast<int>(rest / NeedCnts);
}

void DayRewardTable::Read(TableCells& c) {
    m_Index = c.Int(0);
    RewardType = c.Int(1);
    RewardCnt = c.Int(2);
}

void LevelBonusTable::Read(TableCells& c) {
    m_Index = c.Int(0);
    m_GetStageIndex = c.Int(1);
    RewardType = c.Int(2);
    RewardCnt = c.Int(3);
}

void FarmTable::Read(TableCells& c) {
    m_Index = c.Int(0);
    PlantNeedMin = c.Int(1);
    seedGrade = c.Int(2);
    MITIndex = c.Int(3);
    StepImages = c.Texts(4);
    PlantName = c.Texts(8);
}

void TalkTable::Read(TableCells& c) {
    m_Index = c.Int(0);
    ImageFileName = c.Text(1);
    CharName = c.Texts(2);
}

void SoundDataTable::Read(TableCells& c) {
    m_iIndex = c.Int(0);
    m_SoundFileName = c.Text(1);
    m_isBGM = c.Int(2);
    m_fDefaultVolume = c.Real(3);
}

}  // namespace game
