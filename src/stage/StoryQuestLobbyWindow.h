#pragma once
// The lobby badge of the story chapters: the current chapter (the first one
// not cleared or not collected), how many rewards are ready, and the stage the
// chapter asks for.  Its button opens the chapter window on that chapter.

#include "ui/WindowBase.h"

namespace widgets {
class Label;
}

namespace game {

struct StoryQuestTable;

class StoryQuestLobbyWindow : public WindowBase {
public:
    static constexpr int kPanelId = 7900;
    static constexpr int kTitleLabelId = 7901;
    static constexpr int kNoticeRootId = 7902;
    static constexpr int kNoticeLabelId = 7903;
    static constexpr int kNeedClearStageLabelId = 7904;
    static constexpr int kOpenButtonId = 7906;

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    // Stores the index of the last story chapter whose reward was taken.
    void SetServerLastGetSQTIndex(int _ServerLastGetRewardSQTIndex) {
        m_ServerLastGetRewardSQTIndex = _ServerLastGetRewardSQTIndex;
    }
    void UpdateWindow() override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OpenStoryQuestWindow();
    int GetLeftGetableRewardCnt() const;
    StoryQuestTable* FindLastStoryQuestTable() const;
    void UpdateLobbyNoticeCnt();

    engine::SceneObject* m_PanelObject = nullptr;
    widgets::Label* m_TitleLabel = nullptr;
    engine::SceneObject* m_LobbyNoticeCntLabelRoot = nullptr;
    widgets::Label* m_LobbyNoticeCntLabel = nullptr;
    widgets::Label* m_NeedClearStageLabel = nullptr;
    int m_LobbyNoticeCnt = 0;
    int m_ServerLastGetRewardSQTIndex = -1;
    StoryQuestTable* m_pCurSQT = nullptr;

    GC_MESSAGES(WindowBase, engine::Method("OpenStoryQuestWindow", &StoryQuestLobbyWindow::OpenStoryQuestWindow))

protected:
    void OnInitGUI() override;
};

}  // namespace game
