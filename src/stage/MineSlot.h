#pragma once
// One stage mine on the world map: closed, or its amount, capacity, level and
// the part of the next unit.  A click collects, or offers the upgrade run.

#include "engine/Component.h"

namespace widgets {
class Label;
class Slider;
class Sprite;
}  // namespace widgets

namespace game {

class ItemSlot;
struct MineTable;

class MineSlot : public engine::Component {
public:
    static constexpr double kSecondsPerUnit = 30;
    static constexpr const char* kNotOpenText = "아직 오픈되지 않았습니다.";
    static constexpr const char* kUpgradeOfferFormat = "{0}광산을 Lv.{1}으로 업그레이드를 진행하시겠습니까?";

    static MineSlot* BuildWidgets(engine::SceneObject& slotObject);

    void SetData(MineTable* _pMineTable);
    void UpdateUI();
    void ClickBtn();

    // Derived values of a mine at the server time.
    static int Units(const MineTable& _Mine, double _ServerTime);
    // Capacity and level grow with the server's upgrade count; any count
    // gives a value within the int range.
    static int Capacity(const MineTable& _Mine);
    static int Level(const MineTable& _Mine);
    static int ShownAmount(const MineTable& _Mine, double _ServerTime);
    static float Progress(const MineTable& _Mine, double _ServerTime);

    MineTable* m_pMineTable = nullptr;
    widgets::Sprite* m_BG = nullptr;
    ItemSlot* m_ItemSlot = nullptr;
    widgets::Label* m_CurCntLabel = nullptr;
    widgets::Label* m_CurLevelLabel = nullptr;
    widgets::Slider* m_ProgressBar = nullptr;
    bool m_isGetResourceEnable = false;

    GC_MESSAGES(engine::Component, engine::Method("ClickBtn", &MineSlot::ClickBtn))
};

}  // namespace game
