/*
 * Keeps the lobby's story chapter badge in step with the player's progress. UpdateWindow drives
 * it: it picks a chapter from the table, hides the badge if there is none, and otherwise shows it
 * and refills the reward count, title and required stage. Progress comes from the highest cleared
 * stage in the user data and from the last collected chapter index, which is set from outside, so
 * UpdateWindow has to run again after either changes. The chapter it picks is kept for the button.
 */
#include "stage/StoryQuestLobbyWindow.h"

#include "core/Main.h"
#include "core/WindowWidgets.h"
#include "data/ActivityRows.h"
#include "data/GameTableManager.h"
#include "data/StageRows.h"
#include "data/UserData.h"
#include "stage/StoryQuestWindow.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace game {

namespace {

// Without user data the progress counts as 0.
int MaxClear() { return Main::m_UserData ? Main::m_UserData->m_UserInfo.m_iMaxClearStageIndex : 0; }

}  // namespace

engine::SceneObject* StoryQuestLobbyWindow::BuildWidgets(engine::SceneObject& windowObject) {
    using W = WindowWidgets;
    engine::SceneObject* panel = W::PlainPanel(windowObject, "StoryQuestLobbyPanel", kPanelId);
    W::Widget<widgets::Label>(*panel, "TitleLabel", kTitleLabelId);
    engine::SceneObject* notice = W::Element(*panel, "NoticeRoot", kNoticeRootId);
    W::Widget<widgets::Label>(*notice, "NoticeLabel", kNoticeLabelId);
    W::Widget<widgets::Label>(*panel, "NeedClearStageLabel", kNeedClearStageLabelId);
    W::Widget<widgets::Button>(*panel, "OpenBtn", kOpenButtonId);
    return panel;
}

// Without the ID manager the widget pointers stay null, which is why the other methods check them
// before use.
void StoryQuestLobbyWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_PanelObject = ids->FindObjectInID(kPanelId);
    m_TitleLabel = ids->FindInID<widgets::Label>(kTitleLabelId);
    m_LobbyNoticeCntLabelRoot = ids->FindObjectInID(kNoticeRootId);
    m_LobbyNoticeCntLabel = ids->FindInID<widgets::Label>(kNoticeLabelId);
    m_NeedClearStageLabel = ids->FindInID<widgets::Label>(kNeedClearStageLabelId);
    // The method is bound by its text name, which must match the entry in the class's GC_MESSAGES
    // list.
    ids->SetButtonEvent(kOpenButtonId, &gameObject(), "OpenStoryQuestWindow");
}

StoryQuestTable* StoryQuestLobbyWindow::FindLastStoryQuestTable() const {
    GameTableManager* tables = Main::m_GameTableManager;
    if (tables == nullptr) return nullptr;
    for (auto& row : tables->m_SQT) {
        if (!row) continue;
        // Either condition is enough, and the first match in table order wins. With stage 50
        // cleared and chapter 2 collected, chapter 3 is returned whether it needs stage 40 (reward
        // waiting) or 60 (not cleared).
        if (MaxClear() < row->m_NeedClearStageIndex || m_ServerLastGetRewardSQTIndex < row->m_Index) return &*row;
    }
    return nullptr;
}

// Here both conditions must hold. With stage 50 cleared and chapter 2 collected, chapters 3, 4 and
// 5 needing stages 40, 50 and 60 give 2.
int StoryQuestLobbyWindow::GetLeftGetableRewardCnt() const {
    const GameTableManager* tables = Main::m_GameTableManager;
    if (tables == nullptr) return 0;
    int count = 0;
    for (const auto& row : tables->m_SQT)
        if (row && row->m_NeedClearStageIndex <= MaxClear() && row->m_Index > m_ServerLastGetRewardSQTIndex) ++count;
    return count;
}

void StoryQuestLobbyWindow::UpdateLobbyNoticeCnt() {
    if (m_LobbyNoticeCntLabel) m_LobbyNoticeCntLabel->SetText(text::Format("{0}", m_LobbyNoticeCnt));
    if (m_LobbyNoticeCntLabelRoot) m_LobbyNoticeCntLabelRoot->SetActive(m_LobbyNoticeCnt > 0);
}

void StoryQuestLobbyWindow::UpdateWindow() {
    m_pCurSQT = FindLastStoryQuestTable();
    // Null means every chapter is cleared and collected, or the tables are not there.
    if (m_pCurSQT == nullptr) {
        CloseWindow();
        return;
    }
    OpenWindow();
    m_LobbyNoticeCnt = GetLeftGetableRewardCnt();
    UpdateLobbyNoticeCnt();
    const int language = CommonFuctions::SelectedLanguageIndex();
    if (m_TitleLabel) m_TitleLabel->SetText(text::Format("{0}", InLanguage(m_pCurSQT->m_Title, language)));
    const StageStateTable* stage =
        Main::m_GameTableManager ? Main::m_GameTableManager->Find_SST_Table(m_pCurSQT->m_NeedClearStageIndex) : nullptr;
    if (stage != nullptr && m_NeedClearStageLabel) m_NeedClearStageLabel->SetText(text::Format("{0} 클리어", stage->m_StageName));
}

void StoryQuestLobbyWindow::OpenWindow() {
    if (m_PanelObject) m_PanelObject->SetActive(true);
    m_isVisible = true;
}

void StoryQuestLobbyWindow::CloseWindow() {
    if (m_PanelObject) m_PanelObject->SetActive(false);
    m_isVisible = false;
}

void StoryQuestLobbyWindow::OpenStoryQuestWindow() {
    // Uses the chapter from the latest UpdateWindow, so a click before the first one does nothing.
    if (m_pCurSQT != nullptr && Main::m_StoryQuestWindow != nullptr) Main::m_StoryQuestWindow->OpenWindow(m_pCurSQT);
}

}  // namespace game
