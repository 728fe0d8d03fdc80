#pragma once
// The common reward popup: a generic reward (picture, name, count, message)
// or a newly made equipment item or princess dress shown in an equipment
// slot.  Its panel is a plain object shown and hidden directly.

#include <string>

#include "ui/WindowBase.h"

namespace engine {
class SceneObject;
}
namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

namespace game {

class CommonRewardWindow : public WindowBase {
public:
    static constexpr int kPanelId = 3700;
    static constexpr int kImageSpriteId = 3701;
    static constexpr int kCountLabelId = 3702;
    static constexpr int kItemNameLabelId = 3703;
    static constexpr int kMessageLabelId = 3704;
    static constexpr int kEquipSlotId = 3705;
    static constexpr int kRewardRootId = 3706;
    static constexpr int kDressSlotId = 3707;
    static constexpr int kCloseButtonId = 3720;

    static constexpr int kEquipResultType = 4;
    static constexpr int kDressResultType = 5;
    static constexpr const char* kMadeText = "[22ff22]{0}[-]를 제작하였습니다.";

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    // Binds the widgets; runs again each time it is called.
    void InitGUI();
    void OpenRewardWindow(const std::string& _Message, const std::string& _ItemName,
                          const std::string& _ItemSpriteName, int _Cnt);
    void OpenEquipWindow(int _EquipIndex);
    void CloseWindow() override;

    engine::SceneObject* m_Popup = nullptr;
    widgets::Sprite* m_ImageSprite = nullptr;
    widgets::Label* m_ItemName = nullptr;
    widgets::Label* m_ItemCntLabel = nullptr;
    widgets::Label* m_MessageLabel = nullptr;
    engine::SceneObject* m_RewardRoot = nullptr;
    // The objects of the two equipment slots (an equipment item, a dress).
    engine::SceneObject* m_EqiupSlot = nullptr;
    engine::SceneObject* m_DressSlot = nullptr;

    GC_MESSAGES(WindowBase, engine::Method("InitGUI", &CommonRewardWindow::InitGUI))

private:
    void Show();
};

}  // namespace game
