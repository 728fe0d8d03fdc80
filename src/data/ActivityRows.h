#pragma once
// Rows of the side-activity and presentation tables: material quests (QST), story
// chapters (SQT), achievements (ACV), daily rewards (DRT), level bonuses (LVB),
// farm plants (FAT), talk speakers (TKT) and sounds (SDT).

#include <string>

#include "data/LangTexts.h"

namespace game {

class TableCells;
class QuestListSlot;

// QST: a material quest.
struct QuestTable {
    void Read(TableCells& cells);

    int m_iIndex = 0;
    int m_OpenMaxClearStageIndex = 0;
    int m_MITDropStageIndex = 0;
    int m_NeedMITIndex = 0;
    int m_NeedMITCnt = 0;
    int m_RewardRubyCnt = 0;
    LangTexts m_QuestName;
    LangTexts m_QuestStory;

    // Run time.
    int m_CurQuestState = 0;  // 0 not taken, 1 taken, 2 or more finished
    bool m_isComplete = false;
    QuestListSlot* m_pQuestListSlot = nullptr;
};

// SQT: a story chapter.
struct StoryQuestTable {
    void Read(TableCells& cells);

    int m_Index = 0;
    int m_NeedClearStageIndex = 0;
    std::string m_Rewards;  // ','-list of reward counts, in label order
    LangTexts m_Title;
    LangTexts m_SimpleStory;
};

// ACV: an achievement.  Slot order is shared with the server's counter strings.
struct AchievementTable {
    void Read(TableCells& cells);
    // Rewards that can be taken now: (counter - step x taken) / step, truncated.
    int AvailableRewardCnt() const;

    int index = 0;
    int NeedCnts = 0;
    int RewardGoldCnts = 0;
    LangTexts AchievementTitle;

    // Run time.
    int m_CurCnt = 0;
    int m_CurGetRewardCnt = 0;
};

// DRT: a daily attendance reward.
struct DayRewardTable {
    void Read(TableCells& cells);

    int m_Index = 0;
    int RewardType = 0;  // 0 gold, 1 rubies
    int RewardCnt = 0;
};

// LVB: a level bonus.
struct LevelBonusTable {
    void Read(TableCells& cells);

    int m_Index = 0;
    int m_GetStageIndex = 0;
    int RewardType = 0;  // 0 rubies; 1, 2, 3 a 5-, 6- or 7-star summon ticket
    int RewardCnt = 0;

    // Run time.
    bool m_AlreadyGet = false;
    bool m_isGetAble = false;
};

// FAT: a farm plant.
struct FarmTable {
    void Read(TableCells& cells);

    int m_Index = 0;
    int PlantNeedMin = 0;
    int seedGrade = 0;
    int MITIndex = 0;
    LangTexts StepImages;  // four growth-stage sprites, not languages
    LangTexts PlantName;
};

// TKT: a speaker of story talks.
struct TalkTable {
    void Read(TableCells& cells);

    int m_Index = 0;
    std::string ImageFileName;
    LangTexts CharName;
};

// SDT: a sound, found by its name.
struct SoundDataTable {
    void Read(TableCells& cells);

    int m_iIndex = 0;
    std::string m_SoundFileName;
    int m_isBGM = 0;
    float m_fDefaultVolume = 0;
};

}  // namespace game
