#pragma once
// Stat points: every level of a hero is worth one point, spent on the four
// option slots ("charpointsetting").  Before lines show each slot's value,
// after lines the value with the points pending on it.
//
// Pending points belong to the hero they were given for: they are cleared
// when the window opens, and OK sends nothing while none is pending or more
// are pending than the hero has left.

#include <array>
#include <memory>
#include <string>

#include "core/SendGuard.h"
#include "data/CharInvenData.h"
#include "engine/Task.h"
#include "ui/WindowBase.h"

namespace widgets {
class Button;
class Label;
}  // namespace widgets

namespace game {

class BeforeChar;
class CharPointLine;

class CharPointSettingWindow : public WindowBase {
public:
    static constexpr int kPanelId = 16600;
    static constexpr int kCloseButtonId = 16601;
    static constexpr int kCardId = 16602;
    static constexpr int kLeftPointLabelId = 16603;
    static constexpr int kFirstAfterLineId = 16604;
    static constexpr int kOkButtonId = 16608;
    static constexpr int kFirstBeforeLineId = 16609;
    static constexpr int kSlots = CharInvenData::kOptionSlots;

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    widgets::Label* m_LeftPointLabel = nullptr;
    BeforeChar* m_TargetCharSlot = nullptr;
    std::array<CharPointLine*, kSlots> m_BeforeValue{};
    std::array<CharPointLine*, kSlots> m_AfterValue{};
    widgets::Button* m_OkButton = nullptr;
    std::shared_ptr<CharInvenData> m_TargetCharInvenData;
    int m_CurLeftPoint = 0;

    void OpenWindow(std::shared_ptr<CharInvenData> hero);
    void UpdateWindow() override;
    void ClickOkBtn();
    // The points left: the level minus the spent and the pending points.
    int LeftPoints() const;
    // The pending points of the four slots joined; all zero when nothing is pending.
    std::array<int, kSlots> PendingPoints() const;
    // The slot value the lines show: the option's bonus value plus its stat points.
    static int SlotValue(CharInvenData& hero, int slot);

    engine::Task REQ_charpointsetting();
    std::string RES_charpointsetting(const std::string& _Result, const std::string& _text);

    GC_MESSAGES(WindowBase, engine::Method("ClickOkBtn", &CharPointSettingWindow::ClickOkBtn))

protected:
    void OnInitGUI() override;

private:
    void ClearPending();
    bool CanSend() const;
    SendGuard m_Guard;
    // The hero the request in flight gave its points to: its answer clears
    // the pending points only while the window still shows that hero, never
    // those given meanwhile to another.
    int m_SentTarget = -1;
};

}  // namespace game
