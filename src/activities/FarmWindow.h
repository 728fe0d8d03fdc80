#pragma once
// The farm: sixteen plots where the player plants owned seeds, waits their
// growth minutes on the device clock and harvests them for gold.  The server
// owns the plots: "getfarminfo" fills them at sign-in, and "setplant",
// "cancelplant" and "getcompleteplantreward" change one plot each.  The
// window also keeps the lobby badge with the number of ripe plots.
//
// UI ids: 2500 panel, 2501 close button, 2503 chosen-seed slot, 2504
// choose-seed button, 2505 and 2506 the lobby badge root and label, 2510 to
// 2525 the plots.

#include <array>
#include <string>

#include "core/SendGuard.h"
#include "engine/Task.h"
#include "ui/WindowBase.h"

namespace widgets {
class Label;
}

namespace game {

class FarmSlot;
struct MaterialItemTable;

class FarmWindow : public WindowBase {
public:
    static constexpr int kPanelId = 2500;
    static constexpr int kCloseButtonId = 2501;
    static constexpr int kCurSeedSlotId = 2503;
    static constexpr int kSelectSeedButtonId = 2504;
    static constexpr int kBadgeRootId = 2505;
    static constexpr int kBadgeLabelId = 2506;
    static constexpr int kFirstPlotId = 2510;
    static constexpr int kPlots = 16;
    static constexpr int kHarvestDrops = 5;
    static constexpr int kNoSeedMessage = 163;
    static constexpr int kSeedUsedUpMessage = 164;

    std::array<FarmSlot*, kPlots> m_FarmSlots{};
    MaterialItemTable* m_CurSelectedSeed = nullptr;
    engine::SceneObject* m_CurSeedSlot = nullptr;
    int m_LobbyNoticeCnt = 0;
    engine::SceneObject* m_LobbyNoticeCntLabelRoot = nullptr;
    widgets::Label* m_LobbyNoticeCntLabel = nullptr;
    float m_LeftUpdateTime = 1;

    void OpenWindow() override;
    void Update() override;
    void FarmLockProcess();
    void SetCurSeed(MaterialItemTable* _CurSeed);
    void ClickSelectSeed();
    void ClickFarmInfoBtn(FarmSlot* _Slot);
    void ClickSetPlantBtn(FarmSlot* _Slot);
    void ClickCompleteBtn(FarmSlot* _Slot);
    void ClickCancelPlantBtn(FarmSlot* _Slot);
    void UpdateLobbyNoticeCnt();

    engine::Task REQ_getfarminfo();
    engine::Task REQ_setplant(int _FarmArrayIndex, int _SetPlantIndex);
    engine::Task REQ_cancelplant(int _FarmArrayIndex);
    engine::Task REQ_getcompleteplantreward(int _FarmArrayIndex);
    SendGuard m_SendGuard;  // one request per command and plot
    std::string RES_getfarminfo(const std::string& _Result, const std::string& _text);
    std::string RES_setplant(const std::string& _Result, const std::string& _text);
    std::string RES_cancelplant(const std::string& _Result, const std::string& _text);
    std::string RES_getcompleteplantreward(const std::string& _Result, const std::string& _text);

    // Builds the panel (2500, hidden) with its buttons, the chosen-seed slot
    // and the sixteen plots, and the lobby badge outside it.
    static void BuildWidgets(engine::SceneObject& windowObject);

    GC_MESSAGES(WindowBase, engine::Method("ClickSelectSeed", &FarmWindow::ClickSelectSeed))

protected:
    void OnInitGUI() override;

private:
    FarmSlot* Plot(int index) const;
    void DrawCurSeedSlot();
    engine::Task PlotRequest(std::string command, int _FarmArrayIndex, int _SetPlantIndex);
    engine::Task GuardedPlotRequest(const char* command, int _FarmArrayIndex, int _SetPlantIndex);
};

}  // namespace game
