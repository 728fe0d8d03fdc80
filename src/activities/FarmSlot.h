#pragma once
// One of the farm's sixteen plots: locked until the account has cleared its
// threshold stage, open (a plant button), growing (a growth picture in three
// steps, time left and a progress bar in its info panel) or ripe (a harvest
// button).  Growth counts the device's clock from the seconds the server
// sent, every frame, whether the farm window is open or not; the plot is
// redrawn once a second while the window is open.

#include <string>

#include "engine/Clock.h"
#include "engine/Component.h"

namespace widgets {
class Label;
class Panel;
class Slider;
class Sprite;
}  // namespace widgets

namespace game {

struct FarmTable;
struct MaterialItemTable;

class FarmSlot : public engine::Component {
public:
    static constexpr char kLockedImage[] = "factory_empty";
    static constexpr char kEmptyImage[] = "farm00_empty";
    static constexpr int kRipeStep = 3;
    static constexpr int kLockedMessage = 108;
    static constexpr int kCancelMessage = 109;

    int FarmArrayIndex = 0;
    int FarmUnLockStageIndex = 0;
    bool m_isLock = true;
    FarmTable* m_pCurFarmTable = nullptr;
    double m_PlatingTime = 0;  // growth seconds so far
    engine::LocalDateTime m_LastCheckTime;
    bool m_isShowInfoPanel = false;
    float m_fUpdateTime = 0;
    int m_iOldImageStep = -1;

    // Set with the scene.
    widgets::Panel* m_MainPanel = nullptr;
    widgets::Sprite* m_PlantImageSprite = nullptr;
    engine::SceneObject* m_SetPlantBtnObj = nullptr;
    widgets::Sprite* m_SetPlantSeedBtnSprite = nullptr;
    engine::SceneObject* m_CompleteBtnObj = nullptr;
    engine::SceneObject* m_InfoPanelObj = nullptr;
    widgets::Slider* m_ProgressBar = nullptr;
    widgets::Label* m_PlantNameLabel = nullptr;
    widgets::Label* m_PlantLeftTimeLabel = nullptr;
    widgets::Label* m_RewardGoldCntLabel = nullptr;

    void Start() override;
    // The frame step, run by the farm window (the plots' own objects are
    // hidden with the window): growth always, a redraw once a second while
    // the window is open.
    void Grow(float frameSeconds, bool windowVisible);

    // Sets (a farm row index) or clears (-1) the plot's plant and redraws it.
    void SetData(int _PlantIndex, double _PlatingTime, int _GetGoldPrice);
    // An empty plot draws Locked or Open; a planted one is left as it is.
    void LockUpdate();
    void UpdateSetSeed(const MaterialItemTable* _CurSeed);
    void OpenInfoWindow();
    void CloseInfoWindow();
    void ClickInfoBtn();
    void ClickSetPlantBtn();
    void ClickCompleteBtn();
    void CancelBtn();
    // The plot holds a plant whose growth has reached its need.
    bool isComplte() const;
    // Time left, progress bar and growth picture.
    void UpdateLeftTimeLabel();

    // Builds the plot's widgets under its object (which carries this component).
    static void BuildWidgets(engine::SceneObject& plotObject);

    GC_MESSAGES(engine::Component, engine::Method("ClickInfoBtn", &FarmSlot::ClickInfoBtn),
                engine::Method("ClickSetPlantBtn", &FarmSlot::ClickSetPlantBtn),
                engine::Method("ClickCompleteBtn", &FarmSlot::ClickCompleteBtn),
                engine::Method("CancelBtn", &FarmSlot::CancelBtn))

private:
    void ShowImage(const std::string& name);
    void Redraw();
};

}  // namespace game
