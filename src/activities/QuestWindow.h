#pragma once
// The material quests: gather a number of one material that a given stage
// drops and receive rubies for it.  The window lists the open, unfinished
// quests, takes them ("getquest") and claims their rewards
// ("getquestreward"); it keeps the lobby's quest badge and tells the battle
// which material a stage drops for a quest.

#include <string>

#include "activities/PooledListWindow.h"
#include "core/SendGuard.h"
#include "engine/Task.h"

namespace engine {
class SceneObject;
}

namespace game {

class QuestListSlot;
struct QuestTable;

class QuestWindow : public PooledListWindow {
public:
    static constexpr int kPanelId = 14300;
    static constexpr int kCloseButtonId = 14304;
    static constexpr int kScrollViewId = 14305;
    static constexpr int kGridId = 14306;
    static constexpr int kLobbyNoticeLabelId = 14308;
    static constexpr int kLobbyNoticeRootId = 14309;
    static constexpr int kSlotPrefabId = 14399;

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    void UpdateWindow() override;
    void UpdateLobbyNoticeCnt();
    void LoadQuestStateString(const std::string& _strState);
    // The material the quest of that drop stage asks for (first in table order), or -1.
    int GetStageDropMITIndex(int _iStageIndex);

    engine::Task REQ_GetQuest(QuestTable* _pQST);
    SendGuard m_SendGuard;  // one request per command and quest
    engine::Task REQ_GetQuestReward(QuestTable* _pQST);
    std::string RES_GetQuest(const std::string& _Result, const std::string& _text);
    std::string RES_GetMailBoxReward(const std::string& _Result, const std::string& _text);

protected:
    void OnInitGUI() override;

private:
    engine::Task SendQuestRequest(std::string command, int questIndex);
};

}  // namespace game
