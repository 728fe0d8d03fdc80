#pragma once
// The level bonus rewards: one-time rewards for reaching stage milestones
// (rubies or a 5-, 6- or 7-star draw ticket), taken with "getlevelbonus".
// Fifteen fixed slots, one per LVB position, and the count badge on the
// lobby's level-bonus button.

#include <array>
#include <string>

#include "core/SendGuard.h"
#include "engine/Task.h"
#include "ui/WindowBase.h"

namespace engine {
class SceneObject;
}
namespace widgets {
class Label;
}

namespace game {

class LevelRewardSlot;

class LevelBonusWindow : public WindowBase {
public:
    static constexpr int kPanelId = 4400;
    static constexpr int kCloseButtonId = 4401;
    static constexpr int kLobbyNoticeLabelId = 4402;
    static constexpr int kLobbyNoticeRootId = 4403;
    static constexpr int kLobbyButtonId = 4404;
    static constexpr int kFirstSlotId = 4410;  // + LVB position
    static constexpr int kSlotCount = 15;
    // The grades a granted hero may have.
    static constexpr int kMinHeroGrade = 1;
    static constexpr int kMaxHeroGrade = 7;

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    void ClickLobbyLevelBonusBtn();
    void OpenWindow() override;
    // Draws the slots and sets the lobby badge.
    void UpdateList();
    // Marks each level-bonus row taken when its piece of the ','-list is "1".
    void GetLevelBonusStateString(const std::string& _LevelBonusState);

    engine::Task REQ_GetLevelBonus(int _LVBIndex);
    SendGuard m_SendGuard;  // one request per level-bonus row
    std::string RES_GetLevelBonus(const std::string& _Result, const std::string& _text);

    std::array<LevelRewardSlot*, kSlotCount> m_SlotList{};
    engine::SceneObject* m_LobbyNoticeCntLabelRoot = nullptr;
    widgets::Label* m_LobbyNoticeCntLabel = nullptr;

    GC_MESSAGES(WindowBase, engine::Method("ClickLobbyLevelBonusBtn", &LevelBonusWindow::ClickLobbyLevelBonusBtn))

protected:
    void OnInitGUI() override;
};

}  // namespace game
