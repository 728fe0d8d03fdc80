#pragma once
// The rune-making window: the owned runes (offered for extraction), the rune
// pieces held, and the two ways to make a rune: "makerune" from 5 pieces and
// "makepremiumrune" for 300 rubies.  It also loads the owned rune counts from
// the rune state string after sign-in.

#include <string>

#include "core/SendGuard.h"
#include "engine/Task.h"
#include "items/RuneListWindow.h"

namespace widgets {
class Button;
class Label;
}  // namespace widgets

namespace game {

class EquipSlot;
class MaterialInvenSlot;

class RuneMakeWindow : public RuneListWindow {
public:
    static constexpr int kPanelId = 10700;
    static constexpr int kCloseButtonId = 10702;
    static constexpr int kScrollViewId = 10705;
    static constexpr int kGridId = 10706;
    static constexpr int kSlotPrefabId = 10799;
    static constexpr int kPieceSlotId = 10711;
    static constexpr int kMakeButtonId = 10712;
    static constexpr int kPriceLabelId = 10713;
    static constexpr int kResultSlotId = 10714;
    static constexpr int kResultEffectId = 10715;
    static constexpr int kPremiumButtonId = 10716;
    static constexpr int kFirstFilterButtonId = 10740;
    static constexpr int kPiecesPerRune = 5;
    static constexpr int kPremiumRubies = 300;
    static constexpr char kRowPrefab[] = "RuneMakeLine";

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    // The owned count of each rune, positional over the rune table; the empty
    // text changes nothing and entries the text lacks leave their rows.
    void LoadRuneStateString(const std::string& _strState);
    void OpenWindow() override;
    void UpdateCreateWindow();
    void ClickRuneMakeBtn();
    void ClickPremiumRuneMakeBtn();

    engine::Task REQ_MakeRune();
    engine::Task REQ_MakePremiumRune();
    std::string RES_MakeRune(const std::string& _Result, const std::string& _text);
    std::string RES_MakePremiumRune(const std::string& _Result, const std::string& _text);

    MaterialInvenSlot* m_RunePieceSlot = nullptr;
    EquipSlot* m_ResultRuneSlot = nullptr;
    engine::SceneObject* m_ResultEffectObj = nullptr;
    widgets::Label* m_RuneMakePrice = nullptr;
    widgets::Button* m_RuneMakeButton = nullptr;
    SendGuard m_MakeGuard;

    GC_MESSAGES(RuneListWindow, engine::Method("ClickRuneMakeBtn", &RuneMakeWindow::ClickRuneMakeBtn),
                engine::Method("ClickPremiumRuneMakeBtn", &RuneMakeWindow::ClickPremiumRuneMakeBtn))

protected:
    void OnInitGUI() override;

private:
    engine::Task SendMake(std::string command);
    std::string ApplyMade(const std::string& _Result, const std::string& _text, bool premium);
    void EmptyResultSlot();
};

}  // namespace game
