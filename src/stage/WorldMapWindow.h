#pragma once
// The world map: the area icons of five difficulty tabs, the buttons of the
// other battle modes, and the stage mines ("openminestageclear",
// "upgrademinestageclear", "getmineresource").  A mine fills by one unit every
// 30 s up to its capacity; a click collects, or offers the upgrade run when
// there is nothing to collect.

#include <array>
#include <cstdint>
#include <string>

#include "core/SendGuard.h"
#include "engine/Task.h"
#include "ui/WindowBase.h"

namespace widgets {
class Button;
class Toggle;
}  // namespace widgets

namespace game {

class MapIcon;
class MineSlot;
struct MineTable;

class WorldMapWindow : public WindowBase {
public:
    static constexpr int kPanelId = 9200;
    static constexpr int kCurPosCharRootId = 9201;
    static constexpr int kCloseButtonId = 9203;
    static constexpr int kRaidButtonId = 9204;
    static constexpr int kPvPButtonId = 9205;
    static constexpr int kAzitButtonId = 9206;
    static constexpr int kUnionAzitButtonId = 9207;
    static constexpr int kUnionRaidButtonId = 9208;
    static constexpr int kFirstMapIconId = 9220;
    static constexpr int kFirstDiffButtonId = 1580;
    static constexpr int kFirstDiffRootId = 1570;
    static constexpr int kFirstDiffLockId = 1560;
    static constexpr int kDiffRootId = 9299;
    static constexpr int kFirstMineSlotId = 9320;
    static constexpr int kMapIconCount = 70;
    static constexpr int kMineSlotCount = 15;
    static constexpr int kDiffCount = 5;
    static constexpr float kMineRefreshSeconds = 1.0f;
    // A collect flies one drop picture per ten units, at most this many: each
    // picture is a pooled scene object, and the count comes from the server.
    static constexpr int kMostMineDropPictures = 100;

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    void OpenWindow() override;
    void CloseWindow() override;
    void UpdateWindow() override;
    void Update() override;
    void ClickCloseBtn();
    void UpdateMineUI();
    void SetMapFocus(MapIcon* _Icon);
    void SetResetFocus() {}
    void ClickDiff(int _Diff);
    void ClickEasy() { ClickDiff(0); }
    void ClickNormal() { ClickDiff(1); }
    void ClickHard() { ClickDiff(2); }
    void ClickHell() { ClickDiff(3); }
    void ClickHell2() { ClickDiff(4); }
    void ClickRaidBtn();
    void ClickPvPBtn();
    void ClickAzitBtn();
    void ClickUnionAzitBtn();
    void ClickUnionRaidBtn();

    // Row i of the mine table takes entry i; rows without an entry keep their values.
    void LoadServerMineAddLevels(const std::string& _strLevels);
    void LoadServerMineStartTime(const std::string& _strTimes);

    engine::Task REQ_openminestageclear();
    engine::Task REQ_upgrademinestageclear(int _MineIndex);
    engine::Task REQ_getmineresource(int _MineIndex);
    std::string RES_openminestageclear(const std::string& _Result, const std::string& _text);
    std::string RES_upgrademinestageclear(const std::string& _Result, const std::string& _text);
    std::string RES_getmineresource(const std::string& _Result, const std::string& _text);

    // The tabs enabled for a next stage to play (highest cleared + 1).
    static int EnabledDiffCount(std::int64_t _NextStage);

    std::array<MapIcon*, kMapIconCount> m_WorldMapIcons{};
    std::array<MineSlot*, kMineSlotCount> m_MineSlots{};
    MapIcon* m_CurSelectedMapIcon = nullptr;
    std::array<widgets::Button*, kDiffCount> m_DiffBtns{};
    std::array<widgets::Toggle*, kDiffCount> m_DiffBtnsToggle{};
    std::array<engine::SceneObject*, kDiffCount> m_DiffBtnsRoot{};
    std::array<engine::SceneObject*, kDiffCount> m_DiffBtnsLockObj{};
    engine::SceneObject* m_DiffRoot = nullptr;
    engine::SceneObject* m_CurPosCharRoot = nullptr;
    engine::SceneObject* m_LastClickMineObj = nullptr;
    bool m_FirstOnceClickDiff = true;
    float m_fUpdatTime = 5;

    GC_MESSAGES(WindowBase, engine::Method("ClickCloseBtn", &WorldMapWindow::ClickCloseBtn),
                engine::Method("ClickEasy", &WorldMapWindow::ClickEasy),
                engine::Method("ClickNormal", &WorldMapWindow::ClickNormal),
                engine::Method("ClickHard", &WorldMapWindow::ClickHard),
                engine::Method("ClickHell", &WorldMapWindow::ClickHell),
                engine::Method("ClickHell2", &WorldMapWindow::ClickHell2),
                engine::Method("ClickRaidBtn", &WorldMapWindow::ClickRaidBtn),
                engine::Method("ClickPvPBtn", &WorldMapWindow::ClickPvPBtn),
                engine::Method("ClickAzitBtn", &WorldMapWindow::ClickAzitBtn),
                engine::Method("ClickUnionAzitBtn", &WorldMapWindow::ClickUnionAzitBtn),
                engine::Method("ClickUnionRaidBtn", &WorldMapWindow::ClickUnionRaidBtn))

protected:
    void OnInitGUI() override;

private:
    engine::Task SendMineRequest(std::string command, int mineIndex);
    // The slot of the mine; null for an index without a slot.
    MineSlot* MineSlotAt(int mineIndex) const;
    SendGuard m_Guard;
};

}  // namespace game
