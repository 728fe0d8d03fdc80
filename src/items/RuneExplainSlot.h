#pragma once
// The rune line: an owned rune offered for equipping (SettingList) or for
// extraction (ExtractList), or one rune slot of a hero (Setting: -1 empty,
// -2 locked, else the rune it holds).  Its button queues the confirmation
// (equip, take off for rubies) or opens the extraction popup; the lock's
// button offers the paid slot unlock.

#include <string>

#include "data/Color32.h"
#include "engine/Component.h"

namespace engine {
class SceneObject;
}
namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

namespace game {

struct RuneTable;
class RuneSlot;

enum class RuneExplainSlotType : int { None = 0, SettingList = 1, Setting = 2, ExtractList = 3 };

class RuneExplainSlot : public engine::Component {
public:
    static constexpr int kEmptySlot = -1;
    static constexpr int kLockedSlot = -2;

    static RuneExplainSlot* Build(engine::SceneObject& lineObject, RuneExplainSlotType type);

    void SetData(int _RuneIndex);
    void UpdateWindow();
    void ClickCommonBtn();
    void ClickUnLockBtn();
    void SetLockShown(bool shown);

    static Color32 GetRuneGradeShoadowColor(int grade);
    static std::string GetRuneGradeName(int grade);
    // The gold price of unlocking hero slot 0..4; 0 for any other slot.
    static int UnlockPrice(int slotIndex);

    bool m_isUse = false;
    int m_iSlotIndex = 0;
    RuneExplainSlotType m_RuneExplainSlotType = RuneExplainSlotType::None;
    int m_iRuneIndex = kEmptySlot;
    RuneTable* m_pRuneTable = nullptr;  // not owned
    int m_iUpgradePrice = 0;
    RuneSlot* m_RuneSlot = nullptr;
    widgets::Label* m_RuneNameLabel = nullptr;
    widgets::Label* m_RuneExplainLabel = nullptr;
    widgets::Label* m_RuneBtnLabel = nullptr;
    engine::SceneObject* m_BtnObj = nullptr;
    engine::SceneObject* m_UnLockObj = nullptr;

    GC_MESSAGES(engine::Component, engine::Method("ClickCommonBtn", &RuneExplainSlot::ClickCommonBtn),
                engine::Method("ClickUnLockBtn", &RuneExplainSlot::ClickUnLockBtn))
};

}  // namespace game
