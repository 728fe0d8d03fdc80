#pragma once
// The dress room, the dress tab of the equipment screen: browse the princess
// dresses in order, make the one after the owned top dress ("makingitem"),
// wear any owned dress ("changeprincesscostum"), and raise the prince's attack
// and HP levels with rune pieces ("upgradeprince").

#include <array>
#include <string>

#include "core/SendGuard.h"
#include "engine/Task.h"
#include "ui/WindowBase.h"

namespace widgets {
class Button;
class Label;
}  // namespace widgets

namespace game {

class CharStarController;
class ItemSlot;
class NPCTalkSortOrderController;
class PrincessSkillIconInDressRoom;
struct MaterialMixTable;

class DressMakingWindow : public WindowBase {
public:
    static constexpr int kPanelId = 6740;
    static constexpr int kNameLabelId = 6741;
    static constexpr int kFirstSkillIconId = 6742;
    static constexpr int kHPLabelId = 6746;
    static constexpr int kATKLabelId = 6747;
    static constexpr int kFirstResourceSlotId = 6750;
    static constexpr int kResourceRootId = 6758;
    static constexpr int kMakeButtonId = 6759;
    static constexpr int kModelHolderId = 6760;
    static constexpr int kPreButtonId = 6761;
    static constexpr int kNextButtonId = 6762;
    static constexpr int kWearButtonId = 6763;
    static constexpr int kExplainLabelId = 6764;
    static constexpr int kWearRootId = 6765;
    static constexpr int kWearLabelId = 6766;
    static constexpr int kStarsId = 6768;
    static constexpr int kPriceLabelId = 6769;
    static constexpr int kMPLabelId = 6777;
    static constexpr int kIllustRootId = 6778;
    static constexpr int kIllustButtonId = 6779;
    static constexpr int kPrinceArmyType = 4;
    static constexpr const char* kFallbackModel = "Ch10_Gray";
    // How far the illustration's sprites are lifted above the UI.
    static constexpr int kIllustSortOrder = 10;

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);
    // "[22ff22]{0}" at level 0, else "[22ff22]{0} + ({1})" with L x 100 + value and L x 100.
    static std::string PrinceStatText(int level, int dressValue);

    void OpenWindow() override;
    void UpdateWindow() override;
    void CloseWindow() override;
    void ShowDress(MaterialMixTable* _pMIX, bool _NormalLook);
    // The princess's illustration of a dress under the illustration root, lifted above the UI.
    void ShowIllustration(const MaterialMixTable& dress);
    void ClickNextDress();
    void ClickPreDress();
    void ClickMakeDress();
    void ClickSetDress();
    void ClickShowIllust();
    int CalculateMakingCnt() const;
    void EmptyAllResourceSlot();

    engine::Task REQ_changeprincesscostum(int _DressIndex);
    std::string RES_changeprincesscostum(const std::string& _Result, const std::string& _text);
    engine::Task REQ_UpgradePrince(int _UpgradeType);
    std::string RES_UpgradePrince(const std::string& _Result, const std::string& _text);

    engine::SceneObject* m_MainPanelObj = nullptr;
    engine::SceneObject* m_InGUICharSortingController = nullptr;
    widgets::Label* m_DressNameLabel = nullptr;
    widgets::Label* m_SetDressExplain = nullptr;
    std::array<PrincessSkillIconInDressRoom*, 4> m_DressSkillSlot{};
    std::array<ItemSlot*, 8> m_ResourcesSlot{};
    widgets::Button* m_MakingBtn = nullptr;
    MaterialMixTable* m_pTopItemMIX = nullptr;
    engine::SceneObject* m_ResouceRoot = nullptr;
    engine::SceneObject* m_SetDressRoot = nullptr;
    int m_DefaultArrayIndex = 0;
    int m_CurDisplayArrayIndex = 1;
    widgets::Button* m_SetDressBtn = nullptr;
    widgets::Label* m_SetDressBtnLabel = nullptr;
    widgets::Label* m_ATKLabel = nullptr;
    widgets::Label* m_HPLabel = nullptr;
    widgets::Label* m_AddMPLabel = nullptr;
    widgets::Label* m_NeedPriceLabel = nullptr;
    MaterialMixTable* m_pCurShowDress = nullptr;
    CharStarController* m_CharStarController = nullptr;
    NPCTalkSortOrderController* m_NPCRoot = nullptr;
    SendGuard m_SendGuard;  // wearing a dress and the prince upgrade

    GC_MESSAGES(WindowBase, engine::Method("ClickMakeDress", &DressMakingWindow::ClickMakeDress),
                engine::Method("ClickPreDress", &DressMakingWindow::ClickPreDress),
                engine::Method("ClickNextDress", &DressMakingWindow::ClickNextDress),
                engine::Method("ClickSetDress", &DressMakingWindow::ClickSetDress),
                engine::Method("ClickShowIllust", &DressMakingWindow::ClickShowIllust))

protected:
    void OnInitGUI() override;

private:
    void DrawPrinceStats();
    void SetMakeButton(bool shown, bool enabled);
};

}  // namespace game
