#pragma once
// Potions and timed buffs: the use-potion popup ("usepotion"), the keeper of
// the ten buff records (their end times from the login answer, every
// "getpotionstate" answer and every "usepotion" answer), the buff panel that
// shows the running ones with their time left, and the battle's question
// whether a buff runs.
//
// For the battle and the stages: GetPotionState(kSpeedBuffIndex) is true while
// the speed potion runs (the fast battle speed is then 3x instead of 2x).
// OpenBuffWindow shows the panel (the lobby entry, the normal-stage screen);
// from then on the state is fetched 1 s later and every 60 s of real time.

#include <array>
#include <string>
#include <vector>

#include "core/SendGuard.h"
#include "engine/Task.h"
#include "items/PlainPopupWindow.h"
#include "items/PotionBuffState.h"

namespace game {

struct MaterialItemTable;
class MaterialInvenSlot;
class StageBuffSlot;

class UsePotionWindow : public PlainPopupWindow {
public:
    static constexpr int kPanelId = 10200;
    static constexpr int kUseButtonId = 10208;
    static constexpr int kCloseButtonId = 10209;
    static constexpr int kSlotId = 10210;
    static constexpr int kFirstLineId = 10220;
    static constexpr int kBuffPanelId = 10230;
    static constexpr int kBuffCount = 10;
    static constexpr int kSpeedBuffIndex = 124;
    static constexpr float kStateRequestInterval = 60;
    // The material of each buff record, in record order.
    static constexpr std::array<int, kBuffCount> kBuffMaterials = {105, 106, 107, 119, 120, 121, 122, 123, 124, 125};

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    void OpenWindow(MaterialItemTable* _pMIT);
    void OpenBuffWindow();
    void CloseBuffWindow();
    // The ten end times of a ','-list of server seconds, in record order;
    // entries the list lacks, or that are not numbers, keep their value.
    void SetServerBuffTimeData(const std::string& _ServerBuffState);
    // True while the buff of that material ran at the last check.
    bool GetPotionState(int _MITIndex) const;
    void ClicBtn();
    // One buff check: marks each record running or not and fills the lines.
    void CheckBuffs();

    void Update() override;

    engine::Task REQ_UsePotion();
    engine::Task REQ_GetPotionState();
    std::string RES_UsePotion(const std::string& _Result, const std::string& _text);
    std::string RES_GetPotionState(const std::string& _Result, const std::string& _text);

    engine::SceneObject* m_BuffWindowPanel = nullptr;
    bool m_isVisibleBuffWindow = false;
    std::vector<PotionBuffState> m_BuffList;
    std::array<StageBuffSlot*, kBuffCount> m_StageBuffSlot{};
    MaterialInvenSlot* m_MaterialInvenSlot = nullptr;
    MaterialItemTable* m_pMIT = nullptr;  // not owned
    int m_iAzitBuffValue = 0;
    int m_iUnionAzitBuffValue = 0;
    int m_iUnionRaidBuffValue = 0;
    float m_fUpdateTime = 0;
    float m_fUpdateInterval = 1;
    float m_fUpdateServerDataTime = 1;
    SendGuard m_SendGuard;  // the potion use and the buff state fetch

    GC_MESSAGES(PlainPopupWindow, engine::Method("ClicBtn", &UsePotionWindow::ClicBtn))

protected:
    void OnInitGUI() override;

private:
    // The potion of the use in flight, whose owned count its answer sets
    // (the popup may show another by then).
    MaterialItemTable* m_UsedMIT = nullptr;
};

}  // namespace game
