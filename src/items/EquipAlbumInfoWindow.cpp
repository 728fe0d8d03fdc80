/*
 * Shows one row of the album in a panel of its own. BuildWidgets creates the widgets by id,
 * OnInitGUI finds them again, and OpenWindow fills them from the row before the panel appears. One
 * test on the row's result type decides between the two layouts: skill icons with an MP line, or a
 * single effect line.
 */
#include "items/EquipAlbumInfoWindow.h"

#include "core/Main.h"
#include "core/WindowWidgets.h"
#include "data/GameTableManager.h"
#include "data/HeroRows.h"
#include "data/ItemRows.h"
#include "engine/SceneObject.h"
#include "items/EquipSlot.h"
#include "items/EquipWindow.h"
#include "items/PrincessSkillIconInDressRoom.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace game {

engine::SceneObject* EquipAlbumInfoWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::PlainPanel(windowObject, "EquipAlbumInfoPanel", kPanelId);
    WindowWidgets::Widget<widgets::Label>(*panel, "NameLabel", kNameLabelId);
    EquipSlot::Build(*WindowWidgets::Element(*panel, "EquipSlot", kEquipSlotId));
    WindowWidgets::Widget<widgets::Label>(*panel, "ExplainLabel", kExplainLabelId);
    WindowWidgets::Widget<widgets::Label>(*panel, "EffectLabel", kEffectLabelId);
    // Both the icons and the MP label hang under this root, so OpenWindow shows or hides them with
    // one call.
    engine::SceneObject* skills = WindowWidgets::Element(*panel, "SkillRoot", kSkillRootId);
    for (int i = 0; i < 4; ++i) {
        const std::string name = text::Format("SkillIcon{0}", i);
        PrincessSkillIconInDressRoom::Build(*WindowWidgets::Element(*skills, name.c_str(), kFirstSkillIconId + i));
    }
    WindowWidgets::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
    WindowWidgets::Widget<widgets::Label>(*skills, "MPLabel", kMPLabelId);
    return panel;
}

// If the id manager is missing, all pointers stay null and OpenWindow skips the widgets it can't
// reach.
void EquipAlbumInfoWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanelObj = ids->FindObjectInID(kPanelId);
    m_EqipName = ids->FindInID<widgets::Label>(kNameLabelId);
    m_EquipSlot = ids->FindInID<EquipSlot>(kEquipSlotId);
    m_ExpLabel = ids->FindInID<widgets::Label>(kExplainLabelId);
    m_EquipEffectLabel = ids->FindInID<widgets::Label>(kEffectLabelId);
    m_PrincessSkillRoot = ids->FindObjectInID(kSkillRootId);
    for (int i = 0; i < 4; ++i)
        m_PrincessSkillIconInDressRoom[i] = ids->FindInID<PrincessSkillIconInDressRoom>(kFirstSkillIconId + i);
    m_PrincessSkillMPLabel = ids->FindInID<widgets::Label>(kMPLabelId);
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
}

// A null row is ignored and leaves the window as it was, open or closed. InitGUI comes before the
// first use of a widget pointer, as the pointers are bound in OnInitGUI.
void EquipAlbumInfoWindow::OpenWindow(MaterialMixTable* _pMIX) {
    if (_pMIX == nullptr) return;
    InitGUI();
    m_pEqip = _pMIX;
    const int language = CommonFuctions::SelectedLanguageIndex();
    if (m_EqipName) m_EqipName->SetText(text::Format("{0}", InLanguage(_pMIX->m_ItemName, language)));
    if (m_EquipSlot) m_EquipSlot->SetData(_pMIX, EqipSlotOpenType::EquipAlbum, ArmyType::Knight, -1);
    if (m_ExpLabel) m_ExpLabel->SetText(text::Format("{0}", InLanguage(_pMIX->m_ItemExplain, language)));
    const bool dress = _pMIX->m_iResultType == EquipWindow::kDressResultType;
    if (m_PrincessSkillRoot) m_PrincessSkillRoot->SetActive(dress);
    if (dress) {
        // The album reuses the same four icons for each dress, so those past the end of the skill
        // list are given -1 to drop an earlier skill.
        for (std::size_t i = 0; i < m_PrincessSkillIconInDressRoom.size(); ++i)
            PrincessSkillIconInDressRoom::ShowSkill(m_PrincessSkillIconInDressRoom[i],
                                                    i < _pMIX->m_PrincessSkillList.size() ? _pMIX->m_PrincessSkillList[i] : -1);
        if (m_PrincessSkillMPLabel && !_pMIX->m_BuffInfo.empty())
            m_PrincessSkillMPLabel->SetText(text::Format("MP [22ff22]+{0}", _pMIX->m_BuffInfo[0].m_EffectValue));
        // The effect label lies outside the skill root and stays active, so a line left by an
        // earlier non-dress row has to be emptied here.
        if (m_EquipEffectLabel) m_EquipEffectLabel->SetText("");
    } else if (m_EquipEffectLabel && !_pMIX->m_BuffInfo.empty() && Main::m_GameTableManager) {
        // Only the first effect is shown, with its table value put into the effect's display text
        // as it is, not scaled by level as in the upgrade view.
        if (const BuffTable* buff = Main::m_GameTableManager->Find_BUF_Table(_pMIX->m_BuffInfo[0].m_BuffIndex))
            m_EquipEffectLabel->SetText("- " + text::Format(InLanguage(buff->m_BuffDisplayText, language), _pMIX->m_BuffInfo[0].m_EffectValue));
    }
    m_isVisible = true;
    if (m_MainPanelObj) m_MainPanelObj->SetActive(true);
}

void EquipAlbumInfoWindow::CloseWindow() {
    m_isVisible = false;
    if (m_MainPanelObj) m_MainPanelObj->SetActive(false);
}

}  // namespace game
