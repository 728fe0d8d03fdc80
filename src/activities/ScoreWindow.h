#pragma once
// The lobby ranking board: fetches the ranking ("score") each time it opens,
// shows the first sixteen entries with their rank and player id, and then
// reloads the player's friend list.  Two tabs: all players and social friends.

#include <array>
#include <string>
#include <vector>

#include "activities/ScoreData.h"
#include "engine/Task.h"
#include "ui/WindowBase.h"

namespace engine {
class SceneObject;
}
namespace widgets {
class Sprite;
}

namespace game {

class ScoreSlot;

class ScoreWindow : public WindowBase {
public:
    static constexpr int kPanelId = 4800;
    static constexpr int kCloseButtonId = 4801;
    static constexpr int kAllTabButtonId = 4820;
    static constexpr int kAllTabSpriteId = 4821;
    static constexpr int kFaceBookTabButtonId = 4822;
    static constexpr int kFaceBookTabSpriteId = 4823;
    static constexpr int kAllTabContentId = 4830;
    static constexpr int kFaceBookTabContentId = 4831;
    static constexpr int kFirstLineId = 4850;  // + line
    static constexpr int kLineCount = 16;

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    void Start() override;
    void OpenWindow() override;
    void UpdateWindow() override;
    void ClickAll();
    void ClickFaceBook();
    engine::Task SendAndReceive_ScorePacket();
    std::string RES_Score(const std::string& _Result, const std::string& _text);

    std::array<ScoreSlot*, kLineCount> m_ScoreSlots{};
    std::vector<ScoreData> m_ScoreData;
    std::array<engine::SceneObject*, 2> m_TabRootObjs{};
    std::array<widgets::Sprite*, 2> m_TabBtnSprites{};
    bool m_SentScorePacket = false;

    GC_MESSAGES(WindowBase, engine::Method("ClickAll", &ScoreWindow::ClickAll),
                engine::Method("ClickFaceBook", &ScoreWindow::ClickFaceBook))

protected:
    void OnInitGUI() override;

private:
    void SelectTab(int tab);
};

}  // namespace game
