#pragma once
// The day-of-week dungeon's entry window: each weekday's material and
// fourteen difficulty buttons.  A run is a stage of floor 8000 + weekday,
// started with "startdaydungeon" and reported with "daydungeonclear".

#include <array>
#include <string>

#include "engine/Task.h"
#include "ui/WindowBase.h"

namespace widgets {
class Label;
class Slider;
class Sprite;
}  // namespace widgets

namespace game {

class DayDungeonEnterBtn;
class ItemSlot;
struct StageStateTable;

class DayDungeonWindow : public WindowBase {
public:
    static constexpr int kPanelId = 7000;
    static constexpr int kTitleLabelId = 7001;
    static constexpr int kCloseButtonId = 7002;
    static constexpr int kDayImageSpriteId = 7003;
    static constexpr int kTodayItemSlotId = 7006;
    static constexpr int kCurDayLeftGaugeId = 7007;
    static constexpr int kFirstDayItemSlotId = 7010;
    static constexpr int kFirstEnterButtonId = 7020;
    static constexpr int kEnterButtonCount = 14;
    static constexpr int kFirstMonsterGroup = 1001;
    static constexpr std::array<const char*, 7> kDayLetters = {"일", "월", "화", "수", "목", "금", "토"};
    static constexpr std::array<int, 7> kDayMaterials = {98, 99, 100, 101, 104, 104, 104};

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    void UpdateWindow() override;
    void ClickStartDayDungeon(DayDungeonEnterBtn* _Btn);
    engine::Task REQ_StartDayDungeon();
    std::string RES_StartDayDungeon(const std::string& _Result, const std::string& _text);
    engine::Task REQ_DayDungeonClear();

    StageStateTable* m_CurSST = nullptr;
    widgets::Label* m_TitleDayLabel = nullptr;
    // The weekday picture and the day's gauge keep what the scene gives them:
    // the window binds them and writes neither.
    widgets::Sprite* m_DayImageSprite = nullptr;
    ItemSlot* m_TodayItemSlot = nullptr;
    std::array<ItemSlot*, 7> m_DayItemSlot{};
    std::array<DayDungeonEnterBtn*, kEnterButtonCount> m_DayDungeonEnterBtn{};
    DayDungeonEnterBtn* m_pLastClickDayDungeonEnterBtn = nullptr;
    widgets::Slider* m_CurDayLeftGauge = nullptr;

protected:
    void OnInitGUI() override;
};

}  // namespace game
